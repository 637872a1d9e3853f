// The calculation runs on every accepted edit and the system curve on every paint of the chart;
// both must stay far inside one screen frame.
#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A pressurized project: 20 ft laterals with 1/4 in orifices every 5 ft at 5 ft of head, six
// laterals, schedule 40 pipe, 100 ft of 2 in transport line and 10 ft of lift.
void loadWorkedProject()
{
    if (!Globals::PipeData)
        Globals::PipeData = std::make_unique<PipeClassType>();
    Globals::MetricFlag = 0;
    SystemType s;
    s.LateralLength = 20;
    s.OrificeSpacing = 5;
    s.OrificeSize = 0.25f;
    s.ResidualHead = 5;
    s.LateralsPerCell = 6;
    s.ValveModel = "None";
    s.LateralPC = "40";
    s.LateralSize = "1.00";
    s.ManifoldPC = "40";
    s.ManifoldSize = "2.00";
    s.ManifoldLength = 20;
    s.TransPCPreV = "40";
    s.TransSizePreV = "2.00";
    s.TransLengthPreV = 100;
    s.TransPCPostV = "40";
    s.TransSizePostV = "2.00";
    s.DischSize = "1.25";
    s.Flowmeter = "None";
    s.ManifoldLift = 10;
    Globals::SysVal = s;
    wMain &w = wMain::instance();
    w.CurrentCoeff = 150;
    w.PressurizedFlag = true;
}

void BM_Recalculation(benchmark::State &state)
{
    loadWorkedProject();
    wMain &w = wMain::instance();
    for (auto _ : state) {
        w.Calc_OperatingPoint();
        benchmark::DoNotOptimize(Globals::SysVal.TDH);
    }
}
BENCHMARK(BM_Recalculation);

// Four pump curves in tenths of gpm and feet: two that cross the system curve, one that
// stays above it over its whole range and one that runs below it (the search's worst case).
const CurveArray kPumps[4] = {
    {{0, 1200}, {200, 1150}, {400, 1050}, {600, 900}, {800, 700}, {1000, 450}, {1200, 100}},
    {{0, 800}, {150, 780}, {300, 740}, {450, 680}, {600, 600}, {750, 480}, {900, 300},
     {1000, 150}},
    {{0, 3000}, {100, 2990}, {200, 2970}, {300, 2940}, {400, 2900}},
    {{0, 90}, {100, 80}, {200, 60}, {300, 30}, {350, 5}},
};

void BM_SystemCurveWithFourPumps(benchmark::State &state)
{
    loadWorkedProject();
    wMain &w = wMain::instance();
    w.Calc_OperatingPoint();
    for (auto _ : state) {
        w.Chart_CalcSystemCurve();
        for (const CurveArray &pump : kPumps) {
            const CurveArray smooth = w.Chart_CurveSmooth(pump, 3);
            const CurvePtType crossing = w.Chart_FindIntersection(smooth, w.SystemCurve);
            benchmark::DoNotOptimize(crossing);
        }
    }
}
BENCHMARK(BM_SystemCurveWithFourPumps);

} // namespace
