/*
 * Checks calcOperatingPoint, which writes its results into the SystemType it is given, using a set
 * of inner pipe diameters and calculation settings. The tests cover the worked project's every
 * result, the zone split set by the valve model, the zone-flow rule past 110 orifices, gravity-fed
 * and metric runs, and unknown diameters. Each test starts from workedProject() and
 * workedDiameters(), changes a few inputs and calls calcOperatingPoint before reading any field,
 * resultsShown or calcSystemCurve. headLoss from the pipe formulas serves as an independent check
 * of single losses.
 */
#include "HydraulicsFixtures.h"

#include "hydraulics/LateralIteration.h"
#include "hydraulics/PipeFormulas.h"
#include "hydraulics/SystemCurve.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Hydraulics;

namespace
{

// One expected result: the field name for failure messages, an accessor that reads it from a
// calculated SystemType, the quoted value and its tolerance. A tolerance of 0 demands exact
// equality; it is used for the results that are zero in the worked project.
struct ResultRow {
    const char *field;
    std::function<double(const SystemType &)> get;
    double expected;
    double tolerance; // half a unit of the last quoted digit
};

} // namespace

TEST(OperatingPoint, WorkedProjectEveryResult)
{
    SystemType s = workedProject();
    // The results are written into s in place, so every read below must come after this call.
    calcOperatingPoint(s, workedDiameters(), usPressurized());

    // A 20 ft lateral at 5 ft spacing carries 20 / 5 + 1 = 5 orifices, one at each end. Six
    // laterals in one zone give 6 * 5 = 30 orifices per zone. The stored diameters are the ones
    // passed in workedDiameters().
    EXPECT_EQ(s.NumberOfOrifices, 5);
    EXPECT_EQ(s.NumberOfZones, 1);
    EXPECT_EQ(s.LinesPerZone, 6);
    EXPECT_EQ(s.OrificesPerZone, 30);
    EXPECT_FLOAT_EQ(s.LateralPipeID, 1.049f);
    EXPECT_FLOAT_EQ(s.ManifoldPipeID, 2.067f);
    EXPECT_FLOAT_EQ(s.TransportPipeIDPreV, 2.067f);
    EXPECT_FLOAT_EQ(s.TransportPipeIDPostV, 2.067f);

    // The values tie together: 6 laterals * 8.73 gpm = 52.4 gpm, since 5 orifices per lateral is
    // under the 110 limit. TDH 39.3 = 19.2 + 4.35 + 10 ft manifold lift + 0.242 + 0.487 + 5 ft
    // residual head.
    const ResultRow rows[] = {
        {"OrificeFlowRate", [](const SystemType &v) { return v.OrificeFlowRate; }, 8.73, 0.005},
        {"LateralHL", [](const SystemType &v) { return v.LateralHL; }, 0.487, 0.0005},
        {"PercentDiff", [](const SystemType &v) { return v.PercentDiff; }, 2.69, 0.005},
        {"FlowRatePerOrifice", [](const SystemType &v) { return v.FlowRatePerOrifice; }, 1.73,
         0.005},
        {"ActualFlowRate", [](const SystemType &v) { return v.ActualFlowRate; }, 52.4, 0.05},
        {"TransHLPreV", [](const SystemType &v) { return v.TransHLPreV; }, 4.35, 0.005},
        {"TransHLPostV", [](const SystemType &v) { return v.TransHLPostV; }, 0, 0},
        {"DischHL", [](const SystemType &v) { return v.DischHL; }, 19.2, 0.05},
        {"ManifoldHL", [](const SystemType &v) { return v.ManifoldHL; }, 0.242, 0.0005},
        {"ValveHL", [](const SystemType &v) { return v.ValveHL; }, 0, 0},
        {"FlowmeterHL", [](const SystemType &v) { return v.FlowmeterHL; }, 0, 0},
        {"TDH", [](const SystemType &v) { return v.TDH; }, 39.3, 0.05},
        {"VelocityTransPreV", [](const SystemType &v) { return v.VelocityTransPreV; }, 5.03, 0.005},
        {"VelocityTransPostV", [](const SystemType &v) { return v.VelocityTransPostV; }, 5.03,
         0.005},
        {"VolLaterals", [](const SystemType &v) { return v.VolLaterals; }, 5.39, 0.005},
        {"VolManifold", [](const SystemType &v) { return v.VolManifold; }, 3.49, 0.005},
        {"VolTransPreV", [](const SystemType &v) { return v.VolTransPreV; }, 17.4, 0.05},
        {"VolTotalPreV", [](const SystemType &v) { return v.VolTotalPreV; }, 17.4, 0.05},
        {"VolTransPostV", [](const SystemType &v) { return v.VolTransPostV; }, 0, 0},
        {"VolTotalPostV", [](const SystemType &v) { return v.VolTotalPostV; }, 8.87, 0.005},
    };
    for (const ResultRow &row : rows)
        EXPECT_NEAR(row.get(s), row.expected, row.tolerance) << row.field;
}

