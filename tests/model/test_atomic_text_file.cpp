// Whole-file writes: a failure at any byte keeps the earlier file, and new files left by an
// interrupted write are cleared away.
#include "TestSupport.h"

#include "model/AtomicTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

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

// A write cut short by the program's end (here a child process killed in the middle of one)
// leaves its new file beside the file; the next write of that file clears it, and only that
// file's leftovers, never a write still under way.
TEST(AtomicTextFile, WhatAKilledWriteLeftGoesWithTheNextWriteOfTheSameFile)
{
    const QByteArray childPath = qgetenv("QV_TEST_WRITE_AND_WAIT");
    if (!childPath.isEmpty()) {
        // The child: writes part of the file and waits to be killed.
        AtomicTextFile::Stream out;
        if (out.open(QString::fromUtf8(childPath)) && out.write(QByteArray(300000, 'k'))) {
            std::printf("written\n");
            std::fflush(stdout);
        }
        QThread::sleep(60);
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.qvk");
    writeText(path, "earlier");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QV_TEST_WRITE_AND_WAIT", path);
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=AtomicTextFile.WhatAKilledWriteLeftGoesWithTheNextWriteOfTheSameFile"});
    ASSERT_TRUE(child.waitForStarted(10000));
    while (!child.readAllStandardOutput().contains("written") && child.waitForReadyRead(10000)) {
    }
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    const QStringList left = entries(dir.path());
    ASSERT_EQ(left.size(), 2) << left.join(" ").toStdString();
    EXPECT_TRUE(left[1].startsWith("plan.qvk.qvwrite-")) << left[1].toStdString();

    writeText(dir.filePath("other.qvk.qvwrite-Xy12Zz"), "another file's");
    AtomicTextFile::Stream underWay; // a write of the same file in progress meanwhile
    ASSERT_TRUE(underWay.open(path));
    QString error;
    ASSERT_TRUE(AtomicTextFile::writeLines(path, {"saved"}, &error));
    EXPECT_EQ(readText(path), "saved\n");
    EXPECT_EQ(entries(dir.path()).join(' ').toStdString(),
              "other.qvk.qvwrite-Xy12Zz plan.qvk " +
                  QFileInfo(underWay.fileName()).fileName().toStdString());
}

// The streaming form, as a download uses it: pieces written as they come, read back, then moved
// into place or dropped.
TEST(AtomicTextFile, StreamWritesPiecesAndMovesThemIntoPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    writeText(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path)) << out.errorString().toStdString();
    ASSERT_TRUE(out.write("first,"));
    ASSERT_TRUE(out.write(QByteArray(100000, 'y')));
    EXPECT_EQ(out.size(), 100006);
    // The new file is the program's own: nobody else may read it meanwhile.
    EXPECT_EQ(QFile::permissions(out.fileName()) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    char back[6];
    EXPECT_EQ(out.readAt(0, back, 6), 6);
    EXPECT_EQ(QByteArray(back, 6), "first,");
    EXPECT_EQ(readText(path), "old");
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(readText(path), "first," + QString(100000, 'y'));
    EXPECT_EQ(QFile::permissions(path) & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});

    // Dropped: the old file stays and the new one goes.
    AtomicTextFile::Stream dropped;
    ASSERT_TRUE(dropped.open(path));
    ASSERT_TRUE(dropped.write("never"));
    dropped.discard();
    EXPECT_EQ(readText(path), "first," + QString(100000, 'y'));
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});
}

TEST(AtomicTextFile, StreamNeverWritesThroughALink)
{
    QTemporaryDir dir, outside;
    const QString victim = outside.filePath("victim.txt");
    writeText(victim, "untouched");

    // A link where the file belongs is replaced, not written through.
    const QString path = dir.filePath("data.bin");
    ASSERT_TRUE(QFile::link(victim, path));
    ASSERT_TRUE(AtomicTextFile::writeBytes(path, "new", nullptr));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readText(path), "new");
    EXPECT_EQ(readText(victim), "untouched");

    // A folder that is a link is refused where a real folder is asked for.
    const QString linkedFolder = dir.filePath("temp");
    ASSERT_TRUE(QFile::link(outside.path(), linkedFolder));
    AtomicTextFile::Stream refused;
    EXPECT_FALSE(refused.open(linkedFolder + "/data.bin", AtomicTextFile::Stream::Folder::NoLink));
    EXPECT_FALSE(refused.errorString().isEmpty());
    EXPECT_FALSE(refused.write("x"));
    EXPECT_EQ(entries(outside.path()), QStringList{"victim.txt"});

    // What was put in the new file's place is not the stream's to remove.
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path));
    const QString made = out.fileName();
    ASSERT_TRUE(QFile::remove(made));
    ASSERT_TRUE(QFile::link(victim, made));
    out.discard();
    EXPECT_TRUE(QFileInfo(made).isSymLink());
    EXPECT_EQ(readText(victim), "untouched");
}

TEST(AtomicTextFile, StreamStopsAtTheFirstFailedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    writeText(path, "earlier");
    AtomicTextFile::Stream out;
    ASSERT_TRUE(out.open(path));
    ASSERT_TRUE(out.write("piece one"));
    {
        FullDisk full;
        EXPECT_FALSE(out.write("piece two"));
    }
    EXPECT_FALSE(out.errorString().isEmpty());
    EXPECT_FALSE(out.write("piece three")); // the disk came back; the file has a hole
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(readText(path), "earlier");
    EXPECT_EQ(entries(dir.path()), QStringList{"data.bin"});
}
