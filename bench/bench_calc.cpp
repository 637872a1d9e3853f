// The calculation runs on every accepted edit and the system curve on every paint of the chart;
// both must stay far inside one screen frame.
#include "../tests/common/HydraulicsFixtures.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// The worked project the hydraulics tests check figure by figure.
void loadWorkedProject()
{
    if (!Globals::PipeData)
        Globals::PipeData = std::make_unique<PipeClassType>();
    Globals::MetricFlag = 0;
    Globals::SysVal = workedProject();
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
    {{0, 800}, {150, 780}, {300, 740}, {450, 680}, {600, 600}, {750, 480}, {900, 300}, {1000, 150}},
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
