// Float and volume sizing, the five float and volume fields of the Start tab and the guard of the
// package's number fields.

#include "mainwindow/wMain.h"

#include "mainwindow/ResultFields.h"
#include "model/ErrorReportingProperties.h"
#include "model/FlagGuard.h"
#include "model/Globals.h"
#include "tank/PackageChecks.h"
#include "tank/PackageSummary.h"
#include "tank/TankSizing.h"
#include "tank/gui/wMainTankControls.h"
#include "window/FieldGuard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace TankUi;

void wMain::QV_CalcTank(int32_t mode)
{
    try {
        SystemType &p = Globals::SysVal;
        Tank::FloatSettings in;
        in.hwa = p.QVFloatHWA;
        in.on = p.QVFloatOn;
        in.off = p.QVFloatOff;
        in.surge = p.QVTankSurge;
        in.reserve = p.QVTankReserve;
        const Tank::TankGeometry tank{p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight};
        const Tank::FloatSettings out = Tank::sizeTank(
            in, tank, p.QVDosing != 0,
            mode == 0 ? Tank::SizingMode::HeightsToVolumes : Tank::SizingMode::VolumesToHeights);

        QV_CheckTank();
        p.QVTankFreeboard = static_cast<float>(out.freeboard);
        p.QVTankSurge = static_cast<float>(out.surge);
        p.QVTankReserve = static_cast<float>(out.reserve);
        p.QVFloatOn = static_cast<float>(out.on);
        p.QVFloatOff = static_cast<float>(out.off);
        p.QVFloatHWA = static_cast<float>(out.hwa);

        // The fields show whole numbers; the record keeps the unrounded values. Each write runs
        // the field's text-change handler, which with the flag raised only refreshes the tank
        // drawing and the summary. A volume that could not be worked out leaves its field empty.
        // A field whose value is the error of what the user typed there ("12abc", a number
        // beyond a Single) keeps that text, marked, rather than losing it: sizing leaves such a
        // value as it was. Only the volumes worked out from the heights are written whatever
        // their field held.
        const FlagGuard guard(TankLoadFlag);
        const bool fromHeights = mode == 0;
        const struct {
            const char *name;
            float value;
            bool workedOut;
        } writes[] = {{"efHWA", p.QVFloatHWA, false},
                      {"efPumpOn", p.QVFloatOn, false},
                      {"efPumpOff", p.QVFloatOff, false},
                      {"efReserve", p.QVTankReserve, fromHeights},
                      {"efSurge", p.QVTankSurge, fromHeights}};
        for (const auto &w : writes)
            if (w.workedOut || !showsTypedError(fieldText(*this, w.name), w.value))
                FieldGuard::setProgramText(control(w.name), Tank::inputText(w.value));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QV_CalcTank"));
    }
}

void wMain::guardPackageFields()
{
    for (const QString &name : Tank::inputFields()) {
        FieldGuard::install(control(name), Tank::kInputKind);
        // Every figure is shown whole, its sign above all, however it came: typed, sized or
        // from a file.
        auto *edit = control<QLineEdit>(name);
        connect(edit, &QLineEdit::textChanged, edit, [edit] { ResultFields::showWhole(edit); });
    }
}

void wMain::tankRepaint()
{
    // The float labels on the tank picture repeat the fields as typed; a height that is no
    // number is shown as nothing, as on the Tank Volumes diagram and on paper. They are set
    // here, not in the paint, so that painting never changes a control.
    const struct {
        const char *label, *field;
        float stored;
    } floats[] = {{"stCVHWA", "efHWA", Globals::SysVal.QVFloatHWA},
                  {"stCVOn", "efPumpOn", Globals::SysVal.QVFloatOn},
                  {"stCVOff", "efPumpOff", Globals::SysVal.QVFloatOff}};
    for (const auto &f : floats)
        setLabel(*this, f.label,
                 std::isfinite(f.stored) ? fieldText(*this, f.field) + QStringLiteral("\"")
                                         : QString());
    control("cvTank")->update();
    control("cvTank2")->update();
}

void wMain::tankFieldTextChange(float SystemType::*value)
{
    const FloatField &f = floatField(value);
    if (!LoadFlag && !TankLoadFlag) {
        // Typing into a tank field is an edit of the project like any other input.
        if (storeTyped(Globals::SysVal.*f.value, fieldText(*this, f.name)))
            Globals::WeNeedToSaveFlag = true;
    }
    tankRepaint();
    QV_DisplayInfo();
}

void wMain::tankFieldLostFocus(float SystemType::*value)
{
    const FloatField &f = floatField(value);
    if (!LoadFlag && !TankLoadFlag) {
        if (storeTyped(Globals::SysVal.*f.value, fieldText(*this, f.name)))
            Globals::WeNeedToSaveFlag = true;
        QV_CheckParams();
        QV_CalcTank(f.mode);
    }
    tankRepaint();
}

void wMain::tankFieldGotFocus(float SystemType::*value)
{
    QLineEdit *edit = control<QLineEdit>(floatField(value).name);
    edit->selectAll();
    // A mouse click that gave the focus places the cursor after this handler; select again once
    // the click is done.
    QPointer<QLineEdit> guarded(edit);
    QTimer::singleShot(0, edit, [guarded] {
        if (guarded && guarded->hasFocus())
            guarded->selectAll();
    });
}

void wMain::efHWA_TextChange()
{
    tankFieldTextChange(&SystemType::QVFloatHWA);
}
void wMain::efPumpOn_TextChange()
{
    tankFieldTextChange(&SystemType::QVFloatOn);
}
void wMain::efPumpOff_TextChange()
{
    tankFieldTextChange(&SystemType::QVFloatOff);
}
void wMain::efSurge_TextChange()
{
    tankFieldTextChange(&SystemType::QVTankSurge);
}
void wMain::efReserve_TextChange()
{
    tankFieldTextChange(&SystemType::QVTankReserve);
}

void wMain::efHWA_LostFocus()
{
    tankFieldLostFocus(&SystemType::QVFloatHWA);
}
void wMain::efPumpOn_LostFocus()
{
    tankFieldLostFocus(&SystemType::QVFloatOn);
}
void wMain::efPumpOff_LostFocus()
{
    tankFieldLostFocus(&SystemType::QVFloatOff);
}
void wMain::efSurge_LostFocus()
{
    tankFieldLostFocus(&SystemType::QVTankSurge);
}
void wMain::efReserve_LostFocus()
{
    tankFieldLostFocus(&SystemType::QVTankReserve);
}

void wMain::efHWA_GotFocus()
{
    tankFieldGotFocus(&SystemType::QVFloatHWA);
}
void wMain::efPumpOn_GotFocus()
{
    tankFieldGotFocus(&SystemType::QVFloatOn);
}
void wMain::efPumpOff_GotFocus()
{
    tankFieldGotFocus(&SystemType::QVFloatOff);
}
void wMain::efSurge_GotFocus()
{
    tankFieldGotFocus(&SystemType::QVTankSurge);
}
void wMain::efReserve_GotFocus()
{
    tankFieldGotFocus(&SystemType::QVTankReserve);
}

// The float fields and the volume fields each form their own Tab cycle.
bool wMain::efPumpOff_KeyDown(const QString &key)
{
    if (!key.isEmpty() && key.at(0).unicode() == 9)
        control("efHWA")->setFocus(Qt::TabFocusReason);
    return false;
}

bool wMain::efSurge_KeyDown(const QString &key)
{
    if (!key.isEmpty() && key.at(0).unicode() == 9)
        control("efReserve")->setFocus(Qt::TabFocusReason);
    return false;
}
