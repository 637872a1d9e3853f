#pragma once

#include "print/ReportTemplate.h"

#include <QString>

#include <cstdint>

class pCanvas;
class wMain;

// What the two printed chart reports share: the chart drawn by the screen's renderers into a
// canvas of the page, its axis numbers and titles, and the logo. `name` ("GraphPrint",
// "CurvePrint") begins the location of every error they report.
class ChartReport : public ReportTemplate
{
protected:
    explicit ChartReport(const QString &name);

    // The chart in the canvas's rectangle, then the axis numbers and both axis titles on the
    // page. The pump-selection report adds the crossings and the system curve. The chart is on
    // the page when this returns: the canvas's picture stays empty and is not drawn.
    void drawReportChart(pCanvas &canvas, bool withSystemCurve);
    // Numbers of the major grid lines under and left of a chart rectangle of the page (dots).
    void DrawChartAxisLabels(int32_t x, int32_t y, int32_t height, int32_t width, int32_t xsize,
                             int32_t ysize, int32_t xmajor, int32_t ymajor);
    // The maker's logo stretched over the box (inches).
    void DrawLogo(double x, double y, double width, double height);

    // Records the error being handled under this report's name and shows the error report.
    void reportError(int32_t spot, const char *operation) const;
    static wMain &window();

private:
    QString m_name;
};
