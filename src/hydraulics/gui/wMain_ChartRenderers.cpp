/*
 * The main window's chart drawing entry points hand a painter and the chart extents to the
 * ChartRenderers functions. Each runs inside a try block, so any exception goes to the error
 * report with the method's name, a step number ("spot") showing how far it got, and the painter. A
 * null painter is turned into a NilObject error by surface(). Pump curves are found by caption:
 * Chart_FindChart gives the chart index, then a case-insensitive match runs over that chart's
 * curves. A caption that is not found draws nothing and adds no description.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/ChartRenderers.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QPainter>

using ErrorReportingProperties::ErrorKind;
using ErrorReportingProperties::RuntimeError;

namespace
{

// Throwing here lets the caller's catch report a null painter like any other failure.
QPainter &surface(QPainter *g)
{
    if (!g)
        throw RuntimeError(ErrorKind::NilObject, QStringLiteral("No drawing surface"));
    return *g;
}

// The curve record of `caption` and its chart, or null when no chart holds that caption: such
// a caption is drawn as nothing rather than as somebody else's curve.
struct CurveRef {
    const ChartDataType *chart = nullptr;
    const PumpDataType *curve = nullptr;
};

CurveRef findCurve(wMain &w, const QString &caption)
{
    const int32_t c = w.Chart_FindChart(caption);
    // An index outside PumpData, such as -1, counts as not found.
    if (c < 0 || c >= Globals::PumpData.size())
        return {};
    const ChartDataType &chart = Globals::PumpData[c];
    for (const PumpDataType &curve : chart.Curve) {
        // The match ignores case, so "PUMP A" finds a curve captioned "Pump A"; the first match in
        // the chart's order wins.
        if (curve.Caption.compare(caption, Qt::CaseInsensitive) == 0)
            return {&chart, &curve};
    }
    return {};
}

} // namespace

void wMain::Chart_DrawLines(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                            int32_t xmajor, int32_t xminor, int32_t ymajor, int32_t yminor)
{
    try {
        ChartRenderers::drawGrid(surface(g), size, {xsize, ysize, xmajor, xminor, ymajor, yminor});
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Chart_Drawlines"), g);
    }
}

void wMain::Chart_DrawSystemCurve(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                                  bool recalculate)
{
    // A report with spot 0 means the failure came while getting the surface or recalculating; spot
    // 1 means it came while drawing.
    int32_t spot = 0;
    try {
        QPainter &p = surface(g);
        // Passing false lets a caller draw a SystemCurve it has already computed for this paint.
        if (recalculate)
            Chart_CalcSystemCurve();
        spot = 1;
        ChartRenderers::drawSystemCurve(p, size, xsize, ysize, SystemCurve, Globals::OpPointLoc);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Chart_DrawSystemCurve"), g);
    }
}

void wMain::Chart_DrawPumpCurves(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                                 const QString &curveName, int32_t labelSize, bool drawIntersection)
{
    int32_t spot = 0;
    try {
        QPainter &p = surface(g);
        const CurveRef ref = findCurve(*this, curveName);
        // An unknown caption returns quietly inside the try block, so nothing is reported.
        if (!ref.curve)
            return;
        spot = 1;
        ChartRenderers::PumpCurvePlot plot;
        plot.metric = Globals::isMetric(Globals::MetricFlag);
        plot.points = Chart_CurveSmooth(ref.curve->Data, 3);
        plot.low = ref.chart->CurveLimitLow;
        plot.high = ref.chart->CurveLimitHigh;
        plot.labelX = Chart_CaptionLocation(ref.curve->CapXloc, ref.curve->CapMXloc, curveName);
        plot.labelY = Chart_CaptionLocation(ref.curve->CapYloc, ref.curve->CapMYloc, curveName);
        plot.caption = curveName;
        plot.labelSize = labelSize;
        plot.markIntersection = drawIntersection;
        // The intersection is found against the current SystemCurve, so that curve must be
        // calculated before pump curves are drawn with intersections.
        if (drawIntersection)
            plot.intersection = Chart_FindIntersection(plot.points, SystemCurve);
        ChartRenderers::drawPumpCurve(p, size, xsize, ysize, plot);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Chart_DrawPumpCurves"), g);
    }
}

void wMain::Chart_DrawPumpLabels(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                                 float x, float y, const QString &text, int32_t textSize)
{
    try {
        ChartRenderers::drawPumpLabel(surface(g), size, xsize, ysize, x, y, text, textSize);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Chart_DrawPumpLabels"), g);
    }
}

// The caption argument is unused; the stored US or metric position is picked by the current unit
// flag.
float wMain::Chart_CaptionLocation(float usLocation, float metricLocation, const QString &)
{
    // Label positions are stored for both unit systems; the metric one is not converted.
    return Globals::isMetric(Globals::MetricFlag) ? metricLocation : usLocation;
}

QString wMain::Chart_PumpDescriptions(const QString &curveList)
{
    QString text;
    // Returning early avoids splitting an empty string, which would give one empty caption to look
    // up.
    if (curveList.isEmpty())
        return text;
    // Captions are split on bare commas and not trimmed, so one with a leading space is looked up
    // exactly as written.
    for (const QString &caption : curveList.split(QLatin1Char(','))) {
        const CurveRef ref = findCurve(*this, caption);
        if (ref.curve)
            text += ChartRenderers::pumpDescriptionText(ref.curve->Description);
    }
    return text;
}

void wMain::cvLegend_Paint(QPainter *g)
{
    try {
        QPainter &p = surface(g);
        const QPaintDevice *device = p.device();
        // The legend is sized to the whole paint device, not to a size passed in.
        ChartRenderers::drawLegend(p, QSize(device->width(), device->height()));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral(" cvLegend_Paint"), g);
    }
}
