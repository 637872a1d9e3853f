#pragma once

#include <QTimer>

// The window's timer (`Timer1`): a QTimer with a mode, as the program's code drives it.
// Mode 0 is off, 1 fires once, 2 fires repeatedly; it runs only while enabled and its mode is
// not 0. The action goes to the window's `Timer1_Action` through the window's wiring.
class WindowTimer : public QTimer
{
    Q_OBJECT

public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit WindowTimer(QObject *parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int mode);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

private:
    void apply();

    int m_mode = ModeOff;
    bool m_enabled = true;
};
