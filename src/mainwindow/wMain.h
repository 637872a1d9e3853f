#pragma once

#include "hydraulics/ChartAxes.h"
#include "hydraulics/ChartGridPicture.h"
#include "hydraulics/LateralIteration.h"
#include "model/Records.h"
#include "model/SystemType.h"
#include "window/WindowHost.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class cAutoUpdate;
namespace ProjectFile
{
struct Project;
struct ReadResult;
} // namespace ProjectFile
class ControlArray;
class QAction;
class QCloseEvent;
class QMenu;
class QPainter;
class QStackedWidget;
class QTabBar;
class WindowEvents;
class WindowHost;
class WindowTimer;
struct PipeType;

// The main window. Its methods belong to several areas of the program; each area declares its
// members in its own section below and defines them in its own folder (the calculation in
// src/hydraulics, the tank package in src/tank, ...). Keep each area's members inside its section.
class wMain : public QMainWindow
{
    Q_OBJECT

public:
    // The one main window. The first call builds it, raises its controls' open events, runs the
    // start-up sequence (Event_Open) and shows it; while that runs it already answers the window.
    static wMain &instance();
    // True once the window has been created.
    static bool exists();

    // ---- Window construction, events and menu commands (src/mainwindow) ----
    explicit wMain(QWidget *parent = nullptr);
    ~wMain() override;

    // Properties shared across the program.
    std::vector<std::array<int32_t, 4>>
        WarningList; // per warning id: level, top, left, listed level
    QStringList WarningText;
    bool PressurizedFlag = true;
    bool ChartingOK = false;
    bool CalculatingOK = false;
    QString CurveList;      // selected pump curves, comma-separated
    CurveArray SystemCurve; // flow, head per point
    QVector<RecentType> Recents;
    float CurrentCoeff = 0; // Hazen-Williams C
    bool LoadFlag = false;  // the form is being filled
    QVector<TankType> Tanks;
    cAutoUpdate *AutoUpdate = nullptr;
    bool TankLoadFlag = false; // the tank sizing is writing its fields

    // Finding controls: control<T>(name) / control<T>(name, index) as WindowHost::control; a
    // control that is not there, or not a T, throws. control(name) of an array answers its
    // element 0.
    WindowHost &host() const { return *m_host; }
    template <class T = QWidget> T *control(const QString &name) const
    {
        return m_host->control<T>(name);
    }
    template <class T = QWidget> T *control(const QString &name, int index) const
    {
        return m_host->control<T>(name, index);
    }
    template <class T = QWidget> T *control(const char *name) const
    {
        return m_host->control<T>(name);
    }
    template <class T = QWidget> T *control(const char *name, int index) const
    {
        return m_host->control<T>(name, index);
    }
    // The control arrays cvAlert, stXaxis, stYAxis, rbPressurized, rbDosing, rbColdWeather;
    // throws as control() for any other name.
    ControlArray *controlArray(const QString &name) const;
    // The page stack under `tabMain`; page k (0 Start .. 3 Tank Volumes) is its widget k.
    QTabBar *tabBar() const;
    QStackedWidget *pages() const;
    WindowTimer *timer1() const;

    // Construction: the window settings and menu bar, then every control.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    // Sets the height of the window's content area.
    void setContentHeight(int height);
    // The height of the tab panel `tabMain` (its strip and page frame; top at 15).
    int tabPanelHeight() const;
    void setTabPanelHeight(int height);

    // The Parameters page arrangement for the current system type.
    void Setup_Locations();

    // Window events.
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    void Event_EnableMenuItems();

    // Items of the window's menu bar by name; nullptr when the bar holds none.
    QAction *menuItem(const QString &name) const;
    QAction *HelpMenu() const;
    QAction *HelpAbout() const;
    QAction *HelpCheckForUpdates() const;
    QAction *EditMenu() const;
    QAction *Prefs() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu0() const;
    QAction *FileMenu() const;
    QAction *FileQuit() const;
    QAction *UntitledSeparator() const;
    QAction *FileExport() const;
    QAction *ExportPumpCurve() const;
    QAction *ExportChart() const;
    QAction *ExportChartValues() const;
    QAction *MenuSep() const;
    QAction *FilePrintPumpCurve() const;
    QAction *FilePrintChart() const;
    QAction *UntitledSeparator0() const;
    QAction *FilePageSetup() const;
    QAction *FilePrintPackage() const;
    QAction *MenuSep1() const;
    QAction *FileSaveAs() const;
    QAction *FileSave() const;
    QAction *FileOpenRecent() const;
    QAction *FileOpen() const;
    QAction *FileNew() const;
    // Binds the window's menu commands to the items of its menu bar by item name.
    void AddMenuHandlers(wMain *window);

