/*
 * Checks ReportRows, which turns a SystemType and a Case of pressurized and metric flags into the
 * report's five value sections: parameters, calculations, friction, volumes and pump size. Each
 * section holds parallel lists of labels, values and units, one entry per row. The tests cover how
 * many rows each system type and valve gives, the labels and units in both unit systems, how
 * numbers are written, blank values while the results belong to other inputs, and blank values for
 * inputs that are no finite number. Every project starts from the hydraulics fixtures'
 * workedProject.
 */
#include "HydraulicsFixtures.h"

#include "reports/ReportRows.h"

#include <gtest/gtest.h>

#include <limits>

using ReportRows::Case;

namespace
{

// One expected row count per section for a pressurized or non-pressurized system, with or without
// a valve; metric only changes units, so it is varied along with the system type.
struct RowCase {
    bool pressurized;
    bool valve;
    bool metric;
    int parameters;
    int calculations;
    int friction;
    int volumes;
};

// Rows per section for each system type and valve; the pump-size section always has two.
const RowCase kRowCases[] = {
    {true, true, false, 21, 7, 8, 6},
    {true, false, false, 18, 6, 7, 4},
    {false, true, true, 12, 2, 6, 2},
    {false, false, true, 9, 1, 5, 1},
};

SystemType project(bool valve)
{
    SystemType s = workedProject();
    // "none" is read as no valve and "VX-03" as a model from the valve table, which is what
    // changes the row counts.
    s.ValveModel = valve ? "VX-03" : "none";
    s.AddonLbl = "Ozone, UV and filter";
    // The results are marked valid here, so each test sees printed values unless it clears the
    // flag itself.
    s.ResultsValid = true; // the results set below stand for a calculation of these inputs
    return s;
}

} // namespace

TEST(ReportRows, RowCountsFollowSystemTypeAndValve)
{
    for (const RowCase &c : kRowCases) {
        SCOPED_TRACE(::testing::Message()
                     << "pressurized " << c.pressurized << " valve " << c.valve);
        const SystemType s = project(c.valve);
        // Case is built as {pressurized, metric}; the calls below spell it the same way, so {true,
        // false} means pressurized in US units.
        const Case rc{c.pressurized, c.metric};
        const auto sections = ReportRows::allSections(s, rc);
        // The sections always come in the same order, which the expected array and the label
        // checks below depend on.
        ASSERT_EQ(sections.size(), 5);
        const int expected[] = {c.parameters, c.calculations, c.friction, c.volumes, 2};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(sections[i].rows(), expected[i]) << sections[i].title.toStdString();
            // Every column keeps one line per row.
            EXPECT_EQ(sections[i].values.size(), expected[i]);
            EXPECT_EQ(sections[i].units.size(), expected[i]);
        }
        // The add-on caption is one row as a whole, commas included.
        EXPECT_EQ(sections[0].labels.last(), "Ozone, UV and filter");
        EXPECT_EQ(sections[2].labels.last(), "Ozone, UV and filter");
    }
}

TEST(ReportRows, ParameterUnitsInBothUnitSystems)
{
    const SystemType withValve = project(true);
    // Twenty-one units for the pressurized system with a valve, one for each of its 21 rows; the
    // empty entries are rows without a unit.
    EXPECT_EQ(ReportRows::parameters(withValve, {true, false}).units.join(','),
              "inches,feet,,inches,,feet,,inches,feet,feet,,inches,,feet,,inches,inches,feet,feet,"
              "inches,feet");
    const ReportRows::ValueSection np = ReportRows::parameters(project(false), {false, true});
    // The non-pressurized system without a valve, in metric, has nine rows, and the flow is given
    // in L/s.
    EXPECT_EQ(np.units.join(','), "mm,m,,mm,,m,L/s,mm,m");
    EXPECT_EQ(np.labels.mid(0, 2).join('|'), "Discharge Assembly Size|Transport Length");
    EXPECT_EQ(np.labels.at(5), "Max Elevation Lift");
    EXPECT_EQ(np.labels.at(6), "Design Flow Rate");
    const ReportRows::ValueSection p = ReportRows::parameters(withValve, {true, false});
    EXPECT_EQ(p.labels.at(1), "Transport Length Before Valve");
    EXPECT_EQ(p.labels.mid(5, 3).join('|'),
              "Transport Length After Valve|Transport Pipe Class|Transport Pipe Size");
    EXPECT_EQ(p.labels.at(16), "Orifce Size");
    EXPECT_EQ(p.values.at(16), "1/4");
    EXPECT_EQ(p.values.at(12), "6"); // laterals per cell, a whole number
}

