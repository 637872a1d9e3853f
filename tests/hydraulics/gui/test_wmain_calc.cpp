/*
 * Exercises the main window's calculation methods against the worked project: the full operating
 * point, the formula wrappers that depend on units, the lateral orifice calculation, and the
 * system curve and pump crossing used by the chart. The fixture sets the pipe catalogue, the
 * project record and the unit flag after the window opens, since opening writes the same globals.
 * Results are read back from Globals::SysVal and the window's SystemCurve. The presenter's count
 * of error reports shows whether a method failed.
 */
#include "HydraulicsFixtures.h"
#include "WindowFixture.h"

#include "hydraulics/PipeFormulas.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The main window over the worked project, with a fresh pipe catalogue and error capture.
class MainWindowCalc : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        // Opening the window loads the default project; make it before setting up this one.
        FreshMainWindow::SetUp();
        // A new catalogue for each test; MissingCatalogueIsReported removes it to reach the
        // failure path.
        Globals::PipeData = std::make_unique<PipeClassType>();
        Globals::SysVal = workedProject();
        Globals::MetricFlag = 0;
        ErrorReportingProperties::reset();
        // The coefficient and the pressurized flag are window fields the calculation reads; they
        // are not part of SysVal.
        w().CurrentCoeff = 150;
        w().PressurizedFlag = true;
    }

    wMain &w() const { return *window; }
};

} // namespace

