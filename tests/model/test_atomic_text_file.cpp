// Whole-file writes: a failure at any byte keeps the earlier file, and new files left by an
// interrupted write are cleared away.
#include "TestSupport.h"

#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Makes every write fail as on a full disk while it lives.
struct FullDisk {
    FullDisk()
    {
        AtomicTextFile::setWriteHook([](qint64) { return false; });
    }
    ~FullDisk() { AtomicTextFile::setWriteHook({}); }
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(AtomicTextFile, WritesEveryLineAndReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    writeText(path, "old");
    QString error;
    ASSERT_TRUE(AtomicTextFile::writeLines(path, {"one", QString(70000, 'x'), ""}, &error));
    EXPECT_EQ(readText(path), "one\n" + QString(70000, 'x') + "\n\n");
    EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});
}

TEST(AtomicTextFile, FullDiskKeepsTheEarlierFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    writeText(path, "earlier");
    {
        // Smaller than any write buffer: the failure must still be seen.
        FullDisk full;
        QString error;
        EXPECT_FALSE(AtomicTextFile::writeLines(path, {"x"}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readText(path), "earlier");
    EXPECT_EQ(entries(dir.path()), QStringList{"a.xml"});

    // A folder where the file belongs is refused without touching it.
    QDir(dir.path()).mkdir("b.xml");
    QString error;
    EXPECT_FALSE(AtomicTextFile::writeLines(dir.filePath("b.xml"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("b.xml")).isDir());
}

TEST(AtomicTextFile, LeftoversOfInterruptedWritesAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    const QStringList kept = {"a.xml",
                              "a.xml.damaged",
                              "a.xml.backup",
                              "a.xml.qvwrite-12345",
                              "a.xml.qvwrite-1234567",
                              "notes.qvwrite"};
    for (const QString &name : kept + QStringList{"a.xml.qvwrite-Ab12Cd", "b.qvwrite-zzzzzz"})
        writeText(dir.filePath(name), "x");
    EXPECT_EQ(AtomicTextFile::removeLeftovers(dir.path()), 2);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(entries(dir.path()), expected);
    EXPECT_EQ(AtomicTextFile::removeLeftovers(QString()), 0);
}
