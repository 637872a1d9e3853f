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

QString prefsFilePath()
{
    return childOf(Paths::prefsFolder(), PrefsFileName);
}
QString userTanksFilePath()
{
    return childOf(Paths::prefsFolder(), UserTanksFileName);
}
QString factoryTanksFilePath()
{
    return childOf(Paths::programFolder(), FactoryTanksFileName);
}

} // namespace PrefFiles
