#include "model/AtomicTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

namespace
{

// Whether `name` is a new file of the writer's naming; of the file `of` alone when one is given.
bool isLeftoverName(const char *name, const QByteArray &of)
{
    const QByteArray n(name);
    const qsizetype marker = n.lastIndexOf(kTemporaryMarker);
    if (marker <= 0 || n.size() - marker != qsizetype(sizeof kTemporaryMarker - 1) + 6)
        return false;
    if (!of.isEmpty() && n.left(marker) != of)
        return false;
    for (qsizetype i = marker + qsizetype(sizeof kTemporaryMarker - 1); i < n.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(n.at(i))))
            return false;
    return true;
}

// Removes the leftovers in the open folder `dir`; `of` as above.
int clearLeftoversAt(int dir, const QByteArray &of)
{
    const int listing = ::dup(dir);
    if (listing < 0)
        return 0;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return 0;
    }
    ::rewinddir(entries);
    QList<QByteArray> names;
    while (const dirent *e = ::readdir(entries))
        if (isLeftoverName(e->d_name, of))
            names << QByteArray(e->d_name);
    ::closedir(entries);

    int removed = 0;
    for (const QByteArray &name : names) {
        // A plain file, opened without following a link, that no writer holds: a writer that
        // was ended lost its lock with it.
        struct stat named;
        if (::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode))
            continue;
        const int fd =
            ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
            ::unlinkat(dir, name.constData(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int clearLeftovers(const QString &folder, const QByteArray &of, bool noLink)
{
    if (folder.isEmpty())
        return 0;
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (noLink)
        flags |= O_NOFOLLOW;
    const int dir = ::open(QFile::encodeName(folder).constData(), flags);
    if (dir < 0)
        return 0;
    const int removed = clearLeftoversAt(dir, of);
    ::close(dir);
    return removed;
}

} // namespace

int removeLeftovers(const QString &folder, Stream::Folder access)
{
    return clearLeftovers(folder, QByteArray(), access == Stream::Folder::NoLink);
}

int removeLeftoversOf(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || file.fileName().isEmpty())
        return 0;
    return clearLeftovers(file.absolutePath(), QFile::encodeName(file.fileName()), false);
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
    // What earlier writes of this file left goes first.
    clearLeftoversAt(m_folder, m_target);
    // A name nobody else has made: O_EXCL refuses anything already there, a link included.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = m_target + kTemporaryMarker + randomSuffix();
        const int fd = ::openat(m_folder, name.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST)
                break;
            continue;
        }
        // Held until the write is done: a file of this naming that nobody holds is a leftover.
        // Another program's clearing may have taken the name before the lock: then anew.
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat mine, named;
        if (::fstat(fd, &mine) == 0 &&
            ::fstatat(m_folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            m_fd = fd;
            m_newName = name;
            return true;
        }
        ::close(fd);
        errno = EEXIST;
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
