#include "model/AtomicTextFileInternal.h"

#include "model/SystemPath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// The walk to the file a write lands in, and what may stand in its way there.
namespace AtomicTextFile
{

using namespace detail;

namespace
{

// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

QList<QByteArray> namesIn(const QByteArray &path)
{
    QList<QByteArray> names;
    for (const QByteArray &name : path.split('/'))
        if (!name.isEmpty())
            names << name;
    return names;
}

// Where a walk stands: a folder, opened only to be looked in, and the names that lead to it
// from the root, none of them a link.
class Step
{
public:
    Step() = default;
    ~Step()
    {
        if (m_dir >= 0)
            ::close(m_dir);
    }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

    int dir() const { return m_dir; }
    bool toRoot(int *error)
    {
        m_names.clear();
        return take(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), error);
    }
    bool enter(const QByteArray &name, int *error)
    {
        if (!take(::openat(m_dir, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                  error))
            return false;
        m_names << name;
        return true;
    }
    // The system, not the names, says where ".." leads; at the root it stays there.
    bool up(int *error)
    {
        if (!take(::openat(m_dir, "..", O_PATH | O_DIRECTORY | O_CLOEXEC), error))
            return false;
        if (!m_names.isEmpty())
            m_names.removeLast();
        return true;
    }
    QString path(const QByteArray &name = QByteArray()) const
    {
        QByteArray path;
        for (const QByteArray &n : m_names)
            path += '/' + n;
        if (!name.isEmpty())
            path += '/' + name;
        return path.isEmpty() ? QStringLiteral("/") : QFile::decodeName(path);
    }

private:
    bool take(int fd, int *error)
    {
        if (fd < 0) {
            *error = errno;
            return false;
        }
        if (m_dir >= 0)
            ::close(m_dir);
        m_dir = fd;
        return true;
    }

    int m_dir = -1;
    QList<QByteArray> m_names;
};

// Whether the link `link` (of status `st`) in the folder `at` stands in is a stranger's (see
// strangersLink()): `place` then names it, and `error` is EACCES.
bool isStrangers(const Step &at, const QByteArray &link, const struct stat &st, Place &place,
                 int *error)
{
    if (!strangersLink(at.dir(), st))
        return false;
    place.stranger = true;
    place.strangerPath = at.path(link);
    place.strangerOwner = st.st_uid;
    *error = EACCES;
    return true;
}

// The mark on the disk of the folder `at` stands in (see markOf()), read through the folder
// opened to be read, as a handle opened only to look takes no ioctl.
QString markHere(const Step &at)
{
    const int fd = ::openat(at.dir(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QString mark = markOf(fd);
    ::close(fd);
    return mark;
}

// Follows the link `link` (of status `st`) in the folder `at` stands in: the names of its target
// go before `todo`, from the root where it names one. `folder` is set where the target ends in
// a slash, and so names a folder. False, with the reason in `error`, for a stranger's link (see
// strangersLink()) or one link too many.
bool follow(Step &at, const QByteArray &link, const struct stat &st, QList<QByteArray> &todo,
            int &hops, Place &place, int *error, bool *folder = nullptr)
{
    if (isStrangers(at, link, st, place, error))
        return false;
    if (++hops > kMostLinks) {
        *error = ELOOP;
        return false;
    }
    QByteArray to(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(at.dir(), link.constData(), to.data(), size_t(to.size()));
    if (n <= 0 || n >= to.size()) {
        *error = n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG;
        return false;
    }
    to.truncate(n);
    if (to.startsWith('/') && !at.toRoot(error))
        return false;
    if (folder)
        *folder = to.endsWith('/');
    todo = namesIn(to) + todo;
    return true;
}

// Walks the folders `todo` from where `at` stands, and then, where `name` is given, to the file
// it names in the last of them, as locate() says.
bool walk(Step &at, QList<QByteArray> todo, QByteArray *name, Links links, bool make, Place &place,
          int *error)
{
    int hops = 0;
    int made = 0;
    const auto fail = [&](int e) {
        *error = e;
        place.linkBroken = place.moved && !place.stranger;
        return false;
    };
    for (;;) {
        while (!todo.isEmpty()) {
            const QByteArray part = todo.takeFirst();
            if (part == ".")
                continue;
            if (part == "..") {
                if (!at.up(error))
                    return fail(*error);
                continue;
            }
            struct stat st;
            if (::fstatat(at.dir(), part.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                const int missing = errno;
                if (missing != ENOENT || !make || ++made >= 100)
                    return fail(missing);
                if (::mkdirat(at.dir(), part.constData(), 0777) != 0 && errno != EEXIST) {
                    // Why it could not be made, not that it was missing.
                    const int refused = errno;
                    place.unmade = at.path(part);
                    place.unmadeIn = at.path();
                    place.unmadeInMark = markHere(at);
                    return fail(refused);
                }
                todo.prepend(part); // looked at again as any folder on the way
                continue;
            }
            if (S_ISLNK(st.st_mode)) {
                // The program's own folder must be its own, no link; a stranger's is named.
                if (links == Links::NeverFollow && todo.isEmpty())
                    return fail(isStrangers(at, part, st, place, error) ? *error : ELOOP);
                if (!follow(at, part, st, todo, hops, place, error))
                    return fail(*error);
                continue;
            }
            if (!S_ISDIR(st.st_mode))
                return fail(ENOTDIR);
            if (!at.enter(part, error))
                return fail(*error);
        }
        if (!name)
            return true;
        if (name->isEmpty() || *name == "." || *name == "..")
            return fail(EISDIR);
        struct stat st;
        if (links == Links::NeverFollow ||
            ::fstatat(at.dir(), name->constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(st.st_mode))
            return true;
        // The file's name is a link: the file is where it leads.
        place.moved = true;
        bool folder = false;
        QList<QByteArray> to;
        if (!follow(at, *name, st, to, hops, place, error, &folder))
            return fail(*error);
        if (folder || to.isEmpty())
            return fail(EISDIR);
        *name = to.takeLast();
        todo = to;
    }
}

// Opens the folder `at` stands in to be read and written in.
bool openHere(const Step &at, Place &place, int *error)
{
    place.folder = ::openat(at.dir(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (place.folder < 0) {
        *error = errno;
        return false;
    }
    place.realFolder = at.path();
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

QString strangersFileError(const QString &file, const QString &folder, uid_t owner, Naming naming)
{
    return QStringLiteral("\"%1\" was not written: it belongs to %2 and lies in \"%3\", a folder "
                          "where anyone may put a file, so anyone could have put it there to "
                          "have your file written into theirs. The system writes no such file "
                          "for you, and neither does this program; it was left as it is. ")
               .arg(file, userName(owner), folder) +
           strangersWayOut(owner, naming);
}

QLatin1String chattrLetter(const QString &mark)
{
    return QLatin1String(mark == QLatin1String("immutable") ? "i" : "a");
}

QString markedFolderError(const QString &folder, const QString &file, const QString &mark,
                          Naming naming)
{
    QString text = QStringLiteral("\"%1\" was not written: its folder \"%2\" is marked %3 on the "
                                  "disk, and the system lets no program replace or remove a file "
                                  "in such a folder. It was left as it is. The folder's owner can "
                                  "lift the mark with the superuser's rights (chattr -%4)")
                       .arg(file, folder, mark, chattrLetter(mark));
    if (naming == Naming::User)
        text += QStringLiteral(", or save in another folder");
    return text + QLatin1Char('.');
}

// Why the walk could not make the folder `place` names as unmade: the system's `error`, in the
// words the writers use for a folder closed to the user or marked on the disk. Only the
// program makes folders, so only its way out is given.
QString folderNotMade(const Place &place, int error)
{
    if (error == EPERM && !place.unmadeInMark.isEmpty())
        return QStringLiteral("\"%1\" was not made: its folder \"%2\" is marked %3 on the disk, "
                              "and the system lets no program make, replace or remove a file in "
                              "such a folder. The folder's owner can lift the mark with the "
                              "superuser's rights (chattr -%4).")
            .arg(place.unmade, place.unmadeIn, place.unmadeInMark,
                 chattrLetter(place.unmadeInMark));
    if (error == EACCES || error == EPERM)
        return folderRefusal(place.unmadeIn, place.unmade, false, error, Naming::Program);
    return QStringLiteral("The folder \"%1\" could not be made in \"%2\" (%3).")
        .arg(QFileInfo(place.unmade).fileName(), place.unmadeIn, systemError(error));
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
            .arg(path, kindOf(mode), place.path());
    return QStringLiteral("\"%1\" is %2, not a plain file. Only a plain file is written over: it "
                          "was left as it is.")
        .arg(path, kindOf(mode));
}

// The mark on the plain file `name` in the folder open as `folder`; the flags are read through
// the file itself, as handles opened only to look take no ioctl.
QString markOfFile(int folder, const QByteArray &name)
{
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    const QString mark = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? markOf(fd) : QString();
    ::close(fd);
    return mark;
}

} // namespace

namespace detail
{

QString Place::path() const
{
    return folderPath + QLatin1Char('/') + QFile::decodeName(name);
}

bool locate(const QString &path, Links links, Place &place, int *error, bool make)
{
    *error = 0;
    // The path's own text is walked, ".." where it stands: the walk steps up from where it
    // stands then, as the system does, also after a link.
    const QByteArray full = QFile::encodeName(SystemPath::fromCurrentFolder(path));
    place.folderPath = SystemPath::folderOf(path);
    QList<QByteArray> todo = namesIn(full);
    QByteArray name;
    if (!full.endsWith('/') && !todo.isEmpty())
        name = todo.takeLast();
    Step at;
    if (!at.toRoot(error) || !walk(at, todo, &name, links, make, place, error) ||
        !openHere(at, place, error))
        return false;
    place.name = name;
    // A folder that still steps up after a link is named as the folder reached, which says
    // where it is more plainly.
    if (place.moved || SystemPath::stepsUpAfterALink(place.folderPath))
        place.folderPath = place.realFolder;
    return true;
}

QString placeError(const QString &path, const Place &place, int error, Links links, Naming naming)
{
    if (place.stranger)
        return strangersLinkError(place, naming);
    if (!place.unmade.isEmpty())
        return folderNotMade(place, error);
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

bool strangersLink(int folder, const struct stat &st)
{
    if (st.st_uid == ::geteuid())
        return false;
    struct stat dir;
    return ::fstat(folder, &dir) == 0 && openToStrangers(dir) && st.st_uid != dir.st_uid;
}

QString markOf(int fd)
{
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        return {};
    if (flags & FS_IMMUTABLE_FL)
        return QStringLiteral("immutable");
    if (flags & FS_APPEND_FL)
        return QStringLiteral("append-only");
    return {};
}

Verdict judge(const Place &place, const QString &path, Naming naming, Stage stage)
{
    Verdict v;
    const QString file = place.path();
    const QByteArray &name = place.name;
    v.there = ::fstatat(place.folder, name.constData(), &v.st, AT_SYMLINK_NOFOLLOW) == 0 &&
              !S_ISLNK(v.st.st_mode);
    const auto refuse = [&v](Obstacle obstacle, const QString &reason) {
        v.obstacle = obstacle;
        v.reason = reason;
        return v;
    };
    if (v.there && S_ISDIR(v.st.st_mode))
        return refuse(Obstacle::FolderStands,
                      QStringLiteral("A folder stands where the file \"%1\" belongs.").arg(path));
    if (v.there && !S_ISREG(v.st.st_mode))
        return refuse(Obstacle::NotAFile, notAFileError(path, place, v.st.st_mode));
    if (v.there && strangersLink(place.folder, v.st))
        return refuse(Obstacle::Stranger,
                      strangersFileError(file, place.folderPath, v.st.st_uid, naming));
    // Known before anything is made or written: a download is not fetched only to be refused,
    // and nothing is left in a folder that would keep it.
    if (const QString mark = v.there ? markOfFile(place.folder, name) : QString(); !mark.isEmpty())
        return refuse(Obstacle::Unchangeable, unchangeableError(file, mark, naming));
    if (const QString mark = markOf(place.folder); !mark.isEmpty())
        return refuse(Obstacle::Unchangeable,
                      markedFolderError(place.folderPath, file, mark, naming));
    // A file of more than one name stays the file every name stands for; one of another owner
    // stays that owner's, where the user may not give the new file away.
    if (v.there && v.st.st_nlink > 1)
        v.writtenInto = v.st.st_nlink == 2 ? QStringLiteral("other name (a hard link)")
                                           : QStringLiteral("other names (hard links)");
    else if (v.there && v.st.st_uid != ::geteuid() && ::geteuid() != 0)
        v.writtenInto = QStringLiteral("owner (%1)").arg(userName(v.st.st_uid));
    if (stage == Stage::Commit)
        return v;
    // The permissions of this user, as every check of the program's files takes them: those
    // the program runs with.
    if (::faccessat(place.folder, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return refuse(Obstacle::NotPermitted,
                      folderRefusal(place.folderPath, file, v.there, errno, naming));
    if (v.there && ::faccessat(place.folder, name.constData(),
                               v.writtenInto.isEmpty() ? W_OK : R_OK | W_OK, AT_EACCESS) != 0) {
        if (!v.writtenInto.isEmpty())
            return refuse(Obstacle::FileReadOnly, notWritableInto(file, v.writtenInto, errno));
        // A new file takes its place all the same; the checks before a write ask first.
        if (stage == Stage::Before)
            return refuse(
                Obstacle::FileReadOnly,
                QStringLiteral("You have no permission to write the file \"%1\".").arg(file));
    }
    return v;
}

QString folderRefusal(const QString &folder, const QString &file, bool there, int error,
                      Naming naming)
{
    if (error != EACCES && error != EPERM)
        return QStringLiteral("No file can be made in the folder \"%1\" (%2), so \"%3\" was "
                              "not written.")
            .arg(folder, systemError(error), file);
    const QString refused =
        QStringLiteral("You have no permission to write in the folder \"%1\".").arg(folder);
    const QString ask =
        QStringLiteral("ask the owner of the folder for permission to write in it.");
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

QString notWritableInto(const QString &file, const QString &notKept, int error)
{
    return QStringLiteral("\"%1\" was not written: a new file could not keep its %2, and writing "
                          "into the file itself is not permitted (%3). It was left as it is.")
        .arg(file, notKept, systemError(error));
}

QString unchangeableError(const QString &file, const QString &mark, Naming naming)
{
    QString text = QStringLiteral("\"%1\" was not written: it is marked %2 on the disk, and the "
                                  "system lets no program rewrite or replace such a file. It was "
                                  "left as it is. Its owner can lift the mark with the superuser's "
                                  "rights (chattr -%3)")
                       .arg(file, mark, chattrLetter(mark));
    if (naming == Naming::User)
        text += QStringLiteral(", or save under another name");
    return text + QLatin1Char('.');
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

bool locateFolder(const QString &folder, Links links, Place &place, int *error, bool make)
{
    *error = 0;
    place.folderPath = SystemPath::folderOf(folder + QLatin1Char('/'));
    Step at;
    if (!at.toRoot(error) ||
        !walk(at, namesIn(QFile::encodeName(SystemPath::fromCurrentFolder(folder))), nullptr, links,
              make, place, error) ||
        !openHere(at, place, error))
        return false;
    if (SystemPath::stepsUpAfterALink(place.folderPath))
        place.folderPath = place.realFolder;
    return true;
}

} // namespace detail

QString folderReached(const QString &folder)
{
    Place place;
    int failure = 0;
    if (!locateFolder(folder, Links::Follow, place, &failure))
        return {};
    ::close(place.folder);
    return place.realFolder;
}

bool makeFolder(const QString &path, QString *error)
{
    Place place;
    int failure = 0;
    if (locateFolder(path, Links::Follow, place, &failure, true)) {
        ::close(place.folder);
        return true;
    }
    if (error)
        *error = placeError(path, place, failure, Links::Follow, Naming::Program);
    return false;
}

} // namespace AtomicTextFile