    // Menu commands; true when the command is handled. Edit > Preferences and the print and
    // export commands belong to their subsystems' sections below.
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FilePageSetup_Action();
    bool _HelpAbout_Action();
    bool _HelpCheckForUpdates_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindMenuEnabling();

    std::unique_ptr<WindowHost> m_host;
    QList<QMenu *> m_boundMenus;

public:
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

private:
    // The lateral's walks of the last calculation and system curve: a keystroke that leaves the
    // lateral as it was does not walk it again.
    Hydraulics::LateralMemo m_lateralWalks;

public:
    // ---- end of calculation ----

    // ---- Pump data and pump selection (src/hydraulics) ----
    // Reads PumpData.xml of the program's folder into Globals::PumpData and Globals::PumpDataXML.
    void File_LoadPumpData();
    // The selection CurveList: replaced by `names`, or trimmed by them (captions joined by ",").
    void Chart_PumpAdd(const QString &names);
    void Chart_PumpDel(const QString &names);
    // Check state (0 not, 1 fully, 2 partly checked) of the chart named `chartName`.
    int32_t Chart_PumpChartCheck(const QString &chartName);
    // Sets every check box of the pump list lbCharts from CurveList.
    void Chart_PumpCheckList();
    // Index in Globals::PumpData of the first chart holding the curve; -1 when none does, and
    // callers skip such a caption.
    int32_t Chart_FindChart(const QString &caption);
    bool Chart_LoadChecks = false; // true while Chart_PumpCheckList sets the check boxes
    // ---- end of pump data and pump selection ----

    // ---- Chart and result display (src/hydraulics) ----
    // Writes the results of Globals::SysVal into the result fields and the chart's two labels;
    // empties them instead when the results belong to other inputs (resultsShown).
    void Params_DisplayCalculations();
    // Empties the result fields and the chart's two labels.
    void Params_BlankCalculations();

    // The screen chart: chooses the axes, lays out the axis numbers, titles and pump
    // descriptions from the current state, sets those controls and repaints the canvas.
    void Chart_DrawMain();
    // Empties every axis number under and left of the screen chart.
    void Chart_ClearAxisLabels();

    // Renderers shared by the screen, the printed reports and the picture export. `g` draws
    // from the origin of a chart surface of `size`; extents and steps are in tenths. They draw
    // only on `g`: the screen's axis numbers and pump descriptions are left alone.
    void Chart_DrawLines(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                         int32_t xmajor, int32_t xminor, int32_t ymajor, int32_t yminor);
    // Draws the system curve, calculated anew unless the caller has just calculated it.
    void Chart_DrawSystemCurve(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                               bool recalculate = true);
    void Chart_DrawPumpCurves(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize,
                              const QString &curveName, int32_t labelSize, bool drawIntersection);
    void Chart_DrawPumpLabels(QPainter *g, const QSize &size, int32_t xsize, int32_t ysize, float x,
                              float y, const QString &text, int32_t textSize);
    // The label position of a curve in the unit system shown: usLocation or metricLocation.
    float Chart_CaptionLocation(float usLocation, float metricLocation, const QString &caption);
    // The descriptions of the named curves ("," separated), as the description panel shows them.
    QString Chart_PumpDescriptions(const QString &curveList);

    // The pump list.
    void Chart_LoadChartList();

