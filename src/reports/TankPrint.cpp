/*
 * Lays out the package report on one page from the global project (Globals::SysVal) and the window
 * values the report was built with. DrawBody picks one of two layouts by the printer's
 * orientation. Each Draw section passes a row list from TankReport to drawValueSection, and the
 * depth it answers places the next section below it. The diagram goes into a page canvas through
 * the screen's tank renderer with the tank's name centred under it, and the logo fills a canvas of
 * its own.
 */
#include "reports/TankPrint.h"

#include "model/Globals.h"
#include "model/Pictures.h"
#include "print/Printer.h"

#include <QPainter>

namespace
{

// Column widths in inches shared by every section: a section is 1.6 + 0.4 + 0.4 = 2.4 wide, so in
// portrait the left column at 1.0 ends at 3.4, clear of the right column at 3.75.
constexpr double kLabelWidth = 1.6;
constexpr double kValueWidth = 0.4;
constexpr double kUnitWidth = 0.4;

} // namespace

// The window values are held by value, so the report does not read the window again after
// construction.
TankPrint::TankPrint(const TankReport::WindowValues &window) : m_window(window) {}

void TankPrint::DefineMargins()
{
    myPage->TopMargin = 0.5;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.5;
    myPage->RightMargin = 0.5;
}

void TankPrint::DrawBody()
{
    const SystemType &p = Globals::SysVal;
    // Only timed dosing (QVDosing 1) prints the Timer Settings section.
    const bool timed = p.QVDosing == 1;
    // With no printer set, the portrait layout is used.
    const bool landscape = Globals::myPrinter && Globals::myPrinter->Landscape();
    if (!landscape) {
        DrawTitles(0.75, 1.0);
        // Both portrait columns start at row, 1.5 below the top plus the package's depth; a
        // package depth of 1.0 gives 2.5.
        const double row = 1.5 + DrawPackage(1.0, 1.5, 1.25, kLabelWidth, kValueWidth, kUnitWidth);
        const double flows = DrawFlows(1.0, row, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        const double volumes = DrawVolumes(3.75, row, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        // Floats (left) and the timer (right) both start where Volumes ended in the right column,
        // so they stand side by side at one height.
        const double floats =
            DrawFloats(1.0, row + volumes, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        if (timed)
            DrawTimer(3.75, row + volumes, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        // The diagram follows the left column (Package, Flows, Floats).
        drawDiagramAndName(1.0, row + flows + floats + 0.5);
        // Logo in the top-right corner of the portrait page.
        DrawLogo(6.5, 0.5, 1.25, 1.75);
    } else {
        DrawTitles(0.2, 0.5);
        // Landscape: one column down the left, each section starting where the last one's depth
        // ended; the timer's depth is not added because nothing follows it.
        double y = 1.0;
        y += DrawPackage(0.5, y, 1.25, kLabelWidth, kValueWidth, kUnitWidth);
        y += DrawFlows(0.5, y, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        y += DrawFloats(0.5, y, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        y += DrawVolumes(0.5, y, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        if (timed)
            DrawTimer(0.5, y, 1.5, kLabelWidth, kValueWidth, kUnitWidth);
        // In landscape the diagram stands at a fixed place right of the column.
        drawDiagramAndName(3.25, 2.5);
        DrawLogo(9.0, 0.2, 1.25, 1.75);
    }
}

void TankPrint::drawDiagramAndName(double x, double y)
{
    // 6.5 by 5 inches is 468 by 360 points, the diagram's design size in TankReport.
    auto canvas = myPage->AddCanvas(x, y, 6.5, 5.0);
    // Without a canvas, neither the diagram nor the name is drawn.
    if (!canvas)
        return;
    DrawChart(*canvas);
    canvas->Draw();

    // Added at 0,0 and moved once its width is known.
    auto name = myPage->AddText(Globals::SysVal.QVTank, 0, 0);
    if (!name)
        return;
    name->TextFont = QStringLiteral("Arial");
    name->TextSize = 10;
    name->TextBold = true;
    name->TextColor = Qt::black;
    // Centres the name under the canvas: a canvas at 1.0 that is 6.5 wide and a name 1.0 wide give
    // 1.0 + 3.25 − 0.5 = 3.75.
    name->setXinches(canvas->Xinches() + canvas->WidthInches() / 2 - name->TextWidthInches() / 2);
    name->setYInches(canvas->YInches() + canvas->HeightInches() + 0.2);
    name->Draw();
}

void TankPrint::DrawTitles(double x, double y)
{
    auto text = myPage->AddText(TankReport::titleText(), x, y);
    if (!text)
        return;
    text->TextFont = QStringLiteral("Arial");
    text->TextSize = 12;
    text->TextBold = true;
    text->Draw();
    text->Text = TankReport::projectLine(Globals::SysVal);
    text->TextSize = 10;
    text->TextBold = false;
    text->setXinches(x);
    text->setYInches(y + 0.2);
    text->Draw();
}

void TankPrint::DrawLogo(double x, double y, double width, double height)
{
    auto canvas = myPage->AddCanvas(x, y, width, height);
    if (!canvas)
        return;
    // A missing logo leaves its place empty.
    const QImage logo = Pictures::Print_MakerLogo();
    // The whole image is mapped onto the whole canvas.
    canvas->g.drawPicture(logo, QRect(0, 0, canvas->g.width(), canvas->g.height()), logo.rect());
    canvas->Draw();
}

void TankPrint::DrawChart(pCanvas &canvas)
{
    const SystemType &p = Globals::SysVal;
    QPainter *painter = canvas.g.beginPainting();
    // Without a painter nothing is drawn and endPainting is not called.
    if (!painter)
        return;
    // The screen's renderer, in the printed diagram's own proportions: the same drawing at any
    // printer resolution. A missing tank picture leaves the labels on white.
    Tank::drawDiagram(*painter, QSize(canvas.g.width(), canvas.g.height()),
                      Tank::tankPicture(TankReport::diagramPicture(p), true),
                      TankReport::diagramLayout(p));
    canvas.g.endPainting();
}

double TankPrint::DrawPackage(double x, double y, double height, double labelWidth,
                              double valueWidth, double unitWidth)
{
    ValueSectionStyle style;
    // Package rows are captions and a model name with no units.
    style.withUnits = false;
    return drawValueSection(*myPage, QStringLiteral("Package"), x, y, height, labelWidth,
                            valueWidth, unitWidth,
                            TankReport::packageRows(Globals::SysVal, m_window), style);
}

double TankPrint::DrawFlows(double x, double y, double height, double labelWidth, double valueWidth,
                            double unitWidth)
{
    return drawValueSection(*myPage, QStringLiteral("Flows"), x, y, height, labelWidth, valueWidth,
                            unitWidth, TankReport::flowsRows(Globals::SysVal, Globals::MetricFlag),
                            ValueSectionStyle{2});
}

double TankPrint::DrawFloats(double x, double y, double height, double labelWidth,
                             double valueWidth, double unitWidth)
{
    return drawValueSection(*myPage, QStringLiteral("Floats"), x, y, height, labelWidth, valueWidth,
                            unitWidth, TankReport::floatsRows(Globals::SysVal),
                            ValueSectionStyle{2});
}

double TankPrint::DrawTimer(double x, double y, double height, double labelWidth, double valueWidth,
                            double unitWidth)
{
    return drawValueSection(*myPage, QStringLiteral("Timer Settings"), x, y, height, labelWidth,
                            valueWidth, unitWidth, TankReport::timerRows(m_window));
}

double TankPrint::DrawVolumes(double x, double y, double height, double labelWidth,
                              double valueWidth, double unitWidth)
{
    return drawValueSection(
        *myPage, QStringLiteral("Tank Volumes"), x, y, height, labelWidth, valueWidth, unitWidth,
        TankReport::volumesRows(Globals::SysVal, Globals::MetricFlag), ValueSectionStyle{2});
}
