// Filling the Preferences window from its working set, and the default-value fields that store
// back into it.
//
// Values are set with the controls' signals blocked; the follow-up that a change needs
// (captions, enabling, a size popup refilled) is then called explicitly, so a fill does the same
// whether or not a value really changed.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/FlagGuard.h"
#include "model/Globals.h"
#include "model/gui/PipeMenus.h"
#include "prefs/PrefsEntryRules.h"
#include "window/ControlArray.h"
#include "window/FieldGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace PrefsEditing;

namespace
{

// Selects row with the box's signals blocked. A row at or past count() becomes -1, which means no
// selection. For an editable box, the chosen row's text is also put into its edit through
// FieldGuard::setProgramText.
void setRow(QComboBox *box, int row)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(row < box->count() ? row : -1);
    // The range is tested again because an out-of-range row has just turned into no selection, and
    // there is then no item text to copy.
    if (box->isEditable() && row >= 0 && row < box->count())
        FieldGuard::setProgramText(box, box->itemText(row));
}

void setChecked(QAbstractButton *button, bool on)
{
    // The blocker keeps the button's own signals quiet; callers then run the matching handler
    // themselves.
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

// The fields are narrow: a value wider than its field shows its start, the sign and the first
// figures, rather than its end ("1.#INF" as ".#INF").
void setText(QLineEdit *edit, const QString &text)
{
    // Blocked so that placing the text does not reach the TextChange handlers, which would store
    // it and record it as edited.
    const QSignalBlocker blocker(edit);
    FieldGuard::setProgramText(edit, text);
    edit->setCursorPosition(0);
}

} // namespace

// Fills every page from PrefsTemp, TempPipeData and TempTanks. spot records the stage reached so
// the error report names it: 0 catalogue and pipe menus, 1 General and Settings, 2 Pressurized, 3
// Non-Pressurized, 4 pipes, tank caption and marking.
void Preferences::Prefs_Load()
{
    int32_t spot = 0;
    try {
        // The guard holds SetupFlag through the fill. While the flag is set, fieldChanged records
        // no edits, so values placed by the fill are not checked as user entries at OK.
        const FlagGuard filling(SetupFlag);
        syncCatalogue(*this);
        // The class popups are filled before fillFields runs, so the stored class texts can be
        // found as rows and their size popups refilled.
        PopulatePipeMenus();

        spot = 1;
        fillGeneralAndSettings();

        spot = 2;
        // Each tab is filled from the record of the unit set its own switch selects.
        fillFields(pressurizedFields(), PrefsTemp.at(std::size_t(P_US_MetricFlag)));

        spot = 3;
        fillFields(nonPressurizedFields(), PrefsTemp.at(std::size_t(NP_US_MetricFlag)));

        spot = 4;
        PopulatePipeTypes();
        PopulatePipeCoeff();
        control<QLabel>("stTankDefault")->setText(defaultTankCaption(*this));
        // A default the user cannot be given as it stands says so from the start.
        markNumberFields();
    } catch (...) {
        // Any exception ends the fill at that stage and is reported with spot; the controls keep
        // what was set so far.
        ErrorReportingProperties::reportCurrent(spot, "Prefs-Pref_Load");
    }
}

