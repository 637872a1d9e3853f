#include "TestSupport.h"

#include "OtherCopy.h"

#include "model/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int runAllTests()
{
    if (OtherCopy::playIfChild())
        return 0;
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvidTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu Test"));
    // In the test program's own home, not in the temporary folder: a child that ends without
    // unwinding (a death test's, which aborts) leaves its own in its parent's home, which goes
    // with everything in it when the parent ends.
    const QString home = QDir::homePath();
    QTemporaryDir prefs(home + QStringLiteral("/prefs-XXXXXX"));
    QTemporaryDir desktop(home + QStringLiteral("/desktop-XXXXXX"));
    Paths::setPrefsFolder(prefs.path());
    Paths::setDesktopFolder(desktop.path());
    return RUN_ALL_TESTS();
}