TEST(ReportRows, CalculationRowsAndNumberFormats)
{
    SystemType s = project(true);
    s.FlowRatePerOrifice = 0.996f;
    s.OrificesPerZone = 0;
    s.ActualFlowRate = 0.5f;
    s.PercentDiff = 1.96f;
    s.VelocityTransPreV = 0;
    s.VelocityTransPostV = 12.34567f;
    // The second value, the count of orifices per zone, has no unit; the fourth row has none
    // either.
    const ReportRows::ValueSection us = ReportRows::calculations(s, {true, false});
    EXPECT_EQ(us.units.join(','), "gpm,,gpm,,%,fps,fps");
    // Cut to their decimals by the shared decimal helper, which carries a 9 upwards.
    EXPECT_EQ(us.values.join(','), "1.00,0,.5,0,2.0,.0,12.3");
    const ReportRows::ValueSection metric = ReportRows::calculations(s, {true, true});
    EXPECT_EQ(metric.units.join(','), "L/s,,L/s,,%,m/s,m/s");
    // Only the units change in metric: the same stored 0.996 still prints as "1.00", so
    // calculations does not convert this figure.
    EXPECT_EQ(metric.values.first(), "1.00");

    // A model of the valve table in any letter case is a valve; no text is none.
    s.ValveModel = "vx-03";
    // For a non-pressurized system, calculations gives only velocity rows, two when there is a
    // valve and one when there is not.
    EXPECT_EQ(ReportRows::calculations(s, {false, false}).labels.join('|'),
              "Transport Velocity Before Valve|Transport Velocity After Valve");
    s.ValveModel.clear();
    EXPECT_EQ(ReportRows::calculations(s, {false, true}).labels.join('|'), "Transport Velocity");
    s.ValveModel = "NONE";
    EXPECT_EQ(ReportRows::calculations(s, {false, true}).labels.join('|'), "Transport Velocity");
}

TEST(ReportRows, FrictionRows)
{
    SystemType s = project(true);
    s.DischHL = 0.4f;
    s.TransHLPreV = 2.25f;
    s.ValveHL = 1.96f;
    s.TransHLPostV = 4.0f;
    s.ManifoldHL = 0;
    s.LateralHL = 3;
    s.FlowmeterHL = 0;
    s.Addon = 2.5f;
    const ReportRows::ValueSection f = ReportRows::friction(s, {true, false});
    EXPECT_EQ(f.labels.join('|'), "Loss through Discharge|Loss in Transport Before Valve|Loss "
                                  "through Valve|Loss in Transport after Valve|Loss in Manifold|"
                                  "Loss in Laterals|Loss through Flowmeter|Ozone, UV and filter");
    // Each loss has one decimal: 0.4 gives ".4", 2.25 rounds up to "2.3", 1.96 gives "2.0", and
    // zero gives ".0".
    EXPECT_EQ(f.values.join(','), ".4,2.3,2.0,4.0,.0,3.0,.0,2.5");
    EXPECT_EQ(f.units.join(','), "feet,feet,feet,feet,feet,feet,feet,feet");
    s.ValveModel = "None";
    s.AddonLbl.clear();
    const ReportRows::ValueSection np = ReportRows::friction(s, {false, true});
    // Without a valve and with a non-pressurized system, the friction section has four loss rows
    // plus the add-on row; the empty caption leaves the last label empty, yet the row keeps its
    // "m" unit.
    EXPECT_EQ(np.labels.join('|'),
              "Loss through Discharge|Loss in Transport|Loss through Valve|Loss through "
              "Flowmeter|");
    EXPECT_EQ(np.units.join(','), "m,m,m,m,m");
}

TEST(ReportRows, VolumeRowsAndTotals)
{
    SystemType s = project(false);
    s.VolTransPreV = 17.42f;
    s.VolTransPostV = 0;
    s.VolManifold = 3.5f;
    s.VolLaterals = 2;
    s.VolTotalPreV = 17.42f;
    s.VolTotalPostV = 5.5f;
    const ReportRows::ValueSection none = ReportRows::volumes(s, {true, false});
    EXPECT_EQ(none.labels.join('|'),
              "Vol of Transport Line|Vol of Manifold|Vol of Laterals per Zone|Total Volume");
    // The total, 22.9, is 22.92 rounded, the sum of 17.42, 3.5 and 2.
    EXPECT_EQ(none.values.join(','), "17.4,3.5,2.0,22.9");
    EXPECT_EQ(none.units.join(','), "gals,gals,gals,gals");
    s.ValveModel = "VX-03";
    const ReportRows::ValueSection valve = ReportRows::volumes(s, {true, true});
    // With a valve, the volumes section has six rows: the last two are the totals before and after
    // the valve, from VolTotalPreV and VolTotalPostV.
    EXPECT_EQ(valve.labels.mid(4).join('|'), "Total Vol Before Valve|Total Vol After Valve");
    EXPECT_EQ(valve.values.mid(4).join(','), "17.4,5.5");
    EXPECT_EQ(valve.units.join(','), "L,L,L,L,L,L");
    // A non-pressurized system with a valve shows only the transport line's volume, split at the
    // valve.
    EXPECT_EQ(ReportRows::volumes(s, {false, false}).labels.join('|'),
              "Vol of Transport Line Before Valve|Vol of Transport Line After Valve");
}

