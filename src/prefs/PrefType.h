#pragma once

#include "model/PipeClassType.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// The user's defaults for new projects and the settings that exist once. Every value is held
// as the text typed, chosen or read; whoever needs a number converts where it uses it.
// Set 0 holds US units and the single-valued settings; set 1 holds metric units, and its
// single-valued fields stay empty.
struct PrefType {
    QString OrificeSize; // decimal inches / mm
    QString OrificeSpacing;
    QString ResidualHead;
    QString LateralsPerCell;
    QString LateralLength;
    QString LateralPC;
    QString LateralSize;
    QString ValveModel;
    QString ManifoldLength;
    QString ManifoldLift;
    QString DischSize;
    QString Flowmeter;
    QString Addon;
    QString ManifoldPC;
    QString ManifoldSize;
    QString Update; // "1" turns the quiet update check on
    QString NPDesignFlow;
    QString NPDischargeLift;
    QString NPTransLenPreV;
    QString NPTransPCPreV;
    QString NPTransSizePreV;
    QString NPDischSize;
    QString NPFlowmeter;
    QString NPAddon;
    QString TransLenPostV;
    QString TransLenPreV;
    QString TransPCPostV;
    QString TransPCPreV;
    QString TransSizePostV;
    QString TransSizePreV;
    QString NPTransLenPostV;
    QString NPTransPCPostV;
    QString NPTransSizePostV;
    QString NPValveModel;
    QString MetricFlag;           // "0" US, "1" metric
    QString NPManifoldLength;     // kept for its place only: never read or written
    QVector<::PipeType> PipeType; // the user's own pipe classes of this unit system
    QString PipeCoeff_CurrentName;
    QStringList PipeCoeff_Names;  // the user's own coefficients, entry for entry with
    QStringList PipeCoeff_Values; // their values
    QString PipeCoeff_CurrentValue;
    QString PressurizedFlag; // "0" pressurized, "1" non-pressurized
    QString ProjectType;     // "0", "1" or "2"
    QString AddonLbl;
    QString NPAddonLbl;
    QString OrificeSizeStr; // as the orifice-size list shows it ("1/8")
    QString QVColdWeather;  // "0" none, "1" drain-back, "2" cold-weather kit
    QString QVAnalogTimer;
    QString QVWOOverride;
    QString QVDosing; // "0" demand, "1" timed
    QString QVFloatHWA;
    QString QVFloatOn;
    QString QVFloatOff;
    QString QVTankSurge;   // edited in the Preferences window, not kept in the file
    QString QVTankReserve; // likewise
    QString QVGalsPerDay;
    QString QVTimer;
    QString QVDefaultTank; // empty when no default tank is chosen
    QString QVTankDepth;
};

namespace Globals
{
// The two preference sets: index 0 US (with the single-valued settings), index 1 metric.
// Both records exist for the whole run; reading the file again overwrites their fields.
extern std::vector<PrefType> PrefValues;
} // namespace Globals
