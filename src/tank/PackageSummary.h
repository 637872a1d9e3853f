#pragma once

#include "model/SystemType.h"

#include <QString>

// The package summary of the Tank Volumes tab, worked out from the project without any window,
// so the main window only copies texts and visibilities into its labels.
namespace Tank
{

// A single written as a plain decimal text (never in exponent form), ready for FormatDecimal.
QString numberText(float value);

// A figure of the package as it is shown and printed: numberText rounded to `places` decimals
// by its digits. A value that is no finite number (an input in error, a volume that could not be
// worked out) is shown as nothing: never as "inf", nor rounded to a 0 the record does not hold.
QString figureText(float value, int places);

// The text of a package edit field: its value as a whole number. An infinity (a file's, or a
// number typed beyond a Single) is written as the program writes it ("inf"), as the
// Parameters page shows such an input, so the field shows its error and keeps it when left; no
// number (a volume that could not be worked out, a file's "nan") leaves the field empty.
QString inputText(float value);

// A timer time as shown: two decimals at most.
QString timerText(float value);

// The zone flow of the last calculation in gpm; a metric project stores it in L/s.
double zoneFlowGpm(float actualFlowRate, int32_t metricFlag);

// Whether the lowest float (Pump Off, or the redundant off of timed dosing) is shown: with the
// digital timer only, in either dosing type. The Start tab, the Tank Volumes page, both tank
// pictures and the printed package all follow this one setting.
bool offFloatShown(const SystemType &project);

struct PackageSummary {
    QString projectName1, projectName2;
    QString pressure;
    QString dosing;
    QString coldWeather;
    QString modelName;

    QString textHWA, textOn, textOff, surgeLabel;
    bool offRowVisible = true; // stTVTextOff, stTVOff, stTVLblOff

    // Figures under the layout's US captions (feet, gpm, gpd, inches, Gals).
    QString tdh, gpm, galsPerDay;
    QString hwa, on, off;
    QString tankVolume, freeboard, reserve, surge;

    bool timerVisible = false;
    bool drainBackVisible = false;
    QString drainBackVolume; // only meaningful while visible
};

// The summary for a project, its system type and the pump selection. The package works in
// US units: a metric project's head, flow and drain-back volume are converted to feet, gpm and
// US gallons so that they match the captions beside them. While the project's results belong to
// other inputs (resultsShown), the head, the flow, the drain-back volume and the model name,
// whose pump the flow chose, are empty.
PackageSummary buildPackageSummary(const SystemType &project, bool pressurized,
                                   const QString &curveList, int32_t metricFlag);

} // namespace Tank
