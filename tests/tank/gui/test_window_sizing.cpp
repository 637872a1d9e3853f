/*
 * Checks how the tank window sizes a package when a float or volume field is left, what the field
 * checks mark, and where Tab moves the focus. Leaving a float field works the volumes out from the
 * floats, and leaving a volume field works the floats out from the volumes. Both go through the
 * record `p` and the tank that `loadTestTank` puts in place; the figures asserted fit 10 gallons
 * per inch, an invert at 60 inches and a 72-inch tank. `TankFocusWindow` shows the window and
 * gives real keyboard focus, so the focus tests below it run the lost-focus handlers as a user
 * would.
 */
#include "TankWindowFixture.h"

namespace
{

using TankSizingWindow = TankWindowTest;

TEST_F(TankSizingWindow, LeavingAFloatFieldSizesTheVolumes)
{
    loadTestTank();
    type("efHWA", "50");
    type("efPumpOn", "40");
    type("efPumpOff", "30");
    EXPECT_FLOAT_EQ(p.QVFloatOff, 30);
    w().efPumpOff_LostFocus();
    // Surge is the span between the On and Off floats, (40 − 30) × 10 = 100. Reserve is the span
    // from the alarm float down to the invert, (60 − 50) × 10 = 100. Freeboard is the span from
    // the invert to the top, (72 − 60) × 10 = 120.
    EXPECT_FLOAT_EQ(p.QVTankSurge, 100);
    EXPECT_FLOAT_EQ(p.QVTankReserve, 100);
    EXPECT_FLOAT_EQ(p.QVTankFreeboard, 120);
    EXPECT_EQ(edit("efSurge")->text(), "100");
    EXPECT_EQ(edit("efReserve")->text(), "100");
    // Sizing must clear this flag once it is done, or the next field change would be taken for a
    // tank load.
    EXPECT_FALSE(w().TankLoadFlag);
    // The summary and the labels on the tank picture follow the new sizing.
    EXPECT_EQ(text("stTVSurge"), "100");
    EXPECT_EQ(text("stCVOff"), "30\"");
}

TEST_F(TankSizingWindow, LeavingAVolumeFieldSizesTheFloats)
{
    loadTestTank();
    p.QVFloatOff = 12;
    type("efReserve", "50");
    type("efSurge", "100");
    w().efSurge_LostFocus();
    // The Off float is not kept at the 12 set above. The other floats follow from it: On = 17 +
    // 100 / 10 = 27, and the alarm float = 60 − 50 / 10 = 55.
    EXPECT_FLOAT_EQ(p.QVFloatOff, 17);
    EXPECT_FLOAT_EQ(p.QVFloatOn, 27);
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 55);
    const QStringList shown = {edit("efHWA")->text(), edit("efPumpOn")->text(),
                               edit("efPumpOff")->text(), edit("efReserve")->text(),
                               edit("efSurge")->text()};
    EXPECT_EQ(shown, QStringList({"55", "27", "17", "50", "100"}));
}

TEST_F(TankSizingWindow, TimedSizingPlacesOffUnderOn)
{
    loadTestTank();
    p.QVDosing = 1;
    type("efReserve", "50");
    type("efSurge", "300");
    w().efSurge_LostFocus();
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 55);
    // In timed dosing the surge volume is measured down from the alarm float, 55 − 300 / 10 = 25,
    // and the Off float lies below that.
    EXPECT_FLOAT_EQ(p.QVFloatOn, 25);
    EXPECT_FLOAT_EQ(p.QVFloatOff, 21);
}