TEST(ReportRows, PumpSizeRows)
{
    SystemType s = project(false);
    s.ActualFlowRate = 0.5f;
    s.TDH = 0;
    const ReportRows::ValueSection us = ReportRows::pumpSize(s, {false, false});
    EXPECT_EQ(us.labels.join('|'), "Design Flow Rate|Total Dynamic Head");
    // A flow of 0.5 and a head of zero print as ".5" and ".0", in the same style as the other
    // result rows.
    EXPECT_EQ(us.values.join(','), ".5,.0");
    EXPECT_EQ(us.units.join(','), "gpm,feet");
    EXPECT_EQ(ReportRows::pumpSize(s, {true, true}).units.join(','), "L/s,m");
}

// Results that belong to other inputs stand nowhere: every result row keeps its label and unit
// with an empty value, the add-on loss among the losses too (blank as on screen; the input
// stands with the parameters), while the inputs stay; a calculation for the inputs brings every
// value back.
TEST(ReportRows, ResultsOfOtherInputsLeaveTheirRowsBlank)
{
    for (const RowCase &c : kRowCases) {
        SCOPED_TRACE(::testing::Message()
                     << "pressurized " << c.pressurized << " valve " << c.valve);
        const Case rc{c.pressurized, c.metric};
        SystemType s = project(c.valve);
        // The settings start from the US pressurized fixture, with only the system type taken from
        // the case.
        Hydraulics::CalcSettings settings = usPressurized();
        settings.pressurized = c.pressurized;
        // calcOperatingPoint fills in the results and marks them valid, as the assertion after the
        // second call checks, so shown holds every value filled in.
        Hydraulics::calcOperatingPoint(s, workedDiameters(), settings);
        const auto shown = ReportRows::allSections(s, rc);

        s.ResultsValid = false;
        const auto blank = ReportRows::allSections(s, rc);
        // The parameters section holds only inputs, so its values must not change when the results
        // stop matching the inputs.
        EXPECT_EQ(blank[0].values, shown[0].values);
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(blank[i].labels, shown[i].labels);
            EXPECT_EQ(blank[i].units, shown[i].units);
            for (int row = 0; row < blank[i].rows(); ++row)
                EXPECT_EQ(blank[i].values.at(row), QString())
                    << blank[i].labels.at(row).toStdString();
        }

        Hydraulics::calcOperatingPoint(s, workedDiameters(), settings);
        EXPECT_TRUE(s.ResultsValid);
        // Recalculating the same inputs must bring back exactly the pump size values printed
        // before.
        EXPECT_EQ(ReportRows::allSections(s, rc)[4].values, shown[4].values);
    }
}

// An input that is no finite number (a file's "inf" or "nan") is printed as nothing beside its
// unit, as the package report prints such a value; the others stand.
TEST(ReportRows, InputsThatAreNoNumberLeaveTheirValueBlank)
{
    for (bool pressurized : {true, false}) {
        SystemType s = project(true);
        s.LateralLength = std::numeric_limits<float>::infinity();
        s.DesignFlow = std::numeric_limits<float>::quiet_NaN();
        s.Addon = -std::numeric_limits<float>::infinity();
        const ReportRows::ValueSection p = ReportRows::parameters(s, {pressurized, false});
        for (int row = 0; row < p.rows(); ++row) {
            const QString &label = p.labels.at(row);
            SCOPED_TRACE(label.toStdString());
            // No value may show the text of an infinity or a NaN, whichever row it falls on.
            EXPECT_FALSE(p.values.at(row).contains(QLatin1String("inf")));
            EXPECT_FALSE(p.values.at(row).contains(QLatin1String("nan")));
        }
        // indexOf returns -1 for a label that is absent; the Lateral Length row is looked for only
        // in the pressurized branch, and the Design Flow Rate row only in the other.
        const int length = int(p.labels.indexOf(QStringLiteral("Lateral Length")));
        const int flow = int(p.labels.indexOf(QStringLiteral("Design Flow Rate")));
        if (pressurized) {
            ASSERT_GE(length, 0);
            EXPECT_EQ(p.values.at(length), QString());
            EXPECT_EQ(p.units.at(length), QStringLiteral("feet"));
        } else {
            ASSERT_GE(flow, 0);
            EXPECT_EQ(p.values.at(flow), QString());
            EXPECT_EQ(p.units.at(flow), QStringLiteral("gpm"));
        }
        EXPECT_EQ(p.values.last(), QString()); // the add-on loss
        EXPECT_NE(p.values.at(1), QString());  // the transport length stands
    }
}
