#include "BoundByPermissions.h"
#include "ChildTest.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace BoundByPermissions
{

namespace
{

const char kChildVariable[] = "QV_TEST_BOUND_BY_PERMISSIONS";

// The capabilities that let the superuser pass over file permissions.
const int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// The effective capabilities of this process, from /proc/self/status.
quint64 effectiveCapabilities()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\nCapEff:\\s*([0-9a-f]+)"))
            .match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

bool has(quint64 capabilities, int capability)
{
    return (capabilities >> capability) & 1;
}

// In the child between fork and exec: the dropped capabilities can never come back, not even
// through the exec of a program as the superuser.
void dropOverrides()
{
    for (int capability : kOverrides)
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) == 0) {
        for (int capability : kOverrides)
            data[capability / 32].inheritable &= ~(1u << (capability % 32));
        ::syscall(SYS_capset, &header, data);
    }
}

} // namespace

bool ranInChild()
{
    const quint64 capabilities = effectiveCapabilities();
    bool overrides = false;
    for (int capability : kOverrides)
        overrides = overrides || has(capabilities, capability);
    if (ChildTest::isChild(kChildVariable)) {
        // The child: permissions must bind it, or the test would prove nothing.
        EXPECT_FALSE(overrides) << "the child still passes over file permissions";
        return false;
    }
    if (!overrides)
        return false;
    if (!has(capabilities, CAP_SETPCAP)) {
        [] {
            GTEST_SKIP() << "permissions do not bind this superuser, who cannot give up "
                            "passing over them here (no CAP_SETPCAP)";
        }();
        return true;
    }

    ChildTest::runCurrent(kChildVariable, dropOverrides, "a superuser bound by permissions", "");
    return true;
}

} // namespace BoundByPermissions
