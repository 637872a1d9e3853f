// Typing into the Parameters page: key filters, storing each changed value, focus order and the
// rounding of a field's text when the user leaves it. Each handler names the record field it
// edits; its control and keys come from that field's row (ParamsFields).
#include "mainwindow/ParamsControls.h"
#include "mainwindow/ParamsFields.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputKeys.h"
#include "model/Orifice.h"
#include "window/FieldGuard.h"

#include <QLabel>
#include <QWidget>

using ParamsFields::Field;

namespace
{

// The key filter of a numeric input: admitted characters and the editing keys pass and mark the
// project changed; Return and Tab move the focus to `next`; every other key is dropped.
bool numericKey(wMain &window, const QString &key, const Field &field, const char *next)
{
    if (key.isEmpty())
        return false;
    const QChar c = key.at(0);
    if (InputKeys::admits(c, field.kind)) {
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
    // A count read from a file may lie beyond the field's range.
    field = Globals::Int32Of(value);
    Globals::WeNeedToSaveFlag = true;
    window.Check_Parameters();
}

// The record field the row stores into for the system type shown.
float &stored(const wMain &window, const Field &row)
{
    float SystemType::*value =
        row.gravityValue && !window.PressurizedFlag ? row.gravityValue : row.value;
    return Globals::SysVal.*value;
}

// The field still shows the stored value that is no finite number (from a file): the text
// stands for that value, which stays as it is rather than becoming Val's 0.
bool showsStoredNonFinite(const wMain &window, const Field &row)
{
    return !row.count &&
           Globals::ShowsNonFinite(ParamsControls::text(window, row.control), stored(window, row));
}

void textChange(wMain &window, const Field &row)
{
    if (window.LoadFlag || showsStoredNonFinite(window, row))
        return;
    const double value = Globals::Val(ParamsControls::text(window, row.control));
    if (row.count)
        storeCount(window, Globals::SysVal.*row.count, value);
    else
        storeSingle(window, stored(window, row), value);
}

// Shows the text rounded to the row's decimals (storing the rounded value through the
// text-change handler), then stores the value as typed: the project keeps what the user typed.
// A count is not rewritten; leaving it only stores it. A field left without an edit since the
// program wrote it, or since it was last left, is the project's value as it stands, the rounded
// text of a value typed before among them: leaving it again changes nothing.
void lostFocus(wMain &window, const Field &row)
{
    if (window.LoadFlag || showsStoredNonFinite(window, row) ||
        !ParamsControls::edited(window, row.control))
        return;
    if (row.decimals < 0) {
        textChange(window, row);
        return;
    }
    const QString typed = ParamsControls::text(window, row.control);
    ParamsControls::setText(window, row.control, Globals::FormatDecimal(typed, row.decimals));
    storeSingle(window, stored(window, row), Globals::Val(typed));
}

const Field &transLenPreV()
{
    return ParamsFields::of(&SystemType::TransLengthPreV);
}
const Field &transLenPostV()
{
    return ParamsFields::of(&SystemType::TransLengthPostV);
}
const Field &lift()
{
    return ParamsFields::of(&SystemType::ManifoldLift);
}
const Field &manifoldLength()
{
    return ParamsFields::of(&SystemType::ManifoldLength);
}
const Field &lateralsPerCell()
{
    return ParamsFields::of(&SystemType::LateralsPerCell);
}
const Field &lateralLength()
{
    return ParamsFields::of(&SystemType::LateralLength);
}
const Field &orificeSize()
{
    return ParamsFields::of(&SystemType::OrificeSize);
}
const Field &orificeSpacing()
{
    return ParamsFields::of(&SystemType::OrificeSpacing);
}
const Field &residualHead()
{
    return ParamsFields::of(&SystemType::ResidualHead);
}
const Field &designFlow()
{
    return ParamsFields::of(&SystemType::DesignFlow);
}
const Field &addon()
{
    return ParamsFields::of(&SystemType::Addon);
}

} // namespace

// ---- text that arrives whole ----

void wMain::guardParamsFields()
{
    for (const Field &row : ParamsFields::fields())
        FieldGuard::install(control<QWidget>(row.control), row.kind);
}

// ---- key filters ----

bool wMain::efTransLenPreV_KeyDown(const QString &key)
{
    const bool afterValve = control<QWidget>(transLenPostV().control)->isEnabled();
    return numericKey(*this, key, transLenPreV(),
                      afterValve ? "efTransLenPostV" : "efManifoldLift");
}

bool wMain::efTransLenPostV_KeyDown(const QString &key)
{
    return numericKey(*this, key, transLenPostV(), "efManifoldLift");
}

bool wMain::efManifoldLift_KeyDown(const QString &key)
{
    return numericKey(*this, key, lift(),
                      PressurizedFlag ? "efManifoldLength" : "efDesignFlowRate");
}

bool wMain::efManifoldLength_KeyDown(const QString &key)
{
    return numericKey(*this, key, manifoldLength(), "efLateralsPerCell");
}

bool wMain::efLateralsPerCell_KeyDown(const QString &key)
{
    return numericKey(*this, key, lateralsPerCell(), "efLateralLength");
}

bool wMain::efLateralLength_KeyDown(const QString &key)
{
    return numericKey(*this, key, lateralLength(), "cboOrificeSize");
}

bool wMain::cboOrificeSize_KeyDown(const QString &key)
{
    return numericKey(*this, key, orificeSize(), "cboOrificeSpacing");
}

bool wMain::cboOrificeSpacing_KeyDown(const QString &key)
{
    return numericKey(*this, key, orificeSpacing(), "cboResidualHead");
}

bool wMain::cboResidualHead_KeyDown(const QString &key)
{
    return numericKey(*this, key, residualHead(),
                      PressurizedFlag ? "efAddonLbl" : "efDesignFlowRate");
}

bool wMain::efDesignFlowRate_KeyDown(const QString &key)
{
    return numericKey(*this, key, designFlow(), "efAddonLbl");
}

bool wMain::efAddonLbl_KeyDown(const QString &key)
{
    if (!key.isEmpty() && (key.at(0).unicode() == 13 || key.at(0).unicode() == 9)) {
        control<QWidget>(addon().control)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool wMain::efAddon_KeyDown(const QString &key)
{
    return numericKey(*this, key, addon(), "efTransLenPreV");
}

// ---- storing on text change ----

void wMain::efTransLenPreV_TextChange()
{
    textChange(*this, transLenPreV());
}

void wMain::efTransLenPostV_TextChange()
{
    textChange(*this, transLenPostV());
}

void wMain::efManifoldLift_TextChange()
{
    textChange(*this, lift());
}

void wMain::efManifoldLength_TextChange()
{
    textChange(*this, manifoldLength());
}

void wMain::efLateralsPerCell_TextChange()
{
    textChange(*this, lateralsPerCell());
}

void wMain::efLateralLength_TextChange()
{
    textChange(*this, lateralLength());
}

void wMain::cboOrificeSize_TextChanged()
{
    try {
        if (LoadFlag)
            return;
        const QString text = ParamsControls::text(*this, orificeSize().control);
        if (Globals::ShowsNonFinite(text, Globals::SysVal.OrificeSize))
            return;
        storeSingle(*this, Globals::SysVal.OrificeSize, Globals::StringDivision(text));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("cboOrificeSize_TextChanged"));
    }
}

void wMain::cboOrificeSpacing_TextChanged()
{
    textChange(*this, orificeSpacing());
}

void wMain::cboResidualHead_TextChanged()
{
    textChange(*this, residualHead());
}

void wMain::efDesignFlowRate_TextChange()
{
    textChange(*this, designFlow());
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
    textChange(*this, addon());
}

// ---- rounding on focus loss ----

void wMain::efTransLenPreV_LostFocus()
{
    lostFocus(*this, transLenPreV());
}
void wMain::efTransLenPostV_LostFocus()
{
    lostFocus(*this, transLenPostV());
}
void wMain::efManifoldLift_LostFocus()
{
    lostFocus(*this, lift());
}
void wMain::efManifoldLength_LostFocus()
{
    lostFocus(*this, manifoldLength());
}
void wMain::efLateralLength_LostFocus()
{
    lostFocus(*this, lateralLength());
}
void wMain::cboOrificeSpacing_LostFocus()
{
    lostFocus(*this, orificeSpacing());
}
void wMain::cboResidualHead_LostFocus()
{
    lostFocus(*this, residualHead());
}
void wMain::efDesignFlowRate_LostFocus()
{
    lostFocus(*this, designFlow());
}
void wMain::efAddon_LostFocus()
{
    lostFocus(*this, addon());
}

void wMain::efLateralsPerCell_LostFocus()
{
    lostFocus(*this, lateralsPerCell());
}

void wMain::cboOrificeSize_LostFocus()
{
    // As the other fields: a size left without an edit stays the size the project holds.
    if (!ParamsControls::edited(*this, orificeSize().control))
        return;
    orificeSizeCommit("cboOrificeSize_LostFocus");
}

void wMain::orificeSizeCommit(const char *module)
{
    try {
        if (LoadFlag)
            return;
        const Field &row = orificeSize();
        const QString typed = ParamsControls::text(*this, row.control);
        if (Globals::ShowsNonFinite(typed, Globals::SysVal.OrificeSize))
            return;
        double value = 0;
        if (typed.contains(QLatin1Char('/'))) {
            // A fraction stays as typed; its value is stored, as a number written out and read
            // back. A zero denominator has no number to write: its value is kept as it is.
            value = Orifice::fractionValue(typed);
            Globals::SysVal.OrificeSizeStr = typed;
        } else {
            ParamsControls::setText(*this, row.control,
                                    Globals::FormatDecimal(typed, row.decimals));
            Globals::SysVal.OrificeSizeStr = ParamsControls::text(*this, row.control);
            value = Globals::Val(typed);
        }
        storeSingle(*this, Globals::SysVal.OrificeSize, value);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QString::fromLatin1(module));
    }
}
