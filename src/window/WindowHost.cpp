#include "window/WindowHost.h"

#include "window/ControlArray.h"
#include "window/WindowEvents.h"

namespace
{
ErrorReportingProperties::RuntimeError missing(const QString &name)
{
    return ErrorReportingProperties::RuntimeError(ErrorReportingProperties::ErrorKind::NilObject,
                                                  QStringLiteral("No control named %1").arg(name));
}
} // namespace

WindowHost::WindowHost(QWidget *window, const WindowFrame &frame, BoundEvents events)
    : m_window(window), m_frame(frame), m_events(new WindowEvents(std::move(events), window))
{
}

WindowEvents *WindowHost::events() const
{
    return static_cast<WindowEvents *>(m_events.data());
}

WindowHost::~WindowHost()
{
    delete m_events.data();
}

QWidget *WindowHost::find(const QString &name) const
{
    if (ControlArray *array = m_arrays.value(name))
        return array->element(0);
    // By the object name a control carries now, nearest to the window first. A search walks the
    // whole window, and handlers look controls up on every keystroke: remember where a name was
    // found, and trust that while the control is alive and still carries the name.
    const QPointer<QWidget> known = m_found.value(name);
    if (known && known->objectName() == name)
        return known;
    QWidget *w = m_window->findChild<QWidget *>(name);
    if (w)
        m_found.insert(name, w);
    return w;
}

QWidget *WindowHost::find(const QString &name, int index) const
{
    ControlArray *array = m_arrays.value(name);
    return array ? array->element(index) : nullptr;
}

QWidget *WindowHost::required(const QString &name) const
{
    if (QWidget *w = find(name))
        return w;
    throw missing(name);
}

QWidget *WindowHost::required(const QString &name, int index) const
{
    if (QWidget *w = find(name, index))
        return w;
    throw missing(QStringLiteral("%1(%2)").arg(name).arg(index));
}

ControlArray *WindowHost::controlArray(const QString &name) const
{
    if (ControlArray *array = m_arrays.value(name))
        return array;
    throw missing(name);
}

QStringList WindowHost::controlNames() const
{
    return m_controls.keys();
}

QStringList WindowHost::arrayNames() const
{
    return m_arrays.keys();
}
