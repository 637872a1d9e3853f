#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// What became of reading each file the program reads and writes back (the preferences, the
// user's tank list, the recent projects). Each reader records it here, and each writer asks here
// before it replaces the file: a file the program could not read is never written over unless a
// copy of it was kept first, or its kind of file is one whose damaged content is replaced.
namespace FileReadings
{

enum class Outcome {
    Read,       // read whole and taken
    Missing,    // nothing of that name: a write makes the file
    Damaged,    // read whole, but not a file of its kind: cut short, not well-formed, another kind
    TooLarge,   // larger than its reader takes: not read
    NotRegular, // a folder, a pipe or a device: not opened
    Unopenable, // a file that cannot be opened or read (no permission, a read error)
};

// What a damaged file of a kind may become at the next write.
enum class IfDamaged {
    KeepCopy, // replaced only once a copy of it was kept (keepCopy())
    Replace,  // replaced as it stands: its content is of no use to anyone
};

// Records what became of reading `path`, replacing any earlier record of it. `detail` is the
// reason the reader was given (the parser's, the system's); `ifDamaged` belongs to the kind of
// file, and its reader gives the same at every record. Answers true when this is news: the
// first record of the file, or another outcome or reason than the last.
bool record(const QString &path, Outcome outcome, const QString &detail = QString(),
            IfDamaged ifDamaged = IfDamaged::KeepCopy);

// What became of a file by what XmlText::loadFile threw: TooLarge (its limit as the detail),
// Unreadable (Missing, NotRegular or Unopenable, with the system's reason), and anything else, a
// file that does not parse included, Damaged with the error's text. Records nothing, so the
// readers of the program's own files (which it never writes) can say why too.
Outcome outcomeOf(const std::exception &error, QString *detail);

// Records the failure of a reader that read `path` through XmlText::loadFile and took what it
// parsed, as outcomeOf() tells it. Answers the outcome recorded; `news` as record() answers.
Outcome recordFailure(const QString &path, const std::exception &error,
                      IfDamaged ifDamaged = IfDamaged::KeepCopy, bool *news = nullptr);

// Keeps a copy of the damaged file at `path` beside it, under the first free name of
// "<name>.damaged", "<name>.damaged-2"...; an identical earlier copy counts as kept. The copy is
// made through the atomic writer, open to nobody the file is closed to, and never holds more than
// `mostBytes` bytes: a larger file is not copied. Answers the copy's path, and records it for
// the writers, or an empty text when no copy could be made.
QString keepCopy(const QString &path, qint64 mostBytes);

// The last record of `path`: its outcome (Read when the file was never read in this run), the
// reason, and the kept copy.
struct Reading {
    Outcome outcome = Outcome::Read;
    QString detail;
    QString keptCopy;
    IfDamaged ifDamaged = IfDamaged::KeepCopy;
    bool refusalTold = false; // a writer has told the user it may not replace the file
};
Reading reading(const QString &path);

// What stood in the way of reading, as a clause to follow "was not read: ", for example "it is
// larger than 4 MB, far larger than any file of its kind". Empty for Read and Missing.
QString problem(Outcome outcome, const QString &detail);

// Whether a write may replace the file at `path` now: one read or missing, one whose copy was
// kept, a damaged one of a kind that is replaced, or one that is not there any more (the user
// moved it away). A file not read in this run may be replaced unless it cannot even be opened
// (it is then recorded so). Where a stranger's link or file stands at the name
// (AtomicTextFile::Obstacle::Stranger), the write is let through: the writer refuses it itself,
// in words that name it, and writes nothing. Otherwise answers false with the reason in `why`,
// a sentence that names the file and says that it is left as it is; `toldBefore` says whether
// a refusal of this file was asked for before (a writer that runs at every change tells the
// user once).
bool mayReplace(const QString &path, QString *why = nullptr, bool *toldBefore = nullptr);

// The file at `path` was written whole: from now on it is the program's own.
void written(const QString &path);

// The files read and recorded so far, in the order first recorded.
QStringList recordedFiles();

// Forgets every record, as at a new start of the program.
void forgetAll();

} // namespace FileReadings
