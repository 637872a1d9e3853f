#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char &c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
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
    Stream out;
    const bool ok = out.open(path) && out.write(bytes) && out.commit();
    if (!ok && error)
        *error = out.errorString();
    return ok;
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

// ---- Stream ----

Stream::~Stream()
{
    discard();
}

bool Stream::open(const QString &path, Folder folder)
{
    discard();
    m_failed = false;
    m_error.clear();
    m_size = 0;
    const QFileInfo target(path);
    m_folderPath = target.absolutePath();
    m_target = QFile::encodeName(target.fileName());
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (folder == Folder::NoLink)
        flags |= O_NOFOLLOW;
    m_folder = ::open(QFile::encodeName(m_folderPath).constData(), flags);
    if (m_folder < 0) {
        const int e = errno;
        m_error = folder == Folder::NoLink && (e == ELOOP || e == ENOTDIR)
                      ? QStringLiteral("\"%1\" is no real folder.").arg(m_folderPath)
                      : systemError(e);
        m_failed = true;
        return false;
    }
    struct stat st;
    if (::fstatat(m_folder, m_target.constData(), &st, 0) == 0 && S_ISDIR(st.st_mode)) {
        m_error = QStringLiteral("A folder stands where the file \"%1\" belongs.").arg(path);
        closeAll();
        m_failed = true;
        return false;
    }
    // A name nobody else has made: O_EXCL refuses anything already there, a link included.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = m_target + kTemporaryMarker + randomSuffix();
        m_fd = ::openat(m_folder, name.constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_newName = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    m_error = systemError(errno);
    closeAll();
    m_failed = true;
    return false;
}

void Stream::fail(int error)
{
    m_failed = true;
    m_error = systemError(error);
}

bool Stream::write(const char *data, qint64 size)
{
    if (m_fd < 0 || m_failed) {
        if (m_error.isEmpty())
            m_error = systemError(EBADF);
        return false;
    }
    if (hook() && !hook()(size)) {
        fail(ENOSPC);
        return false;
    }
    // Unbuffered, so that no byte is left in a buffer whose failing flush nobody sees.
    qint64 left = size;
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        left -= n;
        m_size += n;
    }
    return true;
}

bool Stream::flush()
{
    if (m_fd < 0 || m_failed)
        return false;
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) {
        fail(errno);
        return false;
    }
    return true;
}

qint64 Stream::readAt(qint64 offset, char *data, qint64 max) const
{
    if (m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::pread(m_fd, data, size_t(max), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

bool Stream::commit()
{
    if (!flush()) {
        discard();
        return false;
    }
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    struct stat st;
    const mode_t mode = ::fstatat(m_folder, m_target.constData(), &st, 0) == 0
                            ? (st.st_mode & 07777)
                            : mode_t(0644);
    ::fchmod(m_fd, mode);
    if (::renameat(m_folder, m_newName.constData(), m_folder, m_target.constData()) != 0) {
        fail(errno);
        discard();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(m_folder);
    m_newName.clear();
    closeAll();
    return true;
}

void Stream::discard()
{
    if (m_fd >= 0 && !m_newName.isEmpty()) {
        // Only the file this object made goes: not whatever was put in its place since.
        struct stat mine, named;
        if (::fstat(m_fd, &mine) == 0 &&
            ::fstatat(m_folder, m_newName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            ::unlinkat(m_folder, m_newName.constData(), 0);
    }
    m_newName.clear();
    closeAll();
}

void Stream::closeAll()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folder >= 0)
        ::close(m_folder);
    m_fd = -1;
    m_folder = -1;
}

QString Stream::fileName() const
{
    if (m_newName.isEmpty())
        return {};
    return m_folderPath + QLatin1Char('/') + QFile::decodeName(m_newName);
}

} // namespace AtomicTextFile
