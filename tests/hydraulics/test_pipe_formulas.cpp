/*
 * Checks the single pipe formulas against worked US values and their edges: the Hazen-Williams
 * head loss, velocity, pipe volume and single-orifice flow. Unknown or zero diameters must give
 * finite zeros. Metric arguments and results are shown to be the US ones converted through
 * Globals::UnitConvert. Any unit code other than 0 must act as metric in every formula, lateral,
 * warning, tank, catalogue and input check.
 */
#include "hydraulics/PipeFormulas.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/InputChecks.h"
#include "hydraulics/LateralIteration.h"
#include "hydraulics/WarningTable.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"
#include "tank/PackageSummary.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;

namespace
{

// One row of the parameterized table. A tolerance of 0 demands an exact value.
struct FormulaCase {
    const char *name;
    float q, length, diameter, coeff;
    double headLoss, velocity, volume; // expected, US units
    double tolerance;                  // for the loss and the velocity
    double volumeTolerance;
};

// Worked values and the edges of the pipe formulas, US units.
const FormulaCase kFormulaCases[] = {
    {"2 in schedule 40, 50 gpm", 50, 100, 2.067f, 150, 3.99, 4.80, 17.4, 0.005, 0.05},
    {"zero flow", 0, 100, 2.067f, 150, 0, 0, 17.4, 0, 0.05},
    {"zero length", 50, 0, 2.067f, 150, 0, 4.80, 0, 0.005, 0},
    // A pipe missing from the catalogue (-1) and a project not yet calculated (0) give no
    // non-number anywhere: their results are 0.
    {"unknown diameter", 50, 100, -1, 150, 0, 0, 0, 0, 0},
    {"unknown diameter, no run", 50, 0, -1, 150, 0, 0, 0, 0, 0},
    {"zero diameter", 50, 100, 0, 150, 0, 0, 0, 0, 0},
    {"no coefficient", 50, 100, 2.067f, 0, 0, 4.80, 17.4, 0.005, 0.05},
};

// An empty fixture, needed only so that TEST_P and INSTANTIATE_TEST_SUITE_P can run one test per
// row of kFormulaCases.
class PipeFormulaTable : public ::testing::TestWithParam<FormulaCase>
{
};

} // namespace

