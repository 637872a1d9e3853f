#include "model/SystemPath.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

namespace SystemPath
{

namespace
{

// Whether `path` names a folder that is no link, as the system finds it now.
bool isFolderNoLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

QString fromCurrentFolder(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return path;
    return QDir::currentPath() + QLatin1Char('/') + path;
}

QString absolute(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString full = fromCurrentFolder(path);
    const bool folder = full.endsWith(QLatin1Char('/')) || full.endsWith(QLatin1String("/.")) ||
                        full.endsWith(QLatin1String("/.."));
    QStringList kept;
    for (const QString &name : full.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            // Above the root is the root.
            if (kept.isEmpty())
                continue;
            if (kept.last() != QLatin1String("..") &&
                isFolderNoLink(QLatin1Char('/') + kept.join(QLatin1Char('/')))) {
                kept.removeLast();
                continue;
            }
        }
        kept << name;
    }
    QString result = QLatin1Char('/') + kept.join(QLatin1Char('/'));
    if (folder && !kept.isEmpty())
        result += QLatin1Char('/');
    return result;
}

bool stepsUpAfterALink(const QString &path)
{
    return path.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

QString folderOf(const QString &path)
{
    QString full = absolute(path);
    if (full.isEmpty())
        return full;
    // A path that ends in a slash names no file: it is the folder itself.
    if (full.size() > 1 && full.endsWith(QLatin1Char('/'))) {
        full.chop(1);
        return full;
    }
    const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : full.left(slash);
}

} // namespace SystemPath