TEST_F(MainWindowCalc, OperatingPointOfTheWorkedProject)
{
    w().Calc_OperatingPoint();
    const SystemType &s = Globals::SysVal;
    // The worked project's nominal sizes resolve to catalogue inside diameters; flow and head are
    // then checked to within 0.05.
    EXPECT_FLOAT_EQ(s.LateralPipeID, 1.049f);
    EXPECT_FLOAT_EQ(s.ManifoldPipeID, 2.067f);
    EXPECT_FLOAT_EQ(s.TransportPipeIDPreV, 2.067f);
    EXPECT_FLOAT_EQ(s.TransportPipeIDPostV, 2.067f);
    EXPECT_EQ(s.NumberOfOrifices, 5);
    EXPECT_EQ(s.OrificesPerZone, 30);
    EXPECT_NEAR(s.ActualFlowRate, 52.4, 0.05);
    EXPECT_NEAR(s.TDH, 39.3, 0.05);
    EXPECT_NEAR(s.VelocityTransPostV, 5.03, 0.005);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(MainWindowCalc, RunningTwiceGivesTheSameResults)
{
    w().Calc_OperatingPoint();
    const SystemType first = Globals::SysVal;
    w().Calc_OperatingPoint();
    // The second run must give exactly equal results, not merely close ones.
    EXPECT_EQ(Globals::SysVal.TDH, first.TDH);
    EXPECT_EQ(Globals::SysVal.ActualFlowRate, first.ActualFlowRate);
    EXPECT_EQ(Globals::SysVal.VolTotalPostV, first.VolTotalPostV);
}

TEST_F(MainWindowCalc, PipeMissingFromTheCatalogue)
{
    Globals::SysVal.TransSizePreV = "2.0"; // the catalogue writes "2.00"
    w().Calc_OperatingPoint();
    const SystemType &s = Globals::SysVal;
    // An unknown size gives an ID of -1 and zero loss, velocity and volume for that section; the
    // total head stays finite and no error is reported.
    EXPECT_EQ(s.TransportPipeIDPreV, -1.0f);
    EXPECT_EQ(s.TransHLPreV, 0.0f);
    EXPECT_EQ(s.VelocityTransPreV, 0.0f);
    EXPECT_EQ(s.VolTransPreV, 0.0f);
    EXPECT_TRUE(std::isfinite(s.TDH));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(MainWindowCalc, MetricProjectUsesTheMetricCatalogue)
{
    Globals::MetricFlag = 1;
    SystemType &s = Globals::SysVal;
    s.LateralLength = 6;
    s.OrificeSpacing = 0.6f;
    s.OrificeSize = 6.35f;
    s.ResidualHead = 1.5f;
    s.LateralSize = "32";
    s.ManifoldSize = "50";
    s.TransSizePreV = "50";
    s.TransSizePostV = "50";
    s.ManifoldLength = 6;
    s.TransLengthPreV = 30;
    s.ManifoldLift = 3;
    s.DischSize = "32";
    w().Calc_OperatingPoint();
    // A 6 m lateral at 0.6 m spacing is 10 spacings, which gives 11 orifices.
    EXPECT_EQ(s.NumberOfOrifices, 11);
    EXPECT_GT(s.LateralPipeID, 0.5f); // inches even in a metric project
    EXPECT_LT(s.LateralPipeID, 2.0f);
    EXPECT_GT(s.ActualFlowRate, 0.0f);
    // The head must exceed the residual head plus the lift, 1.5 + 3.
    EXPECT_GT(s.TDH, 1.5f + 3.0f);
}

TEST_F(MainWindowCalc, MissingCatalogueIsReported)
{
    // Without a catalogue the calculation raises; the report names the method, spot 0 and the
    // exception type.
    Globals::PipeData.reset();
    w().Calc_OperatingPoint();
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Calc_OperatingPoint");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 0);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
}

TEST_F(MainWindowCalc, FormulasFollowTheProjectsUnits)
{
    // In US units each wrapper passes unit flag 0 to the free formula; the lookups by size or
    // model name return fixed table values.
    EXPECT_FLOAT_EQ(w().Calc_HeadLoss(50, 100, 2.067f, 150),
                    Hydraulics::headLoss(50, 100, 2.067f, 150, 0));
    EXPECT_NEAR(w().Calc_DischargeHLCalc("1.00", 30), 29.7, 1e-4);
    EXPECT_NEAR(w().Calc_FlowmeterHLCalc("1.0", 30), 6.3, 1e-4);
    EXPECT_EQ(w().Calc_ValvePorts("VX-03"), 4);
    EXPECT_EQ(w().Calc_ValveMaxFlow("VX-11"), 100.0f);
    EXPECT_EQ(w().Calc_FlowmeterMaxFlow("0.75"), 30.0f);

    // Setting the global flag makes the wrappers pass 1. The valve's maximum flow comes back
    // converted from gpm to L/s: 40 × 3.7854118 / 60.
    Globals::MetricFlag = 1;
    EXPECT_FLOAT_EQ(w().Calc_HeadLoss(1, 30, 2.067f, 150),
                    Hydraulics::headLoss(1, 30, 2.067f, 150, 1));
    EXPECT_FLOAT_EQ(w().Calc_Velocity(1, 2.067f), Hydraulics::velocity(1, 2.067f, 1));
    EXPECT_FLOAT_EQ(w().Calc_PipeVolume(2.067f, 30), Hydraulics::pipeVolume(2.067f, 30, 1));
    EXPECT_FLOAT_EQ(w().Calc_OrificeFlowRate(6.35f, 1.5f),
                    Hydraulics::orificeFlowRate(6.35f, 1.5f, 1));
    EXPECT_NEAR(w().Calc_ValveMaxFlow("VX-01"), 40 * 3.7854118 / 60, 1e-5);
}

TEST_F(MainWindowCalc, LateralUsesTheCurrentCoefficient)
{
    const OrificeCalcType at150 = w().Calc_OrificeCalc(3, 0.25f, 5, 5, 1.0f);
    EXPECT_NEAR(at150.OrificeFlowRate, 5.20, 0.005);
    EXPECT_NEAR(at150.LateralHL, 0.166, 0.0005);
    // The same lateral at coefficient 300 must lose less head than at 150, which shows the method
    // reads the window's CurrentCoeff.
    w().CurrentCoeff = 300;
    const OrificeCalcType at300 = w().Calc_OrificeCalc(3, 0.25f, 5, 5, 1.0f);
    EXPECT_LT(at300.LateralHL, at150.LateralHL);
    // Here the flow rate equals the orifice count times the per-orifice flow, 6 × 8.73.
    EXPECT_FLOAT_EQ(w().Calc_FlowRateCalc(5, 1.73f, 30, 6, 8.73f), 6 * 8.73f);
}

TEST_F(MainWindowCalc, SystemCurveReplacesItsRowsAndTheDesignRow)
{
    // OpPointLoc is zeroed first so the test sees the curve set it: the design flow and head land
    // in row 10 of 27.
    Globals::OpPointLoc = 0;
    w().Calc_OperatingPoint();
    w().Chart_CalcSystemCurve();
    EXPECT_EQ(Globals::OpPointLoc, 10);
    ASSERT_EQ(w().SystemCurve.size(), 27u);
    EXPECT_EQ(w().SystemCurve[0][0], 0.0f);
    EXPECT_EQ(w().SystemCurve[0][1], 10.0f);
    EXPECT_FLOAT_EQ(w().SystemCurve[10][0], Globals::SysVal.ActualFlowRate);
    EXPECT_FLOAT_EQ(w().SystemCurve[10][1], Globals::SysVal.TDH);
}

TEST_F(MainWindowCalc, NoSystemCurveBeforeAnyCalculation)
{
    // At start-up the chart asks for the curve before the first calculation: a record nothing
    // has calculated has no results, so there is no curve to draw, and nothing fails.
    Globals::SysVal = SystemType();
    // An uncalculated record, even with Addon set and a zero coefficient, must give an empty curve
    // whichever way the pressurized flag is set.
    Globals::SysVal.Addon = 2;
    w().CurrentCoeff = 0;
    for (bool pressurized : {true, false}) {
        w().PressurizedFlag = pressurized;
        w().Chart_CalcSystemCurve();
        EXPECT_TRUE(w().SystemCurve.empty());
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(MainWindowCalc, PumpCurveAgainstSystemCurve)
{
    w().Calc_OperatingPoint();
    w().Chart_CalcSystemCurve();
    // A pump in tenths that delivers 52.4 gpm well above the design head.
    const CurveArray pump = {{0, 900}, {300, 800}, {600, 600}, {900, 200}};
    // Smoothing with 3 turns the 4 given points into 13.
    const CurveArray smooth = w().Chart_CurveSmooth(pump, 3);
    ASSERT_EQ(smooth.size(), 13u);
    // The crossing with the system curve lies beyond the design point on both axes.
    const CurvePtType p = w().Chart_FindIntersection(smooth, w().SystemCurve);
    EXPECT_GT(p.X, Globals::SysVal.ActualFlowRate);
    EXPECT_GT(p.Y, Globals::SysVal.TDH);
    // Interpolating halfway from (0,0) to (1,1) gives 0.5, and the two diagonals of the 2 by 2
    // square cross at (1,1).
    EXPECT_FLOAT_EQ(w().Calc_CurveSmooth(0, 0, 1, 1, 0.5f), 0.5f);
    const CurvePtType q = w().Calc_LineIntersection(0, 0, 2, 2, 0, 2, 2, 0);
    EXPECT_FLOAT_EQ(q.X, 1);
    EXPECT_FLOAT_EQ(q.Y, 1);
}
