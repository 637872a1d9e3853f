#pragma once

#include <QString>

#include <cstdint>

// The open project: every input of the pipe network and of the pump tank package, and every
// result of the hydraulic calculation. Numbers hold the project's own unit system as the form
// shows them; pipe inner diameters are inches and the tank-package fields (QV...) inches and
// US gallons in both systems. A new record has every text empty and every number 0.
struct SystemType {
    QString Version;          // version text of an older-format project file
    float OrificeSize = 0;    // in / mm, the value of OrificeSizeStr
    QString OrificeSizeStr;   // orifice size as chosen or typed ("1/8")
    float ResidualHead = 0;   // ft / m at the last orifice
    float OrificeSpacing = 0; // ft / m
    int32_t LateralsPerCell = 0;
    float LateralLength = 0; // ft / m
    QString LateralSize;
    QString LateralPC;
    QString ValveModel;       // or "None"
    float ManifoldLength = 0; // ft / m
    QString ManifoldSize;
    QString ManifoldPC;
    float ManifoldLift = 0;    // ft / m, pressurized systems
    float TransLengthPreV = 0; // ft / m
    QString TransSizePreV;
    QString TransPCPreV;
    QString DischSize;
    QString Flowmeter;            // or "None"
    float Addon = 0;              // ft / m
    float FlowRatePerOrifice = 0; // gpm / L/s
    int32_t OrificesPerZone = 0;
    float ActualFlowRate = 0; // gpm / L/s, total flow per zone
    int32_t LinesPerZone = 0;
    float LateralHL = 0;
    float ValveHL = 0;
    float ManifoldHL = 0;
    float TransHLPreV = 0;
    float DischHL = 0;
    float FlowmeterHL = 0;
    float TotalFlowRate = 0;      // never set or read
    float TDH = 0;                // ft / m, total dynamic head
    int32_t NumberOfOrifices = 0; // per lateral
    int32_t NumberOfZones = 0;
    float LateralPipeID = 0; // inches, -1 when not in the catalogue
    float ManifoldPipeID = 0;
    float TransportPipeIDPreV = 0;
    float OrificeFlowRate = 0; // summed flow of one lateral's orifices
    float PercentDiff = 0;
    QString ProjectName;
    QString ProjectName2;
    QString SavedName; // saved name of an older-format project file
    QString AddonLbl;
    QString VersionNum;      // never set or read
    float DischargeLift = 0; // ft / m, non-pressurized systems
    float DesignFlow = 0;    // gpm / L/s, non-pressurized systems
    float TransHLPostV = 0;
    float TransLengthPostV = 0;
    QString TransPCPostV;
    float TransportPipeIDPostV = 0;
    QString TransSizePostV;
    float VelocityTransPreV = 0;
    float VelocityTransPostV = 0;
    float VolTransPreV = 0;
    float VolTransPostV = 0;
    float VolManifold = 0;
    float VolLaterals = 0;
    float VolTotalPreV = 0;
    float VolTotalPostV = 0;
    int32_t ProjectType = 0;   // 0 single-family, 1 multiple-family, 2 commercial
    int32_t QVDosing = 0;      // 0 demand, 1 timed
    int32_t QVColdWeather = 0; // 0 none, 1 drain-back, 2 cold-weather kit
    float QVFloatHWA = 0;      // in
    float QVFloatOn = 0;       // in
    float QVFloatOff = 0;      // in
    QString QVTank;
    float QVGalsPerDay = 0;
    QString QVTankManuf;
    float QVTankSize = 0;         // gal
    float QVTankHeight = 0;       // in
    float QVTankInvertHeight = 0; // in
    float QVTankGalPerInch = 0;
    float QVTankSurge = 0;   // gal
    float QVTankReserve = 0; // gal
    int32_t qvWOOverride = 0;
    int32_t QVAnalogTimer = 0;
    QString QVTankType;
    int32_t QVTimer = 0;       // doses per day
    float QVTankFreeboard = 0; // gal
    float QVTankDepth = 0;     // in, burial depth

    // True only while the results above were worked out from the inputs the record holds: set
    // by the calculation (unless a pipe run in use has no known diameter), withdrawn when the
    // inputs fail the checks or are replaced by an opened project or the defaults. A record
    // nothing has calculated shows no results. Never written to a file.
    bool ResultsValid = false;
};

// Whether the results of `project` may be shown, printed or exported: they were worked out from
// the inputs it holds now. Every reader of the results asks this, and shows none of them when
// not, rather than another project's numbers beside these inputs.
inline bool resultsShown(const SystemType &project)
{
    return project.ResultsValid;
}
