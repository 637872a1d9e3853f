// The chart of the printed reports and of the exported picture: the screen's renderers on a
// surface of their own.
#include "mainwindow/wMain.h"

#include "model/Globals.h"
#include "reports/ReportChart.h"
#include "reports/ReportCommon.h"

QStringList wMain::Report_SelectedCurves()
{
    QStringList found;
    for (const QString &name : ReportCommon::curveNames(CurveList)) {
        const int32_t c = Chart_FindChart(name);
        if (c >= 0 && c < Globals::PumpData.size())
            found.append(name);
    }
    return found;
}

ChartAxes::AxisSet wMain::Report_ChartAxes()
{
    // The system curve follows the project as it is now, so that the axes and the crossings
    // never come from an earlier state.
    Chart_CalcSystemCurve();
    const QVector<int> charts = ReportChart::selectedCharts(
        Report_SelectedCurves(), Globals::PumpData,
        [this](const QString &name) { return int(Chart_FindChart(name)); });
    return ReportChart::chooseAxes(charts, Globals::PumpData,
                                   Globals::isMetric(Globals::MetricFlag), SystemCurve);
}

void wMain::Report_DrawChart(QPainter *g, const QSize &size, const ChartAxes::AxisSet &axes,
                             int32_t labelSize, bool intersections, bool systemCurve)
{
    Chart_DrawLines(g, size, axes.xsize, axes.ysize, axes.xmajor, axes.xminor, axes.ymajor,
                    axes.yminor);
    for (const QString &name : Report_SelectedCurves())
        Chart_DrawPumpCurves(g, size, axes.xsize, axes.ysize, name, labelSize, intersections);
    if (systemCurve)
        Chart_DrawSystemCurve(g, size, axes.xsize, axes.ysize);
}
