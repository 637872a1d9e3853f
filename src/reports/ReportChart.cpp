/*
 * Chooses a chart's axes from the selected charts, or from the system curve when there are none.
 * It then turns those axes into positioned number labels below and left of the chart rectangle.
 */
#include "reports/ReportChart.h"

#include <cmath>

namespace ReportChart
{

ChartAxes::AxisSet chooseAxes(const QVector<int> &chartIndexes,
                              const QVector<ChartDataType> &charts, bool metric,
                              const CurveArray &systemCurve)
{
    ChartAxes::AxisSet axes;
    for (int c : chartIndexes)
        ChartAxes::takeChartAxes(axes, charts.at(c), metric);
    if (!chartIndexes.isEmpty())
        return axes;
    // With no chart, the last point of the system curve sets the extents. An empty curve asks for
    // automatic axes from 0, 0.
    if (systemCurve.empty())
        return ChartAxes::automaticAxes(0, 0);
    const auto &last = systemCurve.back();
    return ChartAxes::automaticAxes(last[0], last[1]);
}

QVector<AxisLabel> axisLabels(const QRect &chart, const ChartAxes::AxisSet &axes, int ascent)
{
    QVector<AxisLabel> labels;
    if (axes.xsize <= 0 || axes.ysize <= 0)
        return labels;
    // Pixels per axis unit: a 600-pixel-wide chart with xsize 30 gives 20.
    const float flowScale = float(chart.width()) / float(axes.xsize);
    const float headScale = float(chart.height()) / float(axes.ysize);
    if (axes.xmajor > 0) {
        const double count = double(axes.xsize) / double(axes.xmajor);
        // The count can be fractional. xsize 32 with step 5 gives 6.4, so i runs from 0 to 6 and
        // no label passes the axis end.
        for (int i = 0; i <= count; ++i) {
            const double v = double(i) * axes.xmajor;
            AxisLabel l;
            l.text = ChartAxes::tenthsText(v);
            l.anchorX = chart.x() + v * flowScale + 2;
            l.baseline = chart.y() + chart.height() + ascent + 2;
            l.align = 1;
            labels.append(l);
        }
    }
    if (axes.ymajor > 0) {
        const double count = double(axes.ysize) / double(axes.ymajor);
        for (int i = 0; i <= count; ++i) {
            const double v = double(i) * axes.ymajor;
            AxisLabel l;
            l.text = ChartAxes::tenthsText(v);
            l.anchorX = chart.x() - 2;
            // Head rises upward from the bottom edge. Adding half the ascent lowers the baseline
            // so the number sits centred on its tick.
            l.baseline = int(std::trunc(chart.y() + chart.height() - v * headScale + ascent / 2.0));
            l.align = 2;
            labels.append(l);
        }
    }
    return labels;
}

} // namespace ReportChart
