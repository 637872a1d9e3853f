/*
 * Checks the head-loss and rating lookups for the discharge assembly, flow meter and valve, each
 * keyed by a text that a table row holds under either of two keys in any letter case. With unit
 * code 0 the losses are checked against worked values in feet for a given flow; with unit code 1
 * they must equal the US loss at the converted flow, itself converted. A text no row holds gives
 * no loss, a rating of 99999 and one valve port, and the known-text predicates must agree with
 * those same rows.
 */
#include "hydraulics/ComponentLosses.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;

namespace
{

struct LossCase {
    const char *text;
    float q;
    // Expected loss in feet for flow q in US units.
    double expected; // feet
};

} // namespace

TEST(ComponentLosses, DischargeAssembly)
{
    // Each size is found by two keys, e.g. "1.50" or "40", and the FC suffix in any case; "1.25"
    // follows 0.007·q², about 19.22 at 52.4; texts no row holds, "1.0" and "3.00" among them, give
    // 0.
    const LossCase cases[] = {
        {"1.00", 30, 29.7}, {"25", 30, 29.7},  {"1.0FC", 10, 94},
        {"1.0fc", 10, 94},  {"25fc", 10, 94},  {"1.25", 52.4f, 0.007 * 52.4 * 52.4},
        {"32", 10, 0.7},    {"1.50", 10, 0.3}, {"40", 10, 0.3},
        {"2.00", 10, 0.2},  {"50", 10, 0.2},   {"Other", 30, 0},
        {"", 30, 0},        {"1.0", 30, 0},    {"3.00", 30, 0},
    };
    for (const LossCase &c : cases)
        EXPECT_NEAR(dischargeHL(c.text, c.q, 0), c.expected, 1e-3 * std::max(1.0, c.expected))
            << c.text;
}

TEST(ComponentLosses, FlowMeter)
{
    // "1.00" finds no meter row though "1.0" does, so keys match as whole texts.
    const LossCase cases[] = {
        {"None", 30, 0},    {"none", 30, 0},   {"0.625", 10, 4},   {"18", 10, 4},
        {"0.75", 10, 2.2},  {"20", 10, 2.2},   {"1.0", 30, 6.3},   {"25", 30, 6.3},
        {"1.5", 10, 0.273}, {"40", 10, 0.273}, {"2.0", 10, 0.118}, {"50", 10, 0.118},
        {"1.00", 30, 0},    {"Other", 30, 0},
    };
    for (const LossCase &c : cases)
        EXPECT_NEAR(flowmeterHL(c.text, c.q, 0), c.expected, 1e-4 * std::max(1.0, c.expected))
            << c.text;

    const struct {
        const char *text;
        double rated;
    } rated[] = {{"None", 99999}, {"0.625", 20}, {"18", 20},  {"0.75", 30}, {"1.0", 50},
                 {"1.5", 100},    {"2.0", 160},  {"50", 160}, {"", 99999},  {"3.0", 99999}};
    for (const auto &r : rated)
        EXPECT_EQ(flowmeterMaxFlow(r.text, 0), static_cast<float>(r.rated)) << r.text;
}

