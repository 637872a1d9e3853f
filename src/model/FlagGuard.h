#pragma once

// Raises a guard flag (a window's LoadFlag, SetupFlag, ...) for the lifetime of the object and
// puts back what it found however the scope ends: a loader that throws must not leave the flag
// up, or every value typed afterwards would be taken for the loader's own and dropped, and a
// loader run inside another's guard must not lower the outer one's flag before it is done.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = m_was; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
    const bool m_was;
};