TEST_F(TankSizingWindow, FieldsShowWholeNumbersRecordKeepsFractions)
{
    p.QVTankGalPerInch = 2.5f;
    p.QVTankInvertHeight = 60;
    p.QVTankHeight = 72;
    p.QVFloatOff = 17;
    type("efReserve", "25");
    type("efSurge", "54");
    w().efSurge_LostFocus();
    // On = 17 + 54 / 2.5 = 38.6 is kept as is in the record, while the field rounds it to 39.
    EXPECT_NEAR(p.QVFloatOn, 38.6, 1e-5);
    EXPECT_EQ(edit("efPumpOn")->text(), "39");
    // Leaving the field without typing stores the whole number it shows and sizes from it.
    w().efPumpOn_LostFocus();
    EXPECT_FLOAT_EQ(p.QVFloatOn, 39);
    // The surge is worked out again from the shown 39: (39 − 17) × 2.5 = 55.
    EXPECT_FLOAT_EQ(p.QVTankSurge, 55);
}

TEST_F(TankSizingWindow, TypingMarksTheProjectChanged)
{
    type("efHWA", "48");
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 48);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(TankSizingWindow, LeavingWithoutTypingDoesNotMarkTheProjectChanged)
{
    loadTestTank();
    type("efHWA", "50");
    Globals::WeNeedToSaveFlag = false;
    w().efHWA_LostFocus();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

TEST_F(TankSizingWindow, FillingTheFormStoresNothingButRefreshes)
{
    p.QVFloatHWA = 50;
    w().LoadFlag = true;
    // While filling, leaving the field refreshes the tank picture from the field's text (61) but
    // stores nothing, so the summary still shows the record's 50.
    type("efHWA", "61");
    w().efHWA_LostFocus();
    w().LoadFlag = false;
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 50);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(text("stCVHWA"), "61\"");
    EXPECT_EQ(text("stTVHWA"), "50");
}

TEST_F(TankSizingWindow, SizingWritesDoNotMarkTheProjectChanged)
{
    loadTestTank();
    p.QVFloatHWA = 50;
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    // Sizing writes its results into the fields, and those writes must not count as user edits.
    w().QV_CalcTank(0);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(edit("efHWA")->text(), "50");
}

TEST_F(TankSizingWindow, NoTankKeepsTheHeightsFinite)
{
    // No tank is loaded here, so there are no gallons per inch to divide by; the floats must stay
    // as typed, and no field may show "inf" or "nan".
    type("efHWA", "50");
    type("efPumpOn", "40");
    type("efPumpOff", "30");
    type("efReserve", "20");
    type("efSurge", "100");
    w().efSurge_LostFocus();
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 50);
    EXPECT_FLOAT_EQ(p.QVFloatOn, 40);
    EXPECT_FLOAT_EQ(p.QVFloatOff, 30);
    for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efReserve", "efSurge"}) {
        EXPECT_FALSE(edit(name)->text().contains("inf", Qt::CaseInsensitive)) << name;
        EXPECT_FALSE(edit(name)->text().contains("nan", Qt::CaseInsensitive)) << name;
    }
    EXPECT_EQ(edit("efHWA")->text(), "50");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(TankSizingWindow, TabCyclesWithinEachColumn)
{
    // The key handlers return false for Tab as for a digit.
    EXPECT_FALSE(w().efPumpOff_KeyDown(QString(QChar(9))));
    EXPECT_FALSE(w().efSurge_KeyDown(QString(QChar(9))));
    EXPECT_FALSE(w().efSurge_KeyDown(QStringLiteral("5")));
}

