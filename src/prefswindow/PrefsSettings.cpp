// The Settings tab: the pump-tank package defaults of a new project. Each handler stores its
// value unless the window is being filled; the captions, enabling and visibility that follow the
// dosing type and the options are kept in step in either case.
#include "prefswindow/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace PrefsEditing;

namespace
{
// Flags are stored as the text "1" or "0".
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

void Preferences::rbDosing_Action(int index)
{
    // While SetupFlag is set, the control shows an already stored value, so nothing is written
    // back.
    if (!SetupFlag)
        PrefsTemp.at(0).QVDosing = flagText(index != 0);
    auto *withoutOverride = control<QCheckBox>("cbWOOverride");
    auto *analog = control<QCheckBox>("cbAnalogTimer");
    // Computed from the over-ride box's state before the loop below may untick it.
    const DosingCaptions captions = dosingCaptions(index != 0, withoutOverride->isChecked());
    // Index 0 disables both options and unticks any that are ticked.
    if (index == 0) {
        withoutOverride->setEnabled(false);
        analog->setEnabled(false);
        // Unticking a box runs its handler, as the user's unticking would.
        for (QCheckBox *box : {withoutOverride, analog}) {
            if (!box->isChecked())
                continue;
            {
                // Blocked so that the box's handler runs only through the direct call below.
                const QSignalBlocker blocker(box);
                box->setChecked(false);
            }
            if (box == withoutOverride)
                cbWOOverride_Action();
            else
                cbAnalogTimer_Action();
        }
    } else {
        withoutOverride->setEnabled(true);
        analog->setEnabled(true);
    }
    control<QLabel>("stHWA")->setText(captions.hwa);
    control<QLabel>("stPumpOn")->setText(captions.pumpOn);
    control<QLabel>("stPumpOff")->setText(captions.pumpOff);
    control<QLabel>("stSurge")->setText(captions.surge);
}

void Preferences::cbWOOverride_Action()
{
    const bool ticked = control<QCheckBox>("cbWOOverride")->isChecked();
    if (!SetupFlag)
        PrefsTemp.at(0).QVWOOverride = flagText(ticked);
    // The HWA caption depends on the over-ride only while the second dosing button is checked.
    if (control<QRadioButton>("rbDosing", 1)->isChecked())
        control<QLabel>("stHWA")->setText(dosingCaptions(true, ticked).hwa);
}

void Preferences::cbAnalogTimer_Action()
{
    const bool ticked = control<QCheckBox>("cbAnalogTimer")->isChecked();
    if (!SetupFlag)
        PrefsTemp.at(0).QVAnalogTimer = flagText(ticked);
    // A ticked analog timer hides the pump-off caption, label and field; unticking it shows them
    // again.
    for (const char *name : {"stPumpOff", "stPumpOfflbl", "efPumpOff"})
        control(name)->setVisible(!ticked);
}

void Preferences::cbColdWeather_Action()
{
    const bool ticked = control<QCheckBox>("cbColdWeather")->isChecked();
    if (!SetupFlag)
        PrefsTemp.at(0).QVColdWeather =
            coldWeatherCode(ticked, control<QRadioButton>("rbColdWeather", 0)->isChecked());
    // The cold-weather choices can be used only while the box is ticked.
    control("rbColdWeather", 0)->setEnabled(ticked);
    control("rbColdWeather", 1)->setEnabled(ticked);
}

void Preferences::rbColdWeather_Action(int index)
{
    // Index 0 stores "1" and any other index stores "2".
    if (!SetupFlag)
        PrefsTemp.at(0).QVColdWeather = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

void Preferences::efHWA_TextChange()
{
    // Each text handler passes the PrefType member it edits to fieldChanged.
    fieldChanged(&PrefType::QVFloatHWA);
}
void Preferences::efPumpOn_TextChange()
{
    fieldChanged(&PrefType::QVFloatOn);
}
void Preferences::efPumpOff_TextChange()
{
    fieldChanged(&PrefType::QVFloatOff);
}
void Preferences::efReserve_TextChange()
{
    fieldChanged(&PrefType::QVTankReserve);
}
void Preferences::efSurge_TextChange()
{
    fieldChanged(&PrefType::QVTankSurge);
}
void Preferences::efGalsPerDay_TextChange()
{
    fieldChanged(&PrefType::QVGalsPerDay);
}
void Preferences::pmTimerDose_Change()
{
    fieldChanged(&PrefType::QVTimer);
}
void Preferences::efTankDepth_TextChange()
{
    fieldChanged(&PrefType::QVTankDepth);
}
