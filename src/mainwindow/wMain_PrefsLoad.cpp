// A new project takes the user's defaults: unit system, system type, pipe classes, coefficient
// and every input.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefType.h"

#include <QAbstractButton>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace
{

float single(const QString &text)
{
    return static_cast<float>(Globals::Val(text));
}

int32_t int32(const QString &text)
{
    const double v = Globals::Val(text);
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(v));
}

// The preference set of a unit system; a value that names no set is an error of the load.
const PrefType &prefSet(int32_t index)
{
    if (index < 0 || size_t(index) >= Globals::PrefValues.size())
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::OutOfBounds,
            QStringLiteral("No preference set %1").arg(index));
    return Globals::PrefValues[size_t(index)];
}

} // namespace

void wMain::Prefs_Load()
{
    try {
        Globals::MetricFlag = int32(prefSet(0).MetricFlag);

        const int32_t systemType = int32(prefSet(0).PressurizedFlag);
        auto *button = qobject_cast<QAbstractButton *>(
            control<QWidget>(QStringLiteral("rbPressurized"), systemType));
        if (!button)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::IllegalCast,
                QStringLiteral("rbPressurized(%1) is no button").arg(systemType));
        button->setChecked(true);

        ParamsControls::setText(*this, "efProjectName1", QString());
        ParamsControls::setText(*this, "efProjectName2", QString());
        setWindowTitle(QStringLiteral("Quorvid Zidodu"));

        Setup_USMetric();
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        Globals::PipeData->LoadUserClasses(prefSet(0).PipeType, 0);
        Globals::PipeData->LoadUserClasses(prefSet(1).PipeType, 1);
        Setup_PopulatePipeMenus();
        Globals::PipeData->LoadUserCoeff(prefSet(0).PipeCoeff_Names, prefSet(0).PipeCoeff_Values);
        CurrentCoeff = single(prefSet(0).PipeCoeff_CurrentValue);

        SystemType &sys = Globals::SysVal;
        const int32_t units = Globals::MetricFlag;
        {
            const PrefType &p = prefSet(units);
            sys.DischSize = p.DischSize;
            sys.TransLengthPreV = single(p.TransLenPreV);
            sys.TransPCPreV = p.TransPCPreV;
            sys.TransSizePreV = p.TransSizePreV;
            sys.ValveModel = p.ValveModel;
            sys.TransLengthPostV = single(p.TransLenPostV);
            sys.TransPCPostV = p.TransPCPostV;
            sys.TransSizePostV = p.TransSizePostV;
            sys.ManifoldLift = single(p.ManifoldLift);
            sys.ManifoldLength = single(p.ManifoldLength);
            sys.ManifoldPC = p.ManifoldPC;
            sys.ManifoldSize = p.ManifoldSize;
            sys.LateralsPerCell = int32(p.LateralsPerCell);
            sys.LateralLength = single(p.LateralLength);
            sys.LateralPC = p.LateralPC;
            sys.LateralSize = p.LateralSize;
            sys.OrificeSize = single(p.OrificeSize);
            sys.OrificeSizeStr = p.OrificeSizeStr;
            sys.OrificeSpacing = single(p.OrificeSpacing);
            sys.ResidualHead = single(p.ResidualHead);
            sys.Flowmeter = p.Flowmeter;
            sys.Addon = single(p.Addon);
            sys.AddonLbl = p.AddonLbl;
        }
        if (!PressurizedFlag) {
            const PrefType &p = prefSet(units);
            sys.DischSize = p.NPDischSize;
            sys.TransLengthPreV = single(p.NPTransLenPreV);
            sys.TransPCPreV = p.NPTransPCPreV;
            sys.TransSizePreV = p.NPTransSizePreV;
            sys.ValveModel = p.NPValveModel;
            sys.TransLengthPostV = single(p.NPTransLenPostV);
            sys.TransPCPostV = p.NPTransPCPostV;
            sys.TransSizePostV = p.NPTransSizePostV;
            sys.Flowmeter = p.NPFlowmeter;
            sys.Addon = single(p.NPAddon);
            sys.AddonLbl = p.NPAddonLbl;
        }
        sys.DischargeLift = single(prefSet(units).NPDischargeLift);
        sys.DesignFlow = single(prefSet(units).NPDesignFlow);
        {
            const PrefType &p = prefSet(0);
            sys.QVAnalogTimer = int32(p.QVAnalogTimer);
            sys.QVColdWeather = int32(p.QVColdWeather);
            sys.QVGalsPerDay = single(p.QVGalsPerDay);
            sys.QVDosing = int32(p.QVDosing);
            sys.QVFloatHWA = single(p.QVFloatHWA);
            sys.QVFloatOff = single(p.QVFloatOff);
            sys.QVFloatOn = single(p.QVFloatOn);
            sys.QVTimer = int32(p.QVTimer);
            sys.qvWOOverride = int32(p.QVWOOverride);
            sys.QVTankDepth = single(p.QVTankDepth);
            sys.QVTank = p.QVDefaultTank;
        }

        Params_Load();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Prefs_Load"));
    }
}
