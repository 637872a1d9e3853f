#include "tank/DoseTimer.h"
#include "tank/PackageChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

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
        {-500, 25, 4, -5.0, 6.0 + 5.0 / 60},   // a daily flow below zero is timed as it is
        {1e30, 1, 4, 2.5e29, 6.0 - 2.5e29 / 60},
    };
    for (const auto &c : cases) {
        const std::optional<DoseTimes> t = doseTimes(c.gpd, c.gpm, c.doses);
        ASSERT_TRUE(t.has_value()) << c.gpd;
        EXPECT_FLOAT_EQ(t->onMinutes, float(c.on)) << c.gpd << " " << c.gpm << " " << c.doses;
        EXPECT_FLOAT_EQ(t->offHours, float(c.off)) << c.gpd << " " << c.gpm << " " << c.doses;
    }
}

TEST(DoseTimer, NoFlowOrNoDosesGivesZeros)
{
    for (const auto &in : {std::array<double, 3>{500, 0, 4}, std::array<double, 3>{0, 0, 4},
                           std::array<double, 3>{500, 25, 0}, std::array<double, 3>{0, 0, 0}}) {
        const std::optional<DoseTimes> t = doseTimes(in[0], in[1], in[2]);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->onMinutes, 0.0f);
        EXPECT_EQ(t->offHours, 0.0f);
    }
}

// A daily flow that is no number times nothing, with a flow or without; nor does one whose
// times would lie beyond a Single.
TEST(DoseTimer, NoTimesFromADailyFlowThatIsNoNumber)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const auto &in : {std::array<double, 3>{inf, 25, 4}, std::array<double, 3>{-inf, 25, 4},
                           std::array<double, 3>{std::numeric_limits<double>::quiet_NaN(), 25, 4},
                           std::array<double, 3>{inf, 0, 4}, std::array<double, 3>{3e38, 0.01, 4}})
        EXPECT_FALSE(doseTimes(in[0], in[1], in[2]).has_value()) << in[0] << " " << in[1];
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

// No float can stand above the top of the tank: such a height is marked on its field, the Off
// float's too, with the tank's height, beside any other fault of the field. A float at the top
// or below the bottom, and floats with no tank or one that works nothing out, are not.
TEST(PackageChecks, FloatsAboveTheTank)
{
    SystemType tank;
    tank.QVTankGalPerInch = 27.8f;
    tank.QVTankInvertHeight = 52;
    tank.QVTankHeight = 64.5f;
    tank.QVTankReserve = 100;
    tank.QVTankSurge = 100;
    const QString above = QStringLiteral(" is above the top of the tank (64.5 inches).");
    const QString hwaBelowOn =
        QStringLiteral("The height of the HWA float must be greater than the floats below it.");
    const struct {
        float hwa, on, off;
        QStringList marked, tips;
    } cases[] = {
        {50, 40, 30, {}, {}},
        {64.5f, 40, -5, {}, {}},
        {1200, 40, 30, {"efHWA"}, {"The height of the HWA float" + above}},
        {1200,
         1300,
         30,
         {"efHWA", "efPumpOn"},
         {hwaBelowOn + " The height of the HWA float" + above,
          "The height of the On float" + above}},
        {100,
         90,
         80,
         {"efHWA", "efPumpOn", "efPumpOff"},
         {"The height of the HWA float" + above, "The height of the On float" + above,
          "The height of the Off float" + above}},
    };
    for (const auto &c : cases) {
        SystemType p = tank;
        p.QVFloatHWA = c.hwa;
        p.QVFloatOn = c.on;
        p.QVFloatOff = c.off;
        const QVector<FieldMark> marks = floatMarks(p);
        EXPECT_EQ(markedFields(marks), c.marked) << c.hwa << " " << c.on << " " << c.off;
        QStringList tips;
        for (const FieldMark &m : marks)
            tips << m.tip;
        EXPECT_EQ(tips, c.tips) << c.hwa << " " << c.on << " " << c.off;
    }

    SystemType p = tank;
    p.QVFloatHWA = 1200;
    p.QVTankHeight = std::numeric_limits<float>::quiet_NaN(); // works nothing out
    EXPECT_TRUE(aboveTankMarks(p).isEmpty());
    p.QVTankHeight = p.QVTankInvertHeight = p.QVTankGalPerInch = 0; // no tank chosen
    EXPECT_TRUE(aboveTankMarks(p).isEmpty());
}

