/*
 * Draws the system curve and a pump curve onto a surface scaled by ChartGeometry::Scale.
 * System-curve points and crossings come in whole project units and are multiplied by ten into
 * tenths. Pump points come in tenths, converted through metricFlow and metricHead when the plot is
 * metric. A segment or mark is drawn only when each of its coordinates gives a finite pixel. Each
 * drawing function saves and restores the painter around its work.
 */
#include "hydraulics/ChartGeometry.h"
#include "hydraulics/ChartRenderers.h"
#include "model/Globals.h"

#include <QPainter>

namespace ChartRenderers
{

using namespace ChartGeometry;

namespace
{

// Pixel of a point given in whole units of the project (the system curve, crossings).
bool unitPixel(const Scale &s, double flow, double head, int &x, int &y)
{
    // Head is measured down from the top. For example, with ysize 400 and head 15, the point lies
    // 400 - 150 = 250 tenths below the top, times fy.
    return toPixel(double(s.fx) * flow * 10.0, x) &&
           toPixel(double(s.fy) * (double(s.ysize) - head * 10.0), y);
}

// A circle of diameter 20 pen units round a point in whole units, with guides to the bottom
// and to the left edge.
void markPoint(QPainter &g, const Scale &s, double flow, double head, int circlePen,
               const QColor &colour)
{
    // The diameter grows with the pen unit; with pw 1 it is 20 pixels.
    const int d = 20 * s.pw;
    const double cx = double(s.fx) * flow * 10.0;
    const double cy = double(s.fy) * (double(s.ysize) - head * 10.0);
    int left = 0;
    int top = 0;
    if (toPixel(cx - d / 2.0, left) && toPixel(cy - d / 2.0, top))
        penOval(g, left, top, d, d, circlePen, colour);
    int x = 0;
    int y = 0;
    int y0 = 0;
    // The guides need both the point and the bottom edge; when either fails, only the circle, if
    // drawn, remains.
    if (!unitPixel(s, flow, head, x, y) || !toPixel(double(s.fy) * double(s.ysize), y0))
        return;
    // The vertical guide runs from the bottom edge up to the point, and the horizontal guide from
    // there to x = 0.
    penLine(g, x, y0, x, y, s.pw, colour);
    penLine(g, x, y, 0, y, s.pw, colour);
}

} // namespace

void drawSystemCurve(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                     const CurveArray &curve, int opPointLoc)
{
    const Scale s(surface, xsize, ysize);
    // An extent below 1 draws nothing instead of scaling by zero.
    if (!s.valid())
        return;
    // penLine and penOval set the painter's pen and brush; restore gives the caller back its own.
    g.save();
    // Writing i + 1 < size keeps an empty curve from wrapping the index. A segment with a
    // non-finite end is skipped while the rest still draw.
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (unitPixel(s, curve[i][0], curve[i][1], x1, y1) &&
            unitPixel(s, curve[i + 1][0], curve[i + 1][1], x2, y2))
            penLine(g, x1, y1, x2, y2, 2 * s.pw, Colours::SystemCurve);
    }
    // A negative or past-the-end index leaves the design point unmarked.
    if (opPointLoc >= 0 && size_t(opPointLoc) < curve.size()) {
        const auto &p = curve[size_t(opPointLoc)];
        markPoint(g, s, p[0], p[1], 2 * s.pw, Colours::DesignPoint);
    }
    g.restore();
}

float metricFlow(float gpmTenths)
{
    return float(double(Globals::UnitConvert(gpmTenths, 7, 6)) / 60.0);
}

float metricHead(float feetTenths)
{
    return Globals::UnitConvert(feetTenths, 5, 3);
}

// A segment counts as in range when it overlaps (low, high) at all. With low 100 and high 300, a
// segment from 80 to 120 is in range, but one from 300 to 320 is not, because its start is not
// below 300.
bool inOptimalRange(float previousFlow, float flow, float low, float high)
{
    return flow > low && previousFlow < high;
}

void drawPumpCurve(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                   const PumpCurvePlot &plot)
{
    const Scale s(surface, xsize, ysize);
    if (!s.valid())
        return;
    g.save();
    // The bounds go through the same conversion as the points, so both are compared in one unit
    // system.
    const float low = plot.metric ? metricFlow(plot.low) : plot.low;
    const float high = plot.metric ? metricFlow(plot.high) : plot.high;
    auto point = [&](size_t i) {
        const auto &p = plot.points[i];
        return plot.metric ? std::array<float, 2>{metricFlow(p[0]), metricHead(p[1])} : p;
    };
    // With no points, no segments are drawn, but the label and the intersection still are.
    if (!plot.points.empty()) {
        std::array<float, 2> previous = point(0);
        for (size_t i = 1; i < plot.points.size(); ++i) {
            const std::array<float, 2> current = point(i);
            const bool inRange = inOptimalRange(previous[0], current[0], low, high);
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (toPixel(s.xOf(previous[0]), x1) && toPixel(s.yOf(previous[1]), y1) &&
                toPixel(s.xOf(current[0]), x2) && toPixel(s.yOf(current[1]), y2))
                penLine(g, x1, y1, x2, y2, s.pw,
                        inRange ? Colours::PumpInRange : Colours::PumpOutOfRange);
            previous = current;
        }
    }
    // The label is drawn after the segments, so it lies on top of them.
    drawPumpLabel(g, surface, xsize, ysize, plot.labelX, plot.labelY, plot.caption, plot.labelSize);
    // A zero in either coordinate counts as no intersection. The crossing is given in whole units,
    // like the system curve.
    if (plot.markIntersection && plot.intersection.X != 0 && plot.intersection.Y != 0)
        markPoint(g, s, plot.intersection.X, plot.intersection.Y, s.pw, Colours::Intersection);
    g.restore();
}

} // namespace ChartRenderers
