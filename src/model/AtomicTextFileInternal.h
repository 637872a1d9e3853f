#pragma once

// What the sources of the atomic writer share (AtomicTextFile.cpp, AtomicTextFilePlace.cpp,
// AtomicTextFileNames.cpp, AtomicTextFileInPlace.cpp). Not for its callers: they include
// model/AtomicTextFile.h alone.

#include "model/AtomicTextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

namespace AtomicTextFile::detail
{

constexpr qsizetype kMarkerLength = qsizetype(sizeof kTemporaryMarker - 1);
constexpr qsizetype kEarlierMarkerLength = qsizetype(sizeof kEarlierMarker - 1);
constexpr qsizetype kRandomLength = 6;
constexpr qsizetype kCheckLength = 10;
constexpr qsizetype kSuffixLength = kRandomLength + kCheckLength;

// In AtomicTextFile.cpp.

WriteHook &hook();

// In AtomicTextFilePlace.cpp: the walk to a file, and what may stand in a write's way there.

// Where a path leads: its folder, opened, and the file's name in it.
struct Place {
    int folder = -1;
    QString folderPath; // the folder as the user knows it: the path's own, or where a link led
    QString realFolder; // the folder reached, by a path with no link in it
    QByteArray name;
    bool moved = false;      // the file's name was a link, followed
    bool linkBroken = false; // following that link failed: the error is the link's, not the path's
    // A link on the way that was not followed, being a stranger's (see strangersLink()).
    bool stranger = false;
    QString strangerPath;
    uid_t strangerOwner = 0;
    // A folder the walk was to make and could not (see locate()'s `make`): its path, the folder
    // it was to be made in, and that folder's mark on the disk (see markOf()).
    QString unmade;
    QString unmadeIn;
    QString unmadeInMark;
    QString path() const; // folderPath and name
};

// Walks `path` one name at a time from the root, each opened without following a link, and
// follows each link on the way (the file's name too, with Links::Follow) as far as
// strangersLink() lets it: the folder open in `place` is then the one the system would have
// reached, through no link a stranger may have put there. Its text is walked as it stands: a
// ".." steps up from the folder the walk stands in, after a link as the system takes it, never
// by striking the name before it out of the text. With Links::NeverFollow the folder's
// own last name must be no link. With `make`, the folders missing on the way are made. False,
// with the reason in `error` (EACCES for a stranger's link) and no folder open, where the walk
// stops.
bool locate(const QString &path, Links links, Place &place, int *error, bool make = false);
// The same for a folder: `place` holds it open, with no name.
bool locateFolder(const QString &folder, Links links, Place &place, int *error, bool make = false);
// Why locate() failed for `path`, in the user's words.
QString placeError(const QString &path, const Place &place, int error, Links links, Naming naming);
// Whether the link or file of status `st`, in the folder open as `folder`, may have been put
// there by anyone: it lies in a folder everyone may write in that keeps each name to its owner
// (the sticky bit, as /tmp), and belongs neither to this user nor to the folder's owner. The
// system follows no such link (fs.protected_symlinks) nor opens such a file to write where the
// open could make it (fs.protected_regular), and neither does the writer.
bool strangersLink(int folder, const struct stat &st);
// What the file open as `fd` (a plain file or a folder) is marked with on the disk that lets no
// program rewrite or replace it, or change what its folder holds ("append-only", "immutable");
// empty when nothing.
QString markOf(int fd);

// What a write finds at its file, and what stands in its way: one answer for the checks before
// a write (destination()), for Stream::open() and, at its commit, for what may have come since.
enum class Stage { Before, Open, Commit };
struct Verdict {
    Obstacle obstacle = Obstacle::None;
    QString reason;
    bool there = false; // a file stands at the name (a link there is NeverFollow's to replace)
    struct stat st {
    }; // its status
    // Where the file must be written into, as a new file could not take its place: what the new
    // file could not keep (its other names, its owner). Empty otherwise, or as far as known.
    QString writtenInto;
};
// The file `place` names, as `path` names it to the user. At Commit only what may stand at the
// name since the write began is judged: a folder, something that is no file, a stranger's file,
// a mark on the disk.
Verdict judge(const Place &place, const QString &path, Naming naming, Stage stage);
// Why no new file could be made in the folder of `file` (which stands there when `there`), the
// system's `error`, as a sentence that leads somewhere.
QString folderRefusal(const QString &folder, const QString &file, bool there, int error,
                      Naming naming);
// Why a file that a new file cannot take the place of (the new file could not keep its
// `notKept`) is not written into either: `error`, the system's.
QString notWritableInto(const QString &file, const QString &notKept, int error);
QString unchangeableError(const QString &file, const QString &mark, Naming naming);
QString systemError(int error);
QString userName(uid_t uid);
QString groupName(gid_t gid);

// In AtomicTextFileNames.cpp: the names of the writer's files, and the files it makes and clears.

QByteArray markedName(const QByteArray &stem, const char *marker);
qsizetype longestName(int dir);
QByteArray temporaryStem(const QByteArray &name, qsizetype longest,
                         qsizetype markerLength = kMarkerLength);
// Removes what writes cut short left in the folder open as `dir` (the leftovers of the file whose
// temporaryStem() is `stem` alone, where one is given): the writer's new files that no write
// holds (see removeLeftovers()). Those this user may not remove are named in `stuck`, where
// given, each with the reason (see removalObstacle()); `folderPath` is the folder's path.
int clearLeftoversAt(int dir, const QByteArray &stem, QStringList *stuck = nullptr,
                     const QString &folderPath = QString());
void removeIfSame(int dir, int fd, const QByteArray &name);
int makeOwnFile(int dir, const QByteArray &stem, mode_t mode, QByteArray *name, int *error,
                const std::function<void(int)> &prepare = {});

// What told the file `name` in the folder open as `dir` (the file open as `dir` itself where
// `name` is empty) from other files to the version before this one: its inode number and, where
// the file system keeps it, the moment it was made. The copies that version made are found by
// it. Empty where it cannot be read.
QByteArray identity(int dir, const char *name);
// A name for a copy of the earlier content of the file named `boundTo` in its folder: named
// after `stem` with the marker kEarlierMarker, random letters and a check code worked out from
// the rest of the name and `boundTo`. The copy is that file's, whatever else the folder holds.
QByteArray copyName(const QByteArray &stem, const QByteArray &boundTo);
// A copy of the earlier content of a file, where it lies.
struct CopyPlace {
    QString folderPath;
    QByteArray name;
    qint64 modified = 0; // when it was last written, in seconds since 1970
    QString path() const;
};
// The copies of the earlier content of the file `name` in the folder open as `dir` (whose path,
// with no link in it, is `realFolder`). A copy is of the file its name is bound to, in its own
// folder: of that name while it stands there, and of that file under each of its names. Those
// beside the file are found by the folder alone; those in other folders as far as the file's own
// list of them leads (see FileAttributes::kEarlierCopies).
QList<CopyPlace> copiesOf(int dir, const QString &realFolder, const QByteArray &name);
// Puts the list of copies on the file open as `fd` as `copies` says, or takes it away where
// none is left.
void setCopyList(int fd, const QList<CopyPlace> &copies);
// Removes the copy `copy` unless a write still under way holds it; where it stays for another
// reason, `why` says which.
enum class CopyRemoval { Removed, Held, Stays };
CopyRemoval removeCopy(const CopyPlace &copy, QString *why);
// Why this user cannot remove the file `name` (of status `st`) of the writer's in the folder
// open as `dir`, whose path is `folderPath`, as a clause (see whyNotRemovable()); empty where
// it can.
QString removalObstacle(int dir, const QString &folderPath, const QByteArray &name,
                        const struct stat &st);

} // namespace AtomicTextFile::detail
