#pragma once

#include "print/ReportTemplate.h"
#include "reports/TankReportRows.h"

// The package report: the pump-tank package of the open project on one page, in portrait or
// landscape as the page setup says: titles, the sections Package, Flows, Tank Volumes, Floats
// and (timed dosing) Timer Settings, the tank diagram with the tank's name under it, and the
// maker's logo.
class TankPrint : public ReportTemplate
{
public:
    explicit TankPrint(const TankReport::WindowValues &window);

    // Sections: positions in inches; each answers the depth it used below y.
    double DrawPackage(double x, double y, double height, double labelWidth, double valueWidth,
                       double unitWidth);
    double DrawFlows(double x, double y, double height, double labelWidth, double valueWidth,
                     double unitWidth);
    double DrawFloats(double x, double y, double height, double labelWidth, double valueWidth,
                      double unitWidth);
    double DrawTimer(double x, double y, double height, double labelWidth, double valueWidth,
                     double unitWidth);
    double DrawVolumes(double x, double y, double height, double labelWidth, double valueWidth,
                       double unitWidth);
    void DrawChart(pCanvas &canvas);
    void DrawLogo(double x, double y, double width, double height);
    void DrawTitles(double x, double y);

protected:
    void DefineMargins() override;
    void DrawBody() override;

private:
    void drawDiagramAndName(double x, double y);

    TankReport::WindowValues m_window;
};
