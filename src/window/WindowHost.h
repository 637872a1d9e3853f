#pragma once

#include "model/ErrorReportingProperties.h"
#include "window/EventBinding.h"
#include "window/WindowFrame.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class ControlArray;
class QStackedWidget;
class QTabBar;
class WindowEvents;
class WindowTimer;

// The controls of one window: its single controls and control arrays by name, its pages and tab
// bar, its timer and the events object that joins the controls to the window's handlers. The
// builder fills it from the window's frame description and binding table; the window owns it.
class WindowHost
{
public:
    // `window` is the top-level widget; `events` its binding table joined to the window
    // (bindEvents). Throws a BindingError when the table binds one event twice.
    WindowHost(QWidget *window, const WindowFrame &frame, BoundEvents events);
    // Ends the event wiring first, so that no handler runs while the window's controls go.
    ~WindowHost();
    WindowHost(const WindowHost &) = delete;
    WindowHost &operator=(const WindowHost &) = delete;

    QWidget *window() const { return m_window; }
    const WindowFrame &frame() const { return m_frame; }
    WindowEvents *events() const;
    QWidget *content() const { return m_content; }
    QTabBar *tabBar() const { return m_tabs; }
    QStackedWidget *pages() const { return m_pages; }
    WindowTimer *timer() const { return m_timer; }

    // The one way to find a control: by name (an array's element 0), or an element of a
    // control array by name and index. A control that is not there, or is not a T, is a fault
    // of the program: it is thrown as a RuntimeError (NilObject, IllegalCast) for the handler's
    // error report.
    template <class T = QWidget> T *control(const QString &name) const
    {
        return cast<T>(required(name), name);
    }
    template <class T = QWidget> T *control(const QString &name, int index) const
    {
        return cast<T>(required(name, index), QStringLiteral("%1(%2)").arg(name).arg(index));
    }
    template <class T = QWidget> T *control(const char *name) const
    {
        return control<T>(QString::fromLatin1(name));
    }
    template <class T = QWidget> T *control(const char *name, int index) const
    {
        return control<T>(QString::fromLatin1(name), index);
    }
    // The control array of that name; throws as control() when there is none.
    ControlArray *controlArray(const QString &name) const;

    // Every single control and control array by name.
    QStringList controlNames() const;
    QStringList arrayNames() const;

private:
    friend class WindowBuilder;
    // nullptr when the window holds no such control.
    QWidget *find(const QString &name) const;
    QWidget *find(const QString &name, int index) const;
    QWidget *required(const QString &name) const;
    QWidget *required(const QString &name, int index) const;
    template <class T> static T *cast(QWidget *w, const QString &name)
    {
        if (T *typed = qobject_cast<T *>(w))
            return typed;
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::IllegalCast,
            QStringLiteral("Control %1 is not of the expected kind").arg(name));
    }

    QWidget *m_window;
    const WindowFrame &m_frame;
    QPointer<QObject> m_events; // the WindowEvents
    QWidget *m_content = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    WindowTimer *m_timer = nullptr;
    QHash<QString, QPointer<QWidget>> m_controls;
    QHash<QString, ControlArray *> m_arrays;
    mutable QHash<QString, QPointer<QWidget>> m_found; // where find() last found each name
};
