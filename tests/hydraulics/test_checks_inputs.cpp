// Range checks of the project's inputs, without a window.
#include "hydraulics/InputChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace Warnings;

namespace
{

// A pressurized US project that passes every check.
InputChecks::Inputs passingUS()
{
    // A US baseline that each case changes in one place, so the warnings a case raises come from
    // that change alone.
    InputChecks::Inputs in;
    in.pressurized = true;
    in.metricFlag = 0;
    // Twelve laterals divide evenly among four zones, so no divisibility warning is raised.
    in.valveZones = 4;
    in.lateralsPerCell = 12;
    in.transLengthPreV = 100;
    in.transLengthPostV = 20;
    // A lift of 10 stays within the transport line's 100 + 20.
    in.manifoldLift = 10;
    // Both the typed and the stored lateral lengths are set, since the checks read one or the
    // other. The metric orifice case below shows the metric check reading the typed size.
    in.lateralLengthText = 50;
    in.lateralLength = 50;
    in.orificeSize = 0.125f;
    in.orificeSizeText = 0.125f;
    in.orificeSpacingText = 5;
    in.residualHeadText = 5;
    in.designFlow = 0;
    // A discharge size the loss table holds. Sizes it lacks raise warning 23.
    in.dischSize = QStringLiteral("2.00");
    // With a valve present, an after-valve length of 0 raises warning 24.
    in.lengthAfterValveText = 20;
    return in;
}

// The same project in metric units, with values inside the metric limits: laterals 15 m long and
// an orifice of 3.2 mm.
InputChecks::Inputs passingMetric()
{
    InputChecks::Inputs in = passingUS();
    in.metricFlag = 1;
    in.lateralLengthText = 15;
    in.lateralLength = 15;
    in.orificeSize = 3.2f;
    in.orificeSizeText = 3.2f;
    in.orificeSpacingText = 1.5;
    in.residualHeadText = 1.5;
    return in;
}

struct Raised {
    std::set<int> ids;
    bool ok = true;
};

Raised run(const InputChecks::Inputs &in)
{
    // One row per warning id with four zeroed columns. A check marks a raised warning by writing
    // its level into RaisedLevel.
    Table table(Count, {0, 0, 0, 0});
    Raised r;
    r.ok = InputChecks::checkInputs(in, table);
    for (int id = 0; id < Count; ++id) {
        if (table[id][RaisedLevel] != 0) {
            r.ids.insert(id);
            // The level written must be the warning's own defined level.
            EXPECT_EQ(table[id][RaisedLevel], definition(id).level) << "id " << id;
        }
    }
    return r;
}

struct Case {
    const char *name;
    bool metric;
    std::function<void(InputChecks::Inputs &)> change;
    std::set<int> expected;
};

class InputCheckCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(InputCheckCases, RaisesExactlyTheExpectedWarnings)
{
    const Case &c = GetParam();
    InputChecks::Inputs in = c.metric ? passingMetric() : passingUS();
    c.change(in);
    const Raised r = run(in);
    EXPECT_EQ(r.ids, c.expected);
    // checkInputs must answer false exactly when an Error-level warning is expected. Cautions and
    // notes alone still answer true.
    bool error = false;
    for (int id : c.expected)
        error = error || definition(id).level == Error;
    EXPECT_EQ(r.ok, !error);
}

using In = InputChecks::Inputs;

// The numbers are warning ids. For example, 10 laterals over 4 zones leave a remainder and raise 0
// and 3. Zero laterals divide evenly, so only warning 2 is raised.
const Case kCases[] = {
    {"PassingUS", false, [](In &) {}, {}},
    {"PassingMetric", true, [](In &) {}, {}},
    // laterals against valve zones
    {"TwelveLateralsFourZones", false, [](In &i) { i.lateralsPerCell = 12; }, {}},
    {"TenLateralsFourZones", false, [](In &i) { i.lateralsPerCell = 10; }, {0, 3}},
    {"ZeroLateralsIsAMultiple", false, [](In &i) { i.lateralsPerCell = 0; }, {2}},
    {"HundredAndOneLateralsTwoZones",
     false,
     [](In &i) {
         i.lateralsPerCell = 101;
         i.valveZones = 2;
     },
     {0, 2, 3}},
    {"ValveNoneNeverDivisibility",
     false,
     [](In &i) {
         // With one zone, neither the divisibility warnings nor the missing after-valve length is
         // raised.
         i.valveZones = 1;
         i.lateralsPerCell = 7;
         i.lengthAfterValveText = 0;
     },
     {}},
    // lift against transport length
    {"LiftEqualToTransport",
     false,
     [](In &i) {
         // A lift equal to 30 + 20 = 50 passes, and 50.5 raises 1.
         i.transLengthPreV = 30;
         i.transLengthPostV = 20;
         i.manifoldLift = 50;
     },
     {}},
    {"LiftAboveTransport",
     false,
     [](In &i) {
         i.transLengthPreV = 30;
         i.transLengthPostV = 20;
         i.manifoldLift = 50.5f;
     },
     {1}},
    // A length after no valve is no line: the lift meets the line before the valve alone.
    {"LiftAboveTransportWithoutValve",
     false,
     [](In &i) {
         // Without a valve only the 30 before it counts, so a lift of 50 already raises 1.
         i.valve = false;
         i.valveZones = 1;
         i.lateralsPerCell = 12;
         i.transLengthPreV = 30;
         i.transLengthPostV = 20;
         i.manifoldLift = 50;
     },
     {1}},
    // lateral length
    {"EmptyLateralLength", false, [](In &i) { i.lateralLengthText = 0; }, {22}},
    {"LateralLength500ft",
     false,
     [](In &i) {
         // The lateral length limits are 500 ft and 150 m, and each limit itself passes.
         i.lateralLengthText = 500;
         i.lateralLength = 500;
     },
     {}},
    {"LateralLength500_5ft",
     false,
     [](In &i) {
         i.lateralLengthText = 500.5;
         i.lateralLength = 500.5f;
     },
     {22}},
    {"LateralLength150m",
     true,
     [](In &i) {
         i.lateralLengthText = 150;
         i.lateralLength = 150;
     },
     {}},
    {"LateralLength151m",
     true,
     [](In &i) {
         i.lateralLengthText = 151;
         i.lateralLength = 151;
     },
     {22}},
    // orifice limits, US (inches)
    {"Orifice0_25in", false, [](In &i) { i.orificeSize = 0.25f; }, {}},
    {"Orifice0_26in", false, [](In &i) { i.orificeSize = 0.26f; }, {4}},
    {"Orifice0_5in", false, [](In &i) { i.orificeSize = 0.5f; }, {4}},
    {"Orifice0_51in", false, [](In &i) { i.orificeSize = 0.51f; }, {5}},
    {"Orifice0in", false, [](In &i) { i.orificeSize = 0; }, {5}},
    {"OrificeSixteenth", false, [](In &i) { i.orificeSize = 0.0625f; }, {}},
    {"OrificeBelowSixteenth", false, [](In &i) { i.orificeSize = 0.06f; }, {4}},
    {"OrificeNoNumber", false, [](In &i) { i.orificeSize = std::nanf(""); }, {50}},
    // orifice limits, metric (mm, from the field's text)
    {"Orifice6_40mm", true, [](In &i) { i.orificeSizeText = 6.4f; }, {}},
    {"Orifice8_1mm", true, [](In &i) { i.orificeSizeText = 8.1f; }, {4}},
    {"Orifice12mm", true, [](In &i) { i.orificeSizeText = 12; }, {4}},
    {"Orifice12_1mm", true, [](In &i) { i.orificeSizeText = 12.1f; }, {5}},
    {"Orifice1_5mm", true, [](In &i) { i.orificeSizeText = 1.5f; }, {}},
    {"Orifice1_4mm", true, [](In &i) { i.orificeSizeText = 1.4f; }, {4}},
    {"MetricOrificeIgnoresStoredSize",
     true,
     [](In &i) {
         // In metric only the typed size is read, so a stored size of 0 raises nothing.
         i.orificeSize = 0;
         i.orificeSizeText = 3.2f;
     },
     {}},
    // orifice spacing
    {"SpacingEqualsLateralLength",
     false,
     [](In &i) {
         i.orificeSpacingText = 8;
         i.lateralLength = 8;
         i.lateralLengthText = 8;
     },
     {}},
    {"SpacingLongerThanLaterals",
     false,
     [](In &i) {
         i.orificeSpacingText = 9;
         i.lateralLength = 8;
         i.lateralLengthText = 8;
     },
     {7}},
    {"SpacingHalfFoot", false, [](In &i) { i.orificeSpacingText = 0.5; }, {6}},
    {"SpacingZero", false, [](In &i) { i.orificeSpacingText = 0; }, {7}},
    // So close a spacing that a lateral would carry billions of orifices; 2000 still pass.
    {"SpacingTenMillionthOfAFoot",
     false,
     [](In &i) {
         // At this spacing 56 ft would hold hundreds of millions of orifices, which raises error
         // 42.
         i.orificeSpacingText = 0.0000001;
         i.lateralLength = 56;
         i.lateralLengthText = 56;
     },
     {42}},
    {"SpacingFor2000Orifices",
     false,
     [](In &i) {
         // 499.75 / 0.25 gives 1999 spacings, which raises only warning 6.
         i.orificeSpacingText = 0.25;
         i.lateralLength = 499.75f;
         i.lateralLengthText = 499.75;
     },
     {6}},
    {"SpacingMetric2_5m", true, [](In &i) { i.orificeSpacingText = 2.5; }, {6}},
    // residual head
    {"Head10ft", false, [](In &i) { i.residualHeadText = 10; }, {}},
    {"Head10_5ft", false, [](In &i) { i.residualHeadText = 10.5; }, {8}},
    {"Head3m", true, [](In &i) { i.residualHeadText = 3; }, {}},
    {"Head3_1m", true, [](In &i) { i.residualHeadText = 3.1; }, {8}},
    {"HeadEmpty", false, [](In &i) { i.residualHeadText = 0; }, {9}},
    // design flow and system type
    {"PressurizedIgnoresDesignFlow", false, [](In &i) { i.designFlow = -5; }, {}},
    {"NonPressurizedZeroDesignFlow",
     false,
     [](In &i) {
         i.pressurized = false;
         i.designFlow = 0;
     },
     {21}},
    {"NonPressurizedIgnoresHiddenInputs",
     false,
     [](In &i) {
         // When the system is not pressurized, the lateral, orifice, head and lift inputs go
         // unchecked, and only design flow is read.
         i.pressurized = false;
         i.designFlow = 10;
         i.lateralsPerCell = 0;
         i.orificeSize = 0;
         i.residualHeadText = 0;
         i.lateralLengthText = 0;
         i.manifoldLift = 1000;
     },
     {}},
    // discharge "Other"
    {"DischargeOther", false, [](In &i) { i.dischSize = QStringLiteral("other"); }, {23}},
    {"DischargeOTHER", false, [](In &i) { i.dischSize = QStringLiteral("OTHER"); }, {23}},
    // any size the loss table lacks takes no loss either, and says so; one it holds by its
    // other key (the metric "40" of a US project) takes that row's loss
    {"DischargeNotInTable", false, [](In &i) { i.dischSize = QStringLiteral("9.99"); }, {23}},
    {"DischargeNone", false, [](In &i) { i.dischSize.clear(); }, {23}},
    {"DischargeOtherKey", false, [](In &i) { i.dischSize = QStringLiteral("40"); }, {}},
    // valve without an after-valve length
    {"ValveWithoutLengthAfter", false, [](In &i) { i.lengthAfterValveText = 0; }, {24}},
    {"ValveWithoutLengthAfterNonPressurized",
     false,
     [](In &i) {
         // The after-valve check runs whether or not the system is pressurized.
         i.pressurized = false;
         i.designFlow = 10;
         i.lengthAfterValveText = 0;
     },
     {24}},
    // inputs beyond any real system, or too long to be a number at all
    {"TransportAtTheLargest", false, [](In &i) { i.transLengthPreV = 1e9f; }, {}},
    {"TransportBeyondTheLargest", false, [](In &i) { i.transLengthPreV = 1.5e9f; }, {29}},
    {"TransportInfinite", false, [](In &i) { i.transLengthPreV = INFINITY; }, {29}},
    {"TransportAfterValveInfinite", true, [](In &i) { i.transLengthPostV = INFINITY; }, {30}},
    {"LiftFarDown", false, [](In &i) { i.manifoldLift = -INFINITY; }, {31}},
    {"LiftFarUp", false, [](In &i) { i.manifoldLift = 2e9f; }, {1, 31}},
    {"ManifoldInfinite", true, [](In &i) { i.manifoldLength = INFINITY; }, {32}},
    {"ResidualHeadBeyondTheLargestIsNoLongerACaution",
     false,
     [](In &i) { i.residualHeadText = 1e300; },
     {33}},
    {"AddonNoNumber", false, [](In &i) { i.addon = NAN; }, {54}},
    {"DesignFlowInfinite",
     true,
     [](In &i) {
         i.pressurized = false;
         i.designFlow = INFINITY;
     },
     {34}},
    {"DischargeLiftFarDown",
     false,
     [](In &i) {
         // The discharge lift shares the manifold lift's range error, 31.
         i.pressurized = false;
         i.designFlow = 10;
         i.dischargeLift = -2e9f;
     },
     {31}},
    // values below zero, which no key types but a file can bring: errors, never cautions
    {"TransportBelowZero", false, [](In &i) { i.transLengthPreV = -5; }, {37}},
    {"TransportAfterValveBelowZero", false, [](In &i) { i.transLengthPostV = -1; }, {38}},
    {"TransportFarBelowZero", false, [](In &i) { i.transLengthPreV = -2e9f; }, {1, 37}},
    {"ManifoldBelowZero", false, [](In &i) { i.manifoldLength = -3; }, {39}},
    {"LateralLengthBelowZero",
     false,
     [](In &i) {
         // The baseline spacing of 5 exceeds a lateral of −56, so 7 is raised beside 40.
         i.lateralLengthText = -56;
         i.lateralLength = -56;
     },
     {7, 40}},
    {"OrificeBelowZero", false, [](In &i) { i.orificeSize = -0.125f; }, {41}},
    {"OrificeBelowZeroMetric", true, [](In &i) { i.orificeSizeText = -3.2f; }, {41}},
    {"SpacingBelowZero", false, [](In &i) { i.orificeSpacingText = -5; }, {42}},
    {"SpacingBelowZeroMetric", true, [](In &i) { i.orificeSpacingText = -0.3; }, {42}},
    {"HeadBelowZero", false, [](In &i) { i.residualHeadText = -2; }, {43}},
    {"HeadFarBelowZero", false, [](In &i) { i.residualHeadText = -1e300; }, {43}},
    {"AddonBelowZero", false, [](In &i) { i.addon = -1; }, {44}},
    {"NonPressurizedBelowZero",
     false,
     [](In &i) {
         // When not pressurized, manifold length and spacing go unchecked, so only the transport
         // (37) and add-on (44) errors are raised.
         i.pressurized = false;
         i.designFlow = 10;
         i.transLengthPreV = -5;
         i.addon = -0.5f;
         i.manifoldLength = -3;
         i.orificeSpacingText = -5;
     },
     {37, 44}},
    {"ManifoldIgnoredNonPressurized",
     false,
     [](In &i) {
         i.pressurized = false;
         i.designFlow = 10;
         i.manifoldLength = INFINITY;
     },
     {}},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Checks, InputCheckCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

// Every value a project file or the preferences can bring, checked against both ends of its own
// range as InputLimits gives it: just inside each end passes, just outside raises the error of
// that end, an infinity the error of its end, and no number at all (NaN) its own error.
TEST(InputChecks, EachValueIsCheckedAgainstBothEndsOfItsOwnRange)
{
    using InputLimits::Value;
    // kNone marks a probe that must raise no error.
    constexpr int kNone = -1;
    struct Row {
        const char *name;
        bool pressurized;
        bool metric;
        Value value;
        void (*set)(In &, double);
        // atLowest is the error for the lowest value itself, which applies only when the range
        // excludes that end. The other three fields are the errors for a value below the lowest,
        // above the largest, and not a number.
        int atLowest, belowLowest, aboveLargest, notANumber;
        bool whole = false; // a count: no fractions, and no NaN or infinity can reach it
    };
    const Row rows[] = {
        {"transport length before the valve", true, false, Value::TransportLength,
         [](In &in, double v) { in.transLengthPreV = float(v); }, kNone,
         TransportPreVLengthNegative, TransportPreVLengthTooLarge, TransportPreVLengthNotANumber},
        {"transport length after the valve", true, false, Value::TransportLength,
         [](In &in, double v) { in.transLengthPostV = float(v); }, kNone,
         TransportPostVLengthNegative, TransportPostVLengthTooLarge,
         TransportPostVLengthNotANumber},
        {"maximum lift", true, false, Value::Lift,
         [](In &in, double v) { in.manifoldLift = float(v); }, kNone, LiftTooLarge, LiftTooLarge,
         LiftNotANumber},
        {"discharge lift", false, false, Value::Lift,
         [](In &in, double v) { in.dischargeLift = float(v); }, kNone, LiftTooLarge, LiftTooLarge,
         LiftNotANumber},
        {"manifold length", true, false, Value::ManifoldLength,
         [](In &in, double v) { in.manifoldLength = float(v); }, kNone, ManifoldLengthNegative,
         ManifoldLengthTooLarge, ManifoldLengthNotANumber},
        {"laterals per cell", true, false, Value::LateralsPerCell,
         [](In &in, double v) { in.lateralsPerCell = int32_t(v); }, kNone, LateralCountOutOfRange,
         LateralCountOutOfRange, kNone, true},
        {"lateral length, US", true, false, Value::LateralLength,
         [](In &in, double v) { in.lateralLengthText = v; }, LateralLengthInvalid,
         LateralLengthNegative, LateralLengthInvalid, LateralLengthNotANumber},
        {"lateral length, metric", true, true, Value::LateralLength,
         [](In &in, double v) { in.lateralLengthText = v; }, LateralLengthInvalid,
         LateralLengthNegative, LateralLengthInvalid, LateralLengthNotANumber},
        {"orifice size, US", true, false, Value::OrificeSize,
         [](In &in, double v) { in.orificeSize = float(v); }, OrificeSizeInvalid,
         OrificeSizeNegative, OrificeSizeInvalid, OrificeSizeNotANumber},
        {"orifice size, metric", true, true, Value::OrificeSize,
         [](In &in, double v) { in.orificeSizeText = float(v); }, OrificeSizeInvalid,
         OrificeSizeNegative, OrificeSizeInvalid, OrificeSizeNotANumber},
        {"residual head", true, false, Value::ResidualHead,
         [](In &in, double v) { in.residualHeadText = v; }, ResidualHeadZero, ResidualHeadNegative,
         ResidualHeadTooLarge, ResidualHeadNotANumber},
        {"design flow rate", false, false, Value::DesignFlow,
         [](In &in, double v) { in.designFlow = float(v); }, DesignFlowNotPositive,
         DesignFlowNotPositive, DesignFlowTooLarge, DesignFlowNotANumber},
        {"add-on loss", true, false, Value::Addon, [](In &in, double v) { in.addon = float(v); },
         kNone, AddonNegative, AddonTooLarge, AddonNotANumber},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Row &row : rows) {
        // units is 1 for metric and 0 for US. Only the largest end depends on units.
        const int32_t units = row.metric ? 1 : 0;
        const InputLimits::Range range = InputLimits::range(row.value);
        const double lowest = range.lowest;
        const double largest = InputLimits::largest(row.value, units);
        // One step outside an end, large enough to survive a single's rounding.
        auto outside = [&](double end, double direction) {
            // Counts step by exactly 1. Other values step by 1e-6 of the end, or at least 1e-3.
            // For example, an end of 1e9 gives 1e9 + 1000, which stays distinct after conversion
            // to float.
            return row.whole ? end + direction
                             : end + direction * std::max(std::fabs(end) * 1e-6, 1e-3);
        };
        struct Probe {
            double value;
            int expected;
        };
        std::vector<Probe> probes = {
            {lowest, range.aboveLowest ? row.atLowest : kNone},
            {outside(lowest, -1), row.belowLowest},
            {largest, kNone},
            {outside(largest, +1), row.aboveLargest},
        };
        // Counts are integers, so NaN and the infinities cannot be set on them and are probed only
        // for the other values.
        if (!row.whole)
            probes.insert(
                probes.end(),
                {{std::nan(""), row.notANumber}, {inf, row.aboveLargest}, {-inf, row.belowLowest}});
        for (const Probe &probe : probes) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(probe.value));
            In in = row.metric ? passingMetric() : passingUS();
            in.pressurized = row.pressurized;
            // A design flow of 10 keeps the non-pressurized row free of warning 21.
            in.designFlow = 10;
            // Nothing else in the way: one zone, a transport line as long as any lift.
            in.valveZones = 1;
            in.transLengthPreV = float(InputLimits::largest(Value::TransportLength, units));
            in.transLengthPostV = 0;
            in.lengthAfterValveText = 0;
            row.set(in, probe.value);
            const Raised r = run(in);
            // Errors of this value's range; a lift beyond the transport line's length is a
            // relation of two values, checked on its own.
            std::set<int> errors;
            // Cautions and notes are left out, so only this value's errors are compared.
            for (int id : r.ids)
                if (definition(id).level == Error && id != LiftAboveTransportLength)
                    errors.insert(id);
            EXPECT_EQ(errors,
                      probe.expected == kNone ? std::set<int>{} : std::set<int>{probe.expected});
            // When the lift exceeds the transport line, that error alone makes the answer false,
            // so the answer is compared only without it.
            if (!r.ids.count(LiftAboveTransportLength)) {
                EXPECT_EQ(r.ok, probe.expected == kNone);
            }
        }
    }
}