// The comparison at 381 is exact, so the list must hold the same float terms in the same order as
// the calculation adds them, because float addition is not associative.
TEST(OperatingPoint, TotalDynamicHeadIsTheSumOfItsParts)
{
    SystemType s = workedProject();
    // Turns on every optional term (add-on, valve, line after the valve, flowmeter) so each part
    // of the sum is exercised with a nonzero value.
    s.Addon = 2.5f;
    s.ValveModel = "VX-03";
    s.LateralsPerCell = 8;
    s.TransLengthPostV = 30;
    s.Flowmeter = "1.5";
    calcOperatingPoint(s, workedDiameters(), usPressurized());
    float sum = 0;
    for (float part : {s.DischHL, s.TransHLPreV, s.ValveHL, s.TransHLPostV, s.ManifoldLift,
                       s.ManifoldHL, s.LateralHL, s.ResidualHead, s.FlowmeterHL, s.Addon})
        sum += part;
    EXPECT_EQ(s.TDH, sum);
    // "VX-03" gives 4 zones, so 8 laterals split as 2 per zone and 2 * 5 = 10 orifices per zone.
    EXPECT_EQ(s.NumberOfZones, 4);
    EXPECT_EQ(s.LinesPerZone, 2);
    EXPECT_EQ(s.OrificesPerZone, 10);
    // The manifold carries half the zone flow.
    EXPECT_FLOAT_EQ(s.ManifoldHL, headLoss(s.ActualFlowRate / 2, 20, 2.067f, 150, 0));
    EXPECT_GT(s.ValveHL, 0.0f);
    EXPECT_GT(s.TransHLPostV, 0.0f);
    EXPECT_GT(s.FlowmeterHL, 0.0f);
}

// 12 laterals over the 4 zones of "VX-03" give 3 lines per zone. A 12 ft lateral at 3 ft spacing
// still has 12 / 3 + 1 = 5 orifices, so there are 15 per zone.
TEST(OperatingPoint, ZonesDivideTheLaterals)
{
    SystemType s = workedProject();
    s.LateralsPerCell = 12;
    s.ValveModel = "VX-03"; // 4 zones
    s.LateralLength = 12;
    s.OrificeSpacing = 3;
    s.TransLengthPostV = 10;
    calcOperatingPoint(s, workedDiameters(), usPressurized());
    EXPECT_EQ(s.NumberOfOrifices, 5);
    EXPECT_EQ(s.LinesPerZone, 3);
    EXPECT_EQ(s.OrificesPerZone, 15);
}

