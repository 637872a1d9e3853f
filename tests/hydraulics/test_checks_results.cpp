// Range checks of a calculation's results, without a window.
#include "hydraulics/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using namespace Warnings;

namespace
{

// Results of a pressurized project that raise nothing: TDH 10, every loss 1.
InputChecks::Results quiet()
{
    InputChecks::Results r;
    r.pressurized = true;
    // A difference of 5 stays below every band the cases probe: 10 raises nothing, 15 raises id 10
    // and 16 raises id 11.
    r.percentDiff = 5;
    r.tdh = 10;
    r.manifoldHL = 1;
    r.lateralHL = 1;
    r.dischHL = 1;
    r.transHLPreV = 1;
    r.valveHL = 1;
    r.flowmeterHL = 1;
    r.addon = 1;
    // A flow of 30 sits under both ratings of 40, and each loss of 1 against a head of 10 is a 10%
    // share, so each case below raises only what its own change causes.
    r.actualFlowRate = 30;
    r.valveMaxFlow = 40;
    r.flowmeterMaxFlow = 40;
    r.transportPipeIDPreV = 2.067f;
    r.transportPipeIDPostV = 2.067f;
    r.manifoldPipeID = 2.067f;
    r.lateralPipeID = 1.61f;
    // A length after the valve is what makes an unknown diameter there count; with 0 the case
    // UnknownTransportAfterValveWithoutLength expects nothing.
    r.transLengthPostV = 20;
    return r;
}

// The name becomes the gtest parameter name, so it must be unique and hold only letters, digits
// and underscores.
struct Case {
    const char *name;
    std::function<void(InputChecks::Results &)> change;
    std::set<int> expected;
};

class ResultCheckCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(ResultCheckCases, RaisesExactlyTheExpectedWarnings)
{
    const Case &c = GetParam();
    InputChecks::Results r = quiet();
    c.change(r);
    // Count rows of four zeroed columns, so nothing is raised before the check runs.
    Table table(Count, {0, 0, 0, 0});
    const bool charting = InputChecks::checkResults(r, table);
    std::set<int> raised;
    bool error = false;
    // Collects every raised row, checks that each carries the level its definition gives, and
    // notes whether any of them is an Error.
    for (int id = 0; id < Count; ++id) {
        if (table[id][RaisedLevel] != 0) {
            raised.insert(id);
            EXPECT_EQ(table[id][RaisedLevel], definition(id).level);
            error = error || table[id][RaisedLevel] == Error;
        }
    }
    EXPECT_EQ(raised, c.expected);
    // checkResults must return true exactly when no Error was raised.
    EXPECT_EQ(charting, !error);
}

using R = InputChecks::Results;

const Case kCases[] = {
    {"Quiet", [](R &) {}, {}},
    {"Diff10Exactly", [](R &r) { r.percentDiff = 10; }, {}},
    {"Diff15Exactly", [](R &r) { r.percentDiff = 15; }, {10}},
    {"Diff16", [](R &r) { r.percentDiff = 16; }, {11}},
    {"NonPressurizedIgnoresLateralResults",
     [](R &r) {
         // Without pressure the difference, the manifold and lateral losses and their diameters
         // are skipped, though each would raise a warning alone.
         r.pressurized = false;
         r.percentDiff = 50;
         r.manifoldHL = 9;
         r.lateralHL = 9;
         r.manifoldPipeID = -1;
         r.lateralPipeID = -1;
     },
     {}},
    {"LossExactly40Percent", [](R &r) { r.dischHL = 4; }, {}},
    {"DischargeShare", [](R &r) { r.dischHL = 4.01f; }, {12}},
    {"TransportShare", [](R &r) { r.transHLPreV = 5; }, {13}},
    {"ManifoldShare", [](R &r) { r.manifoldHL = 5; }, {16}},
    {"LateralShare", [](R &r) { r.lateralHL = 5; }, {17}},
    {"AddonShare", [](R &r) { r.addon = 5; }, {20}},
    {"ValveShare", [](R &r) { r.valveHL = 5; }, {14}},
    {"ValveAtItsMaximum",
     [](R &r) {
         // The flow equals the valve rating of 40, so 15 is raised and the 90% valve share does
         // not add 14; the meter rating is lifted out of reach so only the valve is at its limit.
         r.actualFlowRate = 40;
         r.valveHL = 9;
         r.flowmeterMaxFlow = 99999;
     },
     {15}},
    {"MeterShare", [](R &r) { r.flowmeterHL = 5; }, {18}},
    {"MeterAtItsMaximum",
     [](R &r) {
         // The meter is now at its rating of 30, and 19 takes the place of the share warning 18
         // that a loss of 9 would otherwise raise.
         r.flowmeterMaxFlow = 30;
         r.flowmeterHL = 9;
     },
     {19}},
    {"NoLimitNeverRaises",
     [](R &r) {
         // 99999 is the rating the component tables give for no limit; a flow of 500 stays under
         // it.
         r.valveMaxFlow = 99999;
         r.flowmeterMaxFlow = 99999;
         r.actualFlowRate = 500;
     },
     {}},
    {"ZeroHeadPositiveLossCounts",
     [](R &r) {
         // With a head of 0 the one positive loss still counts as too large a share and raises 12.
         r.tdh = 0;
         r.dischHL = 1;
         r.transHLPreV = 0;
         r.valveHL = 0;
         r.flowmeterHL = 0;
         r.addon = 0;
         r.manifoldHL = 0;
         r.lateralHL = 0;
     },
     {12}},
    // pipe runs whose diameter the pipe list does not know
    {"UnknownTransportBeforeValve", [](R &r) { r.transportPipeIDPreV = -1; }, {25}},
    {"UnknownTransportAfterValve", [](R &r) { r.transportPipeIDPostV = -1; }, {26}},
    {"UnknownTransportAfterValveWithoutLength",
     [](R &r) {
         r.transportPipeIDPostV = -1;
         r.transLengthPostV = 0;
     },
     {}},
    {"UnknownManifold", [](R &r) { r.manifoldPipeID = -1; }, {27}},
    {"UnknownLaterals", [](R &r) { r.lateralPipeID = -1; }, {28}},
    {"UnknownTransportNonPressurized",
     [](R &r) {
         // The transport pipe is judged with or without pressure.
         r.pressurized = false;
         r.transportPipeIDPreV = -1;
     },
     {25}},
    // Nothing else is judged of results worked out over an unknown diameter.
    {"UnknownPipeAloneIsRaised",
     [](R &r) {
         // A 90% discharge share, a flow over both ratings and a result that is no number would
         // each raise alone, yet only 25 is expected.
         r.transportPipeIDPreV = -1;
         r.dischHL = 9;
         r.actualFlowRate = 500;
         r.allNumbers = false;
     },
     {25}},
    {"AResultIsNoNumber", [](R &r) { r.allNumbers = false; }, {36}},
};

INSTANTIATE_TEST_SUITE_P(Checks, ResultCheckCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

// A row raised before checkResults keeps its level, and a Caution alone still lets the call return
// true.
TEST(ResultChecks, NeverLowerAnInputWarning)
{
    Table table(Count, {0, 0, 0, 0});
    raise(table, OrificeSizeUnusual);
    EXPECT_TRUE(InputChecks::checkResults(quiet(), table));
    EXPECT_EQ(table[OrificeSizeUnusual][RaisedLevel], Caution);
}

TEST(ResultChecks, ResultsAreReadFromTheProject)
{
    SystemType sys;
    sys.PercentDiff = 12;
    sys.TDH = 20;
    sys.LateralPipeID = -1;
    sys.ValveModel = QStringLiteral("VX-03");
    sys.TransLengthPostV = 3;
    sys.TransportPipeIDPostV = 1.5f;
    // The two numbers go straight into valveMaxFlow and flowmeterMaxFlow.
    const InputChecks::Results r = InputChecks::resultsOf(sys, true, 50, 60);
    EXPECT_FLOAT_EQ(r.percentDiff, 12);
    EXPECT_FLOAT_EQ(r.tdh, 20);
    EXPECT_FLOAT_EQ(r.lateralPipeID, -1);
    EXPECT_FLOAT_EQ(r.valveMaxFlow, 50);
    EXPECT_FLOAT_EQ(r.flowmeterMaxFlow, 60);
    EXPECT_FLOAT_EQ(r.transLengthPostV, 3);
    EXPECT_TRUE(r.allNumbers);
    // A text that names no valve has no line after it, whatever length the record holds.
    for (const char *none : {"None", "5000", ""}) {
        // None of these texts is a valve the table knows, so the length after the valve reads as 0
        // though the record holds 3.
        sys.ValveModel = QLatin1String(none);
        EXPECT_FLOAT_EQ(InputChecks::resultsOf(sys, true, 50, 60).transLengthPostV, 0) << none;
    }
}

TEST(ResultChecks, AnyResultShownThatIsNoNumberIsFound)
{
    SystemType sys;
    sys.ValveModel = QStringLiteral("VX-03");
    // The velocity after the valve shows 0 while that line has no length.
    sys.TransLengthPostV = 0;
    // NaN is not counted here, since the line after the valve has no length.
    sys.VelocityTransPostV = NAN;
    EXPECT_TRUE(InputChecks::resultsOf(sys, true, 50, 60).allNumbers);
    // Giving that line a length makes the same NaN count.
    sys.TransLengthPostV = 3;
    EXPECT_FALSE(InputChecks::resultsOf(sys, true, 50, 60).allNumbers);
    sys.VelocityTransPostV = 1;
    // An infinite value counts as no number too, here with the second argument false.
    sys.VolLaterals = INFINITY;
    EXPECT_FALSE(InputChecks::resultsOf(sys, false, 50, 60).allNumbers);
}

} // namespace