// The spacing's upper end is the laterals' own length; below it, the same range rule.
TEST(InputChecks, TheOrificeSpacingLiesAboveZeroAndWithinTheLateral)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double spacing;
        // Spacing runs from above 0 up to the lateral length. The value 0 and anything above the
        // length raise OrificeSpacingInvalid, while anything below 0 raises
        // OrificeSpacingUnusable.
        int expected; // -1: no error
    } cases[] = {
        {50, -1},
        {50.001, OrificeSpacingInvalid},
        {0, OrificeSpacingInvalid},
        {-0.001, OrificeSpacingUnusable},
        {std::nan(""), OrificeSpacingNotANumber},
        {inf, OrificeSpacingInvalid},
        {-inf, OrificeSpacingUnusable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spacing);
        In in = passingUS();
        // The typed lateral length is already 50 in the baseline, so both lengths agree.
        in.lateralLength = 50;
        in.orificeSpacingText = c.spacing;
        const Raised r = run(in);
        std::set<int> errors;
        for (int id : r.ids)
            if (definition(id).level == Error)
                errors.insert(id);
        EXPECT_EQ(errors, c.expected < 0 ? std::set<int>{} : std::set<int>{c.expected});
    }
}

TEST(InputChecks, NoteAloneLetsTheCalculationRun)
{
    InputChecks::Inputs in = passingUS();
    in.dischSize = QStringLiteral("Other");
    Table table(Count, {0, 0, 0, 0});
    // DischargeOther is only a Note, so the calculation may still run.
    EXPECT_TRUE(InputChecks::checkInputs(in, table));
    EXPECT_EQ(table[DischargeOther][RaisedLevel], Note);
}

TEST(InputChecks, AnUnbuiltTableTakesNoWarningButStillAnswers)
{
    InputChecks::Inputs in = passingUS();
    in.lateralsPerCell = 0;
    Table table;
    // Zero laterals raise warning 2, an Error, so the answer is false even though the empty table
    // records nothing.
    EXPECT_FALSE(InputChecks::checkInputs(in, table));
    EXPECT_TRUE(table.empty());
}

} // namespace
