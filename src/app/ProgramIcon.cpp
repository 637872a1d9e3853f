/*
 * Finds the program's icon in the desktop theme, else assembles it from the PNG files in the
 * resources' icons folder.
 */
#include "app/ProgramIcon.h"

#include "model/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramIcon
{

QString name()
{
    return QStringLiteral(QV_APP_ID);
}

QIcon fromFolder(const QString &folder)
{
    QIcon icon;
    const QFileInfoList files = QDir(folder).entryInfoList({name() + QStringLiteral("_*.png")},
                                                           QDir::Files | QDir::Readable);
    for (const QFileInfo &file : files)
        icon.addFile(file.filePath());
    // Files that are no pictures add nothing.
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

QIcon icon()
{
    // The fallback is built from the folder on every call, even when the theme has the icon.
    return QIcon::fromTheme(name(), fromFolder(Paths::resourcesFolder() + QStringLiteral("/icons")));
}

} // namespace ProgramIcon
