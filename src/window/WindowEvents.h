#pragma once

#include "window/EventBinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QTimer;
class QWidget;

// Joins the events of a window's controls to the window's handlers through the window's binding
// table (see window/EventBinding.h). One object per window; it is also the window's one event
// filter, which turns keys and focus changes into KeyDown, GotFocus and LostFocus events.
//
// Wiring checks the table: an event wired with no binding, a binding that takes an element index
// for a single control (or none for an array element), or an event the control cannot raise
// throws a BindingError; unwired() lists the bindings no control has used, which the builder
// refuses once the window is complete.
class WindowEvents : public QObject
{
    Q_OBJECT

public:
    // Throws a BindingError when a control's event is bound twice.
    explicit WindowEvents(BoundEvents bindings, QObject *parent = nullptr);

    // Connects the listed events ("KeyDown TextChange LostFocus") of the control to their
    // bindings. `element`: the control is an element of a control array, whose handlers take its
    // index first. `takesTab`: the Tab key stays in the control when its handler does not
    // swallow it.
    void wire(QWidget *control, const QString &events, bool element, bool takesTab = false);
    // Connects a window timer's time-out to its Action binding.
    void wireTimer(QTimer *timer);
    // The events wired on a control, in binding order.
    static QStringList eventsOf(const QWidget *control);
    // The bindings no wired event has used, as "control event".
    QStringList unwired() const;

    // Raises the Open event of every wired control that binds one, in the order they were wired.
    void raiseOpenEvents();

    // The key text handed to KeyDown handlers; empty when the key goes to no handler (modifier
    // keys alone, Ctrl/Alt/Meta shortcuts).
    static QString keyText(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Handler = std::function<bool(const EventArgs &)>;
    // The handlers a control's key and focus events reach through the event filter.
    struct Filtered {
        Handler keyDown, gotFocus, lostFocus;
        bool takesTab = false;
    };

    // The binding of a control's event; throws when there is none or its form does not fit.
    const BoundEvent &binding(const QObject *control, const QByteArray &event, bool element);
    // Calls a handler for the control, with its element index when it is an element.
    static bool raise(const Handler &handler, const QObject *control, EventArgs args = {});
    static bool suppressed();
    QWidget *controlFor(QObject *watched) const;

    BoundEvents m_bindings;
    QHash<QByteArray, int> m_index; // "control event" -> place in m_bindings
    QList<bool> m_used;
    QHash<const QObject *, Filtered> m_filtered;
    QList<QPair<QPointer<QWidget>, Handler>> m_openers;
};