TEST(ComponentLosses, ValveTable)
{
    // 1 − e^(−1.8) ≈ 0.835 and 1 − e^(−3) ≈ 0.950, the exponential parts at a flow of 30; so VX-11
    // loses 4.05 + 2.92 ≈ 6.97 ft.
    const double e06 = 1 - std::exp(-0.06 * 30);
    const double e10 = 1 - std::exp(-0.1 * 30);
    const struct {
        const char *model;
        int zones;
        double lossAt30;
        double rated;
    } cases[] = {
        {"None", 1, 0, 99999},
        {"VX-01", 2, 0.085 * std::pow(30, 1.45), 40},
        {"vx-02", 3, 0.085 * std::pow(30, 1.45), 40},
        {"VX-03", 4, 0.085 * std::pow(30, 1.45), 40},
        // Loss law of their family, but no zones or rating of their own.
        {"VX-04", 1, 0.085 * std::pow(30, 1.58), 99999},
        {"VX-05", 1, 0.085 * std::pow(30, 1.58), 99999},
        {"VX-06", 1, 0.085 * std::pow(30, 1.58), 99999},
        {"VX-07", 5, 0.085 * std::pow(30, 1.58), 25},
        {"VX-08", 6, 0.085 * std::pow(30, 1.58), 25},
        {"VX-09", 7, 0.092 * std::pow(30, 1.7), 40},
        {"VX-10", 8, 0.092 * std::pow(30, 1.7), 40},
        {"VX-11", 2, 0.0045 * 900 + 3.5 * e06, 100},
        {"VX-12", 3, 0.0045 * 900 + 3.5 * e06, 100},
        {"VX-13", 4, 0.0045 * 900 + 3.5 * e06, 100},
        {"VX-14", 5, 0.0049 * 900 + 5.5 * e10, 100},
        {"VX-15", 6, 0.0049 * 900 + 5.5 * e10, 100},
        {"VX-16", 1, 0, 99999},
        {"", 1, 0, 99999},
    };
    for (const auto &c : cases) {
        // valvePorts gives 1 for "None", for unknown models and for VX-04 to VX-06.
        EXPECT_EQ(valvePorts(c.model), c.zones) << c.model;
        EXPECT_FLOAT_EQ(valveHL(c.model, 30, 0), static_cast<float>(c.lossAt30)) << c.model;
        EXPECT_EQ(valveMaxFlow(c.model, 0), static_cast<float>(c.rated)) << c.model;
    }
}

// A text is known where a row of the table holds it, by either key and in any letter case: the
// page keeps such a text for the calculation though its list may not offer it. A text the table
// lacks ("Other" among them) takes the default row.
TEST(ComponentLosses, AKnownTextIsOneARowOfItsTableHolds)
{
    const struct {
        bool (*known)(const QString &);
        const char *text;
        bool expected;
    } cases[] = {
        {dischargeKnown, "1.25", true},  {dischargeKnown, "40", true},
        {dischargeKnown, "25fc", true},  {dischargeKnown, "Other", false},
        {dischargeKnown, "9.99", false}, {dischargeKnown, "", false},
        {flowmeterKnown, "None", true},  {flowmeterKnown, "25", true},
        {flowmeterKnown, "0.75", true},  {flowmeterKnown, "7.7", false},
        {flowmeterKnown, "1.00", false}, {valveKnown, "None", true},
        {valveKnown, "vx-04", true},     {valveKnown, "VX-10", true},
        {valveKnown, "VX-16", false},    {valveKnown, "5000", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.known(QLatin1String(c.text)), c.expected) << c.text;
}

TEST(ComponentLosses, ValveWorkedValues)
{
    // 0.085 · 40^1.45 ≈ 17.88 ft.
    EXPECT_NEAR(valveHL("VX-01", 40, 0), 17.9, 0.05);
    // At zero flow both terms vanish, since 1 − e^0 is 0.
    EXPECT_EQ(valveHL("VX-11", 0, 0), 0.0f);
    // At high flows the exponential part has settled at 3.5 ft.
    EXPECT_NEAR(valveHL("VX-11", 500, 0), 0.0045 * 500 * 500 + 3.5, 1e-3);
}

TEST(ComponentLosses, MetricFlowsAndLossesAreConverted)
{
    // The metric flow of 2 expressed in the US flow the lookups take; each metric loss must equal
    // the US loss at that flow, passed through UnitConvert(…, 5, 3).
    const float gpm = static_cast<float>(double(Globals::UnitConvert(2, 6, 7)) * 60);
    EXPECT_FLOAT_EQ(dischargeHL("32", 2, 1), Globals::UnitConvert(dischargeHL("32", gpm, 0), 5, 3));
    EXPECT_FLOAT_EQ(flowmeterHL("25", 2, 1), Globals::UnitConvert(flowmeterHL("25", gpm, 0), 5, 3));
    EXPECT_FLOAT_EQ(valveHL("VX-12", 2, 1), Globals::UnitConvert(valveHL("VX-12", gpm, 0), 5, 3));
    // A rating of "no limit" is converted like any other.
    EXPECT_FLOAT_EQ(valveMaxFlow("None", 1),
                    static_cast<float>(Globals::UnitConvert(99999, 7, 6) / 60.0));
    EXPECT_FLOAT_EQ(flowmeterMaxFlow("1.0", 1),
                    static_cast<float>(Globals::UnitConvert(50, 7, 6) / 60.0));
}
