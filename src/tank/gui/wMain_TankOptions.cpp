// The dosing and cold-weather options of the Start tab.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "tank/PackageSummary.h"
#include "tank/gui/wMainTankControls.h"
#include "window/FieldGuard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace TankUi;

namespace
{

bool isChecked(const wMain &window, const char *name)
{
    return window.control<QAbstractButton>(name)->isChecked();
}

void enableControl(const wMain &window, const char *name, bool enabled)
{
    window.control(name)->setEnabled(enabled);
}

// Stores an option the user changed; answers whether the project changed.
bool storeOption(int32_t &field, int32_t value)
{
    const bool changed = field != value;
    field = value;
    return changed;
}

// A true argument gives the same caption demand dosing uses; false gives the HWA/Override caption.
// Callers pass the cbWOOverride box's checked state.
QString hwaCaption(bool withoutOverride)
{
    return withoutOverride ? QStringLiteral("High Water (Y):")
                           : QStringLiteral("HWA/Override (YG):");
}

} // namespace

// The index is saved as QVDosing as given, and the rest of the code treats any nonzero value as
// timed dosing. While LoadFlag is raised the record is left alone and only the form follows, so
// filling the form from a project does not mark it changed.
void wMain::rbDosing_Action(int index)
{
    if (!LoadFlag) {
        Globals::SysVal.QVDosing = index;
        Globals::WeNeedToSaveFlag = true;
    }
    // Under demand dosing both timed-only boxes are disabled and cleared, so neither option can
    // stay on.
    if (index == 0) {
        setLabel(*this, "stHWA", QStringLiteral("High Water (Y):"));
        setLabel(*this, "stPumpOn", QStringLiteral("Pump On (B):"));
        setLabel(*this, "stPumpOff", QStringLiteral("Pump Off (R):"));
        setLabel(*this, "stSurge", QStringLiteral("Dose Vol:"));
        // Unchecking runs each box's own handler, which puts its option back to 0.
        for (const char *name : {"cbWOOverride", "cbAnalogTimer"}) {
            QAbstractButton *box = control<QAbstractButton>(name);
            box->setEnabled(false);
            box->setChecked(false);
        }
    } else {
        // For timed dosing the boxes become usable again with their states kept, and the HWA
        // caption follows the override box as it stands.
        enableControl(*this, "cbWOOverride", true);
        enableControl(*this, "cbAnalogTimer", true);
        setLabel(*this, "stHWA", hwaCaption(isChecked(*this, "cbWOOverride")));
        setLabel(*this, "stPumpOn", QStringLiteral("Timer On/Off (R):"));
        setLabel(*this, "stPumpOff", QStringLiteral("LWA/Redun Off (W):"));
        setLabel(*this, "stSurge", QStringLiteral("Surge Vol:"));
    }
    // Mode 0 works the volumes out from the float heights, since the dosing mode changes how
    // sizing treats them. The summary is refreshed after sizing so it shows the new figures.
    QV_CalcTank(0);
    QV_DisplayInfo();
    // Setup_Help ends with the tank-package help tags (QV_SetupHelp).
    Setup_Help();
}

// The caption changes only while QVDosing is exactly 1. The option is stored as 1 or 0, and the
// save flag is raised only on a real change outside loading.
void wMain::cbWOOverride_Action()
{
    const bool checked = isChecked(*this, "cbWOOverride");
    if (Globals::SysVal.QVDosing == 1)
        setLabel(*this, "stHWA", hwaCaption(checked));
    if (!LoadFlag && storeOption(Globals::SysVal.qvWOOverride, checked ? 1 : 0))
        Globals::WeNeedToSaveFlag = true;
}

// The option is written even while loading; only the save flag waits for LoadFlag. It is stored
// before offFloatShown reads the record, so the row follows the new value.
void wMain::cbAnalogTimer_Action()
{
    try {
        const bool changed =
            storeOption(Globals::SysVal.QVAnalogTimer, isChecked(*this, "cbAnalogTimer") ? 1 : 0);
        // The row follows the one setting the Tank Volumes page, the pictures and the paper
        // follow, not the box.
        const bool offShown = Tank::offFloatShown(Globals::SysVal);
        // When the row is shown, its controls are enabled, and the picture label and field are
        // refilled from the stored QVFloatOff, the label with an inch mark.
        if (offShown) {
            for (const char *name : {"stPumpOff", "stPumpOfflbl", "efPumpOff", "stCVOff"})
                enableControl(*this, name, true);
            const QString height = Globals::Str(Globals::SysVal.QVFloatOff);
            setLabel(*this, "stCVOff", height + QStringLiteral("\""));
            // Refilling the field runs its text-change handler (which stores the same value).
            FieldGuard::setProgramText(control("efPumpOff"), height);
        }
        for (const char *name : {"efPumpOff", "stPumpOff", "stCVOff", "stPumpOfflbl"})
            setShown(*this, name, offShown);
        if (!LoadFlag && changed)
            Globals::WeNeedToSaveFlag = true;
        QV_DisplayInfo();
        tankRepaint();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("cbAnalogTimer"));
    }
}

// The two radio buttons are usable only while the box is checked. The stored option is 0 when the
// box is off, 1 when the first button is checked and 2 otherwise; a checked box with the second
// button selected stores 2.
void wMain::cbColdWeather_Action()
{
    const bool checked = isChecked(*this, "cbColdWeather");
    for (int i = 0; i < 2; ++i)
        control("rbColdWeather", i)->setEnabled(checked);
    if (!LoadFlag) {
        int32_t option = 0;
        if (checked) {
            option = control<QAbstractButton>("rbColdWeather", 0)->isChecked() ? 1 : 2;
        }
        if (storeOption(Globals::SysVal.QVColdWeather, option))
            Globals::WeNeedToSaveFlag = true;
    }
    tankRepaint();
    QV_DisplayInfo();
}

void wMain::rbColdWeather_Action(int index)
{
    // Index 0 stores 1 and any other index 2, the same encoding as cbColdWeather_Action, without
    // consulting the box.
    if (!LoadFlag && storeOption(Globals::SysVal.QVColdWeather, index == 0 ? 1 : 2))
        Globals::WeNeedToSaveFlag = true;
    tankRepaint();
    QV_DisplayInfo();
}
