// Filling the Preferences window from its working set, and the default-value fields that store
// back into it.
//
// Values are set with the controls' signals blocked; the follow-up that a change needs
// (captions, enabling, a size popup refilled) is then called explicitly, so a fill does the same
// whether or not a value really changed.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/gui/PipeMenus.h"
#include "prefs/PrefsEntryRules.h"
#include "window/ControlArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace PrefsEditing;

namespace
{

void setRow(QComboBox *box, int row)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(row < box->count() ? row : -1);
    if (box->isEditable() && row >= 0 && row < box->count())
        box->setEditText(box->itemText(row));
}

void setChecked(QAbstractButton *button, bool on)
{
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

void setText(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

} // namespace

void Preferences::Prefs_Load()
{
    int32_t spot = 0;
    try {
        SetupFlag = true;
        syncCatalogue(*this);
        PopulatePipeMenus();

        spot = 1;
        fillGeneralAndSettings();

        spot = 2;
        fillFields(pressurizedFields(), PrefsTemp.at(std::size_t(P_US_MetricFlag)));

        spot = 3;
        fillFields(nonPressurizedFields(), PrefsTemp.at(std::size_t(NP_US_MetricFlag)));

        spot = 4;
        PopulatePipeTypes();
        PopulatePipeCoeff();
        control<QLabel>("stTankDefault")->setText(defaultTankCaption(*this));
        SetupFlag = false;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-Pref_Load");
    }
}

void Preferences::fillGeneralAndSettings()
{
    const PrefType &us = PrefsTemp.at(0);

    // The General tab's handlers store what their controls now show, also while filling.
    setChecked(control<QCheckBox>("cbUpdate"), tickedWhenOne(us.Update));
    cbUpdate_Action();
    setChecked(control<QCheckBox>("cbMetricFlag"), tickedWhenOne(us.MetricFlag));
    cbMetricFlag_Action();
    const int32_t system = radioIndex(us.PressurizedFlag, 2);
    setChecked(control<QRadioButton>("rbPressurized", system), true);
    rbPressurized_Action(system);
    const int32_t project = radioIndex(us.ProjectType, 3);
    setChecked(control<QRadioButton>("rbProjectType", project), true);
    rbProjectType_Action(project);

    // Settings: the dosing handler unticks both timer boxes for demand dosing, so the boxes are
    // set after it.
    const int32_t dosing = us.QVDosing == QLatin1String("0") ? 0 : 1;
    setChecked(control<QRadioButton>("rbDosing", dosing), true);
    rbDosing_Action(dosing);
    setChecked(control<QCheckBox>("cbWOOverride"), tickedUnlessZero(us.QVWOOverride));
    cbWOOverride_Action();
    setChecked(control<QCheckBox>("cbAnalogTimer"), tickedUnlessZero(us.QVAnalogTimer));
    cbAnalogTimer_Action();
    setChecked(control<QCheckBox>("cbColdWeather"), tickedUnlessZero(us.QVColdWeather));
    cbColdWeather_Action();
    const int32_t cold = us.QVColdWeather == QLatin1String("1") ? 0 : 1;
    setChecked(control<QRadioButton>("rbColdWeather", cold), true);
    rbColdWeather_Action(cold);

    fillFields(settingsFields(), us);
}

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
                box->setEditText(record.*b.field);
            }
            const int32_t row =
                Globals::FindPopIndex(b.second ? record.*b.second : record.*b.field, box, -1);
            if (row >= 0)
                setRow(box, row);
            continue;
        }
        setRow(box, Globals::FindPopIndex(record.*b.field, box, 0));
        for (const ClassPopup &popup : classPopups())
            if (qstrcmp(popup.classPopup, b.control) == 0)
                refillSizePopup(popup);
    }
}

void Preferences::PopulatePipeMenus()
{
    try {
        for (const ClassPopup &popup : classPopups())
            PipeMenus::SetPCMenu(TempPipeData, control<QComboBox>(popup.classPopup),
                                   popup.pressurized ? P_US_MetricFlag : NP_US_MetricFlag);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-PopulatePipeMenus");
    }
}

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

void Preferences::fieldChanged(const char *name)
{
    const QString controlName = QString::fromLatin1(name);
    for (const QVector<FieldBinding> *table :
         {&pressurizedFields(), &nonPressurizedFields(), &settingsFields()}) {
        const FieldBinding *binding = findField(*table, controlName);
        if (!binding)
            continue;
        QWidget *w = control(name);
        const QString text = qobject_cast<QLineEdit *>(w) ? static_cast<QLineEdit *>(w)->text()
                                                          : control<QComboBox>(name)->currentText();
        storeField(*this, *table, *binding, text);
        if (!SetupFlag && PrefsEntryRules::findNumberField(controlName))
            m_editedNumbers.insert(
                {table == &pressurizedFields() ? P_US_MetricFlag : NP_US_MetricFlag, controlName});
        for (const ClassPopup &popup : classPopups())
            if (qstrcmp(popup.classPopup, name) == 0)
                refillSizePopup(popup);
        return;
    }
}

