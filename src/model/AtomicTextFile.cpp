#include "model/AtomicTextFile.h"

#include "model/AtomicTextFileInternal.h"

#include "model/FileAttributes.h"
#include "model/SystemPath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicTextFile
{

using namespace detail;

namespace
{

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
} // namespace

namespace detail
{

WriteHook &hook()
{
    static WriteHook h;
    return h;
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

namespace
{
// Writes `bytes` at `path` through `out`, set up as the caller wants it.
bool writeThrough(Stream &out, const QString &path, const QByteArray &bytes, QString *error,
                  QString *remark)
{
    const bool ok = out.open(path) && out.write(bytes) && out.commit();
    if (!ok && error)
        *error = out.errorString();
    if (remark)
        *remark = out.remark();
    return ok;
}
} // namespace

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error, Naming naming,
                QString *remark)
{
    Stream out;
    out.setNaming(naming);
    return writeThrough(out, path, bytes, error, remark);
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
    return writeThrough(out, path, bytes, error, nullptr);
}

Destination destination(const QString &path)
{
    Destination d;
    d.path = path;
    d.folder = SystemPath::folderOf(path);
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
        d.path = place.path();
    const Verdict verdict = judge(place, path, Naming::User, Stage::Before);
    d.obstacle = verdict.obstacle;
    d.reason = verdict.reason;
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
    if (!locate(path, links, place, &error))
        return refuse(placeError(path, place, error, links, m_naming));
    m_folder = place.folder;
    m_folderPath = place.folderPath;
    m_realFolder = place.realFolder;
    m_target = place.name;
    const Verdict verdict = judge(place, path, m_naming, Stage::Open);
    if (verdict.obstacle != Obstacle::None)
        return refuse(verdict.reason);
    // The new file of a file that is there is its owner's alone until commit() gives it what
    // that file has; a new file is made as the system makes any, the umask and the folder's
    // default access control list applied by the kernel.
    m_replacing = verdict.there;
    const mode_t createMode =
        m_replacing ? mode_t(0600) : (m_newMode >= 0 ? mode_t(m_newMode) : mode_t(0666));
    // What writes cut short left in this folder goes first, whichever file they were of: a
    // picture's export killed mid-write would else stay until that same name is written again.
    clearLeftoversAt(m_folder, QByteArray());
    // Readable by nobody the file is closed to, and by whoever may read the file, before it
    // bears its name: where a write of another user's file is cut short, its owner may then
    // clear what it left.
    std::function<void(int)> openToReaders;
    const int like =
        m_replacing ? FileAttributes::openToRead(m_folder, m_target.constData(), verdict.st) : -1;
    if (m_replacing)
        openToReaders = [like, &verdict](int made) {
            FileAttributes::openLike(like, verdict.st, made);
        };
    // A name of a length the folder takes, for any name the folder holds. Where the folder takes
    // no new file, the file is not written at all: writing into it would leave no copy of its
    // earlier content for a write cut short.
    m_fd = makeOwnFile(m_folder, temporaryStem(m_target, longestName(m_folder)), createMode,
                       &m_newName, &error, openToReaders);
    if (like >= 0)
        ::close(like);
    if (m_fd < 0)
        return refuse(folderRefusal(m_folderPath, targetPath(), m_replacing, error, m_naming));
    return true;
}

bool Stream::refuse(const QString &reason)
{
    discard();
    m_error = reason;
    m_failed = true;
    return false;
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
    // What may have been put in the file's place since open().
    Place place;
    place.folder = m_folder;
    place.folderPath = m_folderPath;
    place.name = m_target;
    const Verdict verdict = judge(place, targetPath(), m_naming, Stage::Commit);
    if (verdict.obstacle != Obstacle::None)
        return refuse(verdict.reason);
    const bool there = verdict.there;
    m_notKept = verdict.writtenInto;
    // A file of more than one name stays the file every name stands for: a new file in its
    // place would leave the other names the earlier content without a word.
    if (there && (verdict.st.st_nlink > 1 || !takeOver(verdict.st))) {
        // The file stays the file it is, its content written into it.
        const bool written = writeInPlace(verdict.st);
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
        there ? copiesOf(m_folder, m_realFolder, m_target) : QList<CopyPlace>();
    if (::renameat(m_folder, m_newName.constData(), m_folder, m_target.constData()) != 0) {
        fail(errno);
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
