// Reading a file whole: what each kind of path answers, and the size limit.
#include "TestSupport.h"

#include "model/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

using WholeFile::Status;

TEST(WholeFile, ReadsAFileAndNamesWhyOthersAreNotRead)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("text.txt");
    writeText(file, QStringLiteral("Zürich\n"));
    const QString fifo = QDir(dir.path()).filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QString text, error;
    EXPECT_EQ(WholeFile::readText(file, text, &error), Status::Read);
    EXPECT_EQ(text, QStringLiteral("Zürich\n"));

    struct Case {
        QString path;
        Status status;
    };
    const Case refused[] = {
        {QString(), Status::Missing},
        {QDir(dir.path()).filePath("none.txt"), Status::Missing},
        {dir.path(), Status::Unreadable},
        // Never opened: reading a pipe nobody writes would wait for ever.
        {fifo, Status::Unreadable},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes("left over");
        error.clear();
        EXPECT_EQ(WholeFile::readBytes(c.path, bytes, &error), c.status);
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(WholeFile, AFileAboveTheLimitIsRefusedAndOneAtItIsRead)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("eight.txt");
    writeText(file, QStringLiteral("12345678"));
    QByteArray bytes;
    EXPECT_EQ(WholeFile::readBytes(file, bytes, nullptr, 8), Status::Read);
    EXPECT_EQ(bytes, QByteArray("12345678"));
    EXPECT_EQ(WholeFile::readBytes(file, bytes, nullptr, 7), Status::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(WholeFile::readBytes(file, bytes, nullptr, 0), Status::TooLarge);
}

} // namespace
