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

// In the child between fork and exec: its own mounts, and nothing at /proc.
void hideProc()
{
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        ::_exit(ChildTest::kCannotPrepare);
}

} // namespace

bool ranInChild()
{
    if (ChildTest::isChild(kChildVariable)) {
        // The child: /proc must be gone, or the test would prove nothing.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/self/fd")))
            << "the child still sees /proc";
        return false;
    }
    if (::geteuid() != 0) {
        [] { GTEST_SKIP() << "only the superuser can hide /proc from a child"; }();
        return true;
    }
    ChildTest::runCurrent(kChildVariable, hideProc, "a process without /proc",
                          "/proc cannot be hidden from a child here (no mount namespace)");
    return true;
}

} // namespace WithoutProc
