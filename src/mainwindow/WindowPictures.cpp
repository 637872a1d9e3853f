/*
 * Finds a named picture in the resources folder, trying .png before .jpg, and returns a null
 * pixmap when neither file exists.
 */
#include "mainwindow/WindowPictures.h"

#include "model/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace WindowPictures {

QPixmap picture(const QString &name)
{
    const QDir folder(Paths::resourcesFolder());
    for (const char *ext : {".png", ".jpg"}) {
        const QString path = folder.filePath(name + QLatin1String(ext));
        if (QFileInfo::exists(path))
            return QPixmap(path);
    }
    return QPixmap();
}

} // namespace WindowPictures
