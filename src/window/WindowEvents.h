#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QWidget;

// Joins the events of a window's controls to the window's handlers by name: the event `Event`
// of control `X` calls the target's `X_Event` (`X_Event(int index)` for an element of a control
// array), and nothing when the target has no such handler. One object per window; it is also the
// window's one event filter, which turns keys and focus changes into KeyDown, GotFocus and
// LostFocus events.
//
// Handler signatures:
//   bool X_KeyDown(const QString &key)       key: the typed character, or QChar(code) for
//                                            Return/Enter 13, Tab/Backtab 9, Backspace 8,
//                                            Delete 127, Left 28, Right 29, Up 30, Down 31;
//                                            true swallows the key
//   void X_TextChange() / X_TextChanged() / X_LostFocus() / X_GotFocus() / X_Change()
//        / X_Action() / X_Open() / X_DoubleClick()
//   void X_Paint(QPainter *g)                 (canvases, through Canvas)
//   void lbCharts_CellAction(int row, int column), void lbCharts_ExpandRow(int row)
//   array elements take the index first:     void rbDosing_Action(int index)
class WindowEvents : public QObject
{
    Q_OBJECT

public:
    explicit WindowEvents(QObject *target, QObject *parent = nullptr);

    // Connects the listed events ("KeyDown TextChange LostFocus") of the control. `takesTab`:
    // the Tab key stays in the control when its handler does not swallow it.
    void wire(QWidget *control, const QString &events, bool takesTab = false);
    // The events wired on a control, in binding order.
    static QStringList eventsOf(const QWidget *control);

    // Raises the Open event of every wired control that binds one, in the order they were wired.
    void raiseOpenEvents();

    // Raises an event of a control: calls `<name>_<event>` (with the element index first for an
    // array element, then `args`). Answers whether a handler ran.
    bool raise(QObject *control, const char *event);
    bool raise(QObject *control, const char *event, int a);
    bool raise(QObject *control, const char *event, int a, int b);
    // Raises KeyDown; answers the handler's answer (false when there is none).
    bool raiseKeyDown(QObject *control, const QString &key);

    // The key text handed to KeyDown handlers; empty when the key goes to no handler (modifier
    // keys alone, Ctrl/Alt/Meta shortcuts).
    static QString keyText(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool suppressed();
    QByteArray handlerName(const QObject *control, const char *event) const;
    QWidget *controlFor(QObject *watched) const;

    QPointer<QObject> m_target;
    QList<QPointer<QWidget>> m_openers;
};
