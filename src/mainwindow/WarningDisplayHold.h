#pragma once

class wMain;

// Holds the warning markers and the message list of the window while it lives: clearing and
// showing the warnings meanwhile only marks them, and the outermost hold brings the markers and
// the list to the final warnings when it ends.
class WarningDisplayHold
{
public:
    explicit WarningDisplayHold(wMain &window);
    ~WarningDisplayHold();
    WarningDisplayHold(const WarningDisplayHold &) = delete;
    WarningDisplayHold &operator=(const WarningDisplayHold &) = delete;

private:
    wMain &m_window;
};
