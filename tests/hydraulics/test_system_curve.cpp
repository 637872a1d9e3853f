/*
 * Checks the system curve built from a calculated project. calcOperatingPoint fills the project's
 * results first, then calcSystemCurve turns them into 27 rows of flow and head, with row 10 at the
 * operating point. The helpers build a gravity-fed variant of the worked project and its settings
 * from the shared fixtures. The cases cover the flow multipliers, the static row, how the add-on
 * and flow meter losses scale, finite rows, the empty curve while results are not valid, metric
 * rows, and a LateralMemo kept across edits that must match fresh calculation.
 */
#include "HydraulicsFixtures.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/SystemCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;

namespace
{

// Takes the project by value, so the caller gets a calculated copy while its own stays
// uncalculated.
SystemType calculated(SystemType s, const CalcSettings &settings)
{
    calcOperatingPoint(s, workedDiameters(), settings);
    return s;
}

// The US pressurized settings with only the pressurized flag cleared.
CalcSettings gravityFed()
{
    CalcSettings settings = usPressurized();
    settings.pressurized = false;
    return settings;
}

// A design flow of 20 makes each row's flow 20 times its multiplier. Add-on 3 is the add-on at the
// design row.
SystemType gravityProject()
{
    SystemType s = workedProject();
    s.DesignFlow = 20;
    s.DischargeLift = 12;
    s.Addon = 3;
    return s;
}

} // namespace

TEST(SystemCurve, DesignRowIsTen)
{
    // Row 10's multiplier is 1, which is why that row reproduces the operating point.
    EXPECT_EQ(systemCurveDesignRow(), 10);
    EXPECT_EQ(kSystemCurveMultipliers[10], 1.0);
}

TEST(SystemCurve, GravityFedFlowsScaleTheDesignFlow)
{
    const CurveArray curve =
        calcSystemCurve(calculated(gravityProject(), gravityFed()), gravityFed());
    // The expected flows are 20 times each multiplier. Row 1 is 0.6, from 0.03 × 20; row 14 is 40,
    // from 2 × 20; row 26 is 320, from 16 × 20.
    const double flows[27] = {0,  0.6, 1.25, 2.5, 5,  6,   10,  12,  15,  18,  20,  25,  30, 35,
                              40, 50,  60,   70,  80, 100, 120, 140, 160, 200, 240, 280, 320};
    ASSERT_EQ(curve.size(), 27u);
    // The tolerance is relative to each flow, so row 0 must be exactly 0.
    for (size_t i = 0; i < 27; ++i)
        EXPECT_NEAR(curve[i][0], flows[i], 1e-5 * flows[i]) << "row " << i;
}

TEST(SystemCurve, StaticPointAndDesignPoint)
{
    const struct {
        const char *name;
        SystemType project;
        CalcSettings settings;
        float lift;
    } cases[] = {
        {"pressurized", workedProject(), usPressurized(), 10},
        {"gravity-fed", gravityProject(), gravityFed(), 12},
    };
    for (const auto &c : cases) {
        SystemType s = c.project;
        s.Addon = 4;
        s.Flowmeter = "1.5";
        s = calculated(s, c.settings);
        const CurveArray curve = calcSystemCurve(s, c.settings);
        ASSERT_EQ(curve.size(), 27u) << c.name;
        // Row 0: no flow, only the static lift (no residual head, no add-on).
        EXPECT_EQ(curve[0][0], 0.0f) << c.name;
        // The lift is 10 for the worked project and 12 from gravityProject's DischargeLift.
        EXPECT_EQ(curve[0][1], c.lift) << c.name;
        // Row 10 reproduces the operating point.
        EXPECT_FLOAT_EQ(curve[10][0], s.ActualFlowRate) << c.name;
        EXPECT_FLOAT_EQ(curve[10][1], s.TDH) << c.name;
        // Flows rise strictly with the row.
        for (size_t i = 1; i < curve.size(); ++i)
            EXPECT_GT(curve[i][0], curve[i - 1][0]) << c.name << " row " << i;
    }
}