    void cvChart_Paint(QPainter *g);
    void cvLegend_Paint(QPainter *g);
    void lbCharts_DoubleClick();
    void lbCharts_CellAction(int row, int column);
    void lbCharts_ExpandRow(int row);
    void pbPrintChart_Action();

private:
    struct ChartScreenState;
    // What the controls around the screen chart show, and what a paint found they should show
    // (set on them right after that paint, never inside it).
    std::shared_ptr<ChartScreenState> m_chartShown;
    std::shared_ptr<ChartScreenState> m_chartPending;
    // The screen chart's grid, drawn once for its canvas and axes.
    ChartGridPicture m_chartGrid;
    // True while the pump list's rows are made or filled: their new check marks are no ticks.
    bool m_chartListFilling = false;
    // The selection and the number of rows the pump list's check marks were last set for.
    QString m_pumpMarksShown;
    QString pumpMarksKey() const;
    std::shared_ptr<ChartScreenState> Chart_ScreenState(QPainter *painting);
    void Chart_ApplyScreenState(const ChartScreenState &state);
    void Chart_PaintScreen(QPainter *g, const QSize &size, const ChartScreenState &state);

public:
    // ---- end of chart and result display ----

    // ---- Preferences store (src/prefs) ----
    // Fills Globals::PrefValues from the preferences file, or with the factory defaults when
    // it is missing or damaged, then loads the defaults into the project (Prefs_Load). A file that
    // is not well-formed is rewritten at once.
    void Prefs_ReadFile();
    // Writes the preferences file from Globals::PrefValues. Failures show a message; an
    // existing file that cannot be opened is left as it is.
    void Prefs_WriteFile();
    // ---- end of preferences store ----

    // ---- Preferences window (src/prefswindow) ----
    // Edit > Preferences: opens the Preferences window.
    bool _Prefs_Action();
    // ---- end of preferences window ----

    // ---- Parameter entry, checks and warnings (src/mainwindow) ----
    // The check cycle: input checks, then the calculation when they pass; the result checks at
    // the end of every calculation.
    void Check_Parameters();
    void Check_Calculations();
    // Warning markers (cvAlert) and the numbered message list (efMsgBox).
    void Warning_Clear();
    void Warning_Show();
    void cvAlert_Paint(int index, QPainter *g);
    // Help tags and the warning table.
    void Setup_Help();
    // Unit captions, the fixed lists and the pipe-class menus for Globals::MetricFlag.
    void Setup_USMetric();
    void Setup_PopulatePipeMenus();
    // Writes the whole project into the form, then checks it.
    void Params_Load();
    // Re-lays the window out after the system type changed.
    void Setup_Pressurized();
    // Makes the preference defaults the state of a new project.
    void Prefs_Load();

    // Edit fields and combo boxes of the Parameters page: key filter, storing, focus loss.
    bool efTransLenPreV_KeyDown(const QString &key);
    bool efTransLenPostV_KeyDown(const QString &key);
    bool efManifoldLift_KeyDown(const QString &key);
    bool efManifoldLength_KeyDown(const QString &key);
    bool efLateralsPerCell_KeyDown(const QString &key);
    bool efLateralLength_KeyDown(const QString &key);
    bool cboOrificeSize_KeyDown(const QString &key);
    bool cboOrificeSpacing_KeyDown(const QString &key);
    bool cboResidualHead_KeyDown(const QString &key);
    bool efDesignFlowRate_KeyDown(const QString &key);
    bool efAddonLbl_KeyDown(const QString &key);
    bool efAddon_KeyDown(const QString &key);
    void efTransLenPreV_TextChange();
    void efTransLenPostV_TextChange();
    void efManifoldLift_TextChange();
    void efManifoldLength_TextChange();
    void efLateralsPerCell_TextChange();
    void efLateralLength_TextChange();
    void cboOrificeSize_TextChanged();
    void cboOrificeSpacing_TextChanged();
    void cboResidualHead_TextChanged();
    void efDesignFlowRate_TextChange();
    void efAddonLbl_TextChange();
    void efAddon_TextChange();
    void efTransLenPreV_LostFocus();
    void efTransLenPostV_LostFocus();
    void efManifoldLift_LostFocus();
    void efManifoldLength_LostFocus();
    void efLateralsPerCell_LostFocus();
    void efLateralLength_LostFocus();
    void cboOrificeSize_LostFocus();
    void cboOrificeSpacing_LostFocus();
    void cboResidualHead_LostFocus();
    void efDesignFlowRate_LostFocus();
    void efAddon_LostFocus();

