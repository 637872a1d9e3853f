#include "model/AtomicTextFile.h"

#include "model/AtomicTextFileInternal.h"
#include "model/FileAttributes.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicTextFile
{

using namespace detail;

namespace
{

// Follows a link (or a chain of them) standing at `place` to the file it finally names, which
// need not exist yet. Each link is read relative to the folder that holds it. False, with the
// reason in `error` and the folder closed, when a link leads into a folder that is not there,
// to a folder itself, or round in a loop, or is one a stranger may have put there (see
// strangersLink()).
bool followLinks(Place &place, int *error)
{
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::fstatat(place.folder, place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(st.st_mode))
            break;
        if (hops == 40) {
            *error = ELOOP;
            break;
        }
        if (strangersLink(place.folder, st)) {
            place.stranger = true;
            place.strangerPath = place.folderPath + QLatin1Char('/') + QFile::decodeName(place.name);
            place.strangerOwner = st.st_uid;
            *error = EACCES;
            break;
        }
        place.moved = true;
        QByteArray to(4096, '\0');
        const ssize_t n = ::readlinkat(place.folder, place.name.constData(), to.data(), to.size());
        if (n <= 0 || n >= to.size()) {
            *error = n < 0 ? errno : ENAMETOOLONG;
            break;
        }
        to.truncate(n);
        const qsizetype slash = to.lastIndexOf('/');
        const QByteArray folder = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? QByteArray("/")
                                               : to.left(slash);
        const QByteArray name = to.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") {
            *error = EISDIR;
            break;
        }
        const int next =
            ::openat(place.folder, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) {
            *error = errno;
            break;
        }
        ::close(place.folder);
        place.folder = next;
        place.folderPath = folder.startsWith('/')
                               ? QFile::decodeName(folder)
                               : place.folderPath + QLatin1Char('/') + QFile::decodeName(folder);
        place.name = name;
    }
    if (*error != 0) {
        ::close(place.folder);
        place.folder = -1;
        place.linkBroken = !place.stranger;
        return false;
    }
    if (place.moved) {
        // The kernel, not the text, says where ".." of a folder reached through a link leads.
        const QString real = QFileInfo(place.folderPath).canonicalFilePath();
        if (!real.isEmpty())
            place.folderPath = real;
    }
    return true;
}
// Whether the folder of status `folder` is one everyone may write in that keeps each name to its
// owner (the sticky bit): anyone may put a name there.
bool openToStrangers(const struct stat &folder)
{
    return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

// What the user can do where the writer will not follow a stranger's link, or write a
// stranger's file, of `owner`.
QString strangersWayOut(uid_t owner, Naming naming)
{
    if (naming == Naming::User)
        return QStringLiteral("Choose another name, or a folder of your own.");
    return QStringLiteral("Ask %1, or the owner of the folder, to remove it.").arg(userName(owner));
}

QString strangersLinkError(const Place &place, Naming naming)
{
    return QStringLiteral("The link \"%1\" was not followed, and nothing was written: it belongs "
                          "to %2 and lies in \"%3\", a folder where anyone may put a name, so "
                          "anyone could have put it there to lead your file into another. The "
                          "system follows no such link for you, and neither does this program. ")
               .arg(place.strangerPath, userName(place.strangerOwner),
                    QFileInfo(place.strangerPath).absolutePath()) +
           strangersWayOut(place.strangerOwner, naming);
}

QString strangersFileError(const QString &file, const QString &folder, uid_t owner,
                           Naming naming)
{
    return QStringLiteral("\"%1\" was not written: it belongs to %2 and lies in \"%3\", a folder "
                          "where anyone may put a file, so anyone could have put it there to "
                          "have your file written into theirs. The system writes no such file "
                          "for you, and neither does this program; it was left as it is. ")
               .arg(file, userName(owner), folder) +
           strangersWayOut(owner, naming);
}

QString unchangeableError(const QString &file, const QString &mark, Naming naming)
{
    QString text = QStringLiteral("\"%1\" was not written: it is marked %2 on the disk, and the "
                                  "system lets no program rewrite or replace such a file. It was "
                                  "left as it is. Its owner can lift the mark with the superuser's "
                                  "rights (chattr -%3)")
                       .arg(file, mark, QLatin1String(mark == QLatin1String("immutable") ? "i" : "a"));
    if (naming == Naming::User)
        text += QStringLiteral(", or save under another name");
    return text + QLatin1Char('.');
}

// Why locate() failed for `path`, in the user's words where the system's would leave the user
// guessing which file is meant.
QString placeError(const QString &path, const Place &place, int error, Links links,
                   Naming naming)
{
    if (place.stranger)
        return strangersLinkError(place, naming);
    if (links == Links::NeverFollow && (error == ELOOP || error == ENOTDIR))
        return QStringLiteral("\"%1\" is no real folder.").arg(place.folderPath);
    if (error == EISDIR)
        return QStringLiteral("A folder stands where the file \"%1\" belongs.").arg(path);
    if (place.linkBroken && (error == ENOENT || error == ENOTDIR))
        return QStringLiteral("The link \"%1\" leads into a folder that is not there.").arg(path);
    if (place.linkBroken && error == ELOOP)
        return QStringLiteral("The link \"%1\" leads round in a loop.").arg(path);
    return systemError(error);
}

// What stands at a name that is no plain file, as the user calls it.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("something other than a file");
}

