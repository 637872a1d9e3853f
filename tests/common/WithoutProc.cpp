#include "WithoutProc.h"

#include "ChildTest.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace WithoutProc
{

namespace
{

const char kChildVariable[] = "QV_TEST_WITHOUT_PROC";

// In the child between fork and exec (where only the simplest calls are safe): its own mounts,
// and nothing at /proc/<pid>/fd, which is /proc/self/fd once the test program runs there.
void hideOpenFiles()
{
    char path[32] = "/proc/";
    char digits[16];
    int count = 0;
    for (pid_t pid = ::getpid(); pid > 0 && count < 15; pid /= 10)
        digits[count++] = char('0' + pid % 10);
    int at = 6;
    while (count > 0)
        path[at++] = digits[--count];
    for (const char *rest = "/fd"; *rest; ++rest)
        path[at++] = *rest;
    path[at] = '\0';
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", path, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        ::_exit(ChildTest::kCannotPrepare);
}

} // namespace

bool ranInChild()
{
    if (ChildTest::isChild(kChildVariable)) {
        // The child: its open files must be out of /proc's sight, or the test would prove
        // nothing.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/self/fd/0")))
            << "the child still sees its open files in /proc";
        return false;
    }
    if (::geteuid() != 0) {
        [] { GTEST_SKIP() << "only the superuser can hide /proc's files from a child"; }();
        return true;
    }
    ChildTest::runCurrent(kChildVariable, hideOpenFiles, "a process without /proc's open files",
                          "/proc's files cannot be hidden from a child here (no mount namespace)");
    return true;
}

} // namespace WithoutProc
