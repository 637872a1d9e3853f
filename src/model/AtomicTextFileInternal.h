#pragma once

// What the sources of the atomic writer share (AtomicTextFile.cpp, AtomicTextFileNames.cpp,
// AtomicTextFileInPlace.cpp). Not for its callers: they include model/AtomicTextFile.h alone.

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

// Where a path leads: its folder, opened, and the file's name in it.
struct Place {
    int folder = -1;
    QString folderPath;
    QByteArray name;
    bool moved = false;      // a link was followed
    bool linkBroken = false; // following a link failed: the error is the link's, not the path's
    // A link on the way was not followed: a stranger's (see strangersLink()), at this path.
    bool stranger = false;
    QString strangerPath;
    uid_t strangerOwner = 0;
};

bool locate(const QString &path, Links links, Place &place, int *error);
// Whether the link of status `link`, in the folder open as `folder`, may have been put there by
// anyone: it lies in a folder everyone may write in that keeps each name to its owner (the
// sticky bit, as /tmp), and belongs neither to this user nor to the folder's owner. The system
// follows no such link (fs.protected_symlinks), and neither does the writer.
bool strangersLink(int folder, const struct stat &link);
// The same for a plain file of status `file`: the system opens no such file to write where the
// open could make it (fs.protected_regular), lest a save land in a file a stranger put there to
// read it; the writer neither writes into it nor replaces it.
bool strangersFile(int folder, const struct stat &file);
// What the file `name` in the folder open as `folder` is marked with that lets no program rewrite
// or replace it ("append-only", "immutable"); empty when nothing.
QString unchangeableMark(int folder, const QByteArray &name);
QString systemError(int error);
QString userName(uid_t uid);
QString groupName(gid_t gid);

// In AtomicTextFileNames.cpp: the names of the writer's files, and the files it makes and clears.

QByteArray markedName(const QByteArray &stem, const char *marker);
qsizetype longestName(int dir);
QByteArray temporaryStem(const QByteArray &name, qsizetype longest,
                         qsizetype markerLength = kMarkerLength);
int clearMarkedAt(int dir, const QByteArray &stem, const char *marker);
int clearLeftoversAt(int dir, const QByteArray &stem);
void removeIfSame(int dir, int fd, const QByteArray &name);
int makeOwnFile(int dir, const QByteArray &stem, mode_t mode, QByteArray *name, int *error,
                const std::function<void(int)> &prepare = {});

// What tells the file `name` in the folder open as `dir` (the file open as `dir` itself where
// `name` is empty) from every other file of its disk, now and after: its inode number and, where
// the file system keeps it, the moment it was made (an inode number is given again to a file
// made after one was removed). Empty where it cannot be read.
QByteArray identity(int dir, const char *name);
// A name for a copy of the earlier content of the file of identity `identity`: named after
// `stem` with the marker kEarlierMarker, random letters and a check code worked out from the
// rest of the name and that identity. The copies of a file are told by it, under whatever name
// the file was written or is looked at, and never taken for another file's.
QByteArray copyName(const QByteArray &stem, const QByteArray &identity);
// A copy of the earlier content of a file, where it lies.
struct CopyPlace {
    QString folderPath;
    QByteArray name;
    QString path() const;
};
// The copies of the earlier content of the file `name` in the folder open as `dir` (whose path is
// `folderPath`), of identity `identity`: those beside it, and those that its own list of them
// names, wherever they lie (see FileAttributes::kEarlierCopies).
QList<CopyPlace> copiesOf(int dir, const QString &folderPath, const QByteArray &name,
                          const QByteArray &identity);
// Adds the copy `copy` to the list of them on the file open as `fd`, as far as the file system
// keeps such a list.
void listCopy(int fd, const CopyPlace &copy);
// Puts the list of copies on the file open as `fd` (or named `path`, where `fd` is -1) as
// `copies` says, or takes it away where none is left.
void setCopyList(int fd, const QString &path, const QList<CopyPlace> &copies);
// Removes the copy `copy` unless a write still under way holds it; where it stays for another
// reason, `why` says which.
enum class CopyRemoval { Removed, Held, Stays };
CopyRemoval removeCopy(const CopyPlace &copy, QString *why);

} // namespace AtomicTextFile::detail
