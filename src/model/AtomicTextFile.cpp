#include "model/AtomicTextFile.h"

#include "model/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QPair>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

LockTest &lockTest()
{
    static LockTest t;
    return t;
}

// A file nobody holds, in a folder whose locks cannot be trusted, is a leftover only after this
// long without a write.
constexpr std::time_t kQuietBeforeRemoval = 60 * 60;

// Whether the locks of the folder open as `dir` reach every copy of the program that may write
// there: on a local disk, where every such copy runs on this machine, they do. A network or
// FUSE file system may keep each machine's (or each mount's) locks to itself, and one not
// named here is not known to share them.
bool locksReachEveryCopy(int dir)
{
    if (lockTest().cannotTell)
        return false;
    struct statfs fs;
    if (::fstatfs(dir, &fs) != 0)
        return false;
    switch (static_cast<std::uint32_t>(fs.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2, ext3 and ext4 alike
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
    case REISERFS_SUPER_MAGIC:
    case MSDOS_SUPER_MAGIC:
    case 0x482b: // hfsplus
    case NILFS_SUPER_MAGIC:
    case ECRYPTFS_SUPER_MAGIC:
    case 0x3153464a: // jfs
    case 0x2fc12fc1: // zfs
    case 0x2011bab0: // exfat
    case 0x7366746e: // ntfs3
    case 0xca451a4e: // bcachefs
        return true;
    default:
        return false;
    }
}

bool quietForLong(const struct stat &st)
{
    return std::time(nullptr) - st.st_mtime >= kQuietBeforeRemoval;
}

// Takes the writer's lock on its new file `fd`, named `name` in `dir`, and checks that it took:
// a lock the file system only pretends to take would let a second hold of the file through.
// False with the reason in `error` when there is no lock.
bool takeLock(int dir, const QByteArray &name, int fd, int *error)
{
    if (lockTest().refused) {
        *error = ENOLCK;
        return false;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        *error = errno;
        return false;
    }
    const int other =
        ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (other < 0) {
        *error = errno;
        return errno == ENOENT; // the name is gone: the caller sees it and starts anew
    }
    const bool held = ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(other);
    if (!held)
        *error = ENOLCK;
    return held;
}

// Where a path leads: its folder, opened, and the file's name in it.
struct Place {
    int folder = -1;
    QString folderPath;
    QByteArray name;
    bool moved = false;      // a link was followed
    bool linkBroken = false; // following a link failed: the error is the link's, not the path's
};

// Follows a link (or a chain of them) standing at `place` to the file it finally names, which
// need not exist yet. Each link is read relative to the folder that holds it. False, with the
// reason in `error` and the folder closed, when a link leads into a folder that is not there,
// to a folder itself, or round in a loop.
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
        place.linkBroken = true;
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

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why locate() failed for `path`, in the user's words where the system's would leave the user
// guessing which file is meant.
QString placeError(const QString &path, const Place &place, int error, Links links)
{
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

constexpr qsizetype kMarkerLength = qsizetype(sizeof kTemporaryMarker - 1);
constexpr qsizetype kEarlierMarkerLength = qsizetype(sizeof kEarlierMarker - 1);
constexpr qsizetype kRandomLength = 6;
constexpr qsizetype kCheckLength = 10;
constexpr qsizetype kSuffixLength = kRandomLength + kCheckLength;

QByteArray randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray random(kRandomLength, '\0');
    for (char &c : random)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return random;
}

// The check code that ends the name of the writer's new file, worked out from the rest of the
// name with a key of the writer's own. The key is no secret: it only makes the code one that
// nobody writes by chance, so a name the user chose is never taken for the writer's.
QByteArray checkCode(const QByteArray &head)
{
    static const QByteArray key = QByteArrayLiteral("Quorvid Zidodu: a file of the atomic writer");
    return QMessageAuthenticationCode::hash(head, key, QCryptographicHash::Sha256)
        .left(kCheckLength / 2)
        .toHex();
}

// A name of the writer's: the stem, the marker, random letters and the check code.
QByteArray markedName(const QByteArray &stem, const char *marker)
{
    const QByteArray head = stem + marker + randomLetters();
    return head + checkCode(head);
}

// A new file's name.
QByteArray newFileName(const QByteArray &stem)
{
    return markedName(stem, kTemporaryMarker);
}

// The longest name the folder open as `dir` takes, in bytes.
qsizetype longestName(int dir)
{
    const long most = ::fpathconf(dir, _PC_NAME_MAX);
    return most > 0 ? qsizetype(most) : qsizetype(NAME_MAX);
}

// What the new files of the file `name` are named after (or, with the earlier content's marker's
// length, the copies of its earlier content): the name itself, or, where the name and the marker
// with its suffix would pass the folder's longest name, as much of the name as leaves room for
// them, cut before a whole character. The same name gives the same stem, so its leftovers and
// copies are told by it.
QByteArray temporaryStem(const QByteArray &name, qsizetype longest,
                         qsizetype markerLength = kMarkerLength)
{
    const qsizetype room = longest - markerLength - kSuffixLength;
    if (name.size() <= room || room < 1)
        return name;
    qsizetype cut = room;
    // A UTF-8 byte 10xxxxxx continues a character begun before it.
    while (cut > 1 && (static_cast<unsigned char>(name.at(cut)) & 0xC0) == 0x80)
        --cut;
    return name.left(cut);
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
        d.reason = placeError(path, place, error, Links::Follow);
        d.obstacle = error == EISDIR                       ? Obstacle::FolderStands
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

namespace
{

// Whether `name` is a name the writer gave with `marker` (a new file's, an earlier content's
// copy's), its check code and all; of the file whose temporaryStem() is `stem` alone when one is
// given. A name that only looks like one (notes.qvwrite-backup) is the user's.
bool isMarkedName(const char *name, const QByteArray &stem, const char *marker = kTemporaryMarker)
{
    const QByteArray n(name);
    const qsizetype length = qsizetype(std::strlen(marker));
    const qsizetype at = n.lastIndexOf(marker);
    if (at <= 0 || n.size() - at != length + kSuffixLength)
        return false;
    if (!stem.isEmpty() && n.left(at) != stem)
        return false;
    for (qsizetype i = at + length; i < n.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(n.at(i))))
            return false;
    const qsizetype head = n.size() - kCheckLength;
    return n.mid(head) == checkCode(n.left(head));
}

// The names in the open folder `dir` that the writer gave with `marker`; `stem` as above.
QList<QByteArray> markedNamesIn(int dir, const QByteArray &stem, const char *marker)
{
    QList<QByteArray> names;
    const int listing = ::dup(dir);
    if (listing < 0)
        return names;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return names;
    }
    ::rewinddir(entries);
    while (const dirent *e = ::readdir(entries))
        if (isMarkedName(e->d_name, stem, marker))
            names << QByteArray(e->d_name);
    ::closedir(entries);
    return names;
}

// Removes the files of the writer's that `marker` names in the open folder `dir` (`stem` as
// above) and that no writer holds: its leftovers, or the copies of a file's earlier content once
// the file is whole again.
int clearMarkedAt(int dir, const QByteArray &stem, const char *marker)
{
    const QList<QByteArray> names = markedNamesIn(dir, stem, marker);
    // See removeLeftovers() for when a file nobody holds is a leftover.
    const bool locksSeen = locksReachEveryCopy(dir);
    int removed = 0;
    for (const QByteArray &name : names) {
        // A plain file, opened without following a link, that no writer holds: a writer that
        // was ended lost its lock with it.
        struct stat named;
        if (::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || (!locksSeen && !quietForLong(named)))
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

// Removes the leftovers in the open folder `dir`; `stem` as above.
int clearLeftoversAt(int dir, const QByteArray &stem)
{
    return clearMarkedAt(dir, stem, kTemporaryMarker);
}

// Removes `name` from the folder `dir` if it still names the file open as `fd`.
void removeIfSame(int dir, int fd, const QByteArray &name)
{
    struct stat mine, named;
    if (::fstat(fd, &mine) == 0 &&
        ::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
        ::unlinkat(dir, name.constData(), 0);
}

// Makes a new file of the writer's in the open folder `dir`, named after `stem` with its mark
// (see kTemporaryMarker), and holds it locked: the file open, with its name in `name`; -1, with
// the reason in `error`, where no file can be made or its lock is refused in a folder whose
// locks every copy of the program sees.
int makeOwnFile(int dir, const QByteArray &stem, mode_t mode, QByteArray *name, int *error)
{
    const bool locksSeen = locksReachEveryCopy(dir);
    // A name nobody else has made: O_EXCL refuses anything already there, a link included.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = newFileName(stem);
        const int fd = ::openat(dir, candidate.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST) {
                *error = errno;
                return -1;
            }
            continue;
        }
        // Held until the write is done: where locks reach every copy of the program, a file of
        // this naming that nobody holds is a leftover. Another program's clearing may have
        // taken the name before the lock: then anew.
        int lockError = 0;
        const bool locked = takeLock(dir, candidate, fd, &lockError);
        struct stat mine, named;
        if (::fstat(fd, &mine) == 0 &&
            ::fstatat(dir, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            // Unheld where locks are trusted, the file would be taken for a leftover and
            // removed mid-write. Where they are not, the write goes on: its file is kept until
            // nothing was written to it for an hour.
            if (!locked && locksSeen) {
                removeIfSame(dir, fd, candidate);
                ::close(fd);
                *error = lockError;
                return -1;
            }
            *name = candidate;
            return fd;
        }
        ::close(fd);
    }
    *error = EEXIST;
    return -1;
}

// Why no new file could be made in the folder `folder` of the file `file`, which stands there
// when `there`, as a sentence that leads somewhere.
QString folderRefusal(const QString &folder, const QString &file, bool there, int error)
{
    if (error != EACCES && error != EPERM)
        return systemError(error);
    const QString refused =
        QStringLiteral("You have no permission to write in the folder \"%1\".").arg(folder);
    const QString instead = QStringLiteral("in another folder, or ask the owner of the folder for "
                                           "permission to write in it.");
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

int removeLeftovers(const QString &folder, Links links)
{
    if (folder.isEmpty())
        return 0;
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (links == Links::NeverFollow)
        flags |= O_NOFOLLOW;
    const int dir = ::open(QFile::encodeName(folder).constData(), flags);
    if (dir < 0)
        return 0;
    const int removed = clearLeftoversAt(dir, QByteArray());
    ::close(dir);
    return removed;
}

int removeLeftoversOf(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return 0;
    Place place;
    int error = 0;
    if (!locate(path, Links::Follow, place, &error))
        return 0;
    const int removed =
        clearLeftoversAt(place.folder, temporaryStem(place.name, longestName(place.folder)));
    ::close(place.folder);
    return removed;
}

QStringList earlierCopiesOf(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return {};
    Place place;
    int error = 0;
    if (!locate(path, Links::Follow, place, &error))
        return {};
    const QByteArray stem =
        temporaryStem(place.name, longestName(place.folder), kEarlierMarkerLength);
    QList<QPair<qint64, QString>> copies;
    for (const QByteArray &name : markedNamesIn(place.folder, stem, kEarlierMarker)) {
        struct stat st;
        if (::fstatat(place.folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            copies.append({qint64(st.st_mtime),
                           place.folderPath + QLatin1Char('/') + QFile::decodeName(name)});
    }
    ::close(place.folder);
    // The latest first: the content before the last save that was cut short.
    std::sort(copies.begin(), copies.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList paths;
    for (const auto &copy : copies)
        paths << copy.second;
    return paths;
}

void setWriteHook(WriteHook h)
{
    hook() = std::move(h);
}

void setLockTest(const LockTest &test)
{
    lockTest() = test;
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
    m_notKept.clear();
    m_size = 0;
    Place place;
    int error = 0;
    const bool located = locate(path, links, place, &error);
    m_folder = place.folder;
    m_folderPath = place.folderPath;
    m_target = place.name;
    if (!located) {
        m_error = placeError(path, place, error, links);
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
    m_fd = makeOwnFile(m_folder, temporaryStem(m_target, longestName(m_folder)), createMode,
                       &m_newName, &error);
    if (m_fd < 0) {
        m_error = folderRefusal(m_folderPath, targetPath(), m_replacing, error);
        closeAll();
        m_failed = true;
        return false;
    }
    if (m_replacing) {
        // Readable by nobody the file is closed to, and by whoever may read the file: where a
        // write of another user's file is cut short, its owner may then clear what it left.
        const int like = FileAttributes::openToRead(m_folder, m_target.constData(), st);
        FileAttributes::openLike(like, st, m_fd);
        if (like >= 0)
            ::close(like);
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
    if (::renameat(m_folder, m_newName.constData(), m_folder, m_target.constData()) != 0) {
        fail(errno);
        discard();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(m_folder);
    m_newName.clear();
    clearEarlierCopies();
    closeAll();
    return true;
}

bool Stream::takeOver(const struct stat &old)
{
    struct stat mine;
    if (::fstat(m_fd, &mine) != 0) {
        m_notKept = QStringLiteral("owner");
        return false;
    }
    // The superuser may give the file to anyone; any other user only to a group of their own.
    const bool owner = mine.st_uid != old.st_uid;
    const bool group = mine.st_gid != old.st_gid;
    if ((owner || group) &&
        ::fchown(m_fd, owner ? old.st_uid : uid_t(-1), group ? old.st_gid : gid_t(-1)) != 0) {
        m_notKept = owner ? QStringLiteral("owner (%1)").arg(userName(old.st_uid))
                          : QStringLiteral("group (%1)").arg(groupName(old.st_gid));
        return false;
    }
    // The old file's permissions, but never running as another user or group (setuid, setgid):
    // what was written is data. A file system without Unix permissions (a memory stick)
    // refuses the change, and the new file keeps the ones it was made with: its owner's alone.
    ::fchmod(m_fd, mode_t(old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)));
    // Read through the file itself where the user may read it (a system without /proc has no
    // other way), else through a handle that needs no permission to read the file.
    const int from = FileAttributes::openToRead(m_folder, m_target.constData(), old);
    QByteArray refused;
    const bool copied = from >= 0 && FileAttributes::copy(from, m_fd, &refused);
    if (from >= 0)
        ::close(from);
    if (!copied)
        m_notKept = FileAttributes::describe(refused);
    return copied;
}

bool Stream::writeInPlace(const struct stat &old)
{
    const QString shown = targetPath();
    const int fd =
        ::openat(m_folder, m_target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = notWritableInto(errno);
        return false;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || opened.st_dev != old.st_dev || opened.st_ino != old.st_ino ||
        !S_ISREG(opened.st_mode)) {
        ::close(fd);
        m_error = QStringLiteral("\"%1\" was replaced by another file while it was being "
                                 "written, and was left as it is.")
                      .arg(shown);
        return false;
    }

    // The earlier content goes aside first, onto the disk, readable by whoever may read the
    // file (its owner above all), into a new file of the writer's: a write cut short while it
    // is made leaves a leftover like any. Only whole does it take the name of the earlier
    // content's copy, which bears no mark of the writer's new files: after a crash in the middle
    // of the write it is the one whole copy left, no clearing of leftovers may take it, and the
    // program names it where it meets the file damaged. The next whole write of the file
    // removes it. It stays locked while this write lasts.
    int error = 0;
    QByteArray making, copyName;
    int copy = makeOwnFile(m_folder, temporaryStem(m_target, longestName(m_folder)), 0600, &making,
                           &error);
    qint64 earlier = 0;
    if (copy >= 0) {
        FileAttributes::openLike(fd, opened, copy);
        if (!copyContent(copy, fd, &earlier, &error) || !synced(copy, &error) ||
            !nameEarlierCopy(copy, making, &copyName, &error)) {
            removeIfSame(m_folder, copy, making);
            ::close(copy);
            copy = -1;
        }
    }
    if (copy < 0) {
        ::close(fd);
        m_error = QStringLiteral("\"%1\" was not written: its earlier content could not be kept "
                                 "aside while the file is written (%2). It was left as it is.")
                      .arg(shown, systemError(error));
        return false;
    }
    ::fsync(m_folder);

    qint64 written = 0;
    if (copyContent(fd, m_fd, &written, &error) && truncated(fd, written, &error) &&
        synced(fd, &error)) {
        removeOwn(copy, copyName);
        ::close(copy);
        ::close(fd);
        clearEarlierCopies();
        return true;
    }
    qint64 back = 0;
    int again = 0;
    const bool restored = copyContent(fd, copy, &back, &again) && truncated(fd, earlier, &again) &&
                          synced(fd, &again);
    m_error = systemError(error);
    if (restored)
        removeOwn(copy, copyName);
    else
        m_error += QStringLiteral(". Its earlier content is kept in \"%1\".")
                       .arg(m_folderPath + QLatin1Char('/') + QFile::decodeName(copyName));
    ::close(copy);
    ::close(fd);
    return false;
}

bool Stream::nameEarlierCopy(int copy, const QByteArray &made, QByteArray *name, int *error) const
{
    const QByteArray stem = temporaryStem(m_target, longestName(m_folder), kEarlierMarkerLength);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = markedName(stem, kEarlierMarker);
        int renamed = ::renameat2(m_folder, made.constData(), m_folder, candidate.constData(),
                                  RENAME_NOREPLACE);
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot refuse a name already there: the name is looked at
            // first, and a random one is not taken by chance.
            struct stat st;
            if (::fstatat(m_folder, candidate.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            renamed = ::renameat(m_folder, made.constData(), m_folder, candidate.constData());
        }
        if (renamed != 0) {
            if (errno == EEXIST)
                continue;
            *error = errno;
            return false;
        }
        // Only the copy this write made, never a file put in its place since, is named so.
        struct stat mine, named;
        if (::fstat(copy, &mine) != 0 ||
            ::fstatat(m_folder, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            mine.st_dev != named.st_dev || mine.st_ino != named.st_ino) {
            *error = EEXIST;
            return false;
        }
        *name = candidate;
        return true;
    }
    *error = EEXIST;
    return false;
}

void Stream::clearEarlierCopies() const
{
    // Where the file's name was cut to make room, the copies' names may stand for another
    // file's too: such copies stay for the user.
    const QByteArray stem = temporaryStem(m_target, longestName(m_folder), kEarlierMarkerLength);
    if (stem == m_target)
        clearMarkedAt(m_folder, stem, kEarlierMarker);
}

bool Stream::copyContent(int to, int from, qint64 *size, int *error) const
{
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    *size = 0;
    for (;;) {
        const ssize_t n = ::pread(from, piece.data(), size_t(piece.size()), off_t(*size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = errno;
            return false;
        }
        if (n == 0)
            return true;
        if (hook() && !hook()(n)) {
            *error = ENOSPC;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                ::pwrite(to, piece.constData() + done, size_t(n - done), off_t(*size + done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                *error = w < 0 ? errno : ENOSPC;
                return false;
            }
            done += w;
        }
        *size += n;
    }
}

bool Stream::truncated(int fd, qint64 size, int *error)
{
    if (::ftruncate(fd, off_t(size)) == 0)
        return true;
    *error = errno;
    return false;
}

bool Stream::synced(int fd, int *error)
{
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return true;
    *error = errno;
    return false;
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