void Preferences::fillGeneralAndSettings()
{
    const PrefType &us = PrefsTemp.at(0);

    // The General tab's handlers store what their controls now show, also while filling.
    setChecked(control<QCheckBox>("cbUpdate"), tickedWhenOne(us.Update));
    // The handler runs even when the box did not change, so the values it stores come from the
    // control as filled.
    cbUpdate_Action();
    setChecked(control<QCheckBox>("cbMetricFlag"), tickedWhenOne(us.MetricFlag));
    cbMetricFlag_Action();
    // The same index selects the radio element and is passed to its handler.
    const int32_t system = radioIndex(us.PressurizedFlag, 2);
    setChecked(control<QRadioButton>("rbPressurized", system), true);
    rbPressurized_Action(system);
    const int32_t project = radioIndex(us.ProjectType, 3);
    setChecked(control<QRadioButton>("rbProjectType", project), true);
    rbProjectType_Action(project);

    // Settings: the dosing handler unticks both timer boxes for demand dosing, so the boxes are
    // set after it.
    const int32_t dosing = us.QVDosing == QLatin1String("0") ? 0 : 1;
    // "0" selects the first dosing radio. Any other text, empty included, selects the second.
    setChecked(control<QRadioButton>("rbDosing", dosing), true);
    rbDosing_Action(dosing);
    setChecked(control<QCheckBox>("cbWOOverride"), tickedUnlessZero(us.QVWOOverride));
    cbWOOverride_Action();
    setChecked(control<QCheckBox>("cbAnalogTimer"), tickedUnlessZero(us.QVAnalogTimer));
    cbAnalogTimer_Action();
    setChecked(control<QCheckBox>("cbColdWeather"), tickedUnlessZero(us.QVColdWeather));
    cbColdWeather_Action();
    // "1" selects the first cold-weather radio. Any other text selects the second.
    const int32_t cold = us.QVColdWeather == QLatin1String("1") ? 0 : 1;
    setChecked(control<QRadioButton>("rbColdWeather", cold), true);
    rbColdWeather_Action(cold);

    // Settings fields are filled from the US record only.
    fillFields(settingsFields(), us);
}

// For each binding in table: a line edit gets the stored text; an editable combo gets the stored
// text and then the matching row, if any; a fixed combo gets the found row with 0 as fallback.
// After a fixed combo is set, any size popup that depends on it as a class is refilled.
void Preferences::fillFields(const QVector<FieldBinding> &table, const PrefType &record)
{
    for (const FieldBinding &b : table) {
        QWidget *w = control(b.control);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            setText(edit, record.*b.field);
            continue;
        }
        auto *box = control<QComboBox>(b.control);
        if (box->isEditable()) {
            // The stored text, then the row that shows it when the list has one; otherwise the
            // row chosen before stays chosen under the stored text.
            {
                const QSignalBlocker blocker(box);
                FieldGuard::setProgramText(box, record.*b.field);
            }
            const int32_t row =
                Globals::FindPopIndex(b.second ? record.*b.second : record.*b.field, box, -1);
            if (row >= 0)
                setRow(box, row);
            continue;
        }
        setRow(box, Globals::FindPopIndex(record.*b.field, box, 0));
        // refillSizePopup ends in fieldChanged for the size member. Under SetupFlag that stores
        // the shown size without recording an edit.
        for (const ClassPopup &popup : classPopups())
            if (popup.classField == b.field)
                refillSizePopup(popup);
    }
}

void Preferences::PopulatePipeMenus()
{
    try {
        for (const ClassPopup &popup : classPopups())
            PipeMenus::SetPCMenu(TempPipeData,
                                 control<QComboBox>(fieldRow(popup.classField).binding->control),
                                 popup.pressurized ? P_US_MetricFlag : NP_US_MetricFlag);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-PopulatePipeMenus");
    }
}

// Mirrors cbMetricFlag onto the three unit switches, with 0 for US and 1 for metric, and runs each
// switch's handler so the pages show that set.
void Preferences::SetMetricButtons()
{
    try {
        const int index = control<QCheckBox>("cbMetricFlag")->isChecked() ? 1 : 0;
        setChecked(control<QRadioButton>("rbPUSMetric", index), true);
        rbPUSMetric_Action(index);
        setChecked(control<QRadioButton>("rbNPUSMetric", index), true);
        rbNPUSMetric_Action(index);
        setChecked(control<QRadioButton>("rbUSMetricPipe", index), true);
        rbUSMetricPipe_Action(index);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-SetMetricButtons");
    }
}

// ---- Storing the default-value fields ----

