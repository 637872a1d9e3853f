#include "window/WindowTimer.h"

WindowTimer::WindowTimer(QObject *parent) : QTimer(parent)
{
    setInterval(1000);
    // A one-shot timer switches its mode off once it has fired, as the handler expects to find it.
    connect(this, &QTimer::timeout, this, [this] {
        if (m_mode == ModeSingle) {
            m_mode = ModeOff;
            apply();
        }
    });
}

void WindowTimer::setMode(int mode)
{
    m_mode = mode;
    apply();
}

void WindowTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
}

void WindowTimer::apply()
{
    if (m_enabled && m_mode != ModeOff) {
        setSingleShot(m_mode == ModeSingle);
        start();
    } else {
        stop();
    }
}
