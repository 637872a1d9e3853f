#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Writes a text file as a whole: the lines go to a new file beside the old one, which takes the
// old one's place only after every byte was written and flushed to the disk. A failure anywhere
// (a full disk included) leaves the old file as it was and removes the new one.
namespace AtomicTextFile
{

// Each line is written as UTF-8 followed by "\n". Answers false with the reason in `error`.
bool writeLines(const QString &path, const QStringList &lines, QString *error);
// The same for bytes written as they stand (a picture, for instance).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error);

// The new file of a write in progress is named after the file it replaces followed by this
// marker and six random characters.
inline constexpr char kTemporaryMarker[] = ".qvwrite-";

// Removes the new files that an interrupted write (a crash, a power cut) left in `folder`.
// Answers how many were removed.
int removeLeftovers(const QString &folder);

// A seam for tests: when set, called with the bytes about to be written; answering false makes
// that write fail as a full disk does. An empty hook lets every write through.
using WriteHook = std::function<bool(qint64 bytes)>;
void setWriteHook(WriteHook hook);

} // namespace AtomicTextFile