void Preferences::fieldChanged(QString PrefType::*field)
{
    // Reads what the control shows, stores it through storeField into the record of the table's
    // shown unit set, then re-marks the field if it is a number field. Last, it refills any size
    // popup whose class is this member.
    const FieldRow row = fieldRow(field);
    const FieldBinding &binding = *row.binding;
    QWidget *w = control(binding.control);
    // A combo box contributes currentText, which for an editable one is the typed text.
    const QString text = qobject_cast<QLineEdit *>(w)
                             ? static_cast<QLineEdit *>(w)->text()
                             : control<QComboBox>(binding.control)->currentText();
    storeField(*this, *row.table, binding, text);
    if (const PrefsEntryRules::NumberField *number = PrefsEntryRules::findNumberField(field)) {
        // The edit is keyed by the unit set the tab shows and the control name, which is the pair
        // entriesAccepted looks up for each set.
        if (!SetupFlag)
            m_editedNumbers.insert({setOf(*row.table), QString::fromLatin1(binding.control)});
        markNumberField(*number);
    }
    // A class change refills its size popup, which in turn stores the shown size through
    // fieldChanged. That recursion stops after one level as long as no size member is also a class
    // member.
    for (const ClassPopup &popup : classPopups())
        if (popup.classField == field)
            refillSizePopup(popup);
}

// Compares tables by address: Pressurized gives P_US_MetricFlag, Non-Pressurized gives
// NP_US_MetricFlag, and any other table, Settings included, gives 0.
int32_t Preferences::setOf(const QVector<FieldBinding> &table) const
{
    if (&table == &pressurizedFields())
        return P_US_MetricFlag;
    if (&table == &nonPressurizedFields())
        return NP_US_MetricFlag;
    return 0;
}

void Preferences::refillSizePopup(const ClassPopup &popup)
{
    const int32_t units = popup.pressurized ? P_US_MetricFlag : NP_US_MetricFlag;
    auto *sizes = control<QComboBox>(fieldRow(popup.sizeField).binding->control);
    // The sizes listed are those of the class text now showing in the class popup, which may not
    // be the stored class yet.
    PipeMenus::SetSizeMenu(
        TempPipeData, sizes,
        control<QComboBox>(fieldRow(popup.classField).binding->control)->currentText(), units);
    const PrefType &record = PrefsTemp.at(std::size_t(units));
    // The stored size is selected if the new list has it; 0 is passed as the fallback row.
    setRow(sizes, Globals::FindPopIndex(record.*popup.sizeField, sizes, 0));
    // The size shown is stored, so a class that lacks the stored size leaves its first size.
    fieldChanged(popup.sizeField);
}

