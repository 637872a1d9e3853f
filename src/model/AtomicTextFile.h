#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

// Writes a file as a whole: the bytes go to a new file beside the old one, which takes the old
// one's place only after every byte was written and flushed to the disk. A failure anywhere (a
// full disk included) leaves the old file as it was and removes the new one.
//
// The file replaced keeps what it had: its owner, group, permissions (never a setuid or setgid
// bit), access control list and extended attributes go to the new file. Where the user may not
// give them (a file of another user in a shared folder, a group the user is not in), or the file
// has more than one name (a hard link), the file is written into instead and stays the file it
// was, its earlier content kept aside until the new content is whole in it (see
// Stream::commit()). Only a plain file is written over: a pipe, a device, a socket or a folder
// at the name, or where a link leads, is refused. The path is walked one name at a time, each
// link on the way judged as Links says, and every check of a write (destination(), its opening,
// its commit) asks the one judge of what stands at the file and in its folder.
namespace AtomicTextFile
{

namespace detail
{
struct CopyPlace;
}

// Who chose the name of a file written. Where a write is refused, its reason ends with what the
// user can do about it, and only a file the user named (a project, a picture, a PDF file) can be
// saved under another name or in another folder: the program's own files (its preferences, its
// lists) are where the program keeps them.
enum class Naming { User, Program };

// Each line is written as UTF-8 followed by "\n". Answers false with the reason in `error`. A
// path that is a link is written where the link leads (Links::Follow). Where the write left
// something the user should know of (a copy of the file's earlier content it could not remove),
// `remark` says so; it is emptied otherwise.
bool writeLines(const QString &path, const QStringList &lines, QString *error,
                Naming naming = Naming::User, QString *remark = nullptr);
// The same for bytes written as they stand (a picture, for instance).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error,
                Naming naming = Naming::User, QString *remark = nullptr);

// Writes `bytes`, a copy of the file `original`, at `path` as writeBytes() does; a new file
// there gets `original`'s permissions (less the umask) in place of the usual ones, so the copy
// is open to nobody the original is closed to.
bool writeCopy(const QString &path, const QByteArray &bytes, const QString &original,
               QString *error);

// Makes the folder `path`, and those missing on the way to it, as QDir::mkpath() does, but
// through no link that a stranger may have put on the way (see Links::Follow). False, with the
// reason in `error`, where it cannot.
bool makeFolder(const QString &path, QString *error = nullptr);

// The folder `folder` leads to, walked as a write walks it (through no link a stranger may have
// put on the way), named with no link and no "..": empty where the walk stops.
QString folderReached(const QString &folder);

// Why a write of a file cannot be made, as destination() finds it.
enum class Obstacle {
    None,
    NoFolder,     // the folder the file belongs in is not there
    BrokenLink,   // a link on the way leads into a folder that is not there, or round in a loop
    FolderStands, // a folder stands where the file belongs
    NotPermitted, // the folder may not be written in (or not opened)
    FileReadOnly, // the file there may not be written (a write would replace it all the same)
    NotAFile,     // a pipe, a device or a socket stands where the file belongs
    Stranger,     // a link on the way, or the file, may have been put there by anyone (Links)
    Unchangeable, // the file, or its folder, is marked append-only or immutable on the disk
};

// Where a write of `path` lands (with Links::Follow) and whether it can be made there: for
// the checks made before a write that is costly to prepare or that the user is asked about (a
// picture's export, a print into a PDF file, the recent-projects list). Each looks where the
// writer will write: in the folder of the file a link leads to, not the link's own.
struct Destination {
    // The file a write replaces or makes: where a link (or a chain of them) at `path` finally
    // leads, which need not exist yet; `path` itself when it is no link.
    QString path;
    QString folder; // that file's folder
    Obstacle obstacle = Obstacle::None;
    QString reason; // why not, a sentence naming the file or folder; empty with None
};
Destination destination(const QString &path);

// The new file of a write in progress is named after the file it replaces followed by this
// marker, six random characters and a check code of ten worked out from the rest of the name
// with a key of the writer's own: that code is the writer's mark, and a file without it (a
// user's notes.qvwrite-backup) is never taken for one of its files. Where the folder takes no
// name that long, the new file is named after as much of the file's name as leaves room, cut
// before a whole character (UTF-8), the same for every write of that file. The writer holds it
// locked (flock) until it is done and checks that the lock took; what a write cut short (a
// crash, the program killed, a power cut) left behind is told from a live write as
// removeLeftovers() says.
inline constexpr char kTemporaryMarker[] = ".qvwrite-";
// A file written into (see Stream::commit()) has its earlier content kept beside it until the
// new content is whole in it, in a file named after it followed by this marker, six random
// characters and a check code worked out from the rest of the name and the whole name of the
// file it was made beside (the copy's name cut the same way as a new file's where the folder
// takes no name that long): the copy is bound to that name, in its folder, wherever the folder
// goes. The copy is made as a new file of the writer's and takes this name only once whole and
// on the disk; it is open to whoever may read the file, as far as the user may give it (see
// FileAttributes::openLike()). That copy is no leftover: after a crash in the middle of such a
// write it is the one whole copy of the file, and is left for the user, who is told of it
// (earlierCopiesOf()); the next whole write of the file removes it where this user may
// (whyNotRemovable()).
inline constexpr char kEarlierMarker[] = ".qvearlier-";

