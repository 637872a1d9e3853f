#include "tank/TankSizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tank;

namespace
{

struct SizingCase {
    const char *name;
    bool timed;
    SizingMode mode;
    FloatSettings in;
    TankGeometry tank;
    FloatSettings expected;
};

constexpr SizingMode toVolumes = SizingMode::HeightsToVolumes;
constexpr SizingMode toHeights = SizingMode::VolumesToHeights;

class SizingTable : public ::testing::TestWithParam<SizingCase>
{
};

TEST_P(SizingTable, MatchesWorkedValues)
{
    const SizingCase &c = GetParam();
    const FloatSettings out = sizeTank(c.in, c.tank, c.timed, c.mode);
    EXPECT_DOUBLE_EQ(out.hwa, c.expected.hwa);
    EXPECT_DOUBLE_EQ(out.on, c.expected.on);
    EXPECT_DOUBLE_EQ(out.off, c.expected.off);
    EXPECT_DOUBLE_EQ(out.surge, c.expected.surge);
    EXPECT_DOUBLE_EQ(out.reserve, c.expected.reserve);
    if (std::isnan(c.expected.freeboard)) {
        EXPECT_TRUE(std::isnan(out.freeboard));
    } else {
        EXPECT_DOUBLE_EQ(out.freeboard, c.expected.freeboard);
    }
}

// Fields: hwa, on, off, surge, reserve, freeboard; tank: gallons per inch, invert, height.
INSTANTIATE_TEST_SUITE_P(
    Tank, SizingTable,
    ::testing::Values(
        // Volumes to heights, demand: the Off float is raised to its minimum first.
        SizingCase{"DemandToHeightsRaisesOff",
                   false,
                   toHeights,
                   {0, 0, 12, 100, 50, 0},
                   {10, 60, 72},
                   {55, 27, 17, 100, 50, 120}},
        SizingCase{"DemandToHeightsKeepsHighOff",
                   false,
                   toHeights,
                   {0, 0, 20, 100, 50, 0},
                   {10, 60, 72},
                   {55, 30, 20, 100, 50, 120}},
        // Volumes to heights, timed: Off lies 4 inches under On, but never under 17.
        SizingCase{"TimedToHeights",
                   true,
                   toHeights,
                   {0, 0, 0, 100, 50, 0},
                   {10, 60, 72},
                   {55, 45, 41, 100, 50, 120}},
        SizingCase{"TimedToHeightsLargeSurge",
                   true,
                   toHeights,
                   {0, 0, 0, 300, 50, 0},
                   {10, 60, 72},
                   {55, 25, 21, 300, 50, 120}},
        SizingCase{"TimedToHeightsOffAboveOn",
                   true,
                   toHeights,
                   {0, 0, 0, 400, 50, 0},
                   {10, 60, 72},
                   {55, 15, 17, 400, 50, 120}},
        // Heights to volumes.
        SizingCase{"DemandToVolumes",
                   false,
                   toVolumes,
                   {50, 40, 30, 0, 0, 0},
                   {10, 60, 72},
                   {50, 40, 30, 100, 100, 120}},
        SizingCase{"TimedToVolumesIgnoresOff",
                   true,
                   toVolumes,
                   {50, 40, 3, 0, 0, 0},
                   {10, 60, 72},
                   {50, 40, 3, 100, 100, 120}},
        SizingCase{"ToVolumesNoMinimumOff",
                   false,
                   toVolumes,
                   {50, 40, 12, 0, 0, 0},
                   {10, 60, 72},
                   {50, 40, 12, 280, 100, 120}},
        SizingCase{"AlarmAboveInvertGivesNegativeReserve",
                   false,
                   toVolumes,
                   {65, 40, 30, 0, 0, 0},
                   {10, 60, 72},
                   {65, 40, 30, 100, -50, 120}},
        SizingCase{"NoTankGivesZeroVolumes",
                   false,
                   toVolumes,
                   {50, 40, 30, 7, 7, 7},
                   {0, 0, 0},
                   {50, 40, 30, 0, 0, 0}},
        // No tank (0 gallons per inch): the heights stay as they were instead of turning infinite.
        SizingCase{"NoTankKeepsHeightsDemand",
                   false,
                   toHeights,
                   {50, 40, 30, 100, 50, 9},
                   {0, 0, 0},
                   {50, 40, 30, 100, 50, 0}},
        // A tank of 0 gallons per inch is unsound: no freeboard either, never a 0 it does not give.
        SizingCase{"NoGallonsPerInchKeepsHeightsTimed",
                   true,
                   toHeights,
                   {50, 40, 12, 0, 0, 9},
                   {0, 60, 72},
                   {50, 40, 12, 0, 0, std::numeric_limits<double>::quiet_NaN()}}),
    [](const ::testing::TestParamInfo<SizingCase> &info) { return std::string(info.param.name); });

TEST(TankSizing, FractionalHeightsAreKeptUnrounded)
{
    // 2.5 gal/in: a dose of 54 gallons puts On at 17 + 21.6 = 38.6.
    const FloatSettings out =
        sizeTank({0, 0, 17, 54, 25, 0}, {2.5, 60, 72}, false, SizingMode::VolumesToHeights);
    EXPECT_NEAR(out.on, 38.6, 1e-12);
    EXPECT_DOUBLE_EQ(out.hwa, 50);
}

TEST(TankSizing, NeverProducesNonFiniteValues)
{
    for (bool timed : {false, true}) {
        for (SizingMode mode : {toVolumes, toHeights}) {
            const FloatSettings out = sizeTank({50, 40, 30, 0, 0, 0}, {0, 0, 0}, timed, mode);
            for (double v : {out.hwa, out.on, out.off, out.surge, out.reserve, out.freeboard})
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

// A tank that cannot hold a package gives no negative volume: no freeboard from an invert at or
// above its top; from an unsound tank (a dimension that is no number, 0, below zero or beyond the
// largest tank, a file's), nothing at all: what it cannot say is no number, shown as nothing,
// never a 0 or a figure the tank does not give.
TEST(TankSizing, ATankThatCannotHoldAPackageGivesNoNegativeVolume)
{
    const FloatSettings floats{50, 40, 30, 0, 0, 0};
    // Height 5, invert 100: once a freeboard of -1781.25 gallons.
    const TankGeometry inverted{18.75, 100, 5};
    EXPECT_FALSE(tankProblem(inverted).isEmpty());
    EXPECT_TRUE(tankMeasured(inverted));
    FloatSettings out = sizeTank(floats, inverted, false, toVolumes);
    EXPECT_DOUBLE_EQ(out.freeboard, 0);
    EXPECT_DOUBLE_EQ(out.surge, 187.5); // between the floats, from the gallons per inch
    EXPECT_DOUBLE_EQ(out.reserve, 937.5);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TankGeometry unsound[] = {
        {-3, 60, 72},      {nan, 60, 72},     {inf, 60, 72},    {0, 60, 72},
        {1e30, 60, 72},    {1000001, 60, 72}, {18.75, -1, 72},  {18.75, nan, 72},
        {18.75, -inf, 72}, {18.75, 0, 72},    {18.75, 2e6, 72}, {18.75, 60, nan},
        {18.75, 60, 0},    {18.75, 60, 1e30}, {0, 0, 72},       {0, 60, 0},
    };
    for (const TankGeometry &tank : unsound) {
        SCOPED_TRACE(std::to_string(tank.galsPerInch) + " " + std::to_string(tank.invertHeight) +
                     " " + std::to_string(tank.height));
        EXPECT_FALSE(tankMeasured(tank));
        EXPECT_FALSE(tankProblem(tank).isEmpty());
        for (bool timed : {false, true}) {
            out = sizeTank(floats, tank, timed, toVolumes);
            EXPECT_TRUE(std::isnan(out.freeboard));
            EXPECT_TRUE(std::isnan(out.surge));
            EXPECT_TRUE(std::isnan(out.reserve));
            out = sizeTank({50, 40, 30, 100, 80, 0}, tank, timed, toHeights);
            EXPECT_DOUBLE_EQ(out.hwa, 50);
            EXPECT_DOUBLE_EQ(out.on, 40);
            EXPECT_DOUBLE_EQ(out.off, 30);
            EXPECT_DOUBLE_EQ(out.surge, 100);
            EXPECT_DOUBLE_EQ(out.reserve, 80);
            EXPECT_TRUE(std::isnan(out.freeboard));
        }
    }
    // The largest tank is sound.
    const TankGeometry largest{1000000, 999999, 1000000};
    EXPECT_TRUE(tankMeasured(largest));
    EXPECT_DOUBLE_EQ(sizeTank(floats, largest, false, toVolumes).freeboard, 1000000);
    // No tank at all is no fault: it sizes to nothing, as before a tank is chosen.
    EXPECT_TRUE(tankProblem({0, 0, 0}).isEmpty());
    EXPECT_TRUE(tankMeasured({0, 0, 0}));
    out = sizeTank(floats, {0, 0, 0}, false, toVolumes);
    EXPECT_DOUBLE_EQ(out.freeboard, 0);
    EXPECT_DOUBLE_EQ(out.surge, 0);
    EXPECT_EQ(tankProblem(inverted),
              "Its invert height (100 inches) must be below its height (5 inches).");
}

// Finite heights and volumes are sized as they are, below zero, crossing or far beyond any real
// tank: the volumes follow the heights and the heights the volumes without a bound.
TEST(TankSizing, FiniteHeightsAndVolumesAreSizedAsTheyAre)
{
    const TankGeometry tank{10, 60, 72};
    const struct {
        const char *name;
        bool timed;
        SizingMode mode;
        FloatSettings in;
        FloatSettings expected;
    } cases[] = {
        {"DemandOffBelowZero",
         false,
         toVolumes,
         {50, 40, -5, 0, 0, 0},
         {50, 40, -5, 450, 100, 120}},
        {"DemandOnUnderOff", false, toVolumes, {50, 20, 30, 0, 0, 0}, {50, 20, 30, -100, 100, 120}},
        {"TimedHighWaterBelowZero",
         true,
         toVolumes,
         {-10, 40, 30, 0, 0, 0},
         {-10, 40, 30, -500, 700, 120}},
        {"HeightsFarBeyondATank",
         false,
         toVolumes,
         {2e6, 1e7, 0, 0, 0, 0},
         {2e6, 1e7, 0, 1e8, 60 * 10 - 2e7, 120}},
        {"DemandVolumesBelowZero",
         false,
         toHeights,
         {0, 0, 20, -50, -30, 0},
         {63, 15, 20, -50, -30, 120}},
        {"DemandOffBelowZeroRaised",
         false,
         toHeights,
         {0, 0, -5, 100, 50, 0},
         {55, 27, 17, 100, 50, 120}},
        {"TimedSurgeBelowZero",
         true,
         toHeights,
         {0, 0, 0, -100, 50, 0},
         {55, 65, 61, -100, 50, 120}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FloatSettings out = sizeTank(c.in, tank, c.timed, c.mode);
        EXPECT_DOUBLE_EQ(out.hwa, c.expected.hwa);
        EXPECT_DOUBLE_EQ(out.on, c.expected.on);
        EXPECT_DOUBLE_EQ(out.off, c.expected.off);
        EXPECT_DOUBLE_EQ(out.surge, c.expected.surge);
        EXPECT_DOUBLE_EQ(out.reserve, c.expected.reserve);
        EXPECT_DOUBLE_EQ(out.freeboard, c.expected.freeboard);
    }
}

// A height or volume that is no number (a file's infinity or "nan", a number typed beyond a
// Single) works nothing out: a volume from such a height is no number either, never a 0 or an
// infinity, and the other volume still follows from the heights it uses; from such a volume the
// heights stay as they were. So does a volume that would lie beyond a Single.
TEST(TankSizing, AnInputThatIsNoNumberWorksNothingOut)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const TankGeometry tank{18.75, 52, 60};
    const struct {
        const char *name;
        bool timed;
        SizingMode mode;
        FloatSettings in;
        FloatSettings expected; // nan: no number
    } cases[] = {
        // Heights to volumes: each volume from the heights it uses.
        {"DemandHighWaterBeyond",
         false,
         toVolumes,
         {inf, 30, 20, 5, 5, 0},
         {inf, 30, 20, 187.5, nan, 150}},
        {"DemandOnBeyond", false, toVolumes, {40, inf, 20, 5, 5, 0}, {40, inf, 20, nan, 225, 150}},
        {"DemandOffFarBelowZero",
         false,
         toVolumes,
         {40, 30, -inf, 5, 5, 0},
         {40, 30, -inf, nan, 225, 150}},
        {"TimedHighWaterNoNumber",
         true,
         toVolumes,
         {nan, 30, 20, 5, 5, 0},
         {nan, 30, 20, nan, nan, 150}},
        {"VolumeBeyondASingle",
         false,
         toVolumes,
         {40, 3e38, -3e38, 5, 5, 0},
         {40, 3e38, -3e38, nan, 225, 150}},
        // Volumes to heights: the heights stay as they were.
        {"DemandReserveBeyond",
         false,
         toHeights,
         {40, 30, 20, 100, inf, 0},
         {40, 30, 20, 100, inf, 150}},
        {"DemandOffBeyond",
         false,
         toHeights,
         {40, 30, inf, 100, 100, 0},
         {40, 30, inf, 100, 100, 150}},
        {"TimedSurgeFarBelowZero",
         true,
         toHeights,
         {40, 30, 20, -inf, 100, 0},
         {40, 30, 20, -inf, 100, 150}},
        {"VolumeNotWorkedOut",
         true,
         toHeights,
         {40, 30, 20, 100, nan, 0},
         {40, 30, 20, 100, nan, 150}},
    };
    auto same = [](double a, double b) { return std::isnan(b) ? std::isnan(a) : a == b; };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FloatSettings out = sizeTank(c.in, tank, c.timed, c.mode);
        EXPECT_PRED2(same, out.hwa, c.expected.hwa);
        EXPECT_PRED2(same, out.on, c.expected.on);
        EXPECT_PRED2(same, out.off, c.expected.off);
        EXPECT_PRED2(same, out.surge, c.expected.surge);
        EXPECT_PRED2(same, out.reserve, c.expected.reserve);
        EXPECT_PRED2(same, out.freeboard, c.expected.freeboard);
    }
}

} // namespace
