#pragma once

#include "hydraulics/ChartAxes.h"

#include <QImage>
#include <QSize>
#include <QVector>

class QPainter;

// The screen chart's grid kept as a picture. The grid depends on nothing but the surface and the
// axes, while the curves over it move with every keystroke; a paint that finds both as they were
// copies the picture instead of drawing every grid line again. The copy is pixel for pixel what
// ChartRenderers::drawGrid draws. The last few grids are kept: typing a digit and taking it back
// can move the axes of a chart without pumps to and fro.
class ChartGridPicture
{
public:
    // Draws the grid of `axes` on a surface of `size` from the origin of `g`: from the picture
    // when the painter draws unscaled onto its device, else line by line.
    void draw(QPainter &g, const QSize &size, const ChartAxes::AxisSet &axes);

    // Whether the last draw came from a picture drawn for an earlier paint.
    bool lastDrawReused() const { return m_reused; }

private:
    struct Picture {
        QImage image;
        QSize size;
        ChartAxes::AxisSet axes;
        qreal pixelRatio = 0;
    };
    static constexpr int kKept = 3;
    QVector<Picture> m_pictures; // the most recently drawn first
    bool m_reused = false;
};