// Why a write of `path` that leads to no plain file (what stands at `place`, of `mode`) is
// refused: a pipe, a device or a socket is another program's or the system's, and writing a
// file in its place would take it away from them.
QString notAFileError(const QString &path, const Place &place, mode_t mode)
{
    if (place.moved)
        return QStringLiteral("The link \"%1\" leads to %2 (\"%3\"), not to a plain file. Only "
                              "a plain file is written over: it was left as it is.")
            .arg(path, kindOf(mode),
                 place.folderPath + QLatin1Char('/') + QFile::decodeName(place.name));
    return QStringLiteral("\"%1\" is %2, not a plain file. Only a plain file is written over: it "
                          "was left as it is.")
        .arg(path, kindOf(mode));
}
// The umask of this process, read without changing it where the system tells it (Linux 4.7 and
// later); elsewhere set and set back at once, which is safe as the program makes its files from
// one thread.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray text = status.readAll();
        constexpr char kKey[] = "\nUmask:";
        const qsizetype at = text.indexOf(kKey);
        if (at >= 0) {
            const qsizetype from = at + qsizetype(sizeof kKey - 1);
            bool ok = false;
            const uint mask =
                text.mid(from, text.indexOf('\n', from) - from).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}
// Why no new file could be made in the folder `folder` of the file `file`, which stands there
// when `there`, as a sentence that leads somewhere.
QString folderRefusal(const QString &folder, const QString &file, bool there, int error,
                      Naming naming)
{
    if (error != EACCES && error != EPERM)
        return QStringLiteral("No file can be made in the folder \"%1\" (%2), so \"%3\" was "
                              "not written.")
            .arg(folder, systemError(error), file);
    const QString refused =
        QStringLiteral("You have no permission to write in the folder \"%1\".").arg(folder);
    const QString ask = QStringLiteral("ask the owner of the folder for permission to write in it.");
    if (naming == Naming::Program) {
        const QString what =
            there ? QStringLiteral(" \"%1\" is written by way of a new file in that folder, or "
                                   "written into with a copy of its earlier content kept there, "
                                   "and was left as it is. To let the program keep it, ")
                  : QStringLiteral(" \"%1\" was not made. To let the program keep it, ");
        return refused + what.arg(file) + ask;
    }
    const QString instead = QStringLiteral("in another folder, or ") + ask;
    if (!there)
        return refused + QStringLiteral(" Save \"%1\" ").arg(file) + instead;
    return refused +
           QStringLiteral(" \"%1\" is saved by way of a new file in that folder, or written into "
                          "with a copy of its earlier content kept there, and was left as it "
                          "is. Save it ")
               .arg(file) +
           instead;
}
} // namespace

