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

// What the user can do about a list that was not read, which is never written over.
QString notUpdatedAdvice();

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QVector<RecentType> entries;
    // For Failed: sentences that name the file, why it was not read and what the user can do.
    QString error;
    // Failed for another reason than at the last reading of the file (FileReadings::record):
    // the list is read again after every change, and a failure is told once.
    bool news = true;
};

// Reads the list, and records what became of the file for the writer (FileReadings): a list that
// does not parse may be replaced, one that was not read at all is left as it is.
ReadResult read(const QString &path);

enum class WriteStatus {
    Written,
    NotCreated,     // the file could not be created; the earlier file is untouched
    Failed,         // writing failed; the earlier file is untouched, `error` says why
    LeftAlone,      // the file there was not read, and is left as it is; `error` says why
    LeftAloneAgain, // the same, refused before: the user has been told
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
