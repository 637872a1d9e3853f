/*
 * Provides both printed chart reports with their shared drawing steps on the current page
 * (`myPage`): the chart painted by the main window's renderers straight onto the page painter, the
 * axis numbers, the flow and head titles, and the logo. drawReportChart computes the axes once and
 * passes the same set to the renderers and to DrawChartAxisLabels, so the numbers line up with the
 * grid. Each drawing method catches its own exceptions and hands them to reportError. reportError
 * prefixes the operation with the report's name, so a failure ends only that part and the caller
 * goes on building the page.
 */
#include "reports/gui/ChartReport.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "reports/ReportChart.h"
#include "reports/ReportCommon.h"

#include <QPainter>

#include <cmath>

ChartReport::ChartReport(const QString &name) : m_name(name) {}

wMain &ChartReport::window()
{
    return wMain::instance();
}

void ChartReport::reportError(int32_t spot, const char *operation) const
{
    // The location joins the report name and the operation with a dash, e.g.
    // "GraphPrint-DrawChart" when GraphPrint's chart fails.
    ErrorReportingProperties::reportCurrent(spot,
                                            m_name + QLatin1Char('-') + QLatin1String(operation));
}

void ChartReport::drawReportChart(pCanvas &canvas, bool withSystemCurve)
{
    // spot records how far drawing got for the error report: 0 while the chart and axis numbers
    // are drawn, 1 for the flow title, 2 for the head title.
    int32_t spot = 0;
    try {
        wMain &w = window();
        const bool metric = Globals::isMetric(Globals::MetricFlag);
        const ChartAxes::AxisSet axes = w.Report_ChartAxes();
        // The renderers draw in the canvas's own fine coordinates (Scale pixels per dot), straight
        // onto the page within the canvas's rectangle: the chart stays lines and text on paper
        // instead of a large picture.
        if (QPainter *g = canvas.GP.beginPainting()) {
            // The renderers get a surface Scale times the canvas size, e.g. a 400 × 300 canvas at
            // Scale 4 gives 1600 × 1200, which the scale below maps back onto the canvas
            // rectangle.
            const QSize surface(canvas.Width * canvas.Scale, canvas.Height * canvas.Scale);
            g->save();
            // Clipping, then translating to the canvas corner and scaling by 1/Scale, places the
            // renderers' origin on the canvas; save and restore keep these settings away from the
            // text drawn afterwards.
            g->setClipRect(QRect(canvas.X, canvas.Y, canvas.Width, canvas.Height),
                           Qt::IntersectClip);
            g->translate(canvas.X, canvas.Y);
            g->scale(1.0 / canvas.Scale, 1.0 / canvas.Scale);
            // Label size 6; withSystemCurve switches on both the curve crossings and the system
            // curve itself.
            w.Report_DrawChart(g, surface, axes, 6, withSystemCurve, withSystemCurve);
            g->restore();
            // If no painter is available the chart is skipped, but the axis numbers and titles
            // below are still placed.
            canvas.GP.endPainting();
        }
        // The same axes as the chart, so every number sits on its grid line.
        DrawChartAxisLabels(canvas.X, canvas.Y, canvas.Height, canvas.Width, axes.xsize, axes.ysize,
                            axes.xmajor, axes.ymajor);
        spot = 1;
        auto title = myPage->AddText(ReportCommon::flowAxisTitle(metric), 0, 0);
        title->TextFont = QStringLiteral("Arial");
        title->TextSize = 9;
        title->TextBold = true;
        title->TextAlign = 1;
        // X is the rectangle's middle truncated to whole dots, e.g. X 100 and Width 401 give
        // 300.5, so 300. Y is below the bottom edge by the text's ascent plus 15 dots.
        title->X = int32_t(std::trunc(canvas.X + canvas.Width / 2.0));
        title->Y = canvas.Y + canvas.Height + title->TextAscent() + 15;
        title->Draw();
        spot = 2;
        // A 0.2 × 2 inch canvas half an inch left of the chart; its top is the chart's vertical
        // middle less 1 inch, so it is centred on the chart's height.
        auto head = myPage->AddCanvas(canvas.Xinches() - 0.5,
                                      canvas.YInches() + canvas.HeightInches() / 2 - 1.0, 0.2, 2.0);
        const QImage picture = ReportCommon::headAxisPicture(metric);
        // The head picture is stretched over the whole canvas, whatever its own proportions.
        head->g.drawPicture(picture, QRect(0, 0, head->g.width(), head->g.height()),
                            picture.rect());
        head->Draw();
    } catch (...) {
        reportError(spot, "DrawChart");
    }
}

void ChartReport::DrawChartAxisLabels(int32_t x, int32_t y, int32_t height, int32_t width,
                                      int32_t xsize, int32_t ysize, int32_t xmajor, int32_t ymajor)
{
    try {
        // One text object is reused for every label; only its text, position and alignment change
        // between Draw calls.
        auto text = myPage->AddText(QString(), 0, 0);
        text->TextFont = QStringLiteral("Arial");
        text->TextSize = 9;
        // Only these four members are set from the arguments before the set is passed to
        // axisLabels.
        ChartAxes::AxisSet axes;
        axes.xsize = xsize;
        axes.ysize = ysize;
        axes.xmajor = xmajor;
        axes.ymajor = ymajor;
        for (const ReportChart::AxisLabel &label :
             ReportChart::axisLabels(QRect(x, y, width, height), axes, text->TextAscent())) {
            text->Text = label.text;
            text->X = int32_t(std::trunc(label.anchorX));
            text->Y = label.baseline;
            text->TextAlign = label.align;
            text->Draw();
        }
    } catch (...) {
        reportError(0, "DrawChartAxisLabels");
    }
}

void ChartReport::DrawLogo(double x, double y, double width, double height)
{
    try {
        // The box is in inches; the logo fills the canvas whatever its proportions.
        auto canvas = myPage->AddCanvas(x, y, width, height);
        const QImage logo = ReportCommon::logoPicture();
        canvas->g.drawPicture(logo, QRect(0, 0, canvas->g.width(), canvas->g.height()),
                              logo.rect());
        canvas->Draw();
    } catch (...) {
        reportError(0, "DrawLogo");
    }
}
