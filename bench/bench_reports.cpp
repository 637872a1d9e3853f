// The pump-selection report printed to a PDF file and the chart with its values exported to
// PNG: each is one user command and must feel instant.
#include "../tests/common/HydraulicsFixtures.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "print/PdfPageSetup.h"
#include "print/Printer.h"
#include "reports/ExportDrawing.h"
#include "reports/gui/GraphPrint.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

namespace
{

// Same parabola as the chart benchmark's curves, with the label placed at 60% of the largest flow:
// for 600 the label sits at x 360 and, for a shutoff of 450, at y 470.
PumpDataType benchCurve(const QString &caption, float shutoff, float maxFlow)
{
    PumpDataType c;
    c.Caption = caption;
    c.CapXloc = maxFlow * 0.6f;
    c.CapYloc = shutoff + 20;
    c.Description = caption + QStringLiteral(" pump|1/2 hp, 115 V|Suits small zones");
    for (int i = 0; i <= 8; ++i) {
        const float q = maxFlow * float(i) / 8;
        const float r = q / maxFlow;
        c.Data.push_back({q, shutoff * (1 - 0.85f * r * r)});
    }
    c.NumPoints = int32_t(c.Data.size());
    return c;
}

// Two pumps on one chart and the worked project, calculated.
void prepare(wMain &w)
{
    // One chart with two curves replaces Globals::PumpData; their captions match the CurveList set
    // below.
    ChartDataType chart;
    chart.Menu = QStringLiteral("Bench Pumps");
    chart.Xsize = chart.Ysize = 1000;
    chart.MajorXinc = chart.MajorYinc = 100;
    chart.MinorXinc = chart.MinorYinc = 20;
    chart.CurveLimitLow = 200;
    chart.CurveLimitHigh = 700;
    chart.Curve = {benchCurve("B-1", 450, 600), benchCurve("B-2", 600, 750)};
    chart.NumCurves = int32_t(chart.Curve.size());
    Globals::PumpData = {chart};
    Globals::SysVal = workedProject();
    // Gives the add-on a non-empty label on top of the worked project's values.
    Globals::SysVal.AddonLbl = QStringLiteral("Add-on");
    // The project is calculated with the fixtures' diameters and settings before either command
    // reads its results.
    Hydraulics::calcOperatingPoint(Globals::SysVal, workedDiameters(), usPressurized());
    Globals::MetricFlag = 0;
    w.PressurizedFlag = true;
    w.CurrentCoeff = 150;
    w.CurveList = QStringLiteral("B-1,B-2");
}

void BM_PumpSelectionReportPdf(benchmark::State &state)
{
    wMain &w = wMain::instance();
    prepare(w);
    QTemporaryDir dir;
    Printer printer(std::make_unique<PdfPageSetup>(dir.filePath(QStringLiteral("report.pdf"))),
                    QString());
    // The global printer is swapped for the PDF one only for the loop and put back afterwards, so
    // code outside this benchmark still finds its earlier printer.
    Printer *const previous = Globals::myPrinter;
    Globals::myPrinter = &printer;
    for (auto _ : state) {
        // A fresh report each iteration, so every iteration writes and finishes one whole report.
        GraphPrint report;
        report.Run(false, nullptr);
    } // each report's sheet is written when the report goes
    Globals::myPrinter = previous;
    Globals::PumpData.clear();
    w.CurveList.clear();
}
BENCHMARK(BM_PumpSelectionReportPdf)->Unit(benchmark::kMillisecond);

void BM_ExportChartAndValuesPng(benchmark::State &state)
{
    wMain &w = wMain::instance();
    prepare(w);
    for (auto _ : state) {
        // The PNG is encoded into memory, so the time covers drawing and encoding but no file
        // writing.
        const QImage picture = w.Export_ChartAndValuesPicture(0);
        QByteArray png;
        ExportDrawing::encodePicture(picture, "PNG", &png, nullptr);
        benchmark::DoNotOptimize(png.size());
    }
    // Clears the shared chart data and pump list, as the chart benchmark does.
    Globals::PumpData.clear();
    w.CurveList.clear();
}
BENCHMARK(BM_ExportChartAndValuesPng)->Unit(benchmark::kMillisecond);

} // namespace
