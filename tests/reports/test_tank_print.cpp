// The package report: its rows, its diagram and the printed page read back from PDF.
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "reports/TankPrint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace TankReport;

namespace
{

// Pulls out only the captions of a section's rows, so whole label lists can be compared at once.
QStringList labels(const QVector<ValueRow> &rows)
{
    QStringList out;
    for (const ValueRow &r : rows)
        out << r.label;
    return out;
}

// A package project with every tank and float figure set; each test changes only the options or
// figures it checks.
SystemType packageProject()
{
    SystemType p;
    p.ProjectName = QStringLiteral("Hill House");
    p.ProjectName2 = QStringLiteral("Lot 7");
    p.QVTank = QStringLiteral("Test 1000");
    p.QVFloatHWA = 50;
    p.QVFloatOn = 40;
    p.QVFloatOff = 17.6f;
    p.QVTankHeight = 72;
    p.QVTankInvertHeight = 60;
    p.QVTankDepth = 12;
    p.QVGalsPerDay = 450;
    p.QVTankFreeboard = 120.25f;
    p.QVTankReserve = 123.4f;
    p.QVTankSurge = 100;
    // Results of a calculation of these inputs.
    p.ResultsValid = true;
    p.TDH = 30.5f;
    p.ActualFlowRate = 25.25f;
    p.VolTransPreV = 8.5f;
    return p;
}

// The window's figures as text, as the package window hands them to the report; the timer texts
// are left unrounded on purpose.
WindowValues windowValues()
{
    WindowValues w;
    w.packageName = QStringLiteral("BQV41DD");
    w.dosesPerDay = QStringLiteral("6");
    w.timerOn = QStringLiteral("2.975");
    w.timerOff = QStringLiteral("3.95");
    return w;
}

} // namespace

TEST(TankReportRows, PackageRowsFollowTheOptions)
{
    SystemType p = packageProject();
    WindowValues w = windowValues();
    // With every option at its default, only the model, the system type and the dose row appear,
    // and the model row carries the package name.
    EXPECT_EQ(labels(packageRows(p, w)),
              QStringList({"Model:", "  Pressurized System", "  Demand Dose"}));
    EXPECT_EQ(packageRows(p, w)[0].value, "BQV41DD");
    p.QVDosing = 1;
    p.QVAnalogTimer = 1;
    p.qvWOOverride = 1;
    p.QVColdWeather = 1;
    w.pressurized = false;
    EXPECT_EQ(
        labels(packageRows(p, w)),
        QStringList({"Model:", "  Non-Pressurized System", "  Timed Dose", "       Analog Timer",
                     "       Without Override", "  Cold Weather w/Drain-Back"}));
    // With QVDosing 5 no dose row stands at index 2, yet the analog-timer and override rows
    // remain; QVColdWeather 2 names the cold-weather kit.
    p.QVDosing = 5;
    p.QVColdWeather = 2;
    EXPECT_EQ(
        labels(packageRows(p, w)).mid(2),
        QStringList({"       Analog Timer", "       Without Override", "  Cold Weather w/Kit"}));
}

// Mend: every label keeps its value on its row, whatever the dosing and timer options.
TEST(TankReportRows, FloatsAndVolumesRowsCarryTheirValues)
{
    struct Case {
        int dosing, woOverride, analog, cold;
        QStringList floats;
        QStringList volumes;
    };
    // Each case gives the float captions and volume captions expected for one mix of dosing,
    // override, analog timer and cold-weather options.
    const QVector<Case> cases{
        {0,
         0,
         0,
         0,
         {"High Water (Y):", "Pump On (B):", "Pump Off (R):"},
         {"Freeboard", "Reserve Volume", "Dose Volume"}},
        {0,
         0,
         1,
         0,
         {"High Water (Y):", "Pump On (B):"},
         {"Freeboard", "Reserve Volume", "Dose Volume"}},
        {1,
         0,
         0,
         1,
         {"HWA/Override (YG):", "Timer Off (R):", "LWA/Redundant Off (W):"},
         {"Freeboard", "Reserve Volume", "Surge Volume", "DrainBack Volume"}},
        {1,
         1,
         1,
         2,
         {"HWA (Y):", "Timer Off (R):"},
         {"Freeboard", "Reserve Volume", "Surge Volume"}},
        {3,
         0,
         0,
         0,
         {"HWA/Override (YG):", "Timer Off (R):", "LWA/Redundant Off (W):"},
         {"Freeboard", "Reserve Volume", "Surge Volume"}},
    };
    for (const Case &c : cases) {
        SystemType p = packageProject();
        p.QVDosing = c.dosing;
        p.qvWOOverride = c.woOverride;
        p.QVAnalogTimer = c.analog;
        p.QVColdWeather = c.cold;
        const auto floats = floatsRows(p);
        EXPECT_EQ(labels(floats), c.floats) << c.dosing << c.analog;
        // Every float row must carry a value with something in it and the unit "inches", whatever
        // its caption.
        for (const ValueRow &r : floats) {
            EXPECT_FALSE(r.value.trimmed().isEmpty()) << r.label.toStdString();
            EXPECT_EQ(r.unit, "inches");
        }
        // The second float row always shows QVFloatOn, 40, followed by two blanks, whether it is
        // captioned Pump On or Timer Off.
        EXPECT_EQ(floats[1].value, "40  ");
        EXPECT_EQ(labels(volumesRows(p, 0)), c.volumes);
    }
    SystemType p = packageProject();
    p.QVColdWeather = 1;
    const auto volumes = volumesRows(p, 0);
    // A freeboard of 120.25 prints with one decimal as "120.3"; the fourth volume row, drain-back,
    // shows VolTransPreV, 8.5.
    EXPECT_EQ(volumes[0].value, "120.3  ");
    EXPECT_EQ(volumes[3].value, "8.5  ");
}