    // List choices of the Parameters page.
    void pmDischSize_Change();
    void pmTransPCPreV_Change();
    void pmTransSizePreV_Change();
    void pmValveModel_Change();
    void pmTransPCPostV_Change();
    void pmTransSizePostV_Change();
    void pmManifoldPC_Change();
    void pmManifoldSize_Change();
    void pmLateralPC_Change();
    void pmLateralSize_Change();
    void cboOrificeSize_Change();
    void cboOrificeSpacing_Change();
    void cboResidualHead_Change();
    void pmFlowmeter_Change();

private:
    // What each warning marker shows, by element index (set by Warning_Show and Warning_Clear,
    // drawn by cvAlert_Paint): its number (0: nothing) and level.
    struct AlertMarkerState {
        int32_t number = 0;
        int32_t level = 0;
    };
    std::vector<AlertMarkerState> m_alertShown;
    // A check cycle (input checks, calculation, result checks) clears the warnings and shows
    // them twice; the markers and the list are brought to what they finally are once, at the
    // cycle's end, so a keystroke that changes no warning touches none of them.
    int m_warningHold = 0;
    bool m_warningsCleared = false; // since the hold began: markers of no warning are parked
    bool m_warningsShown = false;   // since the hold began
    friend class WarningDisplayHold;
    void warningsPark();
    void warningsDisplay(bool parkOthers);
    // Whether the help tags and warning texts were last set in their metric wording.
    bool m_helpMetric = false;
    // Shared steps of the orifice-size handlers; `module` names the handler in an error report.
    void orificeSizeCommit(const char *module);
    // Gives every number input of the page the guard that judges text arriving whole (a paste,
    // a drop) as one number of the kind its row names; a refused one is told beside the field.
    // Once, when the window is built.
    void guardParamsFields();

public:
    // ---- end of parameter entry ----

    // ---- Tank package (src/tank) ----
    // Sizing: mode 0 float heights to volumes, any other mode volumes to float heights.
    void QV_CalcTank(int32_t mode);
    void QV_CalcDoseTimes();
    void QV_DisplayInfo();
    QString QV_DeterminePump();
    void QV_LoadTankData(int32_t index);
    void QV_CheckParams();
    // Marks each package field whose value is no number (a file's "inf", a number typed beyond
    // a Single) as the input error it is, and takes such a mark away once the value is a number
    // again: on filling the form, with the help tags, and as the daily flow and the burial depth
    // are typed. The plausibility colours of the float and volume fields stay QV_CheckParams'.
    void QV_CheckNumbers();
    // On filling the form with a project: the Tank Volumes page repeats this project's float
    // checks, never those of the project open before, whose colours the Start tab's fields keep
    // until they are left.
    void QV_TakeProjectFloatMarks();
    void QV_SetupHelp();
    // Marks the tank choice when the project's tank cannot hold a package (an input error of the
    // package: no volume is worked out from an unsound one), with the tank's name and why in its
    // help tag, and the Tank Volumes page's figures that such a tank leaves blank or cannot give
    // (Tank::tankVolumeMarks) with the same words; takes the marks away once the tank can.
    void QV_CheckTank();
    void File_LoadTanks();
    // Reads the tank list again (the Preferences window has closed) and keeps the project's
    // tank while the list still holds it; a tank gone from the list gives way to the first one,
    // shown and marked as a change of the project.
    void QV_ReloadTanks();
    // The project's tank joins the tank list without a row, with the project's own values: a
    // tank the list lacks stays the project's.
    void QV_KeepProjectTank();
    // The last step of every calculation: result checks and display, the package pump as the
    // pump selection, the pump list's marks and the package summary.
    void Calc_HandOver();
    // The counterpart when the inputs fail the checks: the stored results no longer belong to
    // the inputs, and the result fields and the package summary show none of them.
    void Calc_WithdrawResults();

    void rbDosing_Action(int index);
    void cbWOOverride_Action();
    void cbAnalogTimer_Action();
    void cbColdWeather_Action();
    void rbColdWeather_Action(int index);

