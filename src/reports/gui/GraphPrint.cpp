/*
 * Builds the pump-selection report page. DrawBody picks the portrait or landscape layout from the
 * printer. Each layout stacks the five value sections down the left, starting each at the running
 * y plus the depth the previous one returned, then places the chart, pump data, legend and logo
 * around them. The five section methods share section(), which calls one ReportRows builder for
 * the current system values and case (pressurized, metric) and draws its rows as a table. Every
 * part catches its own exceptions and reports them under its name; a failed section returns depth
 * 0, and the rest of the page is still drawn.
 */
#include "reports/gui/GraphPrint.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "print/Printer.h"
#include "print/ValueSection.h"
#include "reports/ReportCommon.h"

#include <QPainter>

#include <iterator>

GraphPrint::GraphPrint() : ChartReport(QStringLiteral("GraphPrint")) {}

void GraphPrint::DefineMargins()
{
    myPage->TopMargin = 0.5;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.5;
    myPage->RightMargin = 0.5;
}

void GraphPrint::DrawBody()
{
    int32_t spot = 0;
    try {
        // Without a printer the portrait layout is used.
        if (Globals::myPrinter && Globals::myPrinter->Landscape())
            drawLandscape(spot);
        else
            drawPortrait(spot);
    } catch (...) {
        reportError(spot, "DrawBody");
    }
}

// spot belongs to DrawBody: 0 while titles and sections are drawn and 2 once the chart starts; the
// landscape layout uses 3 and 4 instead, so the report tells the layouts apart.
void GraphPrint::drawPortrait(int32_t &spot)
{
    spot = 0;
    DrawTitles(0.5, 0.5);
    // Sections start 1 inch down and each returned depth moves the next one down, e.g. depths 1.5
    // and 0.8 put calculations at 2.5 and friction at 3.3.
    double y = 1.0;
    y += DrawParameters(0.5, y, 3.25, 1.6, 0.4, 0.4);
    y += DrawCalculations(0.5, y, 1.5, 1.6, 0.4, 0.4);
    y += DrawFriction(0.5, y, 1.5, 1.6, 0.4, 0.4);
    y += DrawVolume(0.5, y, 1.5, 1.6, 0.4, 0.4);
    // The pump-size depth is not used because nothing follows it in this column.
    DrawPumpSize(0.5, y, 1.0, 1.6, 0.4, 0.4);
    spot = 2;
    auto canvas = myPage->AddCanvas(3.75, 1.25, 4.0, 5.33);
    DrawChart(*canvas);
    DrawPumpData(3.5, 7.3, 2.2, 3.0);
    DrawLegend(6.2, 7.5, 1.5, 1.5);
    DrawLogo(0.5, 9.0, 0.8, 1.12);
}

void GraphPrint::drawLandscape(int32_t &spot)
{
    spot = 3;
    DrawTitles(0.5, 0.2);
    double y = 0.7;
    y += DrawParameters(0.5, y, 3.25, 1.6, 0.4, 0.4);
    y += DrawCalculations(0.5, y, 1.5, 1.6, 0.4, 0.4);
    y += DrawFriction(0.5, y, 1.5, 1.6, 0.4, 0.4);
    // The volume depth is kept so that pump size can go below it when it is not placed beside it.
    const double volumeDepth = DrawVolume(0.5, y, 1.5, 1.6, 0.4, 0.4);
    // With a valve the volume section is long: the pump size stands beside it.
    if (window().PressurizedFlag && ReportCommon::hasValve(Globals::SysVal.ValveModel))
        DrawPumpSize(3.5, y, 1.0, 1.6, 0.4, 0.4);
    else
        DrawPumpSize(0.5, y + volumeDepth, 1.0, 1.6, 0.4, 0.4);
    spot = 4;
    auto canvas = myPage->AddCanvas(3.75, 0.9, 4.0, 5.33);
    DrawChart(*canvas);
    // Legend and pump data go in a column 0.2 inch right of the chart; a chart at 3.75 inches and
    // 4 inches wide gives 7.95.
    const double right = canvas->Xinches() + canvas->WidthInches() + 0.2;
    const double top = canvas->YInches();
    // The logo sits 1.5 inches further right, at the top of the page.
    DrawLogo(right + 1.5, 0.0, 0.8, 1.12);
    DrawLegend(right, top + 0.8, 1.5, 1.5);
    DrawPumpData(right, top + 3.0, 2.2, 3.0);
}

