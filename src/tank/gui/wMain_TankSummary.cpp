// The package pump, the package summary of the Tank Volumes tab, the dose timer and the
// calculation's hand-over to them.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "tank/DoseTimer.h"
#include "tank/PackagePump.h"
#include "tank/PackageSummary.h"
#include "tank/gui/wMainTankControls.h"

#include <QComboBox>
#include <QLineEdit>

using namespace TankUi;

QString wMain::QV_DeterminePump()
{
    try {
        const SystemType &p = Globals::SysVal;
        return Tank::packagePump(Tank::zoneFlowGpm(p.ActualFlowRate, Globals::MetricFlag));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QV_DeterminePump"));
        return QString();
    }
}

void wMain::QV_DisplayInfo()
{
    int32_t spot = 0;
    try {
        const Tank::PackageSummary s = Tank::buildPackageSummary(Globals::SysVal, PressurizedFlag,
                                                                 CurveList, Globals::MetricFlag);

        setLabel(*this, "stTVProjectName1", s.projectName1);
        setLabel(*this, "stTVProjectName2", s.projectName2);
        setLabel(*this, "stTVPressure", s.pressure);
        setLabel(*this, "stTVDosing", s.dosing);
        setLabel(*this, "stTVTextHWA", s.textHWA);
        setLabel(*this, "stTVTextOn", s.textOn);
        setLabel(*this, "stTVSurgelbl", s.surgeLabel);
        setLabel(*this, "stTVTextOff", s.textOff);
        for (const char *name : {"stTVTextOff", "stTVOff", "stTVLblOff"})
            setShown(*this, name, s.offRowVisible);

        spot = 1;
        setLabel(*this, "stTVColdWeather", s.coldWeather);
        setLabel(*this, "stTVPakName", s.modelName);

        setNumber(*this, "stTVTDH", s.tdh);
        setNumber(*this, "stTVGPM", s.gpm);
        setNumber(*this, "stTVGalsPerDay", s.galsPerDay);
        setNumber(*this, "stTVHWA", s.hwa);
        setNumber(*this, "stTVOn", s.on);
        setNumber(*this, "stTVOff", s.off);
        setNumber(*this, "stTVTankVol", s.tankVolume);
        setNumber(*this, "stTVFreeboard", s.freeboard);
        setNumber(*this, "stTVReserve", s.reserve);
        setNumber(*this, "stTVSurge", s.surge);

        for (const char *name : {"gbTimer", "stTimerDose", "stTimerLabelOn", "stTimerLabelOff",
                                 "stTimerLabelOn2", "stTimerLabelOff2", "stTimerOn", "stTimerOff"})
            setShown(*this, name, s.timerVisible);
        QV_CalcDoseTimes();

        if (s.drainBackVisible)
            setNumber(*this, "stTVDBVol", s.drainBackVolume);
        for (const char *name : {"stTVDBVollbl", "stTVDBVol", "stTVDBGalLbl"})
            setShown(*this, name, s.drainBackVisible);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("QV_DisplayInfo"));
    }
}

void wMain::QV_CalcDoseTimes()
{
    try {
        const double doses = Globals::Val(control<QComboBox>("pmTimerDose")->currentText());
        const SystemType &p = Globals::SysVal;
        // Both times follow from the zone flow: none stands without a flow for these inputs,
        // nor from a daily flow that is no number.
        const std::optional<Tank::DoseTimes> t =
            resultsShown(p)
                ? Tank::doseTimes(p.QVGalsPerDay,
                                  Tank::zoneFlowGpm(p.ActualFlowRate, Globals::MetricFlag), doses)
                : std::nullopt;
        setNumber(*this, "stTimerOn", t ? Tank::timerText(t->onMinutes) : QString());
        setNumber(*this, "stTimerOff", t ? Tank::timerText(t->offHours) : QString());
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QV_CalcDoseTimes"));
    }
}

void wMain::pmTimerDose_Change()
{
    QV_CalcDoseTimes();
    if (LoadFlag)
        return;
    const auto doses = Globals::Int32Val(control<QComboBox>("pmTimerDose")->currentText());
    if (doses != Globals::SysVal.QVTimer) {
        Globals::SysVal.QVTimer = doses;
        Globals::WeNeedToSaveFlag = true;
    }
}

void wMain::efGalsPerDay_TextChange()
{
    if (!LoadFlag && storeTyped(Globals::SysVal.QVGalsPerDay, fieldText(*this, "efGalsPerDay")))
        Globals::WeNeedToSaveFlag = true;
    QV_CheckNumbers();
    QV_DisplayInfo();
}

void wMain::efTankDepth_TextChange()
{
    if (!LoadFlag && storeTyped(Globals::SysVal.QVTankDepth, fieldText(*this, "efTankDepth")))
        Globals::WeNeedToSaveFlag = true;
    QV_CheckNumbers();
    QV_DisplayInfo();
}

void wMain::Calc_HandOver()
{
    Check_Calculations();
    Params_DisplayCalculations();
    // The flow chooses the pump; results that cannot be shown (a pipe the catalogue lacks)
    // choose none, and the selection stays as it stood, as while the inputs fail their checks.
    if (resultsShown(Globals::SysVal))
        CurveList = QV_DeterminePump();
    // Every keystroke hands the flow over; the pump list's marks already show an unchanged
    // selection, and marking walks the whole pump data once per chart.
    if (pumpMarksKey() != m_pumpMarksShown)
        Chart_PumpCheckList();
    QV_DisplayInfo();
}

void wMain::Calc_WithdrawResults()
{
    // The results stay in the record, marked: every reader asks before it shows one.
    Globals::SysVal.ResultsValid = false;
    Params_DisplayCalculations();
    QV_DisplayInfo();
}