// Spacing 1 ft makes the orifice count length + 1. A length of 109 sits exactly on the 110-orifice
// boundary and 110 sits just past it. The lateral diameter comes from ids, which replaces the
// zeroed LateralPipeID.
TEST(OperatingPoint, ZoneFlowSwitchesRuleAfter110Orifices)
{
    SystemType s = workedProject();
    s.LateralsPerCell = 2;
    s.OrificeSpacing = 1;
    s.LateralPipeID = 0;
    PipeDiameters ids = workedDiameters();
    ids.lateral = 3.068f;

    s.LateralLength = 109; // 110 orifices
    calcOperatingPoint(s, ids, usPressurized());
    EXPECT_EQ(s.NumberOfOrifices, 110);
    // Up to 110 orifices the zone flow is the lateral flow times the 2 laterals of the zone.
    EXPECT_FLOAT_EQ(s.ActualFlowRate, static_cast<float>(2.0 * s.OrificeFlowRate));

    // s is reused, so every other input from the first call stays as it was.
    s.LateralLength = 110; // 111 orifices
    calcOperatingPoint(s, ids, usPressurized());
    EXPECT_EQ(s.NumberOfOrifices, 111);
    EXPECT_EQ(s.OrificesPerZone, 222);
    // Past 110, the zone flow is 10 % over the single-orifice flow of all 2 * 111 = 222 orifices.
    EXPECT_FLOAT_EQ(s.ActualFlowRate, static_cast<float>(1.1 * s.FlowRatePerOrifice * 222));
}

TEST(OperatingPoint, MetricLateralKeepsItsLastOrifice)
{
    SystemType s = workedProject();
    s.LateralLength = 6;
    s.OrificeSpacing = 0.6f;
    s.OrificeSize = 6.35f;
    s.ResidualHead = 1.5f;
    CalcSettings metric = usPressurized();
    metric.metricFlag = 1;
    calcOperatingPoint(s, workedDiameters(), metric);
    EXPECT_EQ(s.NumberOfOrifices, 11);
}

TEST(OperatingPoint, NonPressurizedKeepsTheLateralResults)
{
    SystemType s = workedProject();
    calcOperatingPoint(s, workedDiameters(), usPressurized());
    // A copy taken before the gravity-fed run, so the later checks can show which fields that run
    // leaves alone.
    const SystemType pressurized = s;

    s.DesignFlow = 20;
    s.DischargeLift = 12;
    s.Addon = 1;
    s.ManifoldLength = 40; // ignored without laterals
    CalcSettings gravity = usPressurized();
    gravity.pressurized = false;
    calcOperatingPoint(s, workedDiameters(), gravity);

    // Without pressurization the flow is taken straight from DesignFlow. The head is the sum of
    // the transport, valve, flowmeter, discharge, lift and add-on terms, with no manifold or
    // lateral term.
    EXPECT_EQ(s.ActualFlowRate, 20.0f);
    float sum = 0;
    for (float part : {s.DischHL, s.TransHLPreV, s.ValveHL, s.TransHLPostV, s.DischargeLift,
                       s.FlowmeterHL, s.Addon})
        sum += part;
    EXPECT_EQ(s.TDH, sum);
    // No laterals or manifold means the total volume after the valve is the transport line's
    // alone.
    EXPECT_EQ(s.VolTotalPostV, s.VolTransPostV);
    EXPECT_FLOAT_EQ(s.TransHLPreV, headLoss(20, 100, 2.067f, 150, 0));
    // Results that only a pressurized system has stay as the earlier calculation left them.
    EXPECT_EQ(s.NumberOfOrifices, pressurized.NumberOfOrifices);
    EXPECT_EQ(s.NumberOfZones, pressurized.NumberOfZones);
    EXPECT_EQ(s.OrificeFlowRate, pressurized.OrificeFlowRate);
    EXPECT_EQ(s.LateralHL, pressurized.LateralHL);
    EXPECT_EQ(s.PercentDiff, pressurized.PercentDiff);
    EXPECT_EQ(s.FlowRatePerOrifice, pressurized.FlowRatePerOrifice);
    EXPECT_EQ(s.OrificesPerZone, pressurized.OrificesPerZone);
    EXPECT_EQ(s.LinesPerZone, pressurized.LinesPerZone);
    EXPECT_EQ(s.ManifoldHL, pressurized.ManifoldHL);
    EXPECT_EQ(s.VolLaterals, pressurized.VolLaterals);
    EXPECT_EQ(s.VolManifold, pressurized.VolManifold);
}

