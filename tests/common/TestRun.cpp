#include "TestSupport.h"

#include "OtherCopy.h"

#include "model/Paths.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int runAllTests()
{
    if (OtherCopy::playIfChild())
        return 0;
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvidTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu Test"));
    QTemporaryDir prefs;
    QTemporaryDir desktop;
    Paths::setPrefsFolder(prefs.path());
    Paths::setDesktopFolder(desktop.path());
    return RUN_ALL_TESTS();
}
