#pragma once

#include "hydraulics/ChartAxes.h"
#include "model/Records.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

// What the printed and exported charts choose before they hand a surface to the chart
// renderers: the axes and the axis numbers around the chart rectangle.
namespace ReportChart
{

// The charts of the selected curves that some chart holds, in selection order (index into
// `charts`); a caption that no chart holds is left out. `findChart` answers the chart index of
// a caption, -1 when none holds it.
template <class FindChart>
QVector<int> selectedCharts(const QStringList &names, const QVector<ChartDataType> &charts,
                            FindChart findChart)
{
    QVector<int> found;
    for (const QString &name : names) {
        const int c = findChart(name);
        if (c >= 0 && c < charts.size())
            found.append(c);
    }
    return found;
}

// The axes of a chart: the widest extents of the given charts (their steps with them); with no
// chart, extents that reach past the far end of the system curve.
ChartAxes::AxisSet chooseAxes(const QVector<int> &chartIndexes,
                              const QVector<ChartDataType> &charts, bool metric,
                              const CurveArray &systemCurve);

// One axis number placed around a chart rectangle.
struct AxisLabel {
    QString text;
    double anchorX = 0; // flow numbers: the centre; head numbers: the right end
    int baseline = 0;
    int align = 1; // 1 centred on anchorX, 2 ending at anchorX
};

// The flow numbers under the rectangle, then the head numbers left of it, for a text font of
// the given ascent; none on an axis whose major step or either extent is 0 or less.
QVector<AxisLabel> axisLabels(const QRect &chart, const ChartAxes::AxisSet &axes, int ascent);

} // namespace ReportChart