TEST_P(PipeFormulaTable, UsUnits)
{
    const FormulaCase &c = GetParam();
    const float hl = headLoss(c.q, c.length, c.diameter, c.coeff, 0);
    const float v = velocity(c.q, c.diameter, 0);
    const float vol = pipeVolume(c.diameter, c.length, 0);
    // Checked first because a non-number would otherwise only show up as a failed near-comparison.
    EXPECT_TRUE(std::isfinite(hl) && std::isfinite(v) && std::isfinite(vol));
    EXPECT_NEAR(hl, c.headLoss, c.tolerance) << c.name;
    EXPECT_NEAR(v, c.velocity, c.tolerance) << c.name;
    EXPECT_NEAR(vol, c.volume, c.volumeTolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PipeFormulaTable, ::testing::ValuesIn(kFormulaCases));

TEST(PipeFormulas, HeadLossIsHazenWilliams)
{
    // The loss is L * (Q / (0.2815 * C * d^2.63))^1.85. For 50 gpm over 100 ft of 2.067 in pipe at
    // C 150 this comes to 3.99 ft.
    const double expected = 100 * std::pow(50 / ((0.2815 * 150) * std::pow(2.067, 2.63)), 1.85);
    EXPECT_FLOAT_EQ(headLoss(50, 100, 2.067f, 150, 0), static_cast<float>(expected));
}

TEST(PipeFormulas, DoublingTheCoefficientDividesTheLossBy2To185)
{
    const double ratio =
        double(headLoss(50, 100, 2.067f, 150, 0)) / headLoss(50, 100, 2.067f, 300, 0);
    EXPECT_NEAR(ratio, std::pow(2.0, 1.85), 1e-5);
    // 2^1.85 is about 3.605.
    EXPECT_NEAR(ratio, 3.6, 0.01);
}

TEST(PipeFormulas, SingleOrificeUsesCoefficient124)
{
    const float q = orificeFlowRate(0.25f, 5, 0);
    // 12.4 * 0.25^2 * sqrt(5) = 0.775 * 2.236 = 1.733 gpm.
    EXPECT_FLOAT_EQ(q, static_cast<float>(12.4 * 0.0625 * std::sqrt(5.0)));
    EXPECT_NEAR(q, 1.73, 0.005);
    // No head, or a head below zero, lets nothing through rather than a non-number.
    EXPECT_EQ(orificeFlowRate(0.25f, 0, 0), 0.0f);
    EXPECT_EQ(orificeFlowRate(0.25f, -3, 0), 0.0f);
}

TEST(PipeFormulas, MetricArgumentsAndResultsAreConverted)
{
    // 1 L/s enters as 60 / 3.7854118 gpm; 1 ft of loss leaves as 12 * 0.0254 m.
    const float gpm = static_cast<float>(double(Globals::UnitConvert(1, 6, 7)) * 60);
    EXPECT_NEAR(gpm, 60 / 3.7854118, 1e-4);
    const float lengthFt = Globals::UnitConvert(30, 3, 5);
    EXPECT_FLOAT_EQ(headLoss(1, 30, 2.067f, 150, 1),
                    Globals::UnitConvert(headLoss(gpm, lengthFt, 2.067f, 150, 0), 5, 3));
    EXPECT_FLOAT_EQ(velocity(1, 2.067f, 1), Globals::UnitConvert(velocity(gpm, 2.067f, 0), 5, 3));
    EXPECT_FLOAT_EQ(pipeVolume(2.067f, 30, 1),
                    Globals::UnitConvert(pipeVolume(2.067f, lengthFt, 0), 7, 6));
    // The orifice case converts both the size and the head to US units, then takes the US result
    // back with UnitConvert and division by 60.
    const float orificeUs =
        orificeFlowRate(Globals::UnitConvert(6.35f, 1, 4), Globals::UnitConvert(1.5f, 3, 5), 0);
    EXPECT_FLOAT_EQ(orificeFlowRate(6.35f, 1.5f, 1),
                    static_cast<float>(Globals::UnitConvert(orificeUs, 7, 6) / 60.0));
}

TEST(UnitSystem, EveryFormulaCheckAndTextTakesAnyCodeButZeroForMetric)
{
    // One test decides the unit system: a code other than 0 and 1 is metric for all of them.
    EXPECT_FLOAT_EQ(orificeFlowRate(0.25f, 5, 2), orificeFlowRate(0.25f, 5, 1));
    EXPECT_FLOAT_EQ(headLoss(50, 100, 2.067f, 150, 2), headLoss(50, 100, 2.067f, 150, 1));
    EXPECT_FLOAT_EQ(velocity(3, 2.067f, -5), velocity(3, 2.067f, 1));
    EXPECT_FLOAT_EQ(pipeVolume(2.067f, 30, 2), pipeVolume(2.067f, 30, 1));
    EXPECT_FLOAT_EQ(dischargeHL("32", 2, 2), dischargeHL("32", 2, 1));
    const OrificeCalcType lateral2 = orificeCalc(10, 3.2f, 1.5f, 1.5f, 1.049f, 150, 2);
    const OrificeCalcType lateral1 = orificeCalc(10, 3.2f, 1.5f, 1.5f, 1.049f, 150, 1);
    EXPECT_FLOAT_EQ(lateral2.LateralHL, lateral1.LateralHL);
    EXPECT_FLOAT_EQ(lateral2.OrificeFlowRate, lateral1.OrificeFlowRate);
    EXPECT_EQ(Warnings::text(Warnings::LateralLengthInvalid, 2),
              Warnings::text(Warnings::LateralLengthInvalid, 1));
    EXPECT_DOUBLE_EQ(Tank::zoneFlowGpm(2, 2), Tank::zoneFlowGpm(2, 1));
    PipeClassType catalogue;
    EXPECT_EQ(catalogue.PCMenuRows(2), catalogue.PCMenuRows(1));

    // The input checks: a metric lateral length of 200 m is too long, 200 ft is not.
    InputChecks::Inputs in;
    in.lateralLengthText = 200;
    for (int32_t units : {1, 2}) {
        in.metricFlag = units;
        // One row per warning with 4 zeroed columns. ListedLevel is copied from each definition
        // before the check, which then writes RaisedLevel.
        Warnings::Table table(Warnings::Count, {0, 0, 0, 0});
        for (int id = 0; id < Warnings::Count; ++id)
            table[size_t(id)][Warnings::ListedLevel] = Warnings::definition(id).level;
        InputChecks::checkInputs(in, table);
        // Both codes 1 and 2 must raise the warning, since 200 counts as metres under either.
        EXPECT_NE(table[Warnings::LateralLengthInvalid][Warnings::RaisedLevel], 0) << units;
    }
}
