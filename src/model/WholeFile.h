#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reading a file as a whole, the one way every reader of the program's files does it.
namespace WholeFile
{

enum class Status {
    Read,       // the file's bytes were read
    Missing,    // no name, or nothing of that name
    Unreadable, // a file that cannot be opened or read
    NotRegular, // a folder, a pipe or a device: never opened for reading
    TooLarge,   // more bytes than the caller takes
};

// The largest preferences file, tank list or recent-projects list read. Each is a few kilobytes,
// and a thousand characters in each of its texts keep it far below this: a larger file is not
// one the program wrote, and reading it would only cost memory and time.
inline constexpr qint64 kLargestSettingsFile = 4 * 1024 * 1024;
// The largest file of the program's own read (pump data, the help index): far above any that
// comes with it.
inline constexpr qint64 kLargestProgramFile = 64 * 1024 * 1024;

// Opens the file at `path` for reading: once, never waiting on a pipe or a device, and only
// when what was opened is a regular file of at most `mostBytes` bytes (when that is 0 or more),
// as the open file itself tells. Anything but Read leaves `file` closed and puts the reason into
// `error` when one is given.
Status open(const QString &path, QFile &file, QString *error = nullptr, qint64 mostBytes = -1);

// Reads the file at `path`, opened as open() does. When `mostBytes` is 0 or more, a file larger
// than that is refused without reading it (and a file that grew past it while being read too).
// Anything but Read leaves `bytes` empty and puts the reason into `error` when one is given.
Status readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr,
                 qint64 mostBytes = -1);

// The same, the bytes taken as UTF-8 text.
Status readText(const QString &path, QString &text, QString *error = nullptr,
                qint64 mostBytes = -1);

// The reason given for a file larger than `mostBytes`.
QString tooLargeText(qint64 mostBytes);
// A size as those texts give it: "4 MB", or "1000 bytes" when it is no whole number of megabytes.
QString sizeText(qint64 bytes);

} // namespace WholeFile