// Pressurized tab.
void Preferences::pmPDischSize_Change()
{
    // Each handler only names its PrefType member. The three cbo fields route Change, TextChanged
    // and LostFocus all to the same member, so a picked or typed value is stored by whichever
    // event arrives.
    fieldChanged(&PrefType::DischSize);
}
void Preferences::efPTransLenPreV_TextChange()
{
    fieldChanged(&PrefType::TransLenPreV);
}
void Preferences::pmPTransPCPreV_Change()
{
    fieldChanged(&PrefType::TransPCPreV);
}
void Preferences::pmPTransSizePreV_Change()
{
    fieldChanged(&PrefType::TransSizePreV);
}
void Preferences::pmPValveModel_Change()
{
    fieldChanged(&PrefType::ValveModel);
}
void Preferences::efPTransLenPostV_TextChange()
{
    fieldChanged(&PrefType::TransLenPostV);
}
void Preferences::pmPTransPCPostV_Change()
{
    fieldChanged(&PrefType::TransPCPostV);
}
void Preferences::pmPTransSizePostV_Change()
{
    fieldChanged(&PrefType::TransSizePostV);
}
void Preferences::efPManifoldLength_TextChange()
{
    fieldChanged(&PrefType::ManifoldLength);
}
void Preferences::pmPManifoldPC_Change()
{
    fieldChanged(&PrefType::ManifoldPC);
}
void Preferences::pmPManifoldSize_Change()
{
    fieldChanged(&PrefType::ManifoldSize);
}
void Preferences::efPManifoldLift_TextChange()
{
    fieldChanged(&PrefType::ManifoldLift);
}
void Preferences::efPLateralsPerCell_TextChange()
{
    fieldChanged(&PrefType::LateralsPerCell);
}
void Preferences::efPLateralLength_TextChange()
{
    fieldChanged(&PrefType::LateralLength);
}
void Preferences::pmPLateralPC_Change()
{
    fieldChanged(&PrefType::LateralPC);
}
void Preferences::pmPLateralSize_Change()
{
    fieldChanged(&PrefType::LateralSize);
}
void Preferences::cboPOrificeSize_Change()
{
    fieldChanged(&PrefType::OrificeSize);
}
void Preferences::cboPOrificeSize_TextChanged()
{
    fieldChanged(&PrefType::OrificeSize);
}
void Preferences::cboPOrificeSize_LostFocus()
{
    fieldChanged(&PrefType::OrificeSize);
}
void Preferences::cboPResidualHead_Change()
{
    fieldChanged(&PrefType::ResidualHead);
}
void Preferences::cboPResidualHead_TextChanged()
{
    fieldChanged(&PrefType::ResidualHead);
}
void Preferences::cboPResidualHead_LostFocus()
{
    fieldChanged(&PrefType::ResidualHead);
}
void Preferences::cboPOrificeSpacing_Change()
{
    fieldChanged(&PrefType::OrificeSpacing);
}
void Preferences::cboPOrificeSpacing_TextChanged()
{
    fieldChanged(&PrefType::OrificeSpacing);
}
void Preferences::cboPOrificeSpacing_LostFocus()
{
    fieldChanged(&PrefType::OrificeSpacing);
}
void Preferences::pmPFlowmeter_Change()
{
    fieldChanged(&PrefType::Flowmeter);
}
void Preferences::efPAddon_TextChange()
{
    fieldChanged(&PrefType::Addon);
}
void Preferences::efPAddonLbl_TextChange()
{
    fieldChanged(&PrefType::AddonLbl);
}

// Non-Pressurized tab.
void Preferences::pmNPDischSize_Change()
{
    fieldChanged(&PrefType::NPDischSize);
}
void Preferences::efNPTransLenPreV_TextChange()
{
    fieldChanged(&PrefType::NPTransLenPreV);
}
void Preferences::pmNPTransPCPreV_Change()
{
    fieldChanged(&PrefType::NPTransPCPreV);
}
void Preferences::pmNPTransSizePreV_Change()
{
    fieldChanged(&PrefType::NPTransSizePreV);
}
void Preferences::pmNPValveModel_Change()
{
    fieldChanged(&PrefType::NPValveModel);
}
void Preferences::efNPTransLenPostV_TextChange()
{
    fieldChanged(&PrefType::NPTransLenPostV);
}
void Preferences::pmNPTransPCPostV_Change()
{
    fieldChanged(&PrefType::NPTransPCPostV);
}
void Preferences::pmNPTransSizePostV_Change()
{
    fieldChanged(&PrefType::NPTransSizePostV);
}
void Preferences::efNPDischargeLift_TextChange()
{
    fieldChanged(&PrefType::NPDischargeLift);
}
void Preferences::efNPDesignFlow_TextChange()
{
    fieldChanged(&PrefType::NPDesignFlow);
}
void Preferences::pmNPFlowmeter_Change()
{
    fieldChanged(&PrefType::NPFlowmeter);
}
void Preferences::efNPAddon_TextChange()
{
    fieldChanged(&PrefType::NPAddon);
}
void Preferences::efNPAddonLbl_TextChange()
{
    fieldChanged(&PrefType::NPAddonLbl);
}