// Only lengths, sizes and heads are converted, plus DischSize as a metric text. The comparisons
// use a relative tolerance of 1e-4, and PercentDiff, being a ratio, is compared unconverted.
TEST(OperatingPoint, MetricProjectStoresMetricResults)
{
    // The worked project in metric units: the same network, so the results are the US ones
    // converted, while the inner diameters stay inches.
    SystemType us = workedProject();
    calcOperatingPoint(us, workedDiameters(), usPressurized());

    SystemType m = workedProject();
    m.LateralLength = Globals::UnitConvert(20, 5, 3);
    m.OrificeSpacing = Globals::UnitConvert(5, 5, 3);
    m.OrificeSize = Globals::UnitConvert(0.25f, 4, 1);
    m.ResidualHead = Globals::UnitConvert(5, 5, 3);
    m.ManifoldLength = Globals::UnitConvert(20, 5, 3);
    m.TransLengthPreV = Globals::UnitConvert(100, 5, 3);
    m.ManifoldLift = Globals::UnitConvert(10, 5, 3);
    m.DischSize = "32";
    CalcSettings metric = usPressurized();
    metric.metricFlag = 1;
    calcOperatingPoint(m, workedDiameters(), metric);

    EXPECT_EQ(m.NumberOfOrifices, 5);
    EXPECT_FLOAT_EQ(m.LateralPipeID, 1.049f);
    const double lps = 3.7854118 / 60;
    const double metre = 12 * 0.0254;
    EXPECT_NEAR(m.ActualFlowRate, us.ActualFlowRate * lps, 1e-4 * us.ActualFlowRate * lps);
    EXPECT_NEAR(m.OrificeFlowRate, us.OrificeFlowRate * lps, 1e-4 * us.OrificeFlowRate * lps);
    EXPECT_NEAR(m.TDH, us.TDH * metre, 1e-4 * us.TDH * metre);
    EXPECT_NEAR(m.DischHL, us.DischHL * metre, 1e-4 * us.DischHL * metre);
    EXPECT_NEAR(m.TransHLPreV, us.TransHLPreV * metre, 1e-4 * us.TransHLPreV * metre);
    EXPECT_NEAR(m.VelocityTransPreV, us.VelocityTransPreV * metre, 1e-4 * us.VelocityTransPreV);
    EXPECT_NEAR(m.VolTotalPostV, us.VolTotalPostV * 3.7854118, 1e-4 * us.VolTotalPostV * 3.8);
    EXPECT_NEAR(m.PercentDiff, us.PercentDiff, 1e-3);
}

// Every diameter is -1, so each result that depends on a pipe must come out 0 rather than a
// non-number.
TEST(OperatingPoint, UnknownPipesGiveZeroResultsNotNonNumbers)
{
    SystemType s = workedProject();
    PipeDiameters ids;
    ids.lateral = -1;
    ids.manifold = -1;
    ids.transportPreV = -1;
    ids.transportPostV = -1;
    calcOperatingPoint(s, ids, usPressurized());
    EXPECT_EQ(s.LateralPipeID, -1.0f);
    EXPECT_EQ(s.ActualFlowRate, 0.0f);
    for (float v : {s.OrificeFlowRate, s.LateralHL, s.PercentDiff, s.TransHLPreV, s.TransHLPostV,
                    s.ManifoldHL, s.VelocityTransPreV, s.VelocityTransPostV, s.VolLaterals,
                    s.VolManifold, s.VolTransPreV, s.VolTransPostV, s.VolTotalPostV})
        EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(std::isfinite(s.TDH));
    // With no flow, only the 10 ft manifold lift and the 5 ft residual head of the worked project
    // remain: 10 + 5 = 15.
    EXPECT_FLOAT_EQ(s.TDH, 15.0f); // lift and residual head only
    // Worked out over unknown diameters, none of them may be shown.
    EXPECT_FALSE(resultsShown(s));
}

