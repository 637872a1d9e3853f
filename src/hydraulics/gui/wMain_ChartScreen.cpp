#include "mainwindow/wMain.h"

#include "hydraulics/ChartAxes.h"
#include "hydraulics/gui/ChartControls.h"
#include "hydraulics/gui/wMain_ChartScreenState.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

using ChartAxes::AxisSet;

std::shared_ptr<wMain::ChartScreenState> wMain::Chart_ScreenState(QPainter *painting)
{
    auto s = std::make_shared<ChartScreenState>();
    int32_t spot = 0;
    try {
        s->metric = Globals::isMetric(Globals::MetricFlag);
        s->canvas = control("cvChart")->size();
        spot = 1;
        if (!CurveList.isEmpty())
            s->captions = CurveList.split(QLatin1Char(','));
        for (const QString &caption : std::as_const(s->captions)) {
            // A caption that no chart holds gives no axes (and, below, no curve).
            const int32_t c = Chart_FindChart(caption);
            if (c >= 0 && c < Globals::PumpData.size())
                ChartAxes::takeChartAxes(s->axes, Globals::PumpData[c], s->metric);
        }
        Chart_CalcSystemCurve();

        spot = 2;
        const std::array<float, 2> last =
            SystemCurve.empty() ? std::array<float, 2>{0, 0} : SystemCurve.back();
        const AxisSet automatic = ChartAxes::automaticAxes(last[0], last[1]);
        if (s->captions.isEmpty()) {
            s->axes = automatic;
        } else {
            // Without pump data, or with charts lacking their extents, the axes still come
            // from the system curve, so nothing is scaled by an extent of 0.
            if (s->axes.xsize < 1) {
                s->axes.xsize = automatic.xsize;
                s->axes.xmajor = automatic.xmajor;
                s->axes.xminor = automatic.xminor;
            }
            if (s->axes.ysize < 1) {
                s->axes.ysize = automatic.ysize;
                s->axes.ymajor = automatic.ymajor;
                s->axes.yminor = automatic.yminor;
            }
        }
        // The numbers follow from the canvas and the axes alone; those on show are reused while
        // both stay as they were.
        if (m_chartShown && m_chartShown->ok && m_chartShown->canvas == s->canvas &&
            m_chartShown->axes == s->axes)
            s->numbers = m_chartShown->numbers;
        else
            s->numbers = ChartAxes::axisNumbers(s->canvas, s->axes);
        spot = 3;
        s->description = Chart_PumpDescriptions(CurveList);
        s->ok = true;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Chart_DrawMain"), painting);
    }
    return s;
}

void wMain::Chart_PaintScreen(QPainter *g, const QSize &size, const ChartScreenState &s)
{
    const AxisSet &a = s.axes;
    // The grid changes only with the canvas and the axes: it comes from its picture, and only
    // the curves over it are drawn anew.
    try {
        m_chartGrid.draw(*g, size, a);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Chart_Drawlines"), g);
    }
    if (ChartingOK)
        Chart_DrawSystemCurve(g, size, a.xsize, a.ysize, false); // calculated for this paint
    for (const QString &caption : s.captions)
        Chart_DrawPumpCurves(g, size, a.xsize, a.ysize, caption, 9, ChartingOK);
}

void wMain::Chart_ApplyScreenState(const ChartScreenState &s)
{
    Chart_ClearAxisLabels();
    try {
        ChartControls::placeAxisNumbers(*this, *control("cvChart"), s.numbers);
        ChartControls::setAxisTitles(*this, s.metric);
        ChartControls::setPumpDescriptions(*this, s.description);
        m_chartShown = std::make_shared<ChartScreenState>(s);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(2, QStringLiteral("Chart_DrawMain"), nullptr);
    }
}

void wMain::Chart_DrawMain()
{
    const auto s = Chart_ScreenState(nullptr);
    if (!s->ok)
        return;
    Chart_ApplyScreenState(*s);
    control("cvChart")->update();
}

void wMain::Chart_ClearAxisLabels()
{
    try {
        ChartControls::clearAxisNumbers(*this);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Chart_ClearAxisLabels"),
                                                nullptr);
    }
}

void wMain::cvChart_Paint(QPainter *g)
{
    if (!g || !g->device())
        return;
    const auto s = Chart_ScreenState(g);
    if (!s->ok)
        return;
    Chart_PaintScreen(g, QSize(g->device()->width(), g->device()->height()), *s);

    // The controls around the canvas follow what was just drawn, once the paint is over.
    if (m_chartShown && m_chartShown->sameControls(*s)) {
        m_chartPending.reset();
        return;
    }
    const bool queued = m_chartPending != nullptr;
    m_chartPending = s;
    if (!queued) {
        QTimer::singleShot(0, this, [this] {
            if (const auto pending = std::move(m_chartPending))
                Chart_ApplyScreenState(*pending);
        });
    }
}