// Mend: a metric project's figures are printed in the US units of their captions.
TEST(TankReportRows, MetricFiguresInTheUnitsOfTheirCaptions)
{
    SystemType p = packageProject();
    p.TDH = 10;               // metres
    p.ActualFlowRate = 1.5f;  // L/s
    p.VolTransPreV = 37.854f; // litres
    p.QVColdWeather = 1;
    // The second argument 1 marks the project as metric and 0 as US.
    const auto flows = flowsRows(p, 1);
    // A head of 10 m is 32.8 feet (10 × 3.2808), and 1.5 L/s is 23.8 gpm (1.5 × 15.85 = 23.78).
    EXPECT_EQ(flows[0].value, "32.8  ");
    EXPECT_EQ(flows[0].unit, "feet");
    EXPECT_EQ(flows[1].value, "23.8  ");
    // The gallons per day, 450, are printed unchanged in either unit system.
    EXPECT_EQ(flows[2].value, "450  ");
    // 37.854 litres of drain-back volume print as 10.0 gallons.
    EXPECT_EQ(volumesRows(p, 1)[3].value, "10.0  ");
    // With the US flag the same figure of 10 prints as it is, with one decimal.
    EXPECT_EQ(flowsRows(p, 0)[0].value, "10.0  ");
}

TEST(TankReportRows, TimerRowsRoundTheWindowsTexts)
{
    const auto rows = timerRows(windowValues());
    // The doses per day keep their text and have no unit, while "2.975" minutes rounds to "2.98"
    // and "3.95" hours stays as given.
    EXPECT_EQ(rows[0].value, "6");
    EXPECT_EQ(rows[0].unit, "");
    EXPECT_EQ(rows[1].value, "2.98");
    EXPECT_EQ(rows[1].unit, "min");
    EXPECT_EQ(rows[2].value, "3.95");
    EXPECT_EQ(rows[2].unit, "hours");
}

// While the results belong to other inputs, head, pump flow and drain-back volume print
// blank, and so do timer times the summary left empty; the tank's own figures print as ever.
TEST(TankReportRows, ResultsOfOtherInputsPrintBlank)
{
    SystemType p = packageProject();
    p.QVColdWeather = 1;
    p.ResultsValid = false;
    const auto flows = flowsRows(p, 0);
    EXPECT_EQ(flows[0].value, "");
    // A blanked value keeps its unit, so the row still reads as feet.
    EXPECT_EQ(flows[0].unit, "feet");
    EXPECT_EQ(flows[1].value, "");
    EXPECT_EQ(flows[2].value, "450  ");
    const auto volumes = volumesRows(p, 0);
    // The freeboard is a figure of the tank itself, so it still prints while the results are
    // stale.
    EXPECT_EQ(volumes[0].value, "120.3  ");
    EXPECT_EQ(volumes[3].label, "DrainBack Volume");
    EXPECT_EQ(volumes[3].value, "");

    WindowValues w = windowValues();
    w.timerOn.clear();
    w.timerOff.clear();
    const auto timer = timerRows(w);
    EXPECT_EQ(timer[0].value, "6");
    // Empty timer texts stay empty; they are not turned into zeros.
    EXPECT_EQ(timer[1].value, "");
    EXPECT_EQ(timer[2].value, "");
}