    void efHWA_TextChange();
    void efPumpOn_TextChange();
    void efPumpOff_TextChange();
    void efSurge_TextChange();
    void efReserve_TextChange();
    void efHWA_LostFocus();
    void efPumpOn_LostFocus();
    void efPumpOff_LostFocus();
    void efSurge_LostFocus();
    void efReserve_LostFocus();
    void efHWA_GotFocus();
    void efPumpOn_GotFocus();
    void efPumpOff_GotFocus();
    void efSurge_GotFocus();
    void efReserve_GotFocus();
    bool efPumpOff_KeyDown(const QString &key);
    bool efSurge_KeyDown(const QString &key);

    void cvTank_Open();
    void cvTank_Paint(QPainter *g);
    void cvTank2_Paint(QPainter *g);
    void pbPrintTank_Action();
    void pmTanks_Change();
    void efGalsPerDay_TextChange();
    void efTankDepth_TextChange();
    void pmTimerDose_Change();

private:
    // Shared steps of the five float and volume fields' handlers (field 0 efHWA, 1 efPumpOn,
    // 2 efPumpOff, 3 efSurge, 4 efReserve).
    // The shared steps of the five float and volume fields, each by the record field it edits.
    void tankFieldTextChange(float SystemType::*value);
    void tankFieldLostFocus(float SystemType::*value);
    void tankFieldGotFocus(float SystemType::*value);
    // Sets the float labels on the tank picture and asks both tank canvases to repaint.
    void tankRepaint();
    // True while File_LoadTanks selects the list's first tank.
    bool TankListLoading = false;
    // The package fields QV_CheckNumbers has marked.
    QSet<QString> m_numberMarks;
    // Every mark the package fields show, by field: the help tag that tells the fault.
    QHash<QString, QString> m_fieldMarks;
    // Marks the Tank Volumes page's figures as the tank and the package fields' marks say
    // (Tank::tankVolumesPageMarks), and gives the others their own help tags back.
    void QV_MarkTankVolumes();
    // Gives every number field of the package (Tank::inputFields) the guard that judges text
    // arriving whole, as guardParamsFields does for the Parameters page. Once, when the window is
    // built.
    void guardPackageFields();

public:
    // ---- end of tank package ----

    // ---- Project files and recent projects (src/projectfiles) ----
    // The project file: the writer and the readers answer whether the whole file was written or
    // read; on failure they have said why and the open project is as it was.
    bool File_Write(const QString &path);
    // `read` receives what the reader has to tell of the file (File_TellUntaken).
    bool File_Read(const QString &path, ProjectFile::ReadResult &read);
    // Once the form shows the opened project: one message of everything in it that was not
    // taken as the file gives it (a coefficient no calculation may use, an orifice size given as
    // two sizes, a choice no row of its list holds); nothing when all was.
    void File_TellUntaken(const ProjectFile::ReadResult &read);
    // Takes a project read from a file of the older format, which names no tank.
    bool File_ReadOld(const ProjectFile::Project &project);
    void File_LoadPipeID(QVector<PipeType> &classes, const QString &className, const QString &size,
                         const QString &diameter);
    // Commands. File_SaveCheck asks about unsaved changes and answers whether the caller may
    // replace or close the project; File_Save answers whether the project was written. An empty
    // path makes File_Open ask for the file.
    bool File_SaveCheck();
    bool File_Save(bool saveAs);
    void File_Open(const QString &path = QString());
    void File_New();
    void Timer1_Action();

    // The Start tab: project names, system type, buttons.
    void efProjectName1_TextChange();
    void efProjectName1_LostFocus();
    void efProjectName2_TextChange();
    void efProjectName2_LostFocus();
    void rbPressurized_Action(int index);
    void pbNew_Action();
    void pbOpen_Action();
    void pbBrowse_Action();

    // Recent projects: the file, the Start tab's list and the Open Recent submenu.
    void Recents_LoadList();
    void Recents_WriteList();
    void Recents_AddToList(const QString &path);
    void Recents_Clear();
    void Recents_Delete(int32_t index);
    void lbRecents_Open();
    void lbRecents_Change();
    void lbRecents_DoubleClick();
    bool lbRecents_KeyDown(const QString &key);

private:
    // The project's name lines: shared steps of the four name handlers.
    void projectNameChange(int line, bool fromTyping);
    // The Recents index of the list's selected row; -1 when no row is selected.
    int selectedRecent() const;

public:
    // ---- end of project files ----

