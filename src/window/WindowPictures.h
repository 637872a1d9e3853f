#pragma once

#include <QImage>
#include <QString>

// The program's pictures by their accessor names ("MakerLogoSmall"), for canvas backdrops that
// the control tables name.
namespace WindowPictures
{
// A null image for an unknown name or a picture that cannot be read.
QImage picture(const QString &name);
} // namespace WindowPictures
