#include "tank/DoseTimer.h"
#include "tank/PackageChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace Tank;

namespace
{

TEST(DoseTimer, WorkedCases)
{
    const struct {
        double gpd, gpm, doses, on, off;
    } cases[] = {
        {500, 25, 4, 5.0, 6.0 - 5.0 / 60},
        {1000, 12, 6, 1000.0 / 12 / 6, 4.0 - 1000.0 / 12 / 6 / 60},
        {0, 25, 4, 0, 6},
        {0, 12, 18, 0, 24.0 / 18},
        {10000, 10, 4, 250, 6.0 - 250.0 / 60}, // more than the doses allow: negative off time
    };
    for (const auto &c : cases) {
        const DoseTimes t = doseTimes(c.gpd, c.gpm, c.doses);
        EXPECT_FLOAT_EQ(t.onMinutes, float(c.on)) << c.gpd << " " << c.gpm << " " << c.doses;
        EXPECT_FLOAT_EQ(t.offHours, float(c.off)) << c.gpd << " " << c.gpm << " " << c.doses;
    }
}

TEST(DoseTimer, NoFlowOrNoDosesGivesZeros)
{
    for (const auto &in : {std::array<double, 3>{500, 0, 4}, std::array<double, 3>{0, 0, 4},
                           std::array<double, 3>{500, 25, 0}, std::array<double, 3>{0, 0, 0}}) {
        const DoseTimes t = doseTimes(in[0], in[1], in[2]);
        EXPECT_EQ(t.onMinutes, 0.0f);
        EXPECT_EQ(t.offHours, 0.0f);
    }
}

QStringList markedFields(const QVector<FieldMark> &marks)
{
    QStringList names;
    for (const FieldMark &m : marks)
        names << m.field;
    return names;
}

TEST(PackageChecks, Marks)
{
    const struct {
        double hwa, on, off, reserve, surge;
        QStringList marked;
    } cases[] = {
        {50, 40, 30, 100, 100, {}},
        {40, 40, 30, 100, 100, {"efHWA"}},    // equal heights fail
        {50, 30, 30, 100, 100, {"efPumpOn"}}, // the Off field itself is never marked
        {35, 40, 30, 100, 100, {"efHWA"}},
        {50, 40, 60, 100, 100, {"efHWA", "efPumpOn"}},
        {50, 40, 30, 0, 100, {"efReserve"}},
        {50, 40, 30, -5, 100, {"efReserve"}},
        {50, 40, 30, 100, 0, {"efSurge"}},
        {10, 20, 30, 0, -1, {"efHWA", "efPumpOn", "efReserve", "efSurge"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(markedFields(checkFloats(c.hwa, c.on, c.off, c.reserve, c.surge, false)),
                  c.marked)
            << c.hwa << " " << c.on << " " << c.off << " " << c.reserve << " " << c.surge;
}

TEST(PackageChecks, Texts)
{
    const QVector<FieldMark> demand = checkFloats(10, 20, 30, 0, 0, false);
    ASSERT_EQ(demand.size(), 4);
    EXPECT_EQ(demand[0].tip,
              "The height of the HWA float must be greater than the floats below it.");
    EXPECT_EQ(demand[1].tip, "The height of the On float must be greater than the float below it.");
    EXPECT_EQ(demand[2].tip, "The reserve volume can not be less than zero.");
    EXPECT_EQ(demand[3].tip, "The dose volume can not be less than zero.");
    const QVector<FieldMark> timed = checkFloats(50, 40, 30, 100, 0, true);
    ASSERT_EQ(timed.size(), 1);
    EXPECT_EQ(timed[0].tip, "The surge volume can not be less than zero.");
}

// Each package input outside its range is marked with the range, whatever else holds; one
// within it never is.
TEST(PackageChecks, RangeMarks)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    SystemType sound;
    sound.QVFloatHWA = 40;
    sound.QVFloatOn = 30;
    sound.QVFloatOff = 20;
    sound.QVTankSurge = 187.5;
    sound.QVGalsPerDay = 450;
    sound.QVTankDepth = 0; // the bounds themselves lie within
    sound.QVTankReserve = 1e9f;
    EXPECT_TRUE(rangeMarks(sound).isEmpty());

    const struct {
        float SystemType::*value;
        float v;
        bool timed;
        const char *field;
        const char *tip;
    } cases[] = {
        {&SystemType::QVFloatHWA, inf, false, "efHWA",
         "The height of the HWA float must be from 0 to 1,000,000 inches."},
        {&SystemType::QVFloatOn, -1, false, "efPumpOn",
         "The height of the On float must be from 0 to 1,000,000 inches."},
        {&SystemType::QVFloatOff, 1000001, false, "efPumpOff",
         "The height of the Off float must be from 0 to 1,000,000 inches."},
        {&SystemType::QVTankReserve, -inf, false, "efReserve",
         "The reserve volume must be from 0 to 1,000,000,000 gallons."},
        {&SystemType::QVTankSurge, inf, false, "efSurge",
         "The dose volume must be from 0 to 1,000,000,000 gallons."},
        {&SystemType::QVTankSurge, inf, true, "efSurge",
         "The surge volume must be from 0 to 1,000,000,000 gallons."},
        {&SystemType::QVGalsPerDay, std::numeric_limits<float>::quiet_NaN(), false, "efGalsPerDay",
         "The design flow must be from 0 to 1,000,000,000 gallons per day."},
        {&SystemType::QVTankDepth, inf, false, "efTankDepth",
         "The burial depth must be from 0 to 1,000,000 inches."},
    };
    for (const auto &c : cases) {
        SystemType p = sound;
        p.*c.value = c.v;
        p.QVDosing = c.timed ? 1 : 0;
        const QVector<FieldMark> marks = rangeMarks(p);
        ASSERT_EQ(marks.size(), 1) << c.field;
        EXPECT_EQ(marks[0].field, c.field);
        EXPECT_EQ(marks[0].tip, c.tip);
    }
}

} // namespace