TEST_F(TankSizingWindow, ChecksMarkWrongFloats)
{
    const QColor yellow(0xFF, 0xE8, 0x00);
    const struct {
        float hwa, on, off, reserve, surge;
        QStringList marked;
    } cases[] = {
        {50, 40, 30, 100, 100, {}},
        {40, 40, 30, 100, 100, {"efHWA"}},
        {50, 30, 30, 100, 100, {"efPumpOn"}},
        {35, 40, 30, 100, 100, {"efHWA"}},
        {50, 40, 30, 0, 100, {"efReserve"}},
        {50, 40, 30, 100, 0, {"efSurge"}},
        {10, 20, 30, 0, 0, {"efHWA", "efPumpOn", "efReserve", "efSurge"}},
    };
    for (const auto &c : cases) {
        p.QVFloatHWA = c.hwa;
        p.QVFloatOn = c.on;
        p.QVFloatOff = c.off;
        p.QVTankReserve = c.reserve;
        p.QVTankSurge = c.surge;
        w().QV_CheckParams();
        for (const char *name : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"}) {
            const bool marked = c.marked.contains(QLatin1String(name));
            EXPECT_EQ(edit(name)->palette().color(QPalette::Base),
                      marked ? yellow : QColor(Qt::white))
                << name << " " << c.hwa << " " << c.on << " " << c.off;
        }
    }
    EXPECT_EQ(edit("efSurge")->toolTip(), "The dose volume can not be less than zero.");
    EXPECT_EQ(edit("efHWA")->toolTip(),
              "The height of the HWA float must be greater than the floats below it.");
    // The next check puts the normal help tags back.
    p = SystemType();
    p.QVFloatHWA = 50;
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    p.QVTankReserve = p.QVTankSurge = 100;
    w().QV_CheckParams();
    EXPECT_EQ(edit("efHWA")->toolTip(),
              "Enter the height of the high water alarm float (in inches) here.");
    EXPECT_EQ(edit("efSurge")->toolTip(),
              "Enter the dose volume (demand dose) or surge volume (timed dose) here.");
}

TEST_F(TankSizingWindow, CheckRunsBeforeTheSizing)
{
    // Raising the alarm float above the invert: the negative reserve the sizing computes is
    // marked only at the next check.
    loadTestTank();
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    p.QVTankReserve = 100;
    p.QVTankSurge = 100;
    type("efHWA", "65");
    w().efHWA_LostFocus();
    // Reserve = (60 − 65) × 10 = −50. The check inside this handler ran before the sizing, so the
    // field stays white until the next handler's check.
    EXPECT_FLOAT_EQ(p.QVTankReserve, -50);
    EXPECT_EQ(edit("efReserve")->palette().color(QPalette::Base), QColor(Qt::white));
    w().efPumpOn_LostFocus();
    EXPECT_EQ(edit("efReserve")->palette().color(QPalette::Base), QColor(0xFF, 0xE8, 0x00));
}

} // namespace

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace
{

// Shows the window and makes it active, because keyboard focus and Tab handling only work in an
// active window.
class TankFocusWindow : public TankWindowTest
{
protected:
    void SetUp() override
    {
        TankWindowTest::SetUp();
        w().tabBar()->setCurrentIndex(0);
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
    void focus(const char *name)
    {
        // Processing events delivers the focus change, so that the previous field's lost-focus
        // handler has run before the assertion.
        edit(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit(name));
    }
};

TEST_F(TankFocusWindow, TabCyclesTheFloatsAndTheVolumes)
{
    focus("efPumpOff");
    QTest::keyClick(edit("efPumpOff"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit("efHWA"));
    focus("efSurge");
    QTest::keyClick(edit("efSurge"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit("efReserve"));
}

TEST_F(TankFocusWindow, LeavingAFieldSizesAndGainingOneSelectsIt)
{
    // Focus is on the alarm field before typing, so the key clicks are real typing and leaving the
    // field runs its sizing.
    focus("efHWA");
    loadTestTank();
    type("efPumpOn", "40");
    type("efPumpOff", "30");
    edit("efHWA")->clear();
    QTest::keyClicks(edit("efHWA"), "52");
    focus("efPumpOn");
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 52);
    // Reserve = (60 − 52) × 10 = 80; the surge keeps (40 − 30) × 10 = 100.
    EXPECT_FLOAT_EQ(p.QVTankReserve, 80);
    EXPECT_FLOAT_EQ(p.QVTankSurge, 100);
    EXPECT_EQ(edit("efReserve")->text(), "80");
    // Gaining focus selects the field's whole text.
    EXPECT_EQ(edit("efPumpOn")->selectedText(), "40");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

} // namespace
