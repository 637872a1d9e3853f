// Typing into the Parameters page: key filters, storing each changed value, focus order and the
// rounding of a field's text when the user leaves it.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputKeys.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

namespace
{

using InputKeys::Decimal;
using InputKeys::Digits;
using InputKeys::Fraction;
using InputKeys::SignedDecimal;

// The key filter of a numeric input: admitted characters and the editing keys pass and mark the
// project changed; Return and Tab move the focus to `next`; every other key is dropped.
bool numericKey(wMain &window, const QString &key, const char *admitted, const char *next)
{
    if (key.isEmpty())
        return false;
    const QChar c = key.at(0);
    if (InputKeys::admits(c, admitted)) {
        Globals::WeNeedToSaveFlag = true;
        return false;
    }
    if (c.unicode() == 13 || c.unicode() == 9) {
        window.control<QWidget>(QString::fromLatin1(next))->setFocus(Qt::TabFocusReason);
        return true;
    }
    return true;
}

// Stores `value` when it differs from the stored single, then checks the inputs.
void storeSingle(wMain &window, float &field, double value)
{
    if (double(field) == value)
        return;
    field = static_cast<float>(value);
    Globals::WeNeedToSaveFlag = true;
    window.Check_Parameters();
}

void storeCount(wMain &window, int32_t &field, double value)
{
    if (double(field) == value)
        return;
    // A pasted count may hold a fraction or lie beyond the field's range.
    field = Globals::Int32Of(value);
    Globals::WeNeedToSaveFlag = true;
    window.Check_Parameters();
}

void textChange(wMain &window, const char *name, float &field)
{
    if (window.LoadFlag)
        return;
    storeSingle(window, field, Globals::Val(ParamsControls::text(window, name)));
}

// The fields rounded to one decimal when the user leaves them, with their record fields. The
// lift field holds the manifold lift of a pressurized system and the discharge lift otherwise.
struct RoundedField {
    const char *name;
    float SystemType::*value;
    float SystemType::*gravityValue; // null: the same field for both system types
};
const RoundedField kRoundedFields[] = {
    {"efTransLenPreV", &SystemType::TransLengthPreV, nullptr},
    {"efTransLenPostV", &SystemType::TransLengthPostV, nullptr},
    {"efManifoldLift", &SystemType::ManifoldLift, &SystemType::DischargeLift},
    {"efManifoldLength", &SystemType::ManifoldLength, nullptr},
    {"efLateralLength", &SystemType::LateralLength, nullptr},
    {"cboOrificeSpacing", &SystemType::OrificeSpacing, nullptr},
    {"cboResidualHead", &SystemType::ResidualHead, nullptr},
    {"efDesignFlowRate", &SystemType::DesignFlow, nullptr},
    {"efAddon", &SystemType::Addon, nullptr},
};

// Shows the text rounded to one decimal (storing the rounded value through the text-change
// handler), then stores the value as typed: the project keeps what the user typed.
void lostFocus(wMain &window, const char *name)
{
    const RoundedField *row = nullptr;
    for (const RoundedField &f : kRoundedFields)
        if (qstrcmp(f.name, name) == 0)
            row = &f;
    if (!row || window.LoadFlag)
        return;
    const QString typed = ParamsControls::text(window, name);
    ParamsControls::setText(window, name, Globals::FormatDecimal(typed, 1));
    float SystemType::*value =
        row->gravityValue && !window.PressurizedFlag ? row->gravityValue : row->value;
    storeSingle(window, Globals::SysVal.*value, Globals::Val(typed));
}

// One field holds the lift of either system type.
float &lift(wMain &w)
{
    return w.PressurizedFlag ? Globals::SysVal.ManifoldLift : Globals::SysVal.DischargeLift;
}

} // namespace

// ---- key filters ----

bool wMain::efTransLenPreV_KeyDown(const QString &key)
{
    const bool afterValve = control<QWidget>(QStringLiteral("efTransLenPostV"))->isEnabled();
    return numericKey(*this, key, Decimal, afterValve ? "efTransLenPostV" : "efManifoldLift");
}

bool wMain::efTransLenPostV_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "efManifoldLift");
}

bool wMain::efManifoldLift_KeyDown(const QString &key)
{
    return numericKey(*this, key, SignedDecimal,
                      PressurizedFlag ? "efManifoldLength" : "efDesignFlowRate");
}

bool wMain::efManifoldLength_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "efLateralsPerCell");
}

bool wMain::efLateralsPerCell_KeyDown(const QString &key)
{
    return numericKey(*this, key, Digits, "efLateralLength");
}

bool wMain::efLateralLength_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "cboOrificeSize");
}

bool wMain::cboOrificeSize_KeyDown(const QString &key)
{
    return numericKey(*this, key, Fraction, "cboOrificeSpacing");
}

bool wMain::cboOrificeSpacing_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "cboResidualHead");
}

bool wMain::cboResidualHead_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, PressurizedFlag ? "efAddonLbl" : "efDesignFlowRate");
}

bool wMain::efDesignFlowRate_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "efAddonLbl");
}

