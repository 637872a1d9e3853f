/*
 * Tests that buildPackageSummary turns a SystemType into the package summary's captions and texts,
 * and the zoneFlowGpm and timerText helpers. demandProject builds one valid demand-dosing project,
 * and each test copies it, changes a few inputs and checks the fields that should follow. In these
 * cases the second argument true gives "Pressurized System", and the last argument 1 reads flow,
 * head and volume as metric. The package strings "QP-B" and "QP-C" lead to model names starting
 * BQV42 and BQV43.
 */
#include "tank/PackageSummary.h"

#include <gtest/gtest.h>

using namespace Tank;

namespace
{

// A project whose results are marked valid, with fractional figures so that the rounding of every
// field can be checked.
SystemType demandProject()
{
    SystemType p;
    p.ProjectName = "Lakeside";
    p.ProjectName2 = "Lot 7";
    // Results of a calculation of these inputs.
    p.ResultsValid = true;
    p.ActualFlowRate = 23.26f;
    p.TDH = 41.37f;
    p.VolTransPreV = 12.34f;
    p.QVGalsPerDay = 450;
    p.QVFloatHWA = 50;
    p.QVFloatOn = 38.6f;
    p.QVFloatOff = 17;
    p.QVTankSize = 1000;
    p.QVTankFreeboard = 120;
    p.QVTankReserve = 123.4f;
    p.QVTankSurge = 99.5f;
    return p;
}

TEST(PackageSummary, DemandProject)
{
    const PackageSummary s = buildPackageSummary(demandProject(), true, "QP-B", 0);
    EXPECT_EQ(s.projectName1, "Lakeside");
    EXPECT_EQ(s.projectName2, "Lot 7");
    EXPECT_EQ(s.pressure, "Pressurized System");
    EXPECT_EQ(s.dosing, "Demand Dosing");
    EXPECT_EQ(s.textHWA, "High Water (Y):");
    EXPECT_EQ(s.textOn, "Pump On (B):");
    EXPECT_EQ(s.textOff, "Pump Off (R):");
    EXPECT_EQ(s.surgeLabel, "Dose Volume:");
    EXPECT_TRUE(s.offRowVisible);
    EXPECT_EQ(s.modelName, "BQV42DD");
    EXPECT_EQ(s.coldWeather, "");
    // Head and flow keep one decimal (41.37 gives "41.4", 23.26 gives "23.3"), while float heights
    // and volumes are whole numbers (38.6 gives "39", 123.4 gives "123", 99.5 gives "100").
    EXPECT_EQ(s.tdh, "41.4");
    EXPECT_EQ(s.gpm, "23.3");
    EXPECT_EQ(s.galsPerDay, "450");
    EXPECT_EQ(s.hwa, "50");
    EXPECT_EQ(s.on, "39");
    EXPECT_EQ(s.off, "17");
    EXPECT_EQ(s.tankVolume, "1000");
    EXPECT_EQ(s.freeboard, "120");
    EXPECT_EQ(s.reserve, "123");
    EXPECT_EQ(s.surge, "100");
    EXPECT_FALSE(s.timerVisible);
    EXPECT_FALSE(s.drainBackVisible);
}

TEST(PackageSummary, TimedDescriptions)
{
    // Each pair of qvWOOverride and QVAnalogTimer values chooses the dosing line, the HWA caption
    // and whether the Off row shows.
    const struct {
        int withoutOverride, analog;
        const char *dosing, *hwaCaption;
        bool offRow;
    } cases[] = {
        {1, 1, "Timed Dosing - Analog, No Override", "High Water (Y):", false},
        {1, 0, "Timed Dosing - Override disabled", "High Water (Y):", true},
        {0, 1, "Timed Dosing - Analog Timer", "HWA/Override (YG):", false},
        {0, 0, "Timed Dosing", "HWA/Override (YG):", true},
    };
    for (const auto &c : cases) {
        SystemType p = demandProject();
        // QVDosing 1 switches to timed dosing, which changes the On caption, the surge label and
        // the timer's visibility for every case.
        p.QVDosing = 1;
        p.qvWOOverride = c.withoutOverride;
        p.QVAnalogTimer = c.analog;
        const PackageSummary s = buildPackageSummary(p, false, "QP-C", 0);
        EXPECT_EQ(s.dosing, c.dosing);
        EXPECT_EQ(s.textHWA, c.hwaCaption);
        EXPECT_EQ(s.textOn, "Timer Off (R):");
        EXPECT_EQ(s.surgeLabel, "Surge Volume:");
        EXPECT_EQ(s.pressure, "Non-Pressurized System");
        EXPECT_TRUE(s.timerVisible);
        EXPECT_EQ(s.offRowVisible, c.offRow);
        // The analog timer hides the lowest float's row and empties its caption and value.
        EXPECT_EQ(s.textOff, c.offRow ? "LWA/Redundant Off (W):" : "");
        EXPECT_EQ(s.off, c.offRow ? "17" : "");
    }
}

TEST(PackageSummary, ColdWeatherAndDrainBack)
{
    SystemType p = demandProject();
    p.QVDosing = 1;
    p.QVAnalogTimer = 1;
    p.QVColdWeather = 2;
    // QVColdWeather 2 adds the "-CW" suffix and the kit line but no drain-back row.
    PackageSummary s = buildPackageSummary(p, true, "QP-C", 0);
    EXPECT_EQ(s.modelName, "BQV43TDA-CW");
    EXPECT_EQ(s.coldWeather, "Cold Weather Kit");
    EXPECT_FALSE(s.drainBackVisible);

    p.QVColdWeather = 1;
    // QVColdWeather 1 adds "-DB" and shows the drain-back volume from VolTransPreV, so 12.34 gives
    // "12.3".
    s = buildPackageSummary(p, true, "QP-C", 0);
    EXPECT_EQ(s.modelName, "BQV43TDA-DB");
    EXPECT_EQ(s.coldWeather, "Cold Weather w/ Drainback");
    EXPECT_TRUE(s.drainBackVisible);
    EXPECT_EQ(s.drainBackVolume, "12.3");

    p.QVColdWeather = 5; // not an option: the package has none, and the line says nothing
    s = buildPackageSummary(p, true, "QP-C", 0);
    EXPECT_EQ(s.coldWeather, "");
    EXPECT_EQ(s.modelName, "BQV43TDA");
}

TEST(PackageSummary, MetricProjectShowsUsFigures)
{
    SystemType p = demandProject();
    p.ActualFlowRate = 1.5f; // L/s
    p.TDH = 10;              // m
    p.VolTransPreV = 100;    // litres
    p.QVColdWeather = 1;
    // The inputs are metric but every figure is expected in US units, converted before the
    // one-decimal rounding.
    const PackageSummary s = buildPackageSummary(p, true, "QP-B", 1);
    EXPECT_EQ(s.gpm, "23.8");             // 1.5 L/s = 23.78 gpm
    EXPECT_EQ(s.tdh, "32.8");             // 10 m = 32.81 ft
    EXPECT_EQ(s.drainBackVolume, "26.4"); // 100 L = 26.42 gal
}

TEST(PackageSummary, ZoneFlowInGpm)
{
    // Unit 0 passes the flow through unchanged; unit 1 multiplies litres per second by about
    // 15.85, so 2.0 gives 31.70.
    EXPECT_DOUBLE_EQ(zoneFlowGpm(23.5f, 0), 23.5f);
    EXPECT_NEAR(zoneFlowGpm(1.5f, 1), 23.775, 0.001);
    EXPECT_NEAR(zoneFlowGpm(2.0f, 1), 31.70, 0.01);
}

TEST(PackageSummary, TimerTexts)
{
    const struct {
        float value;
        const char *text;
    } cases[] = {{5, "5.00"},          {5.9166667f, "5.92"}, {13.888889f, "13.89"},
                 {3.7685185f, "3.77"}, {0, "0.00"},          {6, "6.00"},
                 {2.5f, "2.5"},        {-0.25f, "-0.25"},    {1e-5f, "0.00"}};
    // The cases cover whole, fractional, zero, negative and tiny values, and 1e-5 comes out as
    // "0.00".
    for (const auto &c : cases)
        EXPECT_EQ(timerText(c.value), c.text) << c.value;
}

} // namespace

