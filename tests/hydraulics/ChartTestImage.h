#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

// A white test surface and small readers of its pixels.
inline QImage chartSurface(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Bounding box of the pixels of `colour` inside `area`, skipping those `skip` answers true for.
inline QRect colourBox(const QImage &image, QRgb colour, const QRect &area,
                       const std::function<bool(int, int)> &skip = {})
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && rgbAt(image, x, y) == (colour & 0xFFFFFF) &&
                !(skip && skip(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
