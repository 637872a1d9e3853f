#pragma once

#include "model/Records.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The recent-projects file in the user's preferences folder: XML despite its extension, newest
// entry first, each with the project file's name, its full path and the project's description.
namespace RecentsFile
{

inline constexpr char RootName[] = "QuorvixRorizuRecents";

// "<identifier>.recent.plist", the identifier being the one that names the preferences file.
QString fileName();
// Full path in the preferences folder; empty when there is no such folder.
QString filePath();

enum class ReadStatus {
    Read,          // the entries are the file's (none for a file with another root)
    Missing,       // no file: no entries
    NotWellFormed, // the file does not parse: no entries
    Failed,        // the file could not be read: no entries, `error` says why
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QVector<RecentType> entries;
    QString error;
};

ReadResult read(const QString &path);

enum class WriteStatus {
    Written,
    NotCreated, // the file could not be created; the earlier file is untouched
    Failed,     // writing failed; the earlier file is untouched, `error` says why
};

// The lines of the file, without line ends.
QStringList lines(const QVector<RecentType> &entries, const QString &version);
// Writes the whole list beside the earlier file and then replaces it.
WriteStatus write(const QString &path, const QVector<RecentType> &entries, const QString &version,
                  QString *error);

// Puts a project at the top of the list, removing the first entry with the same path (letter
// case ignored). The description is the two project-name lines joined by " - ".
void addToTop(QVector<RecentType> &entries, const QString &name, const QString &path,
              const QString &projectName1, const QString &projectName2);

} // namespace RecentsFile