// While the results belong to other inputs, what the zone flow decided (head, flow, drain-back
// volume and the model name with its pump) is empty; the tank inputs' own figures stand.
TEST(PackageSummary, ResultsOfOtherInputsAreLeftOut)
{
    SystemType p = demandProject();
    p.QVColdWeather = 1;
    // The first summary, built with valid results, is the reference that the invalid one is
    // compared with below.
    const PackageSummary shown = buildPackageSummary(p, true, "QP-B", 0);
    ASSERT_EQ(shown.modelName, "BQV42DD-DB");
    ASSERT_EQ(shown.tdh, "41.4");

    // Clearing ResultsValid makes the summary ignore the results computed for the earlier inputs.
    p.ResultsValid = false;
    const PackageSummary s = buildPackageSummary(p, true, "QP-B", 0);
    EXPECT_EQ(s.tdh, QString());
    EXPECT_EQ(s.gpm, QString());
    EXPECT_EQ(s.modelName, QString());
    // The drain-back row stays visible, because the cold-weather choice is an input, while its
    // volume comes from the results and so is empty.
    EXPECT_TRUE(s.drainBackVisible);
    EXPECT_EQ(s.drainBackVolume, QString());
    EXPECT_EQ(s.dosing, shown.dosing);
    EXPECT_EQ(s.coldWeather, shown.coldWeather);
    // Pointers to members let one loop check every figure that comes straight from the tank
    // inputs: each must be non-empty and match the reference.
    for (const auto field :
         {&PackageSummary::galsPerDay, &PackageSummary::hwa, &PackageSummary::on,
          &PackageSummary::off, &PackageSummary::tankVolume, &PackageSummary::freeboard,
          &PackageSummary::reserve, &PackageSummary::surge}) {
        EXPECT_FALSE((s.*field).isEmpty());
        EXPECT_EQ(s.*field, shown.*field);
    }
}
