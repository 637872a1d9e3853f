#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace AtomicTextFile
{

namespace
{

WriteHook &hook()
{
    static WriteHook h;
    return h;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all of `bytes` to the open descriptor, going on after short writes; the reason of a
// failure goes to `error`.
bool writeAll(int fd, const QByteArray &bytes, QString *error)
{
    if (hook() && !hook()(bytes.size())) {
        *error = QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? systemError() : QString::fromLocal8Bit(std::strerror(ENOSPC));
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return writeBytes(path, bytes, error);
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    const QFileInfo target(path);
    if (target.isDir()) {
        reason = QStringLiteral("A folder stands where the file \"%1\" belongs.").arg(path);
        if (error)
            *error = reason;
        return false;
    }
    QTemporaryFile temp(target.absoluteFilePath() + QLatin1String(kTemporaryMarker) +
                        QStringLiteral("XXXXXX"));
    if (!temp.open()) {
        if (error)
            *error = temp.errorString();
        return false;
    }
    // Unbuffered, so that no byte is left in a buffer whose failing flush nobody sees; the data
    // reach the disk before the name is moved over the old file.
    const int fd = int(temp.handle());
    bool ok = writeAll(fd, bytes, &reason);
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        reason = systemError();
        ok = false;
    }
    if (ok) {
        // The new file keeps the old one's permissions; a new one gets the usual ones.
        const QFile::Permissions permissions =
            target.exists()
                ? QFile::permissions(path)
                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        temp.setPermissions(permissions);
        temp.close();
        if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                        QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
            reason = systemError();
            ok = false;
        } else {
            temp.setAutoRemove(false);
        }
    }
    if (!ok && error)
        *error = reason;
    return ok; // the temporary file removes itself unless it took the old file's place
}

int removeLeftovers(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    static const QRegularExpression leftover(
        QStringLiteral("^.+") + QRegularExpression::escape(QLatin1String(kTemporaryMarker)) +
        QStringLiteral("[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (leftover.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

void setWriteHook(WriteHook h)
{
    hook() = std::move(h);
}

} // namespace AtomicTextFile
