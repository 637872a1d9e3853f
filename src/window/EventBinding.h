#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

class QPainter;

// The events a control table can wire, each with the form of handler it calls. A binding names
// the event by one of these constants, so the compiler accepts only a handler of that form:
//
//   Action, TextChange, TextChanged, Change, LostFocus, GotFocus, Open, DoubleClick
//                          void X()                    array element: void X(int index)
//   KeyDown                bool X(const QString &key)  array element: bool X(int, const QString &)
//                          key: the typed character, or QChar(code) for Return/Enter 13,
//                          Tab/Backtab 9, Backspace 8, Delete 127, Left 28, Right 29, Up 30,
//                          Down 31; true swallows the key
//   Paint                  void X(QPainter *g)         array element: void X(int, QPainter *)
//   CellAction             void X(int row, int column)
//   ExpandRow              void X(int row)
namespace On
{
enum class Form { Plain, Key, Paint, Cell, Row };
template <Form F> struct Event {
    const char *name;
};
inline constexpr Event<Form::Plain> Action{"Action"};
inline constexpr Event<Form::Plain> TextChange{"TextChange"};
inline constexpr Event<Form::Plain> TextChanged{"TextChanged"};
inline constexpr Event<Form::Plain> Change{"Change"};
inline constexpr Event<Form::Plain> LostFocus{"LostFocus"};
inline constexpr Event<Form::Plain> GotFocus{"GotFocus"};
inline constexpr Event<Form::Plain> Open{"Open"};
inline constexpr Event<Form::Plain> DoubleClick{"DoubleClick"};
inline constexpr Event<Form::Key> KeyDown{"KeyDown"};
inline constexpr Event<Form::Paint> Paint{"Paint"};
inline constexpr Event<Form::Cell> CellAction{"CellAction"};
inline constexpr Event<Form::Row> ExpandRow{"ExpandRow"};
} // namespace On

// What an event hands its handler.
struct EventArgs {
    int index = -1; // the element index of an array element; -1 for a single control
    int row = 0;    // CellAction, ExpandRow
    int column = 0; // CellAction
    QString key;    // KeyDown
    QPainter *painter = nullptr;
};

// A window whose control table and bindings do not match: an event wired with no handler, a
// handler for a control or event the window does not have, a handler bound twice, or a handler
// that takes an element index for a single control (or none for an array element). Thrown while
// the window is built; it is a fault of the program, never of the user's data.
class BindingError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// One row of a window's binding table: {control, event, &Window::Handler}.
template <class W> struct ControlEvent {
    using Call = std::function<bool(W &, const EventArgs &)>;

    const char *control;
    const char *event;
    bool element; // the handler takes the element index first
    Call call;    // answers what a KeyDown handler answers; false for every other event

    ControlEvent(const char *c, On::Event<On::Form::Plain> e, void (W::*h)())
        : ControlEvent(c, e.name, false, [h](W &w, const EventArgs &) { return (w.*h)(), false; })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Plain> e, void (W::*h)(int))
        : ControlEvent(c, e.name, true,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.index), false; })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Key> e, bool (W::*h)(const QString &))
        : ControlEvent(c, e.name, false, [h](W &w, const EventArgs &a) { return (w.*h)(a.key); })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Key> e, bool (W::*h)(int, const QString &))
        : ControlEvent(c, e.name, true,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.index, a.key); })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Paint> e, void (W::*h)(QPainter *))
        : ControlEvent(c, e.name, false,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.painter), false; })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Paint> e, void (W::*h)(int, QPainter *))
        : ControlEvent(c, e.name, true,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.index, a.painter), false; })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Cell> e, void (W::*h)(int, int))
        : ControlEvent(c, e.name, false,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.row, a.column), false; })
    {
    }
    ControlEvent(const char *c, On::Event<On::Form::Row> e, void (W::*h)(int))
        : ControlEvent(c, e.name, false,
                       [h](W &w, const EventArgs &a) { return (w.*h)(a.row), false; })
    {
    }

private:
    ControlEvent(const char *c, const char *e, bool takesIndex, Call f)
        : control(c), event(e), element(takesIndex), call(std::move(f))
    {
    }
};

// A binding joined to one window object: what the window's events object connects.
struct BoundEvent {
    QByteArray control;
    QByteArray event;
    bool element = false;
    std::function<bool(const EventArgs &)> call;
};
using BoundEvents = QList<BoundEvent>;

// Joins a window's binding table to the window. The window outlives its events object, which
// goes first when the window is destroyed (see WindowHost).
template <class W> BoundEvents bindEvents(W &window, const QList<ControlEvent<W>> &table)
{
    BoundEvents bound;
    bound.reserve(table.size());
    for (const ControlEvent<W> &e : table) {
        W *target = &window;
        auto call = e.call;
        bound.append({QByteArray(e.control), QByteArray(e.event), e.element,
                      [target, call](const EventArgs &a) { return call(*target, a); }});
    }
    return bound;
}
