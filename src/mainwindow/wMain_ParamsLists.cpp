// Choices from the lists of the Parameters page: pipe classes and sizes, valve, discharge
// assembly, flow meter and the three combo boxes.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "hydraulics/ComponentLosses.h"
#include "model/Globals.h"
#include "model/gui/PipeMenus.h"

#include <QComboBox>
#include <QWidget>

namespace
{

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A plain list choice: the row's text becomes the field.
void listChoice(wMain &window, const char *popup, QString &field)
{
    if (window.LoadFlag)
        return;
    const QString chosen = window.control<QComboBox>(popup)->currentText();
    if (sameText(field, chosen))
        return;
    Globals::WeNeedToSaveFlag = true;
    field = chosen;
    window.Check_Parameters();
}

// A pipe class: stores it, refills the size list with the class's sizes and keeps the old size
// where the new class has it (the size list's own handler stores the size).
void pipeClassChoice(wMain &window, const char *classPopup, const char *sizePopup,
                     QString &classField)
{
    if (window.LoadFlag)
        return;
    const QString chosen = window.control<QComboBox>(classPopup)->currentText();
    if (sameText(classField, chosen))
        return;
    Globals::WeNeedToSaveFlag = true;
    classField = chosen;
    auto *sizes = window.control<QComboBox>(sizePopup);
    const QString oldSize = sizes->currentText();
    if (!Globals::PipeData)
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::NilObject,
            QStringLiteral("The pipe catalogue is missing."));
    PipeMenus::SetSizeMenu(*Globals::PipeData, sizes, chosen, Globals::MetricFlag);
    sizes->setCurrentIndex(Globals::FindPopIndex(oldSize, sizes, 0));
    window.Check_Parameters();
}

// A numeric combo box chosen from its list: as typing the row's value would.
void numericChoice(wMain &window, const char *combo, float &field)
{
    if (window.LoadFlag)
        return;
    const double value = Globals::Val(ParamsControls::text(window, combo));
    if (double(field) == value)
        return;
    field = static_cast<float>(value);
    Globals::WeNeedToSaveFlag = true;
    window.Check_Parameters();
}

// The rows that describe the transport line after the valve.
const char *const kAfterValveControls[] = {
    "stTransLenPostV", "efTransLenPostV", "pmTransSizePostV", "stTransSizePostV",
    "pmTransPCPostV",  "stTransPCPostV",  "stTransHLPostV",   "efTransHLPostV",
    "efVolTransPostV", "stVolTransPostV", "stVelocityPostV",  "efVelocityPostV",
};

} // namespace

void wMain::pmDischSize_Change()
{
    listChoice(*this, "pmDischSize", Globals::SysVal.DischSize);
}

void wMain::pmTransPCPreV_Change()
{
    pipeClassChoice(*this, "pmTransPCPreV", "pmTransSizePreV", Globals::SysVal.TransPCPreV);
}

void wMain::pmTransSizePreV_Change()
{
    listChoice(*this, "pmTransSizePreV", Globals::SysVal.TransSizePreV);
}

void wMain::pmTransPCPostV_Change()
{
    pipeClassChoice(*this, "pmTransPCPostV", "pmTransSizePostV", Globals::SysVal.TransPCPostV);
}

void wMain::pmTransSizePostV_Change()
{
    listChoice(*this, "pmTransSizePostV", Globals::SysVal.TransSizePostV);
}

void wMain::pmManifoldPC_Change()
{
    pipeClassChoice(*this, "pmManifoldPC", "pmManifoldSize", Globals::SysVal.ManifoldPC);
}

void wMain::pmManifoldSize_Change()
{
    listChoice(*this, "pmManifoldSize", Globals::SysVal.ManifoldSize);
}

void wMain::pmLateralPC_Change()
{
    pipeClassChoice(*this, "pmLateralPC", "pmLateralSize", Globals::SysVal.LateralPC);
}

void wMain::pmLateralSize_Change()
{
    listChoice(*this, "pmLateralSize", Globals::SysVal.LateralSize);
}

void wMain::pmFlowmeter_Change()
{
    listChoice(*this, "pmFlowmeter", Globals::SysVal.Flowmeter);
}

void wMain::cboOrificeSpacing_Change()
{
    numericChoice(*this, "cboOrificeSpacing", Globals::SysVal.OrificeSpacing);
}

void wMain::cboResidualHead_Change()
{
    numericChoice(*this, "cboResidualHead", Globals::SysVal.ResidualHead);
}

void wMain::cboOrificeSize_Change()
{
    orificeSizeCommit("cbo_OrificeSize_Change");
}

void wMain::pmValveModel_Change()
{
    const QString model = control<QComboBox>("pmValveModel")->currentText();
    if (!LoadFlag && !sameText(Globals::SysVal.ValveModel, model)) {
        Globals::WeNeedToSaveFlag = true;
        Globals::SysVal.ValveModel = model;
        Check_Parameters();
    }
    // Also while the form is filled: the rows after the valve follow the project's valve, as
    // the calculation and the reports take it. A text that names no valve ("5000", none at
    // all) has no line after it, though the list shows "None" for it as for any text it lacks.
    const bool none = !Hydraulics::hasValve(Globals::SysVal.ValveModel);
    for (const char *name : kAfterValveControls)
        control<QWidget>(QString::fromLatin1(name))->setEnabled(!none);
    if (none)
        ParamsControls::setText(*this, "efTransLenPostV", QStringLiteral("0"));
}