namespace detail
{

WriteHook &hook()
{
    static WriteHook h;
    return h;
}
// Opens the folder of `path` and, with Follow, follows links to the file. False with the reason
// in `error`.
bool locate(const QString &path, Links links, Place &place, int *error)
{
    *error = 0;
    const QFileInfo file(path);
    place.folderPath = file.absolutePath();
    place.name = QFile::encodeName(file.fileName());
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (links == Links::NeverFollow)
        flags |= O_NOFOLLOW;
    place.folder = ::open(QFile::encodeName(place.folderPath).constData(), flags);
    if (place.folder < 0) {
        *error = errno;
        return false;
    }
    return links == Links::NeverFollow || followLinks(place, error);
}

bool strangersLink(int folder, const struct stat &link)
{
    if (link.st_uid == ::geteuid())
        return false;
    struct stat st;
    return ::fstat(folder, &st) == 0 && openToStrangers(st) && link.st_uid != st.st_uid;
}

bool strangersFile(int folder, const struct stat &file)
{
    return S_ISREG(file.st_mode) && strangersLink(folder, file);
}

QString unchangeableMark(int folder, const QByteArray &name)
{
    // The flags are read through the file itself: O_PATH handles take no ioctl.
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    int flags = 0;
    struct stat st;
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                      ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    if (!read)
        return {};
    if (flags & FS_IMMUTABLE_FL)
        return QStringLiteral("immutable");
    if (flags & FS_APPEND_FL)
        return QStringLiteral("append-only");
    return {};
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
// A user's or a group's name for a message; its number where it has none.
QString userName(uid_t uid)
{
    const passwd *user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid)
{
    const group *g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}
} // namespace detail

bool writeLines(const QString &path, const QStringList &lines, QString *error, Naming naming,
                QString *remark)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return writeBytes(path, bytes, error, naming, remark);
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error, Naming naming,
                QString *remark)
{
    Stream out;
    out.setNaming(naming);
    const bool ok = out.open(path) && out.write(bytes) && out.commit();
    if (!ok && error)
        *error = out.errorString();
    if (remark)
        *remark = out.remark();
    return ok;
}