    // ---- Reports and export (src/reports) ----
    // The print and export commands of the File menu; true when the command is handled.
    bool _FilePrintChart_Action();
    bool _FilePrintPumpCurve_Action();
    bool _FilePrintPackage_Action();
    bool _ExportChart_Action();
    bool _ExportPumpCurve_Action();
    bool _ExportChartValues_Action();
    // The pump-selection report, with the print dialog first.
    void Print_Main();
    // The pump-curve report, with the print dialog first.
    void Print_PumpCurves();
    // The chart as a picture through the save-picture dialog: alone (flag 0 with the system
    // curve, any other value without it), or with the titles, value tables, legend and logo.
    void Export_Chart(int32_t flag);
    void Export_ChartAndValues(int32_t flag);
    // The two pictures, 800 by 1000 and 1400 by 1000 pixels, before the dialog.
    QImage Export_ChartPicture(int32_t flag);
    QImage Export_ChartAndValuesPicture(int32_t flag);
    // The pieces of the exported picture; pixels of `picture`.
    void Export_DrawChart(QImage &picture, int32_t flag, int32_t x, int32_t y, int32_t width,
                          int32_t height);
    void Export_DrawAxisLabels(QPainter *g, int32_t x, int32_t y, int32_t height, int32_t width,
                               int32_t xsize, int32_t ysize, int32_t xmajor, int32_t ymajor,
                               int32_t textSize);
    void Export_DrawTitles(QImage &picture, double x, int32_t y);
    int32_t Export_DrawParameters(QImage &picture, int32_t x, int32_t y, int32_t height,
                                  int32_t labelWidth, int32_t valueWidth, int32_t unitWidth);
    int32_t Export_DrawCalculations(QImage &picture, int32_t x, int32_t y, int32_t height,
                                    int32_t labelWidth, int32_t valueWidth, int32_t unitWidth);
    int32_t Export_DrawFriction(QImage &picture, int32_t x, int32_t y, int32_t height,
                                int32_t labelWidth, int32_t valueWidth, int32_t unitWidth);
    int32_t Export_DrawVolume(QImage &picture, int32_t x, int32_t y, int32_t height,
                              int32_t labelWidth, int32_t valueWidth, int32_t unitWidth);
    int32_t Export_DrawPumpSize(QImage &picture, int32_t x, int32_t y, int32_t height,
                                int32_t labelWidth, int32_t valueWidth, int32_t unitWidth);
    void Export_DrawLegend(QImage &picture, int32_t x, int32_t y, int32_t width, int32_t height);
    void Export_DrawLogo(QImage &picture, int32_t x, int32_t y, int32_t width, int32_t height);
    // Asks where to save the picture and writes it there (JPEG for a ".jpg" or ".jpeg" name,
    // PNG otherwise); a picture that cannot be written is reported. True when written.
    bool Export_SavePicture(const QImage &picture);
    // The axes of a printed or exported chart, with the system curve recalculated from the
    // project first: the selected pumps' charts, or extents from the system curve.
    ChartAxes::AxisSet Report_ChartAxes();
    // The chart on a surface of `size`: grid, the selected pump curves (a caption no chart holds
    // is skipped), and the system curve with its design point when asked.
    void Report_DrawChart(QPainter *g, const QSize &size, const ChartAxes::AxisSet &axes,
                          int32_t labelSize, bool intersections, bool systemCurve);
    // The selected captions that some chart holds, in selection order.
    QStringList Report_SelectedCurves();
    // ---- end of reports and export ----

    // ---- Software update (src/update) ----
    // Runs one update check: quiet false from Help > Check for Updates, quiet true after a
    // project was opened (then it says nothing unless it has something to offer). Does nothing
    // while a check runs.
    void AutoUpdate_CheckForUpdates(bool quiet);
    // ---- end of software update ----

private:
    static wMain *s_instance;
};