double GraphPrint::section(Rows rows, const char *operation, double x, double y, double height,
                           double labelWidth, double valueWidth, double unitWidth)
{
    try {
        // The builder reads the global system values, with the window's pressurized flag and the
        // metric setting choosing rows and units.
        const ReportRows::ValueSection s = rows(
            Globals::SysVal, {window().PressurizedFlag, Globals::isMetric(Globals::MetricFlag)});
        QVector<ValueRow> table;
        // Labels, values and units are parallel lists read at the same index, up to s.rows().
        for (int i = 0; i < s.rows(); ++i)
            table.append({s.labels.at(i), s.values.at(i), s.units.at(i)});
        // The depth returned here is what the layouts add to y.
        return drawValueSection(*myPage, s.title, x, y, height, labelWidth, valueWidth, unitWidth,
                                table);
    } catch (...) {
        reportError(0, operation);
        // Depth 0 lets the next section take this one's place.
        return 0;
    }
}

double GraphPrint::DrawParameters(double x, double y, double height, double labelWidth,
                                  double valueWidth, double unitWidth)
{
    return section(&ReportRows::parameters, "DrawParameters", x, y, height, labelWidth, valueWidth,
                   unitWidth);
}

double GraphPrint::DrawCalculations(double x, double y, double height, double labelWidth,
                                    double valueWidth, double unitWidth)
{
    return section(&ReportRows::calculations, "DrawCalculations", x, y, height, labelWidth,
                   valueWidth, unitWidth);
}

double GraphPrint::DrawFriction(double x, double y, double height, double labelWidth,
                                double valueWidth, double unitWidth)
{
    return section(&ReportRows::friction, "DrawFriction", x, y, height, labelWidth, valueWidth,
                   unitWidth);
}

double GraphPrint::DrawVolume(double x, double y, double height, double labelWidth,
                              double valueWidth, double unitWidth)
{
    return section(&ReportRows::volumes, "DrawVolume", x, y, height, labelWidth, valueWidth,
                   unitWidth);
}

double GraphPrint::DrawPumpSize(double x, double y, double height, double labelWidth,
                                double valueWidth, double unitWidth)
{
    return section(&ReportRows::pumpSize, "DrawPumpSize", x, y, height, labelWidth, valueWidth,
                   unitWidth);
}

