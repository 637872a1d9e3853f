#pragma once

// A test that must run in a process of its own making (one whose superuser may not pass over
// file permissions, one that sees no /proc): the test program runs the current test again as a
// child, and the parent reports the child's outcome.
#include <QProcessEnvironment>
#include <QStringList>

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

// Runs the current test in a child as runCurrent() does, with a new empty folder for its home:
// HOME and kGivenHome name it, and neither the XDG folders nor a home that a test program made
// for its children are passed on. Answers what the child left in that folder: nothing, where the
// test program keeps to a home of its own.
inline constexpr const char *kGivenHome = "QV_TEST_GIVEN_HOME_PATH";
QStringList runInGivenHome(const char *variable);

} // namespace ChildTest
