#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures by name ("MakerLogoSmall"), for canvas backdrops.
namespace WindowPictures {
// A null pixmap when the picture cannot be read.
QPixmap picture(const QString &name);
} // namespace WindowPictures
