/*
 * Lays out the pump-curve report on one page. DefineMargins sets the page margins, then DrawBody
 * draws the titles naming the selected curves, the chart without crossings or system curve, and
 * the logo, at inch positions chosen by the printer's orientation.
 */
#include "reports/gui/CurvePrint.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "print/Printer.h"
#include "reports/ReportCommon.h"

CurvePrint::CurvePrint() : ChartReport(QStringLiteral("CurvePrint")) {}

void CurvePrint::DefineMargins()
{
    myPage->TopMargin = 1.0;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.5;
    myPage->RightMargin = 0.5;
}

void CurvePrint::DrawBody()
{
    int32_t spot = 0;
    try {
        struct Layout {
            double titleX, titleY;
            double chartX, chartY, chartWidth, chartHeight;
            double logoX, logoY;
        };
        // Without a printer the portrait layout is used.
        const bool landscape = Globals::myPrinter && Globals::myPrinter->Landscape();
        const Layout l = landscape ? Layout{0.5, 0.4, 2.0, 1.3, 4.5, 5.94, 9.0, 0.2}
                                   : Layout{0.5, 0.5, 1.0, 1.25, 5.0, 6.6, 6.5, 0.3};
        // spot 1 tells the error report that the landscape layout was in use.
        if (landscape)
            spot = 1;
        DrawTitles(l.titleX, l.titleY);
        auto canvas = myPage->AddCanvas(l.chartX, l.chartY, l.chartWidth, l.chartHeight);
        DrawChart(*canvas);
        DrawLogo(l.logoX, l.logoY, 1.2, 1.68);
    } catch (...) {
        reportError(spot, "DrawBody");
    }
}

void CurvePrint::DrawTitles(double x, double y)
{
    try {
        // The curve names are gathered once and used for both title lines.
        const QStringList names = ReportCommon::curveNames(window().CurveList);
        auto text = myPage->AddText(ReportCommon::curveTitle(names), x, y);
        text->TextFont = QStringLiteral("Arial");
        text->TextSize = 12;
        text->TextBold = true;
        text->Draw();
        text->Text = ReportCommon::curveNameLine(names, Globals::SysVal.ProjectName2);
        text->TextSize = 10;
        text->TextBold = false;
        text->setXinches(x);
        text->setYInches(y + 0.2);
        text->Draw();
    } catch (...) {
        reportError(0, "DrawTitles");
    }
}

void CurvePrint::DrawChart(pCanvas &canvas)
{
    // false: neither the crossings nor the system curve are drawn.
    drawReportChart(canvas, false);
}
