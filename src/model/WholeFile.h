#pragma once

#include <QByteArray>
#include <QString>

// Reading a file as a whole, the one way every reader of the program's files does it.
namespace WholeFile
{

enum class Status {
    Read,       // the file's bytes were read
    Missing,    // no name, or nothing of that name
    Unreadable, // there, but not a file, or it cannot be opened or read
    TooLarge,   // more bytes than the caller takes
};

// Reads the file at `path`. When `mostBytes` is 0 or more, a file larger than that is refused
// without reading it (and a file that grew to it while being read too). Anything but Read leaves
// `bytes` empty and puts the system's reason into `error` when one is given.
Status readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr,
                 qint64 mostBytes = -1);

// The same, the bytes taken as UTF-8 text.
Status readText(const QString &path, QString &text, QString *error = nullptr,
                qint64 mostBytes = -1);

} // namespace WholeFile
