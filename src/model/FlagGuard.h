#pragma once

// Raises a guard flag (a window's LoadFlag, SetupFlag, ...) for the lifetime of the object and
// lowers it however the scope ends: a loader that throws must not leave the flag up, or every
// value typed afterwards would be taken for the loader's own and dropped.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};
