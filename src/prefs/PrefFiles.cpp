/*
 * Builds the three store files' full paths by joining a folder from Paths with a fixed name.
 * childOf yields empty text when the folder is empty, and `why` is passed through to
 * Paths::prefsFolder.
 */
#include "prefs/PrefFiles.h"

#include "model/Paths.h"

namespace
{
QString childOf(const QString &folder, const char *name)
{
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

namespace PrefFiles
{

QString prefsFilePath(QString *why)
{
    return childOf(Paths::prefsFolder(why), PrefsFileName);
}
QString userTanksFilePath(QString *why)
{
    return childOf(Paths::prefsFolder(why), UserTanksFileName);
}
QString factoryTanksFilePath()
{
    return childOf(Paths::programFolder(), FactoryTanksFileName);
}

} // namespace PrefFiles