// A seam for tests: when set, called with the bytes about to be written; answering false makes
// that write fail as a full disk does. An empty hook lets every write through.
using WriteHook = std::function<bool(qint64 bytes)>;
void setWriteHook(WriteHook hook);

// A seam for tests: how every folder behaves while set. The default is as the file system has it.
struct FolderTest {
    // Whether locks reach every copy of the program that writes in a folder cannot be told, as
    // in a network folder or with two mounts of one share.
    bool cannotTell = false;
    // Every writer's own lock is refused.
    bool locksRefused = false;
    // No file can be made without a name (O_TMPFILE), as on many a file system: the writer's
    // files are named as they are made.
    bool noUnnamedFiles = false;
};
void setFolderTest(const FolderTest &test);

// How a write treats links on the way to the file.
enum class Links {
    // A link where the file belongs (or a chain of them) stands for the file it finally names:
    // that file is replaced, its new file made in that file's own folder, and the link stays
    // and shows the new content. A link to a file not there yet makes a plain file there. The
    // user's own files (a project in a synced folder, preferences in a dotfiles folder) are
    // written so. Only links the system itself follows are followed, on the way to the folder as
    // at the file's name: in a folder everyone may write in and that keeps each name to its
    // owner (the sticky bit, as /tmp), a link that belongs neither to the user nor to the
    // folder's owner may have been put there by anyone to lead a save into another file, and
    // the write is refused, that link named, whatever the system's own setting
    // (fs.protected_symlinks). Likewise a file of such a stranger's there is neither written
    // into nor replaced.
    Follow,
    // The folder must be a real folder, not a link to one (links on the way to it are judged
    // as with Follow), and a link where the file belongs is replaced by the new file, never
    // written through: for the program's own folders, which nobody else should point elsewhere.
    NeverFollow,
};

// The streaming form, for data that arrive piece by piece (a download): each piece is written
// at once, so memory stays small whatever the size. The new file is created by this object
// alone (exclusively, never through a link): while it is to replace a file, open to whoever may
// read that file and to nobody else (FileAttributes::openLike()), so that the owner of a file
// whose write another user's program left cut short may clear it; otherwise made as the system
// makes any new file (0666 given to the kernel, which applies the umask and the folder's
// default access control list). It takes the place of the file it is named after on commit(),
// and is removed otherwise.
class Stream
{
public:
    Stream() = default;
    ~Stream(); // discards what was not committed
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // Creates the new file beside the file `path` names (see Links), after clearing the
    // folder's leftovers (removeLeftovers()). False, with the reason in errorString() and
    // nothing made, when the folder cannot be opened (or is a link where NeverFollow is asked
    // for; a link that leads into a folder that is not there is named, and so is a stranger's
    // link on the way), when a folder, a pipe, a device, a socket or a stranger's file stands
    // where the file belongs, when the file or its folder is marked append-only or immutable
    // (the mark named, and how to lift it), when no new file can be made (a folder the user may
    // not write in is named, with what to do: a file there is not written into either, as no
    // copy of its earlier content could be kept beside it), when its lock is refused in a
    // folder whose locks every copy of the program sees, or when the file is one that commit()
    // is sure to write into (its owner cannot be given to the new file, or it has a second
    // name) and the user may not write into it.
    bool open(const QString &path, Links links = Links::Follow);
    bool isOpen() const { return m_fd >= 0; }

    // Appends the bytes; short writes are carried on. False on any failure, a full disk
    // included; after a failure every further write fails too.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Bytes written so far.
    qint64 size() const { return m_size; }

    // Flushes what was written to the disk. False when the disk refuses it.
    bool flush();
    // Reads back up to `max` bytes of the new file from `offset`: the count read, 0 at the end,
    // -1 on failure.
    qint64 readAt(qint64 offset, char *data, qint64 max) const;

    // Gives the new file the owner, group, permissions (less a setuid or setgid bit), access
    // control list and extended attributes of the file it is named after, flushes it and moves
    // it over that file. Where one of them cannot be given (the user may give a file only to
    // a group of their own), or the file has more than one name (a hard link, which a new file
    // would leave with the earlier content), the file is written into instead and keeps all it
    // had, its other names too: its earlier content is copied aside (kEarlierMarker) and
    // synced, the new content written over it, cut to length and synced, and the copy removed;
    // a file the user may not write into either is refused, the reason named. A whole write
    // removes the copies that earlier writes into the file, cut short, left. False, with the
    // reason in errorString(), the file as it was and the new file removed, on any failure
    // (what open() refuses included, where it has come to the name since); where a file written
    // into could not even be given its earlier content back, the copy stays and the reason
    // names it.
    bool commit();
    // Permissions a new file is made with in place of the usual 0666, the umask applied too (a
    // copy's, for instance); call before open(). A file that is there keeps its own.
    void setNewFileMode(mode_t mode);
    // Who named the file (Naming::User unless set); call before open().
    void setNaming(Naming naming) { m_naming = naming; }
    // What a whole write leaves the user to know of: the copies of the file's earlier content
    // that writes cut short left, and the files those writes were writing, that this write
    // could not remove, named with the reason (see whyNotRemovable()). Empty when there are
    // none.
    QString remark() const { return m_remark; }
    // Removes the new file, if the name still stands for the file this object created, and
    // leaves the old file as it was.
    void discard();

