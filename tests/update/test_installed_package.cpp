// Whether the program's folder belongs to an installed package, read from the package lists.
#include "TestSupport.h"

#include "model/Paths.h"
#include "update/InstalledPackage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A list is read whole, so one larger than any package's list is passed over unread, like an
// unreadable one: it cannot hold the program for as long as it would take to read.
TEST(InstalledPackage, AListAboveTheLargestIsNotRead)
{
    QTemporaryDir lists, program;
    Paths::setPackageListsFolder(lists.path());
    struct Restore {
        ~Restore() { Paths::setPackageListsFolder(QString()); }
    } restore;
    const QByteArray line = "\n" + QFile::encodeName(program.path()) + "\n";

    // Mostly a hole: no disk is spent on it.
    QFile large(lists.filePath(QStringLiteral("large.list")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(InstalledPackage::kLargestPackageList + 1 - line.size()));
    ASSERT_TRUE(large.seek(large.size()));
    ASSERT_EQ(large.write(line), line.size());
    large.close();
    EXPECT_FALSE(InstalledPackage::ownsFolder(program.path()));

    writeText(lists.filePath(QStringLiteral("small.list")), "/.\n/usr\n" + program.path() + "\n");
    EXPECT_TRUE(InstalledPackage::ownsFolder(program.path()));
}
