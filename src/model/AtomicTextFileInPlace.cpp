#include "model/AtomicTextFileInternal.h"

#include "model/FileAttributes.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Writing into the file itself, where a new file cannot take its place (see Stream::commit()).
namespace AtomicTextFile
{

using namespace detail;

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
        m_error = notWritableInto(shown, m_notKept, errno);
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
    int copy =
        makeOwnFile(m_folder, temporaryStem(m_target, longestName(m_folder)), 0600, &making, &error,
                    [fd, &opened](int made) { FileAttributes::openLike(fd, opened, made); });
    qint64 earlier = 0;
    if (copy >= 0) {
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
    // Every name of the file finds the copy by the file's own list, the names in other folders
    // too (as far as the file system keeps such a list: else by the name it is bound to).
    setCopyList(fd, copiesOf(m_folder, m_realFolder, m_target));
    ::fsync(fd);

    qint64 written = 0;
    if (copyContent(fd, m_fd, &written, &error) && truncated(fd, written, &error) &&
        synced(fd, &error)) {
        removeOwn(copy, copyName);
        ::close(copy);
        clearEarlierCopies(copiesOf(m_folder, m_realFolder, m_target), fd);
        ::close(fd);
        return true;
    }
    qint64 back = 0;
    int again = 0;
    const bool restored = copyContent(fd, copy, &back, &again) && truncated(fd, earlier, &again) &&
                          synced(fd, &again);
    m_error = systemError(error);
    if (restored) {
        removeOwn(copy, copyName);
        setCopyList(fd, copiesOf(m_folder, m_realFolder, m_target));
    } else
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
        const QByteArray candidate = copyName(stem, m_target);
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

void Stream::clearEarlierCopies(const QList<CopyPlace> &copies, int file)
{
    QList<CopyPlace> left;
    QStringList told;
    QStringList foldersCleared{m_realFolder};
    for (const CopyPlace &copy : copies) {
        QString why;
        switch (removeCopy(copy, &why)) {
        case CopyRemoval::Removed:
            break;
        case CopyRemoval::Held:
            left << copy;
            break;
        case CopyRemoval::Stays:
            left << copy;
            told << QStringLiteral("\"%1\" (%2)").arg(copy.path(), why);
            break;
        }
        // What the write that made a copy beside another name of the file left there goes too,
        // as a write in that folder would clear it.
        if (!foldersCleared.contains(copy.folderPath)) {
            foldersCleared << copy.folderPath;
            removeLeftovers(copy.folderPath);
        }
    }
    if (file >= 0)
        setCopyList(file, left);
    // What a write of this file cut short was writing holds the content it was saving, as open
    // to the file's readers as the file: where it cannot be cleared, the user learns of it.
    QStringList stuck;
    clearLeftoversAt(m_folder, temporaryStem(m_target, longestName(m_folder)), &stuck,
                     m_folderPath);
    if (told.isEmpty() && stuck.isEmpty())
        return;
    const bool many = told.size() + stuck.size() > 1;
    m_remark = QStringLiteral("\"%1\" was saved whole.").arg(targetPath());
    if (!told.isEmpty())
        m_remark += (told.size() == 1
                         ? QStringLiteral(" The copy of its earlier content that a save cut short "
                                          "left is no longer needed, but could not be removed: %1.")
                         : QStringLiteral(" The copies of its earlier content that saves cut short "
                                          "left are no longer needed, but could not be removed: "
                                          "%1."))
                        .arg(told.join(QStringLiteral(", ")));
    if (!stuck.isEmpty())
        m_remark += (stuck.size() == 1
                         ? QStringLiteral(" The file that a save cut short was writing, with the "
                                          "content it was saving, is no longer needed, but could "
                                          "not be removed: %1.")
                         : QStringLiteral(" The files that saves cut short were writing, with the "
                                          "content they were saving, are no longer needed, but "
                                          "could not be removed: %1."))
                        .arg(stuck.join(QStringLiteral(", ")));
    m_remark += many ? QStringLiteral(" Remove them yourself where you may, or ask the owner of "
                                      "their folder to.")
                     : QStringLiteral(" Remove it yourself where you may, or ask the owner of its "
                                      "folder to.");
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
} // namespace AtomicTextFile
