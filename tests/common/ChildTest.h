#pragma once

// A test that must run in a process of its own making (one whose superuser may not pass over
// file permissions, one that sees no /proc): the test program runs the current test again as a
// child, and the parent reports the child's outcome.
#include <QProcessEnvironment>

#include <functional>

namespace ChildTest
{

// Whether this process is the child that `variable` marks.
bool isChild(const char *variable);

// Runs the current test in a child of the test program with `variable` set in its environment
// (this program's, or `environment`), `prepare` run in the child before the test program starts
// there (between fork and exec), and expects it to pass, not skipped. `what` names the child's
// kind in a failure. A child that ends with kCannotPrepare before the test program starts skips
// the test here, with `whyNot`.
inline constexpr int kCannotPrepare = 77;
void runCurrent(const char *variable, const std::function<void()> &prepare, const char *what,
                const char *whyNot,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

} // namespace ChildTest