// A value that is no number takes no part in the tests: its own mark says what is wrong, and the
// tests of the numbers beside it still run.
TEST(PackageChecks, AValueThatIsNoNumberTakesNoPart)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double hwa, on, off, reserve, surge;
        QStringList marked;
    } cases[] = {
        {-inf, 40, 30, 100, 100, {}},       {inf, 40, 60, 100, 100, {"efPumpOn"}},
        {20, inf, 30, 100, 100, {"efHWA"}}, // HWA under Off still fails
        {50, 40, 30, nan, -inf, {}},        {50, 40, 30, -inf, 0, {"efSurge"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(markedFields(checkFloats(c.hwa, c.on, c.off, c.reserve, c.surge, false)),
                  c.marked)
            << c.hwa << " " << c.on << " " << c.off << " " << c.reserve << " " << c.surge;
}

// Each package input that is no number is marked, saying why, whatever else holds; every finite
// value passes, below zero or far beyond a tank. A volume that is no number where the heights
// give none either was not worked out and is left to the height or the tank it came from; where
// the heights give one, the user typed it so, and it is marked.
TEST(PackageChecks, NumberMarks)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    SystemType finite;
    finite.QVTankGalPerInch = 10;
    finite.QVTankInvertHeight = 60;
    finite.QVTankHeight = 72;
    finite.QVFloatHWA = -3e38f;
    finite.QVFloatOn = 3e38f;
    finite.QVFloatOff = -3e38f;
    finite.QVTankSurge = -187.5;
    finite.QVGalsPerDay = -450;
    finite.QVTankDepth = 1e30f;
    finite.QVTankReserve = nan; // not worked out: beyond a Single from that alarm float
    EXPECT_TRUE(numberMarks(finite).isEmpty());

    SystemType typed = finite;
    typed.QVFloatHWA = 50;
    ASSERT_EQ(numberMarks(typed).size(), 1);
    EXPECT_EQ(numberMarks(typed)[0].field, "efReserve");
    EXPECT_EQ(numberMarks(typed)[0].tip, "The reserve volume is not a number.");
    typed.QVTankGalPerInch = nan; // a tank that works nothing out
    EXPECT_TRUE(numberMarks(typed).isEmpty());
    // Unless its field shows what the user typed there ("+5").
    ASSERT_EQ(numberMarks(typed, {QStringLiteral("efReserve")}).size(), 1);
    EXPECT_EQ(numberMarks(typed, {QStringLiteral("efReserve")})[0].field, "efReserve");

    const struct {
        float SystemType::*value;
        float v;
        bool timed;
        const char *field;
        const char *tip;
    } cases[] = {
        {&SystemType::QVFloatHWA, inf, false, "efHWA", "The height of the HWA float is too large."},
        {&SystemType::QVFloatOn, -inf, false, "efPumpOn",
         "The height of the On float is too far below zero."},
        {&SystemType::QVFloatOff, nan, false, "efPumpOff",
         "The height of the Off float is not a number."},
        {&SystemType::QVTankReserve, -inf, false, "efReserve",
         "The reserve volume is too far below zero."},
        {&SystemType::QVTankSurge, inf, false, "efSurge", "The dose volume is too large."},
        {&SystemType::QVTankSurge, inf, true, "efSurge", "The surge volume is too large."},
        {&SystemType::QVGalsPerDay, nan, false, "efGalsPerDay", "The design flow is not a number."},
        {&SystemType::QVTankDepth, inf, false, "efTankDepth", "The burial depth is too large."},
    };
    for (const auto &c : cases) {
        SystemType p = finite;
        p.*c.value = c.v;
        p.QVDosing = c.timed ? 1 : 0;
        const QVector<FieldMark> marks = numberMarks(p);
        ASSERT_EQ(marks.size(), 1) << c.field;
        EXPECT_EQ(marks[0].field, c.field);
        EXPECT_EQ(marks[0].tip, c.tip);
    }
}

// The Tank Volumes page names what is wrong with the tank where its volumes stand: an unsound
// tank on the tank's own volume and the three volumes it leaves blank, a sound one that merely
// cannot hold a package on its own volume, and with its invert at its top on the freeboard of 0
// it gives too; with a size beyond a tank's on its own volume alone.
TEST(PackageChecks, TankVolumeMarks)
{
    SystemType sound;
    sound.QVTank = QStringLiteral("B-500");
    sound.QVTankSize = 500;
    sound.QVTankHeight = 58;
    sound.QVTankInvertHeight = 46;
    sound.QVTankGalPerInch = 9.5f;
    EXPECT_TRUE(tankVolumeMarks(sound).isEmpty());
    EXPECT_TRUE(tankVolumeMarks(SystemType()).isEmpty()); // no tank at all

    const struct {
        float SystemType::*value;
        float v;
        int marks;
        const char *tip;
    } cases[] = {
        {&SystemType::QVTankGalPerInch, std::numeric_limits<float>::quiet_NaN(), 4,
         "The tank \"B-500\" cannot hold a package. Its gallons per inch must be a number above "
         "0 and at most 1000000."},
        {&SystemType::QVTankGalPerInch, 1e30f, 4, nullptr},
        {&SystemType::QVTankHeight, 0, 4,
         "The tank \"B-500\" cannot hold a package. Its height must be a number above 0 and at "
         "most 1000000."},
        {&SystemType::QVTankInvertHeight, 58, 2,
         "The tank \"B-500\" cannot hold a package. Its invert height (58 inches) must be below "
         "its height (58 inches)."},
        {&SystemType::QVTankSize, 2e6f, 1,
         "The tank \"B-500\" cannot hold a package. Its size must be a number above 0 and at most "
         "1000000."},
    };
    for (const auto &c : cases) {
        SystemType p = sound;
        p.*c.value = c.v;
        const QVector<FieldMark> marks = tankVolumeMarks(p);
        ASSERT_EQ(marks.size(), c.marks) << c.v;
        for (qsizetype i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].field, tankVolumeLabels().at(i));
            EXPECT_EQ(marks[i].tip, tankTip(p));
        }
        EXPECT_EQ(marks[0].field, QStringLiteral("stTVTankVol"));
        if (c.tip) {
            EXPECT_EQ(marks[0].tip, QLatin1String(c.tip));
        }
    }
}

