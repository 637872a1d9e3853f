/*
 * Answers whether any package file list names the folder: each readable *.list file in the package
 * lists folder is read whole and searched for the folder's path as a complete line, absolute and
 * cleaned or with links resolved.
 */
#include "update/InstalledPackage.h"

#include "model/Paths.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace InstalledPackage
{

bool ownsFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The lists name each folder as a line of its own: "/usr/lib/<program>/bin".
    QList<QByteArray> lines;
    // canonicalFilePath() is empty for a folder that does not exist, and the two forms are often
    // equal; both cases add no search line.
    for (const QString &name : {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()),
                                QFileInfo(folder).canonicalFilePath()})
        if (!name.isEmpty() && !lines.contains("\n" + QFile::encodeName(name) + "\n"))
            lines << "\n" + QFile::encodeName(name) + "\n";
    QDirIterator lists(Paths::packageListsFolder(), {QStringLiteral("*.list")},
                       QDir::Files | QDir::Readable);
    while (lists.hasNext()) {
        QByteArray bytes;
        // Unreadable lists and lists over kLargestPackageList are passed over, not failed on.
        if (WholeFile::readBytes(lists.next(), bytes, nullptr, kLargestPackageList) !=
            WholeFile::Status::Read)
            continue;
        // The added newlines let the first and last line match and demand a whole line:
        // "\n/usr/lib/x\n" is not found in a list holding only "/usr/lib/x/bin".
        const QByteArray text = "\n" + bytes + "\n";
        for (const QByteArray &line : lines)
            if (text.contains(line))
                return true;
    }
    return false;
}

} // namespace InstalledPackage
