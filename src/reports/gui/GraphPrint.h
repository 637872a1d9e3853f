#pragma once

#include "reports/ReportRows.h"
#include "reports/gui/ChartReport.h"

// The pump-selection report: titles, the five value sections, the chart with the system curve
// and the selected pumps, the pumps' data, the legend and the logo on one sheet, laid out for
// the page setup's orientation.
class GraphPrint : public ChartReport
{
public:
    GraphPrint();

    double DrawParameters(double x, double y, double height, double labelWidth, double valueWidth,
                          double unitWidth);
    double DrawCalculations(double x, double y, double height, double labelWidth, double valueWidth,
                            double unitWidth);
    double DrawFriction(double x, double y, double height, double labelWidth, double valueWidth,
                        double unitWidth);
    double DrawVolume(double x, double y, double height, double labelWidth, double valueWidth,
                      double unitWidth);
    double DrawPumpSize(double x, double y, double height, double labelWidth, double valueWidth,
                        double unitWidth);
    void DrawPumpData(double x, double y, double width, double height);
    void DrawChart(pCanvas &canvas);
    void DrawLegend(double x, double y, double width, double height);
    void DrawTitles(double x, double y);

protected:
    void DefineMargins() override;
    void DrawBody() override;

private:
    using Rows = ReportRows::ValueSection (*)(const SystemType &, ReportRows::Case);
    double section(Rows rows, const char *operation, double x, double y, double height,
                   double labelWidth, double valueWidth, double unitWidth);
    void drawPortrait(int32_t &spot);
    void drawLandscape(int32_t &spot);
};
