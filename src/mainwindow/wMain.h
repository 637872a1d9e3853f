#pragma once

#include "model/Records.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

class cAutoUpdate;

// The main window. Its methods belong to several areas of the program; each area declares its
// members in its own section below and defines them in its own folder (the calculation in
// src/hydraulics, the tank package in src/tank, ...). Keep each area's members inside its section.
class wMain : public QMainWindow {
    Q_OBJECT

public:
    // The one main window, created on first use.
    static wMain &instance();
    // True once the window has been created.
    static bool exists();

    // ---- Window construction, events and menu commands (src/mainwindow) ----
    explicit wMain(QWidget *parent = nullptr);
    ~wMain() override;

    // Properties shared across the program.
    std::vector<std::array<int32_t, 4>> WarningList; // per warning id: level, top, left, listed level
    QStringList WarningText;
    bool PressurizedFlag = true;
    bool ChartingOK = false;
    bool CalculatingOK = false;
    QString CurveList;         // selected pump curves, comma-separated
    CurveArray SystemCurve;    // flow, head per point
    QVector<RecentType> Recents;
    float CurrentCoeff = 0;    // Hazen-Williams C
    bool LoadFlag = false;     // the form is being filled
    QVector<TankType> Tanks;
    cAutoUpdate *AutoUpdate = nullptr;
    bool TankLoadFlag = false; // the tank sizing is writing its fields
    // ---- end of window construction ----

    // ---- Calculation (src/hydraulics) ----
    // Each method takes and answers the project's units (Globals::MetricFlag) and converts
    // inside; the arithmetic lives in src/hydraulics (namespace Hydraulics).
    float Calc_HeadLoss(float Q, float L, float D, float C);
    float Calc_Velocity(float Q, float D);
    float Calc_PipeVolume(float D, float L);
    float Calc_OrificeFlowRate(float d, float h);
    float Calc_DischargeHLCalc(const QString &size, float Q);
    float Calc_FlowmeterHLCalc(const QString &size, float Q);
    float Calc_FlowmeterMaxFlow(const QString &size);
    float Calc_ValveHLCalc(const QString &model, float Q);
    float Calc_ValveMaxFlow(const QString &model);
    int32_t Calc_ValvePorts(const QString &model);
    OrificeCalcType Calc_OrificeCalc(int32_t n, float orificeSize, float spacing,
                                     float residualHead, float lateralID);
    float Calc_FlowRateCalc(int32_t n, float flowPerOrifice, int32_t orificesPerZone,
                            int32_t linesPerZone, float lateralFlow);
    // Recalculates Globals::SysVal from its inputs, PressurizedFlag and CurrentCoeff.
    void Calc_OperatingPoint();
    // Rebuilds SystemCurve (27 rows) and Globals::OpPointLoc from Globals::SysVal.
    void Chart_CalcSystemCurve();
    CurveArray Chart_CurveSmooth(const CurveArray &curve, int32_t count);
    float Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t);
    CurvePtType Calc_LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                      float x4, float y4);
    // Crossing of a smoothed pump curve (tenths) with a system curve (project units).
    CurvePtType Chart_FindIntersection(const CurveArray &pumpCurve, const CurveArray &systemCurve);
    // ---- end of calculation ----

    // ---- Pump data and pump selection (src/hydraulics) ----
    // Invokable, so other areas may call them by name before every part of the window exists.
    // Reads PumpData.xml of the program's folder into Globals::PumpData and Globals::PumpDataXML.
    Q_INVOKABLE void File_LoadPumpData();
    // The selection CurveList: replaced by `names`, or trimmed by them (captions joined by ",").
    Q_INVOKABLE void Chart_PumpAdd(const QString &names);
    Q_INVOKABLE void Chart_PumpDel(const QString &names);
    // Check state (0 not, 1 fully, 2 partly checked) of the chart named `chartName`.
    Q_INVOKABLE int32_t Chart_PumpChartCheck(const QString &chartName);
    // Sets every check box of the pump list lbCharts from CurveList.
    Q_INVOKABLE void Chart_PumpCheckList();
    // Index in Globals::PumpData of the first chart holding the curve; -1 when none does, and
    // callers skip such a caption.
    Q_INVOKABLE int32_t Chart_FindChart(const QString &caption);
    bool Chart_LoadChecks = false; // true while Chart_PumpCheckList sets the check boxes
    // ---- end of pump data and pump selection ----

    // ---- Chart and result display (src/hydraulics) ----
    // ---- end of chart and result display ----

    // ---- Preferences store (src/prefs) ----
    // Fills Globals::PrefValues from the preferences file, or with the factory defaults when
    // it is missing or damaged, then loads the defaults into the project (Prefs_Load, called by
    // name). A file that is not well-formed is rewritten at once.
    Q_INVOKABLE void Prefs_ReadFile();
    // Writes the preferences file from Globals::PrefValues. Failures show a message; an
    // existing file that cannot be opened is left as it is.
    Q_INVOKABLE void Prefs_WriteFile();
    // ---- end of preferences store ----

    // ---- Parameter entry, checks and warnings (src/mainwindow) ----
    // ---- end of parameter entry ----

    // ---- Tank package (src/tank) ----
    // ---- end of tank package ----

    // ---- Project files and recent projects (src/projectfiles) ----
    // ---- end of project files ----

    // ---- Reports and export (src/reports) ----
    // ---- end of reports and export ----

    // ---- Software update (src/update) ----
    // ---- end of software update ----

private:
    static wMain *s_instance;
};
