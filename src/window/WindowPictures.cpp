/*
 * Looks up a picture by its accessor name and returns the image that accessor produces, by
 * scanning a fixed table of name and function-pointer pairs in order. A name matches only if it is
 * exactly equal, case included. A name not in the table gives a null QImage.
 */
#include "window/WindowPictures.h"

#include "model/Pictures.h"

#include <utility>

namespace WindowPictures
{

QImage picture(const QString &name)
{
    using Accessor = QImage (*)();
    // The function-local static table is built once, on the first call. It holds only literals and
    // function addresses, so an image is produced only when a matched accessor is called.
    static const std::pair<const char *, Accessor> accessors[] = {
        {"TDH_Mac_Meters", &Pictures::TDH_Mac_Meters},
        {"TDH_Mac_Feet", &Pictures::TDH_Mac_Feet},
        {"MakerLogoSmall", &Pictures::MakerLogoSmall},
        {"Print_TDH_Feet", &Pictures::Print_TDH_Feet},
        {"Print_TDH_Meters", &Pictures::Print_TDH_Meters},
        {"Print_MakerLogo", &Pictures::Print_MakerLogo},
        {"ColdWeatherTank", &Pictures::ColdWeatherTank},
        {"DrainBackTank", &Pictures::DrainBackTank},
        {"StdTank", &Pictures::StdTank},
        {"Quorvid_Splash", &Pictures::Quorvid_Splash},
        {"CWTankFull", &Pictures::CWTankFull},
        {"DBTankFull", &Pictures::DBTankFull},
        {"StdTankFull", &Pictures::StdTankFull},
        {"MakerLogoSmall1", &Pictures::MakerLogoSmall1},
    };
    for (const auto &[key, accessor] : accessors)
        if (name == QLatin1String(key))
            return accessor();
    return QImage();
}

} // namespace WindowPictures
