#include "model/WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace WholeFile
{

Status readBytes(const QString &path, QByteArray &bytes, QString *error, qint64 mostBytes)
{
    bytes.clear();
    auto fail = [error](Status status, const QString &reason) {
        if (error)
            *error = reason;
        return status;
    };
    if (path.isEmpty())
        return fail(Status::Missing, QStringLiteral("No file was given."));
    const QFileInfo info(path);
    QFile file(path);
    // A pipe or a device is never opened: reading one could wait for ever.
    if (info.exists() && !info.isFile() && !info.isDir())
        return fail(Status::Unreadable, QStringLiteral("Not a regular file."));
    if (!file.open(QIODevice::ReadOnly))
        return fail(info.exists() ? Status::Unreadable : Status::Missing, file.errorString());
    if (mostBytes >= 0 && file.size() > mostBytes)
        return fail(Status::TooLarge, QStringLiteral("The file is too large."));
    QByteArray read = mostBytes >= 0 ? file.read(mostBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(Status::Unreadable, file.errorString());
    if (mostBytes >= 0 && read.size() > mostBytes)
        return fail(Status::TooLarge, QStringLiteral("The file is too large."));
    bytes = std::move(read);
    return Status::Read;
}

Status readText(const QString &path, QString &text, QString *error, qint64 mostBytes)
{
    QByteArray bytes;
    const Status status = readBytes(path, bytes, error, mostBytes);
    text = QString::fromUtf8(bytes);
    return status;
}

} // namespace WholeFile
