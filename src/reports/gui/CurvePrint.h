#pragma once

#include "reports/gui/ChartReport.h"

// The pump-curve report: the selected pumps' curves on one sheet, with the title naming them
// and the logo; no system curve.
class CurvePrint : public ChartReport
{
public:
    CurvePrint();

    void DrawTitles(double x, double y);
    void DrawChart(pCanvas &canvas);

protected:
    void DefineMargins() override;
    void DrawBody() override;
};
