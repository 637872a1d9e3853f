/*
 * Each getter answers the folder its setter stored, or a default when none was stored: the
 * application's own directory, Qt's writable config or desktop location, or a fixed system path.
 * The setters keep their paths in file-wide strings for the rest of the process, and setting an
 * empty path brings back the default. prefsFolder also tries to make its folder on every call.
 */
#include "model/Paths.h"

#include "model/AtomicTextFile.h"
#include "model/SystemPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace
{
QString g_programFolder;
QString g_prefsFolder;
QString g_desktopFolder;
QString g_packageListsFolder;
} // namespace

namespace Paths
{

QString programFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return QCoreApplication::applicationDirPath();
}

QString resourcesFolder()
{
    // Built on programFolder(), so a path given to setProgramFolder moves this folder with it
    // before SystemPath::absolute is applied.
    return SystemPath::absolute(programFolder() + QStringLiteral("/../Resources"));
}

QString prefsFolder(QString *why)
{
    QString path = g_prefsFolder;
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Made through no link a stranger may have put on the way: the program's files follow.
    QString error;
    // An empty path skips the attempt. The path is returned even when making it failed, so callers
    // that care must pass `why`.
    if (!path.isEmpty() && !AtomicTextFile::makeFolder(path, &error) && why)
        *why = error;
    return path;
}

QString desktopFolder()
{
    if (!g_desktopFolder.isEmpty())
        return g_desktopFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString packageListsFolder()
{
    if (!g_packageListsFolder.isEmpty())
        return g_packageListsFolder;
    return QStringLiteral("/var/lib/dpkg/info");
}

void setProgramFolder(const QString &path)
{
    g_programFolder = path;
}
void setPrefsFolder(const QString &path)
{
    g_prefsFolder = path;
}
void setDesktopFolder(const QString &path)
{
    g_desktopFolder = path;
}
void setPackageListsFolder(const QString &path)
{
    g_packageListsFolder = path;
}

} // namespace Paths
