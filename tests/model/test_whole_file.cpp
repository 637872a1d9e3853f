// Reading a file whole: what each kind of path answers, and the size limit.
#include "TestSupport.h"

#include "model/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A pipe with a writer at its other end and nothing written yet: reading it would wait.
    const QString heldFifo = QDir(dir.path()).filePath("held");
    ASSERT_EQ(::mkfifo(QFile::encodeName(heldFifo).constData(), 0600), 0);
    const int writer = ::open(QFile::encodeName(heldFifo).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const QString linkToFifo = QDir(dir.path()).filePath("link");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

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
        {dir.path(), Status::NotRegular},
        // Opened without waiting and refused unread: reading a pipe would wait for ever.
        {fifo, Status::NotRegular},
        {heldFifo, Status::NotRegular},
        {linkToFifo, Status::NotRegular},
        {QStringLiteral("/dev/zero"), Status::NotRegular},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes("left over");
        error.clear();
        EXPECT_EQ(WholeFile::readBytes(c.path, bytes, &error), c.status);
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(error.isEmpty());
        QFile opened;
        EXPECT_EQ(WholeFile::open(c.path, opened), c.status);
        EXPECT_FALSE(opened.isOpen());
    }
    ::close(writer);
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

    // Far larger than the limit: refused by its size, without a byte read, with the limit named.
    const QString huge = QDir(dir.path()).filePath("huge.xml");
    QFile grown(huge);
    ASSERT_TRUE(grown.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grown.resize(300LL * 1024 * 1024)); // sparse: no disk space taken
    grown.close();
    QString error;
    EXPECT_EQ(WholeFile::readBytes(huge, bytes, &error, WholeFile::kLargestSettingsFile),
              Status::TooLarge);
    EXPECT_EQ(error, "The file is larger than 4 MB, far larger than any file of its kind, and was "
                     "not read.");
}

} // namespace