// The Tank Volumes page marks the figures that repeat a marked field with the field's words;
// a figure the tank marks keeps the tank's.
TEST(PackageChecks, TankVolumesPageMarks)
{
    SystemType p;
    p.QVTank = QStringLiteral("B-500");
    p.QVTankSize = 500;
    p.QVTankHeight = 58;
    p.QVTankInvertHeight = 46;
    p.QVTankGalPerInch = 9.5f;
    const QVector<FieldMark> fields = {{"efHWA", "high"},
                                       {"efReserve", "reserve"},
                                       {"efPumpOff", "off"},
                                       {"efGalsPerDay", "flow"},
                                       {"efTankDepth", "depth"}}; // the page shows no depth
    QVector<FieldMark> marks = tankVolumesPageMarks(p, fields);
    EXPECT_EQ(markedFields(marks),
              QStringList({"stTVHWA", "stTVReserve", "stTVOff", "stTVGalsPerDay"}));
    EXPECT_EQ(marks[1].tip, "reserve");
    for (const FieldMark &m : marks)
        EXPECT_TRUE(tankVolumesPageLabels().contains(m.field)) << m.field.toStdString();

    p.QVTankGalPerInch = 0; // unsound: the volumes are the tank's to mark
    marks = tankVolumesPageMarks(p, fields);
    EXPECT_EQ(markedFields(marks),
              QStringList({"stTVTankVol", "stTVFreeboard", "stTVReserve", "stTVSurge", "stTVHWA",
                           "stTVOff", "stTVGalsPerDay"}));
    EXPECT_EQ(marks[2].tip, tankTip(p));
}

} // namespace
