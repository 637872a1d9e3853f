#include "model/WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile
{

QString sizeText(qint64 bytes)
{
    constexpr qint64 kMegabyte = 1024 * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMegabyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString tooLargeText(qint64 mostBytes)
{
    return QStringLiteral("The file is larger than %1, far larger than any file of its kind, "
                          "and was not read.")
        .arg(sizeText(mostBytes));
}

Status open(const QString &path, QFile &file, QString *error, qint64 mostBytes)
{
    if (file.isOpen())
        file.close();
    auto fail = [error](Status status, const QString &reason) {
        if (error)
            *error = reason;
        return status;
    };
    if (path.isEmpty())
        return fail(Status::Missing, QStringLiteral("No file was given."));
    // Opened once, and what was opened is checked, so nothing put in the file's place between a
    // look and the opening is read. Opening a pipe or a device could wait for ever, and so
    // could reading one: never blocking, it opens at once and is refused below.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int why = errno;
        // A folder on the way that is a file holds no such file either.
        return fail(why == ENOENT || why == ENOTDIR ? Status::Missing : Status::Unreadable,
                    QString::fromLocal8Bit(std::strerror(why)));
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int why = errno;
        ::close(fd);
        return fail(Status::Unreadable, QString::fromLocal8Bit(std::strerror(why)));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(Status::NotRegular, QStringLiteral("Not a regular file."));
    }
    if (mostBytes >= 0 && st.st_size > mostBytes) {
        ::close(fd);
        return fail(Status::TooLarge, tooLargeText(mostBytes));
    }
    // A regular file is read as any other.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(Status::Unreadable, file.errorString());
    }
    return Status::Read;
}

Status readBytes(const QString &path, QByteArray &bytes, QString *error, qint64 mostBytes)
{
    bytes.clear();
    QFile file;
    const Status opened = open(path, file, error, mostBytes);
    if (opened != Status::Read)
        return opened;
    QByteArray read;
    if (mostBytes < 0) {
        read = file.readAll();
    } else {
        // Room for what the file holds, not for the limit; one byte past the limit shows a file
        // that grew beyond it while being read.
        read.reserve(qsizetype(qMin(file.size(), mostBytes) + 1));
        char piece[64 * 1024];
        while (read.size() <= mostBytes) {
            const qint64 n =
                file.read(piece, qMin<qint64>(qint64(sizeof piece), mostBytes + 1 - read.size()));
            if (n <= 0)
                break;
            read.append(piece, qsizetype(n));
        }
    }
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return Status::Unreadable;
    }
    if (mostBytes >= 0 && read.size() > mostBytes) {
        if (error)
            *error = tooLargeText(mostBytes);
        return Status::TooLarge;
    }
    bytes = std::move(read);
    return Status::Read;
}

Status readText(const QString &path, QString &text, QString *error, qint64 mostBytes)
{
    QByteArray bytes;
    const Status status = readBytes(path, bytes, error, mostBytes);
    text = QString::fromUtf8(bytes);
    return status;
}

} // namespace WholeFile