void Preferences::refillSizePopup(const ClassPopup &popup)
{
    const int32_t units = popup.pressurized ? P_US_MetricFlag : NP_US_MetricFlag;
    auto *sizes = control<QComboBox>(popup.sizePopup);
    PipeMenus::SetSizeMenu(TempPipeData, sizes, control<QComboBox>(popup.classPopup)->currentText(), units);
    const PrefType &record = PrefsTemp.at(std::size_t(units));
    setRow(sizes, Globals::FindPopIndex(record.*popup.sizeField, sizes, 0));
    // The size shown is stored, so a class that lacks the stored size leaves its first size.
    fieldChanged(popup.sizePopup);
}

// Pressurized tab.
void Preferences::pmPDischSize_Change()
{
    fieldChanged("pmPDischSize");
}
void Preferences::efPTransLenPreV_TextChange()
{
    fieldChanged("efPTransLenPreV");
}
void Preferences::pmPTransPCPreV_Change()
{
    fieldChanged("pmPTransPCPreV");
}
void Preferences::pmPTransSizePreV_Change()
{
    fieldChanged("pmPTransSizePreV");
}
void Preferences::pmPValveModel_Change()
{
    fieldChanged("pmPValveModel");
}
void Preferences::efPTransLenPostV_TextChange()
{
    fieldChanged("efPTransLenPostV");
}
void Preferences::pmPTransPCPostV_Change()
{
    fieldChanged("pmPTransPCPostV");
}
void Preferences::pmPTransSizePostV_Change()
{
    fieldChanged("pmPTransSizePostV");
}
void Preferences::efPManifoldLength_TextChange()
{
    fieldChanged("efPManifoldLength");
}
void Preferences::pmPManifoldPC_Change()
{
    fieldChanged("pmPManifoldPC");
}
void Preferences::pmPManifoldSize_Change()
{
    fieldChanged("pmPManifoldSize");
}
void Preferences::efPManifoldLift_TextChange()
{
    fieldChanged("efPManifoldLift");
}
void Preferences::efPLateralsPerCell_TextChange()
{
    fieldChanged("efPLateralsPerCell");
}
void Preferences::efPLateralLength_TextChange()
{
    fieldChanged("efPLateralLength");
}
void Preferences::pmPLateralPC_Change()
{
    fieldChanged("pmPLateralPC");
}
void Preferences::pmPLateralSize_Change()
{
    fieldChanged("pmPLateralSize");
}
void Preferences::cboPOrificeSize_Change()
{
    fieldChanged("cboPOrificeSize");
}
void Preferences::cboPOrificeSize_TextChanged()
{
    fieldChanged("cboPOrificeSize");
}
void Preferences::cboPOrificeSize_LostFocus()
{
    fieldChanged("cboPOrificeSize");
}
void Preferences::cboPResidualHead_Change()
{
    fieldChanged("cboPResidualHead");
}
void Preferences::cboPResidualHead_TextChanged()
{
    fieldChanged("cboPResidualHead");
}
void Preferences::cboPResidualHead_LostFocus()
{
    fieldChanged("cboPResidualHead");
}
void Preferences::cboPOrificeSpacing_Change()
{
    fieldChanged("cboPOrificeSpacing");
}
void Preferences::cboPOrificeSpacing_TextChanged()
{
    fieldChanged("cboPOrificeSpacing");
}
void Preferences::cboPOrificeSpacing_LostFocus()
{
    fieldChanged("cboPOrificeSpacing");
}
void Preferences::pmPFlowmeter_Change()
{
    fieldChanged("pmPFlowmeter");
}
void Preferences::efPAddon_TextChange()
{
    fieldChanged("efPAddon");
}
void Preferences::efPAddonLbl_TextChange()
{
    fieldChanged("efPAddonLbl");
}

// Non-Pressurized tab.
void Preferences::pmNPDischSize_Change()
{
    fieldChanged("pmNPDischSize");
}
void Preferences::efNPTransLenPreV_TextChange()
{
    fieldChanged("efNPTransLenPreV");
}
void Preferences::pmNPTransPCPreV_Change()
{
    fieldChanged("pmNPTransPCPreV");
}
void Preferences::pmNPTransSizePreV_Change()
{
    fieldChanged("pmNPTransSizePreV");
}
void Preferences::pmNPValveModel_Change()
{
    fieldChanged("pmNPValveModel");
}
void Preferences::efNPTransLenPostV_TextChange()
{
    fieldChanged("efNPTransLenPostV");
}
void Preferences::pmNPTransPCPostV_Change()
{
    fieldChanged("pmNPTransPCPostV");
}
void Preferences::pmNPTransSizePostV_Change()
{
    fieldChanged("pmNPTransSizePostV");
}
void Preferences::efNPDischargeLift_TextChange()
{
    fieldChanged("efNPDischargeLift");
}
void Preferences::efNPDesignFlow_TextChange()
{
    fieldChanged("efNPDesignFlow");
}
void Preferences::pmNPFlowmeter_Change()
{
    fieldChanged("pmNPFlowmeter");
}
void Preferences::efNPAddon_TextChange()
{
    fieldChanged("efNPAddon");
}
void Preferences::efNPAddonLbl_TextChange()
{
    fieldChanged("efNPAddonLbl");
}