TEST(TankReportDiagram, LabelsOfThePrintedDiagram)
{
    SystemType p = packageProject();
    p.QVTankReserve = -12.4f;
    Tank::DiagramLayout layout = diagramLayout(p);
    ASSERT_EQ(layout.labels.size(), 12);
    // The lowest float's 17.6 inches is rounded to a whole 18 and gets an inch mark as its suffix.
    EXPECT_EQ(layout.labels[2].text + layout.labels[2].suffix, "18\""); // 17.6 inches
    EXPECT_EQ(layout.labels[2].align, Tank::DiagramLabel::Centre);
    // A negative reserve of -12.4 still prints, rounded to -12, set right against x 455.
    EXPECT_EQ(layout.labels[7].text + layout.labels[7].suffix, "-12 gals");
    EXPECT_EQ(layout.labels[7].align, Tank::DiagramLabel::Right);
    EXPECT_EQ(layout.labels[7].x, 455);
    EXPECT_EQ(layout.labels[10].text, "Dose");
    EXPECT_EQ(layout.labels[10].y, 259);
    // The first mask is painted after the labels, over the band at y 227 to 245.
    EXPECT_EQ(layout.masks[0].rect, QRect(375, 227, 100, 18));
    EXPECT_TRUE(layout.masks[0].afterLabels);
    EXPECT_EQ(layout.labels[11].text + layout.labels[11].suffix, "12\"");
    p.QVDosing = 1;
    layout = diagramLayout(p);
    EXPECT_EQ(layout.labels[10].text, "Surge");
    // Timed dosing names the band "Surge" and moves labels[9] to y 240 and the mask to y 248.
    EXPECT_EQ(layout.labels[9].y, 240);
    EXPECT_EQ(layout.masks[0].rect.y(), 248);
    EXPECT_EQ(layout.labels[2].text, "18");
    // With the analog timer the lowest float's height is left out, as the screen's pictures
    // leave it out; the other labels stand.
    const auto atLowestFloat = [](const Tank::DiagramLayout &l) {
        // The lowest float's label is the one at (271, 317); the count tells whether it was drawn.
        return std::count_if(l.labels.begin(), l.labels.end(),
                             [](const Tank::DiagramLabel &d) { return d.x == 271 && d.y == 317; });
    };
    EXPECT_EQ(atLowestFloat(layout), 1);
    for (int dosing : {0, 1}) {
        p.QVDosing = dosing;
        p.QVAnalogTimer = 1;
        const Tank::DiagramLayout analog = diagramLayout(p);
        EXPECT_EQ(analog.labels.size(), 11) << dosing;
        EXPECT_EQ(atLowestFloat(analog), 0) << dosing;
    }

    // Every QVColdWeather value above 1, 7 included, chooses the cold-weather kit picture.
    for (auto [cold, picture] : {std::pair{0, Tank::TankPicture::Standard},
                                 {1, Tank::TankPicture::DrainBack},
                                 {2, Tank::TankPicture::ColdWeatherKit},
                                 {7, Tank::TankPicture::ColdWeatherKit}}) {
        p.QVColdWeather = cold;
        EXPECT_EQ(diagramPicture(p), picture) << cold;
    }
}

// Mend: labels keep their place and size in the diagram's proportions on any surface.
TEST(TankReportDiagram, LabelsScaleWithTheSurface)
{
    const SystemType p = packageProject();
    auto inkBox = [&p](int scale) {
        // The diagram is drawn at its own size and at five times that size, each time with an
        // empty picture so that only the labels leave ink.
        QImage image(kDiagramWidth * scale, kDiagramHeight * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Tank::drawDiagram(painter, image.size(), QImage(), diagramLayout(p));
        painter.end();
        // The "Freeboard" caption: left edge at 378, baseline 164.
        QRect ink;
        for (int y = 150 * scale; y < 168 * scale; ++y)
            for (int x = 370 * scale; x < 430 * scale; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const QRect small = inkBox(1);
    const QRect large = inkBox(5);
    ASSERT_FALSE(small.isEmpty());
    // Divided by the scale of 5, the caption's left edge, bottom and width must match the small
    // drawing to within a pixel or two.
    EXPECT_NEAR(large.left() / 5.0, small.left(), 1.5);
    EXPECT_NEAR(large.bottom() / 5.0, small.bottom(), 1.5);
    EXPECT_NEAR(large.width() / 5.0, small.width(), 2.0);
}