void GraphPrint::DrawPumpData(double x, double y, double width, double height)
{
    try {
        auto column = myPage->AddColumn(QStringLiteral("PumpData"), x, y, width, height, 0);
        column->TextFont = QStringLiteral("Arial");
        column->TextSize = 9;
        column->TextBold = true;
        column->TitleLineSize = 1;
        // The title is drawn bold at 9 points, then the size drops to 7 for the descriptions.
        column->DrawTitle();
        column->TextSize = 7;
        column->TextBold = false;
        // Only pumps that a chart holds are described; an empty selection lists nothing.
        for (const QString &name : window().Report_SelectedCurves()) {
            // Report_SelectedCurves keeps only names whose chart index lies inside PumpData, so
            // this lookup stays in range.
            const ChartDataType &chart = Globals::PumpData.at(window().Chart_FindChart(name));
            for (const PumpDataType &curve : chart.Curve) {
                // Names match without regard to case; the break below stops at the first matching
                // curve.
                if (curve.Caption.compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                // Each '|' in a description starts a new line.
                for (const QString &line : curve.Description.split(QLatin1Char('|'))) {
                    column->DrawText(line);
                    column->NextLine(1.0);
                }
                break;
            }
            // A blank line after each pump separates one pump's lines from the next.
            column->NextLine(1.0);
        }
    } catch (...) {
        reportError(0, "DrawPumpData");
    }
}

void GraphPrint::DrawChart(pCanvas &canvas)
{
    // true: both the crossings and the system curve are drawn.
    drawReportChart(canvas, true);
}

void GraphPrint::DrawLegend(double x, double y, double width, double height)
{
    int32_t spot = 0;
    try {
        auto canvas = myPage->AddCanvas(x, y, width, height);
        // The samples are drawn in the canvas's fine coordinates, s pixels per dot, the same way
        // as the chart.
        const int s = canvas->Scale;
        const int w = canvas->Width, h = canvas->Height;
        // Drawn in the canvas's fine coordinates straight onto the page, as lines.
        if (QPainter *g = canvas->GP.beginPainting()) {
            g->save();
            g->setClipRect(QRect(canvas->X, canvas->Y, canvas->Width, canvas->Height),
                           Qt::IntersectClip);
            g->translate(canvas->X, canvas->Y);
            g->scale(1.0 / s, 1.0 / s);
            g->fillRect(QRect(0, 0, w * s, h * s), Qt::white);
            QPen frame(Qt::black);
            frame.setWidth(s);
            g->setPen(frame);
            // The frame runs to (w − 1) and (h − 1) dots so that its right and bottom lines fall
            // inside the clip; a pen s wide is one dot on the page.
            g->drawLine(0, 0, (w - 1) * s, 0);
            g->drawLine((w - 1) * s, 0, (w - 1) * s, (h - 1) * s);
            g->drawLine((w - 1) * s, (h - 1) * s, 0, (h - 1) * s);
            g->drawLine(0, 0, 0, (h - 1) * s);
            // sample sets a 2-dot pen in the given colour and no fill for the next shape.
            const auto sample = [g, s](QRgb colour) {
                QPen pen{QColor(colour)};
                pen.setWidth(2 * s);
                g->setPen(pen);
                g->setBrush(Qt::NoBrush);
            };
            const QRgb lines[] = {0x000DFF, 0xA1A1A1, 0x000000};
            for (int i = 0; i < int(std::size(lines)); ++i) {
                sample(lines[i]);
                // Three 8-dot line samples at x 87–95, 20 dots apart from 10: y 10, 30 and 50.
                g->drawLine(87 * s, (10 + 20 * i) * s, 95 * s, (10 + 20 * i) * s);
            }
            const QRgb circles[] = {0x00FF41, 0xFF0000};
            for (int i = 0; i < int(std::size(circles)); ++i) {
                sample(circles[i]);
                // Two 10-dot circles below the lines, at y 65 and 85.
                g->drawEllipse(QRect(87 * s + 1, (65 + 20 * i) * s, 10 * s, 10 * s));
            }
            g->restore();
            canvas->GP.endPainting();
        }
        spot = 1;
        auto column =
            myPage->AddColumn(QStringLiteral("Legend"), x, y - 0.2, width - 0.3, height, 0);
        column->Pad = 2;
        column->TextAlign = 0;
        column->TitleLineSize = 0;
        column->TextFont = QStringLiteral("Arial");
        column->TextSize = 9;
        column->TextBold = true;
        column->DrawTitle();
        column->TextSize = 7;
        column->TextAlign = 2;
        column->TextBold = false;
        const QStringList labels{QStringLiteral("System Curve:"), QStringLiteral("Pump Curve:"),
                                 QStringLiteral("Pump Optimal Range:"),
                                 QStringLiteral("Curve Intersection:"),
                                 QStringLiteral("Design Point:")};
        for (int i = 0; i < labels.size(); ++i) {
            // Two lines of space between labels, none before the first.
            if (i > 0)
                column->NextLine(2.0);
            column->DrawText(labels.at(i));
        }
    } catch (...) {
        reportError(spot, "DrawLegend");
    }
}

void GraphPrint::DrawTitles(double x, double y)
{
    int32_t spot = 0;
    try {
        auto text = myPage->AddText(ReportCommon::selectionTitle(window().PressurizedFlag), x, y);
        text->TextFont = QStringLiteral("Arial");
        text->TextSize = 12;
        text->TextBold = true;
        text->Draw();
        // spot 1 once the second line starts.
        spot = 1;
        text->Text = ReportCommon::projectLine(Globals::SysVal);
        text->TextSize = 10;
        text->TextBold = false;
        // The second line is drawn 0.2 inch below the first, smaller and not bold.
        text->setXinches(x);
        text->setYInches(y + 0.2);
        text->Draw();
    } catch (...) {
        reportError(spot, "DrawTitles");
    }
}
