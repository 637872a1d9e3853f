#include "model/AtomicTextFileInternal.h"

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
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// The names the writer gives its files, and the clearing of what writes cut short left.
namespace AtomicTextFile
{

using namespace detail;

namespace
{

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

// A new file's name.
QByteArray newFileName(const QByteArray &stem)
{
    return markedName(stem, kTemporaryMarker);
}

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
} // namespace

namespace detail
{

// A name of the writer's: the stem, the marker, random letters and the check code.
QByteArray markedName(const QByteArray &stem, const char *marker)
{
    const QByteArray head = stem + marker + randomLetters();
    return head + checkCode(head);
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
QByteArray temporaryStem(const QByteArray &name, qsizetype longest, qsizetype markerLength)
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
} // namespace detail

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
void setLockTest(const LockTest &test)
{
    lockTest() = test;
}
} // namespace AtomicTextFile