    // Path of the new file while it exists: beside the file a link led to, when it did.
    QString fileName() const;
    QString errorString() const { return m_error; }

private:
    void fail(int error);
    void closeAll();
    // Gives the new file what the file `old` it replaces has; false, with what could not be
    // given in m_notKept, where the user may not.
    bool takeOver(const struct stat &old);
    // Writes the new file's content into the file `old` itself (see commit()).
    bool writeInPlace(const struct stat &old);
    // Names the copy of the file's earlier content, whole and on the disk, made as the writer's
    // new file `made`, as that copy (kEarlierMarker); its name in `name`, or false with the
    // reason in `error`.
    bool nameEarlierCopy(int copy, const QByteArray &made, QByteArray *name, int *error) const;
    // Removes what writes into the file cut short kept of its earlier content (`copies`), and
    // what they were writing: the file is whole again. Those that stay are told in remark();
    // where the file is still there, open as `file`, its list of copies names them alone.
    void clearEarlierCopies(const QList<detail::CopyPlace> &copies, int file);
    // Fails the write with `reason`, removing the new file; answers false.
    bool refuse(const QString &reason);
    // Copies the whole content of `from` over the start of `to`; the count in `size`, or
    // false with the reason in `error`. The write hook sees every piece.
    bool copyContent(int to, int from, qint64 *size, int *error) const;
    static bool truncated(int fd, qint64 size, int *error);
    static bool synced(int fd, int *error);
    // Removes `name` from the folder if it still names the file open as `fd`.
    void removeOwn(int fd, const QByteArray &name) const;
    QString targetPath() const;

    int m_folder = -1; // the target's folder, opened once: every name below is taken inside it
    int m_fd = -1;
    QString m_folderPath; // as the user knows it
    QString m_realFolder; // by a path with no link in it
    QByteArray m_target;  // the file's name in the folder
    QByteArray m_newName; // the new file's name in the folder
    qint64 m_size = 0;
    int m_newMode = -1;       // setNewFileMode(); -1 for the usual permissions
    bool m_replacing = false; // a file stood at the name when the new file was made
    QString m_notKept;        // what of the file replaced a new file could not keep
    bool m_failed = false;
    QString m_error;
    Naming m_naming = Naming::User;
    QString m_remark;
};

// Removes what writes cut short left in `folder`: plain files the writer made (their names
// carry its mark, see kTemporaryMarker) that no write in progress holds. Every write clears its
// folder so before it begins. Links are neither followed nor removed, nor is anything else; with
// NeverFollow a folder that is a link is left alone. Answers how many were removed.
//
// A file nobody holds locked is taken for a leftover only where the folder's locks reach every
// copy of the program that may write there: a local disk, where every such copy runs on this
// machine. In any other folder (a network share, a FUSE mount, a file system not known to be
// local) a copy on another machine, or behind another mount, may hold its file locked where
// this one cannot see it, or may have had its lock refused: such a file is a leftover only
// when, besides, nothing was written to it for an hour, far longer than a save or a stalled
// download lasts and than the clocks of machines sharing a folder commonly differ. A running
// copy's file is never removed.
int removeLeftovers(const QString &folder, Links links = Links::Follow);
// The same for the leftovers of one file alone, in the folder of the file a link leads to.
int removeLeftoversOf(const QString &path);

// The copies of the earlier content of the file `path` (in the folder of the file a link leads
// to) that writes into it left, cut short (see kEarlierMarker), the latest first: each holds
// the whole file as it was before such a write. A copy is of the name it was made beside, in
// its folder, wherever the folder is moved or copied to, and of the file that name stands for:
// those beside `path` bound to its name or to another name of the same file there, and those
// beside a name of the file in another folder, as far as the file's own list of them leads (a
// file system that keeps no extended attributes keeps no such list). Never another file's.
QStringList earlierCopiesOf(const QString &path);
// Why this user cannot remove the copy `copy` (one of earlierCopiesOf()), as a clause that
// follows "it cannot be removed: ": its folder marked on the disk or closed to the user,
// another's copy in a folder with the sticky bit, one the user may not read, or one less than
// an hour old in a folder whose locks may not reach every copy of the program (see
// removeLeftovers()). Empty where the next whole write of the file removes it.
QString whyNotRemovable(const QString &copy);

} // namespace AtomicTextFile