TEST(SystemCurve, AddonScalesWithTheSquareOfTheFlow)
{
    SystemType s = calculated(gravityProject(), gravityFed());
    const CurveArray withAddon = calcSystemCurve(s, gravityFed());
    s.Addon = 0;
    const CurveArray without = calcSystemCurve(s, gravityFed());
    // The add-on grows with the square of the multiplier: 3 at row 10, from 1² × 3, and 12 at row
    // 14, from 2² × 3. Row 0 has no flow and so no add-on.
    EXPECT_NEAR(withAddon[10][1] - without[10][1], 3.0, 1e-5);
    EXPECT_NEAR(withAddon[14][1] - without[14][1], 12.0, 1e-5); // multiplier 2
    EXPECT_EQ(withAddon[0][1], without[0][1]);
}

TEST(SystemCurve, FlowMeterLossFollowsEachRowsFlow)
{
    SystemType s = gravityProject();
    s.Flowmeter = "1.5";
    s = calculated(s, gravityFed());
    const CurveArray curve = calcSystemCurve(s, gravityFed());
    SystemType noMeter = s;
    noMeter.Flowmeter = "None";
    const CurveArray bare = calcSystemCurve(noMeter, gravityFed());
    // At rows 5, 10 and 20 the meter's share of the head equals flowmeterHL at that row's own
    // flow, not at the design flow.
    for (size_t i : {5u, 10u, 20u}) {
        const double meter = curve[i][1] - bare[i][1];
        EXPECT_NEAR(meter, flowmeterHL("1.5", curve[i][0], 0), 1e-3) << i;
    }
}

TEST(SystemCurve, ManyOrificesStillRiseWithTheRow)
{
    SystemType s = workedProject();
    s.LateralLength = 120;
    s.OrificeSpacing = 1; // 121 orifices
    s.LateralsPerCell = 2;
    PipeDiameters ids = workedDiameters();
    ids.lateral = 3.068f;
    calcOperatingPoint(s, ids, usPressurized());
    // ASSERT, so the ratio check below runs only past the 110-orifice threshold.
    ASSERT_GT(s.NumberOfOrifices, 110);
    const CurveArray curve = calcSystemCurve(s, usPressurized());
    for (size_t i = 1; i < curve.size(); ++i)
        EXPECT_GT(curve[i][0], curve[i - 1][0]) << i;
    // Above 110 orifices the flow follows one orifice: the square root of 16 times the head.
    EXPECT_NEAR(curve[26][0] / curve[10][0], 4.0, 1e-5);
}

TEST(SystemCurve, UncalculatedProjectGivesNoCurveAndAZeroFlowFiniteRows)
{
    // Before the first calculation there is no curve at all; with a design flow of 0 every row
    // stays finite.
    const struct {
        const char *name;
        SystemType project;
        CalcSettings settings;
    } cases[] = {
        {"fresh pressurized", workedProject(), usPressurized()},
        {"fresh gravity-fed", gravityProject(), gravityFed()},
        {"zero design flow",
         [] {
             SystemType s = gravityProject();
             s.DesignFlow = 0;
             calcOperatingPoint(s, workedDiameters(), gravityFed());
             return s;
         }(),
         gravityFed()},
    };
    for (const auto &c : cases) {
        SystemType s = c.project;
        s.Addon = 5;
        CalcSettings settings = c.settings;
        settings.coeff = 0; // the coefficient is not loaded yet either
        for (const CalcSettings &cs : {c.settings, settings}) {
            const CurveArray curve = calcSystemCurve(s, cs);
            // A project not yet calculated must give an empty curve under both settings. Once
            // results are valid, all 27 rows must be finite even with a coefficient of 0.
            if (!s.ResultsValid) {
                EXPECT_TRUE(curve.empty()) << c.name;
                continue;
            }
            ASSERT_EQ(curve.size(), 27u);
            for (const auto &row : curve) {
                EXPECT_TRUE(std::isfinite(row[0])) << c.name;
                EXPECT_TRUE(std::isfinite(row[1])) << c.name;
            }
        }
    }
}

