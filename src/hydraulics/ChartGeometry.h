#pragma once

#include <QColor>
#include <QSize>

#include <cstdint>

class QPainter;

// Shared scaling of every chart renderer. A chart fills the whole surface it is handed: flow 0
// at the left edge, head 0 at the bottom edge; values are in tenths of the chart's units. The
// pen grows with the surface so that printed and exported charts keep the screen's weight.
namespace ChartGeometry
{

// Width of the screen chart canvas; the pen unit of any surface is its width over this.
constexpr int kScreenChartWidth = 423;

// The pen unit of a surface: width / 423 truncated, at least 1.
int penUnit(int surfaceWidth);

// One chart's scale on one surface. fx and fy are held in single precision on purpose: the
// grid and curve pixels are truncations of products with these values.
struct Scale {
    int width = 0;
    int height = 0;
    int32_t xsize = 0;
    int32_t ysize = 0;
    float fx = 0;
    float fy = 0;
    int pw = 1;

    Scale(const QSize &surface, int32_t xsize, int32_t ysize);
    // False when an extent is below 1: nothing can be placed on such a chart.
    bool valid() const { return xsize >= 1 && ysize >= 1; }
    // Pixel of a chart point given in tenths.
    double xOf(double tenths) const { return double(fx) * tenths; }
    double yOf(double tenths) const { return double(fy) * (double(ysize) - tenths); }
};

// Truncates toward zero to a pixel coordinate. Answers false for values that are not finite,
// so that a curve computed from incomplete results draws nothing instead of garbage.
bool toPixel(double value, int &pixel);

// Lines drawn with a pen that hangs below and to the right of the path, as the chart's layout
// assumes: a horizontal or vertical line of width w from x1 to x2 covers x1 .. x2 + w - 1.
void penLine(QPainter &g, int x1, int y1, int x2, int y2, int w, const QColor &colour);
// The outline of a rectangle with the pen inside it.
void penFrame(QPainter &g, int left, int top, int width, int height, int w, const QColor &colour);
// The outline of the oval inside a rectangle, with the pen inside it.
void penOval(QPainter &g, int left, int top, int width, int height, int w, const QColor &colour);

// Colours of the chart, shared by the screen, the printed reports and the export.
namespace Colours
{
const QColor Background(0xFF, 0xFF, 0xFF);
const QColor MinorGrid(100, 100, 100);
const QColor MajorGrid(0, 0, 0);
const QColor SystemCurve(0x00, 0x0D, 0xFF);
const QColor DesignPoint(0xFF, 0x00, 0x00);
const QColor PumpInRange(0, 0, 0);
const QColor PumpOutOfRange(0xA1, 0xA1, 0xA1);
const QColor Intersection(0x8E, 0xFF, 0x8B);
const QColor LegendIntersection(0x00, 0xFF, 0x41);
const QColor LabelFrame(0x00, 0x0D, 0xFF);
const QColor Text(0, 0, 0);
} // namespace Colours

} // namespace ChartGeometry
