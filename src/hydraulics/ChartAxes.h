#pragma once

#include "model/Records.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

// The axes of a chart: extents and grid steps in tenths of the chart's flow and head units.
namespace ChartAxes
{

struct AxisSet {
    int32_t xsize = 0;
    int32_t ysize = 0;
    int32_t xmajor = 0;
    int32_t xminor = 0;
    int32_t ymajor = 0;
    int32_t yminor = 0;
};

inline bool operator==(const AxisSet &a, const AxisSet &b)
{
    return a.xsize == b.xsize && a.ysize == b.ysize && a.xmajor == b.xmajor &&
           a.xminor == b.xminor && a.ymajor == b.ymajor && a.yminor == b.yminor;
}

// The most grid lines (or axis numbers) one axis of a chart may need: more than any chart can show
// side by side. Axes beyond it are not drawn.
inline constexpr double kMostGridLines = 1000;

// Whether an extent and step give at most kMostGridLines lines. A step below 1 or an extent below
// 1 draws no lines at all and passes.
bool fewEnoughLines(int32_t extent, int32_t step);

// Whether every axis of a pump chart, US and metric, major and minor, can be drawn.
bool drawable(const ChartDataType &chart);

// Widens the axes to a pump chart's: the flow axis and its steps when the chart is wider, the
// head axis and its steps when it is taller (strictly, so the first of equal charts wins).
void takeChartAxes(AxisSet &axes, const ChartDataType &chart, bool metric);

// Axes for a chart without pump curves, sized to the far end of the system curve (flow and
// head in the project's own units). The same table serves both axes and both unit systems.
AxisSet automaticAxes(double lastFlow, double lastHead);

// One axis number of a chart: its distance in surface units from the left edge (flow) or from
// the bottom edge (head), before the grid line is pulled inside the surface, and its text.
struct AxisNumber {
    double value = 0;    // tenths
    double position = 0; // surface units
    QString text;
};

struct AxisNumbers {
    QVector<AxisNumber> flow;
    QVector<AxisNumber> head;
};

// The numbers of the major grid lines on a surface of the given size.
AxisNumbers axisNumbers(const QSize &surface, const AxisSet &axes);

// Top-left corner of the label of a flow number under a chart canvas (window coordinates):
// centred on the number's position, directly under the canvas.
QPoint flowNumberPlace(const QRect &canvas, double position, const QSize &label);
// Top-left corner of the label of a head number: its right edge 5 left of the canvas, centred
// on the number's height above the canvas's bottom edge.
QPoint headNumberPlace(const QRect &canvas, double position, const QSize &label);

// A value in tenths written as a plain decimal number without trailing zeros ("0", "2.5", "40").
QString tenthsText(double tenths);

} // namespace ChartAxes
