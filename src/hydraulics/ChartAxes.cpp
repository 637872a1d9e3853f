/*
 * Picks and measures chart axes, all in tenths of the chart's units. automaticAxes looks up the
 * far end of the system curve in a fixed table, while takeChartAxes widens a set toward the
 * largest pump chart. fewEnoughLines is the shared guard that drawable and axisNumbers use to
 * refuse axes with too many lines. axisNumbers turns the major steps into positions through
 * ChartGeometry::Scale, and flowNumberPlace and headNumberPlace then place each label around the
 * canvas.
 */
#include "hydraulics/ChartAxes.h"

#include "hydraulics/ChartGeometry.h"

#include <cmath>
#include <iterator>

namespace ChartAxes
{

namespace
{

// One row of the automatic axes: an extent and its major and minor steps, in tenths.
struct AutoRow {
    int32_t extent;
    int32_t major;
    int32_t minor;
};

// The extents rise row by row, and autoRow relies on that order to return the smallest extent
// above a value. For example, a last flow of 35 is 350 tenths, which picks {400, 50, 10}: an axis
// of 0 to 40 with major lines every 5.
constexpr AutoRow kAutoTable[] = {
    {120, 30, 10},   {400, 50, 10},    {1000, 100, 20},
    {2000, 200, 50}, {4000, 500, 100}, {10000, 1000, 200},
};

// First row whose extent is strictly greater than the value in tenths; the last row otherwise
// (also for a value that is not a number).
AutoRow autoRow(double value)
{
    // A NaN compares false against every extent, so it falls through to the last row.
    const double tenths = value * 10.0;
    for (const AutoRow &row : kAutoTable) {
        if (double(row.extent) > tenths)
            return row;
    }
    // A value of 1000 units or more also ends here and gets the extent 10000 tenths.
    return kAutoTable[std::size(kAutoTable) - 1];
}

} // namespace

bool fewEnoughLines(int32_t extent, int32_t step)
{
    // A step or extent of zero or below draws nothing, and this check also keeps the division
    // below from using a zero step.
    if (step < 1 || extent < 1)
        return true;
    // For example, extent 4000 with step 4 gives exactly 1000 lines and passes; step 3 gives about
    // 1333 and fails.
    return double(extent) / double(step) <= kMostGridLines;
}

bool drawable(const ChartDataType &c)
{
    // All eight extent and step pairs must pass, so the chart can be drawn in either unit system.
    return fewEnoughLines(c.Xsize, c.MajorXinc) && fewEnoughLines(c.Xsize, c.MinorXinc) &&
           fewEnoughLines(c.Ysize, c.MajorYinc) && fewEnoughLines(c.Ysize, c.MinorYinc) &&
           fewEnoughLines(c.MXsize, c.MMajorXinc) && fewEnoughLines(c.MXsize, c.MMinorXinc) &&
           fewEnoughLines(c.MYsize, c.MMajorYinc) && fewEnoughLines(c.MYsize, c.MMinorYinc);
}

void takeChartAxes(AxisSet &axes, const ChartDataType &chart, bool metric)
{
    const int32_t xsize = metric ? chart.MXsize : chart.Xsize;
    const int32_t ysize = metric ? chart.MYsize : chart.Ysize;
    // The test is strict and the axes only grow, so the first of equal charts wins. Its steps are
    // copied together with its extent so they stay matched.
    if (axes.xsize < xsize) {
        axes.xsize = xsize;
        axes.xmajor = metric ? chart.MMajorXinc : chart.MajorXinc;
        axes.xminor = metric ? chart.MMinorXinc : chart.MinorXinc;
    }
    if (axes.ysize < ysize) {
        axes.ysize = ysize;
        axes.ymajor = metric ? chart.MMajorYinc : chart.MajorYinc;
        axes.yminor = metric ? chart.MMinorYinc : chart.MinorYinc;
    }
}

AxisSet automaticAxes(double lastFlow, double lastHead)
{
    const AutoRow x = autoRow(lastFlow);
    const AutoRow y = autoRow(lastHead);
    AxisSet axes;
    axes.xsize = x.extent;
    axes.xmajor = x.major;
    axes.xminor = x.minor;
    axes.ysize = y.extent;
    axes.ymajor = y.major;
    axes.yminor = y.minor;
    return axes;
}

QPoint flowNumberPlace(const QRect &canvas, double position, const QSize &label)
{
    // Subtracting half the label width centres the label on the number; the 2 shifts it right.
    const double left = canvas.left() + position - label.width() / 2.0 + 2.0;
    return QPoint(int(std::trunc(left)), canvas.top() + canvas.height());
}

QPoint headNumberPlace(const QRect &canvas, double position, const QSize &label)
{
    // Positions count up from the canvas's bottom edge, so they are subtracted from it.
    const double top = canvas.top() + canvas.height() - position - label.height() / 2.0;
    return QPoint(canvas.left() - 5 - label.width(), int(std::trunc(top)));
}

QString tenthsText(double tenths)
{
    // 'g' with 12 significant digits drops trailing zeros: 25 gives "2.5" and 400 gives "40".
    return QString::number(tenths / 10.0, 'g', 12);
}

AxisNumbers axisNumbers(const QSize &surface, const AxisSet &axes)
{
    AxisNumbers numbers;
    // With an extent below 1 both lists stay empty and no Scale is built.
    if (axes.xsize < 1 || axes.ysize < 1)
        return numbers;
    const ChartGeometry::Scale s(surface, axes.xsize, axes.ysize);
    if (axes.xmajor >= 1 && fewEnoughLines(axes.xsize, axes.xmajor)) {
        const double count = double(axes.xsize) / axes.xmajor;
        // The loop uses i <= count, so the extent itself gets a number when it is a multiple of
        // the step: 400 with step 50 gives nine numbers, 0 to 400. An extent of 450 with step 100
        // stops at 400.
        for (int i = 0; i <= count; ++i) {
            const double value = double(i) * axes.xmajor;
            // The single-precision factor is widened to double, matching how the grid lines
            // compute their pixels.
            numbers.flow.append({value, value * double(s.fx), tenthsText(value)});
        }
    }
    if (axes.ymajor >= 1 && fewEnoughLines(axes.ysize, axes.ymajor)) {
        const double count = double(axes.ysize) / axes.ymajor;
        for (int i = 0; i <= count; ++i) {
            const double value = double(i) * axes.ymajor;
            numbers.head.append({value, value * double(s.fy), tenthsText(value)});
        }
    }
    return numbers;
}

} // namespace ChartAxes
