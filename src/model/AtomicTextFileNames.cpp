#include "model/AtomicTextFileInternal.h"

#include "model/FileAttributes.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMultiHash>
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
#include <sys/xattr.h>
#include <unistd.h>

// The names the writer gives its files, and the clearing of what writes cut short left.
namespace AtomicTextFile
{

using namespace detail;

namespace
{

FolderTest &folderTest()
{
    static FolderTest t;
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
    if (folderTest().cannotTell)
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

// Takes the writer's lock on its new file `fd`; false with the reason in `error` when there is
// none.
bool lock(int fd, int *error)
{
    if (folderTest().locksRefused) {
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
    return true;
}

// Checks that the writer's lock on its new file, named `name` in `dir`, took: a lock the file
// system only pretends to take would let a second hold of the file through. False with the
// reason in `error` when there is no lock. A file given to another user already, whom this one
// may not open it as, is taken as locked: the lock was taken on it.
bool lockHolds(int dir, const QByteArray &name, int *error)
{
    const int other =
        ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (other < 0) {
        *error = errno;
        // The name gone, the caller sees it and starts anew.
        return errno == ENOENT || errno == EACCES || errno == EPERM;
    }
    const bool held = ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(other);
    if (!held)
        *error = ENOLCK;
    return held;
}

// Makes a file of the writer's in the open folder `dir` that has no name yet, `prepare`d and
// locked (see makeOwnFile()): -1, with the reason in `error`, where the file system makes no
// such file or cannot name it after.
int makeUnnamed(int dir, mode_t mode, const std::function<void(int)> &prepare, int *error)
{
    if (folderTest().noUnnamedFiles) {
        *error = EOPNOTSUPP;
        return -1;
    }
    const int fd = ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (prepare)
        prepare(fd);
    if (!lock(fd, error)) {
        ::close(fd);
        return -2; // no lock: the named way fails alike, or goes on where locks are not trusted
    }
    return fd;
}

// Gives the file `fd` that makeUnnamed() made the name `name` in `dir`: 0, or the error.
int nameUnnamed(int fd, int dir, const QByteArray &name)
{
    // Through /proc, which any user may; without it, only with the right to read any file.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), dir, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    if (::linkat(fd, "", dir, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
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

// Where the marker `marker` stands in `name`, followed by the random letters and a check code;
// -1 where it does not.
qsizetype markerAt(const QByteArray &name, const char *marker)
{
    const qsizetype length = qsizetype(std::strlen(marker));
    const qsizetype at = name.lastIndexOf(marker);
    if (at <= 0 || name.size() - at != length + kSuffixLength)
        return -1;
    for (qsizetype i = at + length; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name.at(i))))
            return -1;
    return at;
}

// Whether `name` is a name the writer gave a new file of its own, its check code and all; of the
// file whose temporaryStem() is `stem` alone when one is given. A name that only looks like one
// (notes.qvwrite-backup) is the user's.
bool isNewFileName(const char *name, const QByteArray &stem)
{
    const QByteArray n(name);
    const qsizetype at = markerAt(n, kTemporaryMarker);
    if (at < 0 || (!stem.isEmpty() && n.left(at) != stem))
        return false;
    const qsizetype head = n.size() - kCheckLength;
    return n.mid(head) == checkCode(n.left(head));
}

// Lists the folder open as `dir`, each name given to `take`.
template <typename Take> void listFolder(int dir, Take take)
{
    const int listing = ::dup(dir);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    ::rewinddir(entries);
    while (const dirent *e = ::readdir(entries))
        take(e->d_name);
    ::closedir(entries);
}

// The names in the open folder `dir` that the writer gave its new files; `stem` as above.
QList<QByteArray> newFileNamesIn(int dir, const QByteArray &stem)
{
    QList<QByteArray> names;
    listFolder(dir, [&](const char *name) {
        if (isNewFileName(name, stem))
            names << QByteArray(name);
    });
    return names;
}
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Removal { Removed, Held, Failed };
// Removes the writer's file `name` (of status `named`) from the folder open as `dir`, unless a
// write holds it: opened without following a link, locked, and removed while its name still
// stands for the file opened. A write cut short lost its lock with it. Held where the name
// stands for another file by then; where the removal failed, `error` says why.
Removal removeUnheld(int dir, const QByteArray &name, const struct stat &named, int *error)
{
    const int fd = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return errno == ENOENT ? Removal::Removed : Removal::Failed;
    }
    Removal result = Removal::Held;
    struct stat opened, now;
    if (::fstat(fd, &opened) == 0 && sameFile(opened, named) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dir, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, opened)) {
        result = Removal::Removed;
        if (::unlinkat(dir, name.constData(), 0) != 0 && errno != ENOENT) {
            *error = errno;
            result = Removal::Failed;
        }
    }
    ::close(fd);
    return result;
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

int clearLeftoversAt(int dir, const QByteArray &stem, QStringList *stuck, const QString &folderPath)
{
    const QList<QByteArray> names = newFileNamesIn(dir, stem);
    // See removeLeftovers() for when a file nobody holds is a leftover.
    const bool locksSeen = locksReachEveryCopy(dir);
    int removed = 0;
    for (const QByteArray &name : names) {
        struct stat named;
        if (::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || (!locksSeen && !quietForLong(named)))
            continue;
        int error = 0;
        switch (removeUnheld(dir, name, named, &error)) {
        case Removal::Removed:
            ++removed;
            break;
        case Removal::Held:
            break;
        case Removal::Failed:
            if (stuck) {
                QString why = removalObstacle(dir, folderPath, name, named);
                if (why.isEmpty())
                    why = systemError(error);
                *stuck << QStringLiteral("\"%1/%2\" (%3)")
                              .arg(folderPath, QFile::decodeName(name), why);
            }
            break;
        }
    }
    return removed;
}

// Removes `name` from the folder `dir` if it still names the file open as `fd`.
void removeIfSame(int dir, int fd, const QByteArray &name)
{
    struct stat mine, named;
    if (::fstat(fd, &mine) == 0 &&
        ::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(mine, named))
        ::unlinkat(dir, name.constData(), 0);
}

// Makes a new file of the writer's in the open folder `dir`, named after `stem` with its mark
// (see kTemporaryMarker), and holds it locked: the file open, with its name in `name`; -1, with
// the reason in `error`, where no file can be made or its lock is refused in a folder whose
// locks every copy of the program sees. `prepare`, where given, is called with the file before
// it takes its name where the file system can make a file without one: what a write cut short
// leaves is then never seen without what `prepare` gives it (its readers above all).
int makeOwnFile(int dir, const QByteArray &stem, mode_t mode, QByteArray *name, int *error,
                const std::function<void(int)> &prepare)
{
    const bool locksSeen = locksReachEveryCopy(dir);
    int unnamed = makeUnnamed(dir, mode, prepare, error);
    if (unnamed == -2 && locksSeen)
        return -1;
    if (unnamed == -2)
        unnamed = -1;
    // A name nobody else has made: O_EXCL refuses anything already there, a link included.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = newFileName(stem);
        int fd = -1;
        bool locked = false;
        int lockError = 0;
        if (unnamed >= 0) {
            const int named = nameUnnamed(unnamed, dir, candidate);
            if (named == EEXIST)
                continue;
            if (named == 0) {
                fd = unnamed;
                unnamed = -1;
                locked = lockHolds(dir, candidate, &lockError);
            } else {
                // Not to be named so here: made with its name as on any file system.
                ::close(unnamed);
                unnamed = -1;
            }
        }
        if (fd < 0) {
            fd = ::openat(dir, candidate.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0) {
                if (errno != EEXIST) {
                    *error = errno;
                    return -1;
                }
                continue;
            }
            if (prepare)
                prepare(fd);
            // Held until the write is done: where locks reach every copy of the program, a file
            // of this naming that nobody holds is a leftover. Another program's clearing may
            // have taken the name before the lock: then anew.
            locked = lock(fd, &lockError) && lockHolds(dir, candidate, &lockError);
        }
        struct stat mine, named;
        if (::fstat(fd, &mine) == 0 &&
            ::fstatat(dir, candidate.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(mine, named)) {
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
    if (unnamed >= 0)
        ::close(unnamed);
    *error = EEXIST;
    return -1;
}
} // namespace detail

namespace detail
{

QByteArray identity(int dir, const char *name)
{
    struct statx sx;
    int flags = AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT;
    if (!*name)
        flags |= AT_EMPTY_PATH;
    if (::statx(dir, name, flags, STATX_INO | STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_INO))
        return {};
    QByteArray id = QByteArray::number(quint64(sx.stx_ino));
    if (sx.stx_mask & STATX_BTIME)
        id += ':' + QByteArray::number(qint64(sx.stx_btime.tv_sec)) + '.' +
              QByteArray::number(quint32(sx.stx_btime.tv_nsec));
    return id;
}

QByteArray copyName(const QByteArray &stem, const QByteArray &boundTo)
{
    const QByteArray head = stem + kEarlierMarker + randomLetters();
    return head + checkCode(head + '\0' + boundTo);
}

QString CopyPlace::path() const
{
    return folderPath + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace detail

namespace
{

// The folders that the file open as `fd` lists copies of its earlier content in (see
// FileAttributes::kEarlierCopies): one path of a copy a line.
QStringList listedFolders(int fd)
{
    QByteArray value;
    QStringList folders;
    if (fd < 0 || !FileAttributes::read(fd, FileAttributes::kEarlierCopies, &value))
        return folders;
    for (const QByteArray &line : value.split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (!line.startsWith('/') || slash < 0)
            continue;
        const QString folder =
            slash == 0 ? QStringLiteral("/") : QFile::decodeName(line.left(slash));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// Whether the copy named `copy`, its marker at `at`, is bound to the name `name` in its folder
// (see copyName()), or was named for that file by an earlier version: by the file's identity
// `identity` (the version before this one), or by its whole name alone (the one before that).
bool boundTo(const QByteArray &copy, qsizetype at, const QByteArray &name,
             const QByteArray &identity)
{
    const qsizetype head = copy.size() - kCheckLength;
    const QByteArray start = copy.left(head);
    const QByteArray code = copy.mid(head);
    return code == checkCode(start + '\0' + name) ||
           (!identity.isEmpty() && code == checkCode(start + '\0' + identity)) ||
           (copy.left(at) == name && code == checkCode(start));
}

// Adds to `copies` those in the folder open as `dir` (its path `folderPath`) of the file of
// status `file` (where there is one), or of the name `name` there, whatever file it names now.
void copiesIn(int dir, const QString &folderPath, const struct stat *file, const QByteArray &name,
              const QByteArray &identity, QList<CopyPlace> &copies)
{
    const qsizetype longest = longestName(dir);
    QList<QByteArray> found;
    QMultiHash<QByteArray, QByteArray> byStem; // the names a copy's name may be made after
    listFolder(dir, [&](const char *entry) {
        const QByteArray e(entry);
        if (markerAt(e, kEarlierMarker) >= 0)
            found << e;
        else if (e != "." && e != "..")
            byStem.insert(temporaryStem(e, longest, kEarlierMarkerLength), e);
    });
    const QByteArray nameStem = temporaryStem(name, longest, kEarlierMarkerLength);
    if (!name.isEmpty() && !byStem.contains(nameStem, name))
        byStem.insert(nameStem, name);
    const auto isTheFile = [&](const QByteArray &candidate) {
        struct stat st;
        return candidate == name ||
               (file && ::fstatat(dir, candidate.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameFile(st, *file));
    };
    for (const QByteArray &copy : found) {
        const qsizetype at = markerAt(copy, kEarlierMarker);
        const QList<QByteArray> candidates = byStem.values(copy.left(at));
        struct stat st;
        if (std::any_of(candidates.cbegin(), candidates.cend(),
                        [&](const QByteArray &candidate) {
                            return boundTo(copy, at, candidate, identity) && isTheFile(candidate);
                        }) &&
            ::fstatat(dir, copy.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            copies.append({folderPath, copy, qint64(st.st_mtime)});
    }
}

} // namespace

namespace detail
{

QList<CopyPlace> copiesOf(int dir, const QString &realFolder, const QByteArray &name)
{
    struct stat file;
    const bool there =
        ::fstatat(dir, name.constData(), &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode);
    const QByteArray id = there ? identity(dir, name.constData()) : QByteArray();
    QList<CopyPlace> copies;
    copiesIn(dir, realFolder, there ? &file : nullptr, name, id, copies);
    if (!there)
        return copies;
    // Those beside the file's other names, in other folders, as far as its list leads.
    const int fd = FileAttributes::openToRead(dir, name.constData(), file);
    const QStringList folders = listedFolders(fd);
    if (fd >= 0)
        ::close(fd);
    QList<QPair<dev_t, ino_t>> seen;
    struct stat st;
    if (::fstat(dir, &st) == 0)
        seen.append({st.st_dev, st.st_ino});
    for (const QString &folder : folders) {
        Place place;
        int error = 0;
        if (!locateFolder(folder, Links::Follow, place, &error))
            continue;
        if (::fstat(place.folder, &st) == 0 && !seen.contains({st.st_dev, st.st_ino})) {
            seen.append({st.st_dev, st.st_ino});
            copiesIn(place.folder, place.realFolder, &file, QByteArray(), id, copies);
        }
        ::close(place.folder);
    }
    return copies;
}

void setCopyList(int fd, const QList<CopyPlace> &copies)
{
    if (copies.isEmpty()) {
        ::fremovexattr(fd, FileAttributes::kEarlierCopies);
        return;
    }
    QByteArray value;
    for (const CopyPlace &copy : copies)
        value += QFile::encodeName(copy.folderPath) + '/' + copy.name + '\n';
    value.chop(1);
    ::fsetxattr(fd, FileAttributes::kEarlierCopies, value.constData(), size_t(value.size()), 0);
}

QString removalObstacle(int dir, const QString &folderPath, const QByteArray &name,
                        const struct stat &st)
{
    struct stat folder;
    if (::fstat(dir, &folder) != 0)
        return systemError(errno);
    if (const QString mark = markOf(dir); !mark.isEmpty())
        return QStringLiteral("its folder \"%1\" is marked %2 on the disk, which keeps every name "
                              "in it; the folder's owner can lift the mark with the superuser's "
                              "rights (chattr -%3)")
            .arg(folderPath, mark, QLatin1String(mark == QLatin1String("immutable") ? "i" : "a"));
    if (::faccessat(dir, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return QStringLiteral("you have no permission to write in its folder \"%1\"")
            .arg(folderPath);
    const uid_t me = ::geteuid();
    if ((folder.st_mode & S_ISVTX) && st.st_uid != me && folder.st_uid != me && me != 0)
        return QStringLiteral("it belongs to %1, and in its folder \"%2\" only a file's owner "
                              "or the folder's owner may remove a file")
            .arg(userName(st.st_uid), folderPath);
    if (::faccessat(dir, name.constData(), R_OK, AT_EACCESS) != 0)
        return QStringLiteral("you may not read it, so the program cannot tell it from a save "
                              "still under way");
    if (!locksReachEveryCopy(dir) && !quietForLong(st))
        return QStringLiteral("its folder \"%1\" is one whose locks may not reach every copy of "
                              "the program (a network folder, for one), so a save under way "
                              "elsewhere may still hold it: it is removed only once nothing was "
                              "written to it for an hour")
            .arg(folderPath);
    return {};
}

CopyRemoval removeCopy(const CopyPlace &copy, QString *why)
{
    Place place;
    int error = 0;
    if (!locateFolder(copy.folderPath, Links::Follow, place, &error)) {
        if (error == ENOENT || error == ENOTDIR)
            return CopyRemoval::Removed; // its folder has gone, and the copy with it
        *why = placeError(copy.folderPath, place, error, Links::Follow, Naming::Program);
        return CopyRemoval::Stays;
    }
    const int dir = place.folder;
    CopyRemoval result = CopyRemoval::Stays;
    struct stat named;
    if (::fstatat(dir, copy.name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        result = CopyRemoval::Removed;
    } else if (!locksReachEveryCopy(dir) && !quietForLong(named)) {
        // See removeLeftovers(): a write on another machine may hold it.
        *why = removalObstacle(dir, copy.folderPath, copy.name, named);
    } else {
        switch (removeUnheld(dir, copy.name, named, &error)) {
        case Removal::Removed:
            result = CopyRemoval::Removed;
            break;
        case Removal::Held:
            result = CopyRemoval::Held; // a write under way, which removes it itself
            break;
        case Removal::Failed:
            *why = removalObstacle(dir, copy.folderPath, copy.name, named);
            if (why->isEmpty())
                *why = systemError(error);
            break;
        }
    }
    ::close(dir);
    return result;
}

} // namespace detail

int removeLeftovers(const QString &folder, Links links)
{
    if (folder.isEmpty())
        return 0;
    Place place;
    int error = 0;
    if (!locateFolder(folder, links, place, &error))
        return 0;
    const int removed = clearLeftoversAt(place.folder, QByteArray());
    ::close(place.folder);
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
    QList<CopyPlace> copies = copiesOf(place.folder, place.realFolder, place.name);
    ::close(place.folder);
    // The latest first: the content before the last save that was cut short.
    std::stable_sort(copies.begin(), copies.end(), [](const CopyPlace &a, const CopyPlace &b) {
        return a.modified > b.modified;
    });
    QStringList paths;
    for (const CopyPlace &copy : copies)
        paths << copy.path();
    return paths;
}

QString whyNotRemovable(const QString &copy)
{
    Place place;
    int error = 0;
    if (!locate(copy, Links::NeverFollow, place, &error))
        return {};
    struct stat st;
    QString why;
    if (::fstatat(place.folder, place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        why = removalObstacle(place.folder, place.folderPath, place.name, st);
    ::close(place.folder);
    return why;
}

void setFolderTest(const FolderTest &test)
{
    folderTest() = test;
}
} // namespace AtomicTextFile
