/*
 * Implements the scale and pen primitives shared by the chart renderers. penUnit and Scale fix the
 * pixel size of a pen unit and the single-precision factors from tenths to pixels. toPixel guards
 * every conversion. The three pen routines switch antialiasing off while they draw and keep the
 * stroke below and to the right of, or inside, the given coordinates.
 */
#include "hydraulics/ChartGeometry.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ChartGeometry
{

int penUnit(int surfaceWidth)
{
    // For example, a width of 846 gives 2, a width of 1000 gives 2 (2.36 truncated), and a width
    // of 300 gives 0, raised to 1.
    return std::max(1, int(std::trunc(double(surfaceWidth) / kScreenChartWidth)));
}

// A zero extent gives a factor of 0 instead of a division by zero; valid() reports such a scale.
Scale::Scale(const QSize &surface, int32_t xs, int32_t ys)
    : width(surface.width()), height(surface.height()), xsize(xs), ysize(ys),
      fx(xs != 0 ? float(double(surface.width()) / xs) : 0.0f),
      fy(ys != 0 ? float(double(surface.height()) / ys) : 0.0f), pw(penUnit(surface.width()))
{
}

bool toPixel(double value, int &pixel)
{
    // On a non-finite value the pixel is left untouched, so callers may preset a fallback.
    if (!std::isfinite(value))
        return false;
    // Far beyond any surface; keeps the conversion defined for absurd values.
    constexpr double limit = 1.0e7;
    // The value is clamped before the int conversion, because converting a double outside int's
    // range is undefined.
    pixel = int(std::trunc(std::clamp(value, -limit, limit)));
    return true;
}

void penLine(QPainter &g, int x1, int y1, int x2, int y2, int w, const QColor &colour)
{
    // Axis-aligned lines are filled as rectangles. For example, x1 = 10, x2 = 50 and w = 2 fills
    // 42 columns starting at 10, over rows y and y + 1.
    if (x1 == x2 || y1 == y2) {
        const int left = std::min(x1, x2);
        const int top = std::min(y1, y2);
        g.fillRect(QRect(left, top, std::abs(x2 - x1) + w, std::abs(y2 - y1) + w), colour);
        return;
    }
    const bool antialiased = g.testRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(colour, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Shifting the path by half the pen centres a stroke of width w over path .. path + w - 1.
    const double o = w / 2.0;
    g.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
    g.setRenderHint(QPainter::Antialiasing, antialiased);
}

void penFrame(QPainter &g, int left, int top, int width, int height, int w, const QColor &colour)
{
    if (width <= 0 || height <= 0)
        return;
    // The pen is clamped to the rectangle's size so that no strip reaches outside it.
    const int tw = std::min(w, width);
    const int th = std::min(w, height);
    g.fillRect(QRect(left, top, width, th), colour);
    g.fillRect(QRect(left, top + height - th, width, th), colour);
    g.fillRect(QRect(left, top, tw, height), colour);
    g.fillRect(QRect(left + width - tw, top, tw, height), colour);
}

void penOval(QPainter &g, int left, int top, int width, int height, int w, const QColor &colour)
{
    if (width <= 0 || height <= 0)
        return;
    const bool antialiased = g.testRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(colour, w));
    g.setBrush(Qt::NoBrush);
    const double o = w / 2.0;
    // Insetting by half the pen keeps the stroke inside the rectangle. NoBrush leaves the interior
    // unfilled.
    g.drawEllipse(QRectF(left + o, top + o, width - w, height - w));
    g.setRenderHint(QPainter::Antialiasing, antialiased);
}

} // namespace ChartGeometry
