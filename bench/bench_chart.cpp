// One full paint of the screen chart with four pump curves, into a picture the size of the
// chart canvas. A paint must stay far inside one 16 ms screen frame.
#include "hydraulics/OperatingPoint.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace
{

// Builds a nine-point curve falling as a parabola from `shutoff` at zero flow: q steps from 0 to
// maxFlow in eighths and head is shutoff·(1 − 0.85·r²) with r = q/maxFlow; for shutoff 450 and
// maxFlow 600 the point at i = 4 is (300, 354.375) and the last is (600, 67.5).
PumpDataType curve(const QString &caption, float shutoff, float maxFlow, float labelX)
{
    PumpDataType c;
    c.Caption = caption;
    c.CapXloc = labelX;
    c.CapYloc = shutoff + 20;
    c.Description = caption + QStringLiteral(" pump|1/2 hp, 115 V|Suits small zones");
    for (int i = 0; i <= 8; ++i) {
        const float q = maxFlow * float(i) / 8;
        const float r = q / maxFlow;
        c.Data.push_back({q, shutoff * (1 - 0.85f * r * r)});
    }
    // NumPoints is kept equal to the size of Data, nine here.
    c.NumPoints = int32_t(c.Data.size());
    return c;
}

// Replaces every chart in Globals::PumpData with this one chart of four curves.
void preparePumpChart()
{
    ChartDataType chart;
    chart.Menu = QStringLiteral("Bench Pumps");
    chart.Xsize = 1000;
    chart.Ysize = 1000;
    chart.MajorXinc = 100;
    chart.MinorXinc = 20;
    chart.MajorYinc = 100;
    chart.MinorYinc = 20;
    chart.CurveLimitLow = 200;
    chart.CurveLimitHigh = 700;
    // The four captions are the names prepareProject puts in CurveList.
    chart.Curve = {curve("B-1", 450, 600, 500), curve("B-2", 600, 750, 600),
                   curve("B-3", 750, 850, 700), curve("B-4", 900, 950, 800)};
    chart.NumCurves = int32_t(chart.Curve.size());
    Globals::PumpData = {chart};
}

// A calculated pressurized project, so the system curve and design point are drawn.
void prepareProject(wMain &w)
{
    // Reset to a default project first, so no field left in the shared global by another benchmark
    // carries into this one.
    SystemType &s = Globals::SysVal;
    s = SystemType();
    s.LateralLength = 20;
    s.OrificeSpacing = 5;
    s.OrificeSize = 0.25f;
    s.ResidualHead = 5;
    s.LateralsPerCell = 6;
    s.ValveModel = QStringLiteral("None");
    s.ManifoldLength = 20;
    s.TransLengthPreV = 100;
    s.DischSize = QStringLiteral("1.25");
    s.Flowmeter = QStringLiteral("None");
    s.ManifoldLift = 10;
    Hydraulics::PipeDiameters ids;
    ids.lateral = 1.049f;
    ids.manifold = ids.transportPreV = ids.transportPostV = 2.067f;
    Hydraulics::CalcSettings settings;
    // Computes the operating point on s from the inputs above and the inside diameters in ids.
    Hydraulics::calcOperatingPoint(s, ids, settings);
    w.PressurizedFlag = true;
    w.CurrentCoeff = 150;
    w.ChartingOK = true;
    w.CurveList = QStringLiteral("B-1,B-2,B-3,B-4");
}

void BM_ChartPaintFourPumps(benchmark::State &state)
{
    wMain &w = wMain::instance();
    preparePumpChart();
    prepareProject(w);
    // The picture is made once, so the loop times only the paint; each iteration draws over the
    // last one's pixels.
    QImage image(423, 581, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new painter per iteration gives each paint its own full painting session, and end()
        // finishes it before the bits are read.
        QPainter g(&image);
        w.cvChart_Paint(&g);
        g.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // The shared chart data and pump list are cleared, so later benchmarks in the same process do
    // not see these four curves.
    Globals::PumpData.clear();
    w.CurveList.clear();
}
BENCHMARK(BM_ChartPaintFourPumps)->Unit(benchmark::kMicrosecond);

} // namespace