bool writeCopy(const QString &path, const QByteArray &bytes, const QString &original,
               QString *error)
{
    struct stat st;
    if (::stat(QFile::encodeName(original).constData(), &st) != 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    Stream out;
    out.setNewFileMode(st.st_mode);
    out.setNaming(Naming::Program);
    const bool ok = out.open(path) && out.write(bytes) && out.commit();
    if (!ok && error)
        *error = out.errorString();
    return ok;
}

Destination destination(const QString &path)
{
    Destination d;
    d.path = path;
    d.folder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) {
        d.obstacle = Obstacle::NoFolder;
        d.reason = QStringLiteral("No file was named.");
        return d;
    }
    Place place;
    int error = 0;
    if (!locate(path, Links::Follow, place, &error)) {
        d.folder = place.folderPath;
        d.reason = placeError(path, place, error, Links::Follow, Naming::User);
        d.obstacle = place.stranger                        ? Obstacle::Stranger
                     : error == EISDIR                     ? Obstacle::FolderStands
                     : place.linkBroken                    ? Obstacle::BrokenLink
                     : error == ENOENT || error == ENOTDIR ? Obstacle::NoFolder
                                                           : Obstacle::NotPermitted;
        if (d.obstacle == Obstacle::NoFolder)
            d.reason = QStringLiteral("The folder \"%1\" is not there.").arg(d.folder);
        return d;
    }
    d.folder = place.folderPath;
    if (place.moved)
        d.path = place.folderPath + QLatin1Char('/') + QFile::decodeName(place.name);
    // The permissions of this user, as every check of the program's files takes them: those
    // the program runs with.
    struct stat st;
    const bool exists = ::fstatat(place.folder, place.name.constData(), &st, 0) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        d.obstacle = Obstacle::FolderStands;
        d.reason = QStringLiteral("A folder stands where the file \"%1\" belongs.").arg(path);
    } else if (exists && !S_ISREG(st.st_mode)) {
        d.obstacle = Obstacle::NotAFile;
        d.reason = notAFileError(path, place, st.st_mode);
    } else if (exists && strangersFile(place.folder, st)) {
        d.obstacle = Obstacle::Stranger;
        d.reason = strangersFileError(d.path, d.folder, st.st_uid, Naming::User);
    } else if (const QString mark = exists ? unchangeableMark(place.folder, place.name) : QString();
               !mark.isEmpty()) {
        d.obstacle = Obstacle::Unchangeable;
        d.reason = unchangeableError(d.path, mark, Naming::User);
    } else if (::faccessat(place.folder, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        d.obstacle = Obstacle::NotPermitted;
        d.reason =
            QStringLiteral("You have no permission to write in the folder \"%1\".").arg(d.folder);
    } else if (exists && ::faccessat(place.folder, place.name.constData(), W_OK, AT_EACCESS) != 0) {
        d.obstacle = Obstacle::FileReadOnly;
        d.reason = QStringLiteral("You have no permission to write the file \"%1\".").arg(d.path);
    }
    ::close(place.folder);
    return d;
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

bool Stream::open(const QString &path, Links links)
{
    discard();
    m_failed = false;
    m_error.clear();
    m_remark.clear();
    m_notKept.clear();
    m_size = 0;
    Place place;
    int error = 0;
    const bool located = locate(path, links, place, &error);
    m_folder = place.folder;
    m_folderPath = place.folderPath;
    m_target = place.name;
    if (!located) {
        m_error = placeError(path, place, error, links, m_naming);
        closeAll();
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
    // A link still standing here is one NeverFollow replaces; anything else must be a file.
    const bool there = ::fstatat(m_folder, m_target.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        m_error = notAFileError(path, place, st.st_mode);
        closeAll();
        m_failed = true;
        return false;
    }
    if (there && strangersFile(m_folder, st)) {
        m_error = strangersFileError(targetPath(), m_folderPath, st.st_uid, m_naming);
        closeAll();
        m_failed = true;
        return false;
    }
    // Known before anything is written: a download is not fetched only to be refused.
    if (const QString mark = there && S_ISREG(st.st_mode) ? unchangeableMark(m_folder, m_target)
                                                          : QString();
        !mark.isEmpty()) {
        m_error = unchangeableError(targetPath(), mark, m_naming);
        closeAll();
        m_failed = true;
        return false;
    }
    // The new file of a file that is there is its owner's alone until commit() gives it what
    // that file has; a new file is made as the system makes any, the umask and the folder's
    // default access control list applied by the kernel.
    m_replacing = there && S_ISREG(st.st_mode);
    const mode_t createMode =
        m_replacing ? mode_t(0600) : (m_newMode >= 0 ? mode_t(m_newMode) : mode_t(0666));
    // What writes cut short left in this folder goes first, whichever file they were of: a
    // picture's export killed mid-write would else stay until that same name is written again.
    clearLeftoversAt(m_folder, QByteArray());
    // A name of a length the folder takes, for any name the folder holds. Where the folder takes
    // no new file, the file is not written at all: writing into it would leave no copy of its
    // earlier content for a write cut short.
    // Readable by nobody the file is closed to, and by whoever may read the file, before it
    // bears its name: where a write of another user's file is cut short, its owner may then
    // clear what it left.
    const int like = m_replacing ? FileAttributes::openToRead(m_folder, m_target.constData(), st)
                                 : -1;
    std::function<void(int)> openToReaders;
    if (m_replacing)
        openToReaders = [like, &st](int made) { FileAttributes::openLike(like, st, made); };
    m_fd = makeOwnFile(m_folder, temporaryStem(m_target, longestName(m_folder)), createMode,
                       &m_newName, &error, openToReaders);
    if (like >= 0)
        ::close(like);
    if (m_fd < 0) {
        m_error = folderRefusal(m_folderPath, targetPath(), m_replacing, error, m_naming);
        closeAll();
        m_failed = true;
        return false;
    }
    if (m_replacing) {
        // Where the file is sure to be written into (see commit()), whether it may be is known
        // now, before anything is written: a download is not fetched only to be refused.
        struct stat mine;
        if (st.st_nlink > 1)
            m_notKept = st.st_nlink == 2 ? QStringLiteral("other name (a hard link)")
                                         : QStringLiteral("other names (hard links)");
        else if (::fstat(m_fd, &mine) == 0 && mine.st_uid != st.st_uid)
            m_notKept = QStringLiteral("owner (%1)").arg(userName(st.st_uid));
        if (!m_notKept.isEmpty() &&
            ::faccessat(m_folder, m_target.constData(), R_OK | W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            discard();
            m_error = notWritableInto(error);
            m_failed = true;
            return false;
        }
    }
    return true;
}

void Stream::setNewFileMode(mode_t mode)
{
    m_newMode = int(mode & 0777);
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
    if (m_fd < 0 || m_failed) {
        if (m_error.isEmpty())
            m_error = systemError(EBADF);
        discard();
        return false;
    }
    struct stat old;
    const bool there = ::fstatat(m_folder, m_target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                       !S_ISLNK(old.st_mode);
    if (there && !S_ISREG(old.st_mode)) {
        // Put in the file's place since open().
        m_error = notAFileError(targetPath(), Place(), old.st_mode);
        discard();
        return false;
    }
    if (there && strangersFile(m_folder, old)) {
        m_error = strangersFileError(targetPath(), m_folderPath, old.st_uid, m_naming);
        discard();
        return false;
    }
    // A file of more than one name stays the file every name stands for: a new file in its
    // place would leave the other names the earlier content without a word.
    if (there && old.st_nlink > 1)
        m_notKept = old.st_nlink == 2 ? QStringLiteral("other name (a hard link)")
                                      : QStringLiteral("other names (hard links)");
    if (there && (old.st_nlink > 1 || !takeOver(old))) {
        // The file stays the file it is, its content written into it.
        const bool written = writeInPlace(old);
        discard();
        return written;
    }
    if (!there && m_replacing) {
        // The file made for a file that has gone since: the user's own, with the usual
        // permissions, as far as they can be given by hand. A file system without Unix
        // permissions (a memory stick) refuses the change and keeps its own.
        FileAttributes::dropAccessList(m_fd);
        struct stat folder;
        const gid_t group = ::fstat(m_folder, &folder) == 0 && (folder.st_mode & S_ISGID)
                                ? folder.st_gid
                                : ::getegid();
        const mode_t usual = (m_newMode >= 0 ? mode_t(m_newMode) : mode_t(0666)) & ~currentUmask();
        // Where it cannot be given back, it stays open to none but its owner.
        ::fchmod(m_fd, ::fchown(m_fd, ::geteuid(), group) == 0 ? usual : (usual & 0700));
    }
    // Everything given to the new file reaches the disk before it takes the old one's name.
    if (!flush()) {
        discard();
        return false;
    }
    // The copies of the file replaced are told by the file, which goes with the rename.
    const QList<CopyPlace> copies =
        there ? copiesOf(m_folder, m_folderPath, m_target,
                         identity(m_folder, m_target.constData()))
              : QList<CopyPlace>();
    if (::renameat(m_folder, m_newName.constData(), m_folder, m_target.constData()) != 0) {
        const int error = errno;
        const QString mark = error == EPERM && there ? unchangeableMark(m_folder, m_target)
                                                     : QString();
        fail(error);
        if (!mark.isEmpty())
            m_error = unchangeableError(targetPath(), mark, m_naming);
        discard();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(m_folder);
    m_newName.clear();
    clearEarlierCopies(copies, -1);
    closeAll();
    return true;
}
void Stream::removeOwn(int fd, const QByteArray &name) const
{
    removeIfSame(m_folder, fd, name);
}

QString Stream::notWritableInto(int error) const
{
    return QStringLiteral("\"%1\" was not written: a new file could not keep its %2, and writing "
                          "into the file itself is not permitted (%3). It was left as it is.")
        .arg(targetPath(), m_notKept, systemError(error));
}

QString Stream::targetPath() const
{
    return m_folderPath + QLatin1Char('/') + QFile::decodeName(m_target);
}

void Stream::discard()
{
    // Only the file this object made goes: not whatever was put in its place since.
    if (m_fd >= 0 && !m_newName.isEmpty())
        removeOwn(m_fd, m_newName);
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