// Each pipe run in use with an unknown diameter keeps the results from being shown; a run not
// in use does not: the line after the valve without a valve or a length, the manifold and the
// laterals of a gravity-fed system.
TEST(OperatingPoint, ResultsAreShownOnlyWhenEveryPipeInUseIsKnown)
{
    struct Case {
        const char *name;
        float PipeDiameters::*unknown;
        bool pressurized;
        const char *valve;
        float lengthAfterValve;
        bool shown;
    };
    const Case cases[] = {
        {"transport", &PipeDiameters::transportPreV, true, "None", 0, false},
        {"transport, gravity-fed", &PipeDiameters::transportPreV, false, "None", 0, false},
        {"manifold", &PipeDiameters::manifold, true, "None", 0, false},
        {"laterals", &PipeDiameters::lateral, true, "None", 0, false},
        {"manifold, gravity-fed", &PipeDiameters::manifold, false, "None", 0, true},
        {"laterals, gravity-fed", &PipeDiameters::lateral, false, "None", 0, true},
        {"after the valve", &PipeDiameters::transportPostV, true, "VX-03", 50, false},
        {"after the valve, no length", &PipeDiameters::transportPostV, true, "VX-03", 0, true},
        {"after no valve", &PipeDiameters::transportPostV, true, "None", 50, true},
        {"after a text that is no valve", &PipeDiameters::transportPostV, true, "5000", 50, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SystemType s = workedProject();
        s.ValveModel = QLatin1String(c.valve);
        s.TransLengthPostV = c.lengthAfterValve;
        // A design flow is set so that the gravity-fed cases have a flow to work with.
        s.DesignFlow = 50;
        CalcSettings settings = usPressurized();
        settings.pressurized = c.pressurized;
        calcOperatingPoint(s, workedDiameters(), settings);
        ASSERT_TRUE(resultsShown(s));
        PipeDiameters ids = workedDiameters();
        ids.*c.unknown = -1;
        calcOperatingPoint(s, ids, settings);
        EXPECT_EQ(resultsShown(s), c.shown);
    }
}

// Without a valve there is no line after it, whatever length the project holds: no text that
// names no valve adds a loss or a volume of it, to the design point or to the system curve.
// A model of the valve table is a valve, the ones only a file brings among them.
TEST(OperatingPoint, ALengthAfterNoValveAddsNothing)
{
    SystemType worked = workedProject();
    calcOperatingPoint(worked, workedDiameters(), usPressurized());
    // The reference: the worked project's design point and system curve, which the texts below
    // must reproduce exactly.
    const CurveArray workedCurve = calcSystemCurve(worked, usPressurized());
    // None of these texts is a model in the valve table. This includes "VX-99" and case variants
    // of "None", so the 50 ft after the valve must add no loss, no volume and no change to the
    // curve.
    for (const char *valve : {"None", "none", "5000", "nan", "", "VX-99"}) {
        SCOPED_TRACE(valve);
        SystemType s = workedProject();
        s.ValveModel = QLatin1String(valve);
        s.TransLengthPostV = 50;
        calcOperatingPoint(s, workedDiameters(), usPressurized());
        EXPECT_TRUE(resultsShown(s));
        EXPECT_EQ(s.TransHLPostV, 0.0f);
        EXPECT_EQ(s.VolTransPostV, 0.0f);
        EXPECT_EQ(s.TDH, worked.TDH);
        EXPECT_EQ(s.VolTotalPostV, worked.VolTotalPostV);
        EXPECT_EQ(calcSystemCurve(s, usPressurized()), workedCurve);
    }
    // Both are taken as valves, the lowercase "vx-09" included, so here the same 50 ft does add a
    // loss and a volume.
    for (const char *valve : {"VX-04", "vx-09"}) {
        SCOPED_TRACE(valve);
        SystemType s = workedProject();
        s.ValveModel = QLatin1String(valve);
        s.LateralsPerCell = std::string(valve) == "VX-04" ? 6 : 7;
        s.TransLengthPostV = 50;
        calcOperatingPoint(s, workedDiameters(), usPressurized());
        EXPECT_GT(s.TransHLPostV, 0.0f);
        EXPECT_GT(s.VolTransPostV, 0.0f);
    }
}
