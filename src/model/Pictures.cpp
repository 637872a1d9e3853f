/*
 * Hands out the program's pictures, each loaded lazily into one process-wide cache keyed by file
 * name. load() answers a cached picture first, else reads the file from Paths::resourcesFolder()
 * with the format taken from its content. Only pictures that read successfully are cached, so a
 * missing or unreadable file is tried again on the next call. The kFiles table serves only
 * fileName(); each accessor passes its file name to load() directly.
 */
#include "model/Pictures.h"

#include "model/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace Pictures
{
namespace
{

struct PictureFile {
    const char *accessor;
    const char *file;
};

// Only fileName() reads this table, and the accessors below name their files themselves, so a
// renamed file must be changed both here and in its accessor.
constexpr PictureFile kFiles[] = {
    {"TDH_Mac_Meters", "TDH_Mac_Meters.png"},
    {"TDH_Mac_Feet", "TDH_Mac_Feet.png"},
    {"MakerLogoSmall", "MakerLogoSmall.png"},
    {"Print_TDH_Feet", "Print_TDH_Feet.png"},
    {"Print_TDH_Meters", "Print_TDH_Meters.png"},
    {"Print_MakerLogo", "MakerLogoPrint.jpg"},
    {"ColdWeatherTank", "ColdWeatherTank.jpg"},
    {"DrainBackTank", "DrainBackTank.jpg"},
    {"StdTank", "StdTank.jpg"},
    {"Quorvid_Splash", "Quorvid_Splash.jpg"},
    {"CWTankFull", "CWTankFull.jpg"},
    {"DBTankFull", "DBTankFull.jpg"},
    {"StdTankFull", "StdTankFull.jpg"},
    {"MakerLogoSmall1", "MakerLogoSmall1.png"},
};

// A function-local static is built on the first call, and every load() and clearCache() share it.
QHash<QString, QImage> &cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage load(const char *file)
{
    const QString name = QString::fromLatin1(file);
    auto &pictures = cache();
    // The key is the bare file name, so a picture cached from one resources folder is still
    // answered after that folder changes, until clearCache().
    const auto found = pictures.constFind(name);
    if (found != pictures.constEnd())
        return *found;
    const QString folder = Paths::resourcesFolder();
    // A missing folder gives a null picture and caches nothing.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    // The reader decides by content, so a file with the wrong extension still loads, and a
    // truncated or foreign file answers a null picture instead of failing later.
    QImageReader reader(QDir(folder).filePath(name));
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    // A null picture is left out of the cache, so the file is looked for again next time.
    if (!picture.isNull())
        pictures.insert(name, picture);
    return picture;
}

} // namespace

QImage TDH_Mac_Meters()
{
    return load("TDH_Mac_Meters.png");
}
QImage TDH_Mac_Feet()
{
    return load("TDH_Mac_Feet.png");
}
QImage MakerLogoSmall()
{
    return load("MakerLogoSmall.png");
}
QImage Print_TDH_Feet()
{
    return load("Print_TDH_Feet.png");
}
QImage Print_TDH_Meters()
{
    return load("Print_TDH_Meters.png");
}
QImage Print_MakerLogo()
{
    return load("MakerLogoPrint.jpg");
}
QImage ColdWeatherTank()
{
    return load("ColdWeatherTank.jpg");
}
QImage DrainBackTank()
{
    return load("DrainBackTank.jpg");
}
QImage StdTank()
{
    return load("StdTank.jpg");
}
QImage Quorvid_Splash()
{
    return load("Quorvid_Splash.jpg");
}
QImage CWTankFull()
{
    return load("CWTankFull.jpg");
}
QImage DBTankFull()
{
    return load("DBTankFull.jpg");
}
QImage StdTankFull()
{
    return load("StdTankFull.jpg");
}
QImage MakerLogoSmall1()
{
    return load("MakerLogoSmall1.png");
}

QString fileName(const QString &accessorName)
{
    for (const PictureFile &f : kFiles) {
        // An exact, case-sensitive match against the accessor column; "print_makerlogo" gives an
        // empty name.
        if (accessorName == QLatin1String(f.accessor))
            return QString::fromLatin1(f.file);
    }
    return {};
}

void clearCache()
{
    cache().clear();
}

} // namespace Pictures