// Results that belong to other inputs give no curve, so neither a design point nor a crossing;
// the next calculation brings the curve back.
TEST(SystemCurve, NoCurveThroughResultsOfOtherInputs)
{
    SystemType s = workedProject();
    calcOperatingPoint(s, workedDiameters(), usPressurized());
    const CurveArray shown = calcSystemCurve(s, usPressurized());
    ASSERT_EQ(shown.size(), 27u);
    // Clearing ResultsValid alone empties the curve. Recalculating with the same inputs brings
    // back exactly the same rows.
    s.ResultsValid = false;
    EXPECT_TRUE(calcSystemCurve(s, usPressurized()).empty());
    calcOperatingPoint(s, workedDiameters(), usPressurized());
    EXPECT_EQ(calcSystemCurve(s, usPressurized()), shown);
}

TEST(SystemCurve, MetricRowsAreInMetricUnits)
{
    SystemType s = gravityProject();
    s.DesignFlow = 1.5f; // L/s
    s.DischargeLift = 3; // m
    s.TransLengthPreV = 30;
    CalcSettings metric = gravityFed();
    metric.metricFlag = 1;
    calcOperatingPoint(s, workedDiameters(), metric);
    const CurveArray curve = calcSystemCurve(s, metric);
    // Row 10 keeps the design flow of 1.5 L/s, and row 26 is 16 times it, 24 L/s, so metric rows
    // use the same multipliers with no conversion.
    EXPECT_FLOAT_EQ(curve[10][0], 1.5f);
    EXPECT_FLOAT_EQ(curve[10][1], s.TDH);
    EXPECT_FLOAT_EQ(curve[26][0], 24.0f);
}

TEST(SystemCurve, RememberedLateralWalksGiveTheRowsOfFreshOnes)
{
    // One memo through a run of edits, as the window keeps it: an edit of the lateral, its head,
    // coefficient or units must walk the lateral anew; going back must find the old walks.
    struct Edit {
        const char *name;
        void (*apply)(SystemType &, PipeDiameters &, CalcSettings &);
    };
    const Edit edits[] = {
        {"worked project", [](SystemType &, PipeDiameters &, CalcSettings &) {}},
        {"transport length",
         [](SystemType &s, PipeDiameters &, CalcSettings &) { s.TransLengthPreV = 1001; }},
        {"residual head",
         [](SystemType &s, PipeDiameters &, CalcSettings &) { s.ResidualHead = 7.7f; }},
        {"orifice size",
         [](SystemType &s, PipeDiameters &, CalcSettings &) { s.OrificeSize = 0.1875f; }},
        {"lateral bore",
         [](SystemType &, PipeDiameters &ids, CalcSettings &) { ids.lateral = 1.38f; }},
        {"coefficient", [](SystemType &, PipeDiameters &, CalcSettings &c) { c.coeff = 140; }},
        {"metric", [](SystemType &, PipeDiameters &, CalcSettings &c) { c.metricFlag = 1; }},
        {"121 orifices",
         [](SystemType &s, PipeDiameters &, CalcSettings &) {
             s.LateralLength = 120;
             s.OrificeSpacing = 1;
         }},
        {"back to the worked project", [](SystemType &, PipeDiameters &, CalcSettings &) {}},
    };
    // Each edit starts again from the worked project, so edits do not pile up. Only the memo
    // carries over from one iteration to the next.
    LateralMemo memo;
    for (const Edit &e : edits) {
        SystemType project = workedProject();
        PipeDiameters ids = workedDiameters();
        CalcSettings settings = usPressurized();
        e.apply(project, ids, settings);

        SystemType fresh = project;
        calcOperatingPoint(fresh, ids, settings);
        SystemType remembered = project;
        calcOperatingPoint(remembered, ids, settings, &memo);
        // The comparison is exact, not near: a remembered walk must give the same floats as a
        // fresh one.
        EXPECT_EQ(remembered.OrificeFlowRate, fresh.OrificeFlowRate) << e.name;
        EXPECT_EQ(remembered.LateralHL, fresh.LateralHL) << e.name;
        EXPECT_EQ(remembered.PercentDiff, fresh.PercentDiff) << e.name;
        EXPECT_EQ(remembered.TDH, fresh.TDH) << e.name;
        EXPECT_EQ(calcSystemCurve(remembered, settings, &memo), calcSystemCurve(fresh, settings))
            << e.name;
    }
}
