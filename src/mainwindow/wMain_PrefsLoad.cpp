// A new project takes the user's defaults: unit system, system type, pipe classes, coefficient
// and every input.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Orifice.h"
#include "model/gui/PipeMenus.h"
#include "prefs/PrefType.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QtGlobal>

namespace
{

// The preference set of a unit system; a value that names no set is an error of the load.
const PrefType &prefSet(int32_t index)
{
    if (index < 0 || size_t(index) >= Globals::PrefValues.size())
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::OutOfBounds,
            QStringLiteral("No preference set %1").arg(index));
    return Globals::PrefValues[size_t(index)];
}

// A default input: one beyond a Single's range (a hand-edited preferences file) stays the
// infinity it is, so the new project's checks refuse it instead of starting from 0.
float defaultInput(const QString &text)
{
    return Globals::InputSingleVal(text);
}

} // namespace

void wMain::Prefs_Load()
{
    try {
        Globals::MetricFlag = Globals::Int32Val(prefSet(0).MetricFlag);

        const int32_t systemType = Globals::Int32Val(prefSet(0).PressurizedFlag);
        control<QAbstractButton>("rbPressurized", systemType)->setChecked(true);

        ParamsControls::setText(*this, "efProjectName1", QString());
        ParamsControls::setText(*this, "efProjectName2", QString());
        setWindowTitle(QStringLiteral("Quorvid Zidodu"));

        Setup_USMetric();
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        // A new project starts from the preferences' catalogue: sizes the project open before
        // rebuilt from its file belong to that project alone.
        Globals::PipeData->LoadPreferenceClasses(prefSet(0).PipeType, prefSet(1).PipeType);
        Setup_PopulatePipeMenus();
        Globals::PipeData->LoadUserCoeff(prefSet(0).PipeCoeff_Names, prefSet(0).PipeCoeff_Values);
        CurrentCoeff = Globals::SingleVal(prefSet(0).PipeCoeff_CurrentValue);

        SystemType &sys = Globals::SysVal;
        // The results stored are those of the project before: they belong to no default.
        sys.ResultsValid = false;
        const int32_t units = Globals::MetricFlag;
        {
            const PrefType &p = prefSet(units);
            sys.DischSize = p.DischSize;
            sys.TransLengthPreV = defaultInput(p.TransLenPreV);
            sys.TransPCPreV = p.TransPCPreV;
            sys.TransSizePreV = p.TransSizePreV;
            sys.ValveModel = p.ValveModel;
            sys.TransLengthPostV = defaultInput(p.TransLenPostV);
            sys.TransPCPostV = p.TransPCPostV;
            sys.TransSizePostV = p.TransSizePostV;
            sys.ManifoldLift = defaultInput(p.ManifoldLift);
            sys.ManifoldLength = defaultInput(p.ManifoldLength);
            sys.ManifoldPC = p.ManifoldPC;
            sys.ManifoldSize = p.ManifoldSize;
            sys.LateralsPerCell = Globals::Int32Val(p.LateralsPerCell);
            sys.LateralLength = defaultInput(p.LateralLength);
            sys.LateralPC = p.LateralPC;
            sys.LateralSize = p.LateralSize;
            sys.OrificeSize = defaultInput(p.OrificeSize);
            sys.OrificeSizeStr = p.OrificeSizeStr;
            // The size the field shows is the one worked out, whatever the preferences file
            // holds beside it.
            Orifice::agree(sys.OrificeSizeStr, sys.OrificeSize, units);
            sys.OrificeSpacing = defaultInput(p.OrificeSpacing);
            sys.ResidualHead = defaultInput(p.ResidualHead);
            sys.Flowmeter = p.Flowmeter;
            sys.Addon = defaultInput(p.Addon);
            sys.AddonLbl = p.AddonLbl;
        }
        if (!PressurizedFlag) {
            const PrefType &p = prefSet(units);
            sys.DischSize = p.NPDischSize;
            sys.TransLengthPreV = defaultInput(p.NPTransLenPreV);
            sys.TransPCPreV = p.NPTransPCPreV;
            sys.TransSizePreV = p.NPTransSizePreV;
            sys.ValveModel = p.NPValveModel;
            sys.TransLengthPostV = defaultInput(p.NPTransLenPostV);
            sys.TransPCPostV = p.NPTransPCPostV;
            sys.TransSizePostV = p.NPTransSizePostV;
            sys.Flowmeter = p.NPFlowmeter;
            sys.Addon = defaultInput(p.NPAddon);
            sys.AddonLbl = p.NPAddonLbl;
        }
        sys.DischargeLift = defaultInput(prefSet(units).NPDischargeLift);
        sys.DesignFlow = defaultInput(prefSet(units).NPDesignFlow);
        {
            const PrefType &p = prefSet(0);
            sys.QVAnalogTimer = Globals::Int32Val(p.QVAnalogTimer);
            sys.QVColdWeather = Globals::Int32Val(p.QVColdWeather);
            sys.QVGalsPerDay = defaultInput(p.QVGalsPerDay);
            sys.QVDosing = Globals::Int32Val(p.QVDosing);
            sys.QVFloatHWA = defaultInput(p.QVFloatHWA);
            sys.QVFloatOff = defaultInput(p.QVFloatOff);
            sys.QVFloatOn = defaultInput(p.QVFloatOn);
            sys.QVTimer = Globals::Int32Val(p.QVTimer);
            sys.qvWOOverride = Globals::Int32Val(p.QVWOOverride);
            sys.QVTankDepth = defaultInput(p.QVTankDepth);
            sys.QVTank = p.QVDefaultTank;
            // A default tank the list no longer holds brings no dimensions of its own: the new
            // project takes the list's first tank, as without a default, never the dimensions
            // an earlier project left under that name.
            if (Globals::FindPopIndex(sys.QVTank, control<QComboBox>("pmTanks"), -1) < 0)
                sys.QVTank.clear();
        }

        Params_Load();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Prefs_Load"));
    }
}
