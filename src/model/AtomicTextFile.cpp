#include "model/AtomicTextFile.h"

#include <QSaveFile>

namespace AtomicTextFile
{

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    for (const QString &line : lines) {
        QByteArray bytes = line.toUtf8();
        bytes += '\n';
        if (file.write(bytes) != bytes.size()) {
            if (error)
                *error = file.errorString();
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace AtomicTextFile
