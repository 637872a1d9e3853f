/*
 * Drives the tank options controls of the window through its named widgets and checks what each
 * choice writes into the project record `p`, which captions, tool tips and rows it changes, and
 * whether it marks the project as needing a save. Each test starts from the fixture's fresh window
 * and record. `w().LoadFlag` set around a change stands for the window filling itself from a
 * project: most handlers then store nothing and leave the save flag alone. The dose timer tests
 * work the on and off times out from `ActualFlowRate`, `QVGalsPerDay` and the chosen number of
 * doses.
 */
#include "TankWindowFixture.h"

namespace
{

using TankOptionsWindow = TankWindowTest;

TEST_F(TankOptionsWindow, TimedDosing)
{
    // Index 1 of the `rbDosing` group is timed dosing and index 0 is demand dosing; choosing timed
    // enables both timer options and switches the float captions to their timed wording.
    arrayButton("rbDosing", 1)->setChecked(true);
    EXPECT_EQ(p.QVDosing, 1);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(button("cbWOOverride")->isEnabled());
    EXPECT_TRUE(button("cbAnalogTimer")->isEnabled());
    EXPECT_EQ(text("stHWA"), "HWA/Override (YG):");
    EXPECT_EQ(text("stPumpOn"), "Timer On/Off (R):");
    EXPECT_EQ(text("stPumpOff"), "LWA/Redun Off (W):");
    EXPECT_EQ(text("stSurge"), "Surge Vol:");
    EXPECT_EQ(text("stTVDosing"), "Timed Dosing");
    EXPECT_EQ(label("stTVSurgelbl")->toolTip(),
              "The volume between the High Water Alarm float and the Timer Off float.");
}

TEST_F(TankOptionsWindow, BackToDemandClearsTheTimerOptions)
{
    arrayButton("rbDosing", 1)->setChecked(true);
    button("cbWOOverride")->setChecked(true);
    button("cbAnalogTimer")->setChecked(true);
    EXPECT_EQ(p.qvWOOverride, 1);
    EXPECT_EQ(p.QVAnalogTimer, 1);
    // With the override box checked, the alarm caption reads "High Water (Y):" rather than the
    // "HWA/Override (YG):" that timed dosing shows without it.
    EXPECT_EQ(text("stHWA"), "High Water (Y):");
    // Going back to demand must also zero both timer options in the record and uncheck their
    // boxes, so that a demand project keeps no stale timer setting.
    arrayButton("rbDosing", 0)->setChecked(true);
    EXPECT_EQ(p.QVDosing, 0);
    EXPECT_EQ(p.qvWOOverride, 0);
    EXPECT_EQ(p.QVAnalogTimer, 0);
    EXPECT_FALSE(button("cbWOOverride")->isEnabled());
    EXPECT_FALSE(button("cbAnalogTimer")->isChecked());
    EXPECT_FALSE(edit("efPumpOff")->isHidden());
    EXPECT_EQ(text("stHWA"), "High Water (Y):");
    EXPECT_EQ(text("stPumpOn"), "Pump On (B):");
    EXPECT_EQ(text("stPumpOff"), "Pump Off (R):");
    EXPECT_EQ(text("stSurge"), "Dose Vol:");
    EXPECT_EQ(label("stTVSurgelbl")->toolTip(),
              "The volume between the On float and the Off float.");
}

TEST_F(TankOptionsWindow, WithoutOverrideChangesOnlyTheCaptionAndFlag)
{
    arrayButton("rbDosing", 1)->setChecked(true);
    // Clearing the flag here makes the check at the end show that the override box itself sets it,
    // not the earlier switch to timed dosing.
    Globals::WeNeedToSaveFlag = false;
    const QString description = text("stTVDosing");
    button("cbWOOverride")->setChecked(true);
    EXPECT_EQ(p.qvWOOverride, 1);
    EXPECT_EQ(text("stHWA"), "High Water (Y):");
    EXPECT_EQ(text("stTVDosing"), description);
    // A user's change of a package option is an edit of the project.
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(TankOptionsWindow, AnalogTimerHidesThePumpOffRow)
{
    arrayButton("rbDosing", 1)->setChecked(true);
    // Set straight in the record, without typing, so the test can show that hiding and showing the
    // Off row neither clears nor changes the stored height.
    p.QVFloatOff = 17;
    button("cbAnalogTimer")->setChecked(true);
    EXPECT_EQ(p.QVAnalogTimer, 1);
    for (const char *name : {"efPumpOff", "stPumpOff", "stCVOff", "stPumpOfflbl"})
        EXPECT_TRUE(w().findChild<QWidget *>(name)->isHidden()) << name;
    EXPECT_EQ(text("stTVPakName"), "BQV44TDA");
    EXPECT_EQ(text("stTVOff"), "");
    button("cbAnalogTimer")->setChecked(false);
    EXPECT_EQ(p.QVAnalogTimer, 0);
    for (const char *name : {"efPumpOff", "stPumpOff", "stCVOff", "stPumpOfflbl"})
        EXPECT_FALSE(w().findChild<QWidget *>(name)->isHidden()) << name;
    EXPECT_EQ(edit("efPumpOff")->text(), "17");
    EXPECT_EQ(text("stCVOff"), "17\"");
    EXPECT_FLOAT_EQ(p.QVFloatOff, 17);
}

TEST_F(TankOptionsWindow, AnalogBoxStoresWhileTheFormIsFilled)
{
    // Only the analog box stores while filling; the dosing radio stores nothing, so `QVDosing`
    // keeps its 0.
    w().LoadFlag = true;
    arrayButton("rbDosing", 1)->setChecked(true);
    button("cbAnalogTimer")->setChecked(true);
    w().LoadFlag = false;
    EXPECT_EQ(p.QVDosing, 0);
    EXPECT_EQ(p.QVAnalogTimer, 1);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

TEST_F(TankOptionsWindow, ColdWeather)
{
    button("cbColdWeather")->setChecked(true);
    EXPECT_EQ(p.QVColdWeather, 1);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(arrayButton("rbColdWeather", 1)->isEnabled());
    EXPECT_FALSE(label("stTVDBVol")->isHidden());
    EXPECT_EQ(text("stTVColdWeather"), "Cold Weather w/ Drainback");
    // The second cold weather radio stores 2, against the 1 the box alone stores, and hides the
    // drainback volume label.
    arrayButton("rbColdWeather", 1)->setChecked(true);
    EXPECT_EQ(p.QVColdWeather, 2);
    EXPECT_TRUE(label("stTVDBVol")->isHidden());
    EXPECT_EQ(text("stTVPakName"), "BQV44DD-CW");
    button("cbColdWeather")->setChecked(false);
    EXPECT_EQ(p.QVColdWeather, 0);
    EXPECT_FALSE(arrayButton("rbColdWeather", 0)->isEnabled());
    EXPECT_FALSE(arrayButton("rbColdWeather", 1)->isEnabled());
    // Checking again returns to the option last chosen.
    button("cbColdWeather")->setChecked(true);
    EXPECT_EQ(p.QVColdWeather, 2);
}

TEST_F(TankOptionsWindow, FillingTheFormStoresNoOption)
{
    // Set before filling so the test can show that the radio, clicked while filling, neither
    // stores nor overwrites the value.
    p.QVDosing = 1; // the project being filled
    w().LoadFlag = true;
    arrayButton("rbDosing", 1)->setChecked(true);
    button("cbColdWeather")->setChecked(true);
    arrayButton("rbColdWeather", 1)->setChecked(true);
    button("cbWOOverride")->setChecked(true);
    w().LoadFlag = false;
    EXPECT_EQ(p.QVDosing, 1);
    EXPECT_EQ(p.QVColdWeather, 0);
    EXPECT_EQ(p.qvWOOverride, 0);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    // The captions are still refreshed while filling: the timed radio gives "Surge Vol:", and the
    // override box gives the alarm caption.
    EXPECT_EQ(text("stHWA"), "High Water (Y):");
    EXPECT_EQ(text("stSurge"), "Surge Vol:");
}

TEST_F(TankOptionsWindow, DoseTimer)
{
    p.ActualFlowRate = 25;
    type("efGalsPerDay", "500");
    EXPECT_FLOAT_EQ(p.QVGalsPerDay, 500);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    // On time is the daily flow split over the doses at the flow rate: 500 / 25 / 4 = 5.00
    // minutes. The off time is the hours between doses less the on time: 24 / 4 − 5 / 60 = 5.92.
    EXPECT_EQ(text("stTimerOn"), "5.00");
    EXPECT_EQ(text("stTimerOff"), "5.92");
    combo("pmTimerDose")->setCurrentIndex(2); // "6"
    // With 6 doses and 12 gpm: on = 1000 / 12 / 6 = 13.89 minutes, off = 24 / 6 − 13.89 / 60 =
    // 3.77 hours.
    EXPECT_EQ(p.QVTimer, 6);
    p.ActualFlowRate = 12;
    type("efGalsPerDay", "1000");
    EXPECT_EQ(text("stTimerOn"), "13.89");
    EXPECT_EQ(text("stTimerOff"), "3.77");
}

TEST_F(TankOptionsWindow, DoseTimerMetricFlow)
{
    Globals::MetricFlag = 1;
    p.ActualFlowRate = 1.5f; // 23.775 gpm
    p.QVGalsPerDay = 951;
    // With the metric flag set, the flow rate is converted before it is used: 951 / 23.775 / 4 =
    // 10.00 minutes.
    w().QV_CalcDoseTimes();
    EXPECT_EQ(text("stTimerOn"), "10.00");
}

TEST_F(TankOptionsWindow, DoseTimerWhileFillingKeepsTheDoses)
{
    p.ActualFlowRate = 25;
    p.QVGalsPerDay = 0;
    p.QVTimer = 4;
    w().LoadFlag = true;
    combo("pmTimerDose")->setCurrentIndex(4); // "8"
    w().LoadFlag = false;
    // While filling, the record keeps 4 doses, yet the off time shown is worked out from the 8
    // that the combo shows: 24 / 8 − 0 = 3.00.
    EXPECT_EQ(p.QVTimer, 4);
    EXPECT_EQ(text("stTimerOn"), "0.00");
    EXPECT_EQ(text("stTimerOff"), "3.00");
}

TEST_F(TankOptionsWindow, DoseTimerWithoutFlowShowsZeros)
{
    p.ActualFlowRate = 0;
    type("efGalsPerDay", "500");
    EXPECT_EQ(text("stTimerOn"), "0.00");
    EXPECT_EQ(text("stTimerOff"), "0.00");
    p.ActualFlowRate = 25;
    // Index -1 leaves the combo with no dose count; like a zero flow, it must give zeros rather
    // than a division error.
    combo("pmTimerDose")->setCurrentIndex(-1); // no doses
    EXPECT_EQ(text("stTimerOn"), "0.00");
    EXPECT_EQ(text("stTimerOff"), "0.00");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(TankOptionsWindow, BurialDepth)
{
    type("efTankDepth", "18");
    EXPECT_FLOAT_EQ(p.QVTankDepth, 18);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(TankOptionsWindow, SummaryTimerGroupFollowsDosing)
{
    // With the record still on demand dosing, the timer group is hidden.
    w().QV_DisplayInfo();
    EXPECT_TRUE(w().findChild<QWidget *>("gbTimer")->isHidden());
    arrayButton("rbDosing", 1)->setChecked(true);
    EXPECT_FALSE(w().findChild<QWidget *>("gbTimer")->isHidden());
    EXPECT_FALSE(label("stTimerOn")->isHidden());
}

TEST_F(TankOptionsWindow, HelpTags)
{
    // Related controls are checked to share one tip rather than to have their own.
    w().QV_SetupHelp();
    EXPECT_EQ(arrayButton("rbDosing", 1)->toolTip(), arrayButton("rbDosing", 0)->toolTip());
    EXPECT_TRUE(arrayButton("rbDosing", 0)->toolTip().startsWith("Select either demand dosing"));
    EXPECT_TRUE(
        combo("pmTanks")->toolTip().contains("calculate the reserve and surge/dose volumes"));
    EXPECT_EQ(label("stTVReserve")->toolTip(), label("stTVReserveLbl")->toolTip());
    EXPECT_EQ(label("stTVDBVollbl")->toolTip(), label("stTVDBVol")->toolTip());
    EXPECT_EQ(edit("efDesignFlowRate")->toolTip(), "Enter the designed float rate here.");
}

} // namespace