bool wMain::efAddonLbl_KeyDown(const QString &key)
{
    if (!key.isEmpty() && (key.at(0).unicode() == 13 || key.at(0).unicode() == 9)) {
        control<QWidget>(QStringLiteral("efAddon"))->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool wMain::efAddon_KeyDown(const QString &key)
{
    return numericKey(*this, key, Decimal, "efTransLenPreV");
}

// ---- storing on text change ----

void wMain::efTransLenPreV_TextChange()
{
    textChange(*this, "efTransLenPreV", Globals::SysVal.TransLengthPreV);
}

void wMain::efTransLenPostV_TextChange()
{
    textChange(*this, "efTransLenPostV", Globals::SysVal.TransLengthPostV);
}

void wMain::efManifoldLift_TextChange()
{
    if (LoadFlag)
        return;
    textChange(*this, "efManifoldLift", lift(*this));
}

void wMain::efManifoldLength_TextChange()
{
    textChange(*this, "efManifoldLength", Globals::SysVal.ManifoldLength);
}

void wMain::efLateralsPerCell_TextChange()
{
    if (LoadFlag)
        return;
    storeCount(*this, Globals::SysVal.LateralsPerCell,
               Globals::Val(ParamsControls::text(*this, "efLateralsPerCell")));
}

void wMain::efLateralLength_TextChange()
{
    textChange(*this, "efLateralLength", Globals::SysVal.LateralLength);
}

void wMain::cboOrificeSize_TextChanged()
{
    try {
        if (LoadFlag)
            return;
        storeSingle(*this, Globals::SysVal.OrificeSize,
                    Globals::StringDivision(ParamsControls::text(*this, "cboOrificeSize")));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("cboOrificeSize_TextChanged"));
    }
}

void wMain::cboOrificeSpacing_TextChanged()
{
    textChange(*this, "cboOrificeSpacing", Globals::SysVal.OrificeSpacing);
}

void wMain::cboResidualHead_TextChanged()
{
    textChange(*this, "cboResidualHead", Globals::SysVal.ResidualHead);
}

void wMain::efDesignFlowRate_TextChange()
{
    textChange(*this, "efDesignFlowRate", Globals::SysVal.DesignFlow);
}

void wMain::efAddonLbl_TextChange()
{
    if (LoadFlag)
        return;
    const QString label = ParamsControls::text(*this, "efAddonLbl");
    auto *caption = control<QLabel>("stAddonHL");
    // The user's words, never read as markup.
    caption->setTextFormat(Qt::PlainText);
    caption->setText(label + (Globals::isMetric(Globals::MetricFlag) ? QStringLiteral(" (m)")
                                                                     : QStringLiteral(" (feet)")));
    Globals::SysVal.AddonLbl = label;
    Globals::WeNeedToSaveFlag = true;
}

void wMain::efAddon_TextChange()
{
    textChange(*this, "efAddon", Globals::SysVal.Addon);
}

// ---- rounding on focus loss ----

void wMain::efTransLenPreV_LostFocus()
{
    lostFocus(*this, "efTransLenPreV");
}
void wMain::efTransLenPostV_LostFocus()
{
    lostFocus(*this, "efTransLenPostV");
}
void wMain::efManifoldLift_LostFocus()
{
    lostFocus(*this, "efManifoldLift");
}
void wMain::efManifoldLength_LostFocus()
{
    lostFocus(*this, "efManifoldLength");
}
void wMain::efLateralLength_LostFocus()
{
    lostFocus(*this, "efLateralLength");
}
void wMain::cboOrificeSpacing_LostFocus()
{
    lostFocus(*this, "cboOrificeSpacing");
}
void wMain::cboResidualHead_LostFocus()
{
    lostFocus(*this, "cboResidualHead");
}
void wMain::efDesignFlowRate_LostFocus()
{
    lostFocus(*this, "efDesignFlowRate");
}
void wMain::efAddon_LostFocus()
{
    lostFocus(*this, "efAddon");
}

void wMain::efLateralsPerCell_LostFocus()
{
    // A count is not rewritten; leaving the field only stores it.
    efLateralsPerCell_TextChange();
}

void wMain::cboOrificeSize_LostFocus()
{
    orificeSizeCommit("cboOrificeSize_LostFocus");
}

void wMain::orificeSizeCommit(const char *module)
{
    try {
        if (LoadFlag)
            return;
        const QString typed = ParamsControls::text(*this, "cboOrificeSize");
        double value = 0;
        if (typed.contains(QLatin1Char('/'))) {
            // A fraction stays as typed; its value is stored, as a number written out and read
            // back. A zero denominator has no number to write: its value is kept as it is.
            const float fraction = Globals::StringDivision(typed);
            value =
                std::isfinite(fraction) ? Globals::Val(Globals::Str(fraction)) : double(fraction);
            Globals::SysVal.OrificeSizeStr = typed;
        } else {
            ParamsControls::setText(*this, "cboOrificeSize", Globals::FormatDecimal(typed, 3));
            Globals::SysVal.OrificeSizeStr = ParamsControls::text(*this, "cboOrificeSize");
            value = Globals::Val(typed);
        }
        storeSingle(*this, Globals::SysVal.OrificeSize, value);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QString::fromLatin1(module));
    }
}
