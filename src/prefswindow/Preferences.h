#pragma once

#include "prefs/PrefListEdits.h"
#include "prefs/PrefsWorkingSet.h"
#include "window/WindowHost.h"

#include <QPair>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

namespace PrefsEntryRules
{
struct NumberField;
}

class QCloseEvent;
class QPainter;
class QRect;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The Preferences window: the defaults new projects start from, edited on the window's own
// working set (PrefsWorkingSet) and committed only by OK. One window at a time; a closed window
// is discarded and the next opening reads the preferences and tank files again.
//
// The controls come from the tables of PrefsControls; their events reach the handlers below
// through its binding table.
class Preferences : public QWidget, public PrefsWorkingSet
{
    Q_OBJECT

public:
    // The open window, created (and filled from the files) when none is open. Not shown.
    static Preferences *instance();
    // The open window, nullptr when none.
    static Preferences *current();

    ~Preferences() override;

    const WindowHost &host() const { return *m_host; }
    // A control by name, or an array element by name and index (see WindowHost::control).
    template <class T = QWidget> T *control(const char *name) const
    {
        return m_host->control<T>(name);
    }
    template <class T = QWidget> T *control(const char *name, int index) const
    {
        return m_host->control<T>(name, index);
    }

    // ---- Opening, Restore Defaults, commit and closing ----
    void Event_Open();
    void SetDefaults(int32_t tab);
    void pbOK_Action();
    void pbCancel_Action();
    void pbDefaults_Action();
    void Prefs_ReadFile();
    void Prefs_WriteFile();
    void Tanks_ReadFile();
    void Tanks_WriteFile();

    // ---- Filling the window from the working set ----
    void Prefs_Load();
    void PopulatePipeMenus();
    void SetMetricButtons();

    // ---- Lists and help tags (PrefsLists.cpp) ----
    void PopulatePipeTypes();
    void PopulatePipeSizes();
    void PopulatePipeCoeff();
    void PopulateTanks();
    void SetHelpTags();
    void lbPipeType_Change();
    void lbPipeCoeff_Change();

    // ---- Unit switches and general settings ----
    void Switch_USM_Pressurized(int32_t units);
    void Switch_USM_NonPressurized(int32_t units);
    void Switch_USM_Pipes(int32_t units);
    void TabPanel1_Change();
    void cbUpdate_Action();
    void cbMetricFlag_Action();
    void rbPressurized_Action(int index);
    void rbProjectType_Action(int index);
    void rbPUSMetric_Action(int index);
    void rbNPUSMetric_Action(int index);
    void rbUSMetricPipe_Action(int index);

    // ---- Default-value fields of the Pressurized tab ----
    void pmPDischSize_Change();
    void efPTransLenPreV_TextChange();
    void pmPTransPCPreV_Change();
    void pmPTransSizePreV_Change();
    void pmPValveModel_Change();
    void efPTransLenPostV_TextChange();
    void pmPTransPCPostV_Change();
    void pmPTransSizePostV_Change();
    void efPManifoldLength_TextChange();
    void pmPManifoldPC_Change();
    void pmPManifoldSize_Change();
    void efPManifoldLift_TextChange();
    void efPLateralsPerCell_TextChange();
    void efPLateralLength_TextChange();
    void pmPLateralPC_Change();
    void pmPLateralSize_Change();
    void cboPOrificeSize_Change();
    void cboPOrificeSize_TextChanged();
    void cboPOrificeSize_LostFocus();
    void cboPResidualHead_Change();
    void cboPResidualHead_TextChanged();
    void cboPResidualHead_LostFocus();
    void cboPOrificeSpacing_Change();
    void cboPOrificeSpacing_TextChanged();
    void cboPOrificeSpacing_LostFocus();
    void pmPFlowmeter_Change();
    void efPAddon_TextChange();
    void efPAddonLbl_TextChange();

    // ---- Default-value fields of the Non-Pressurized tab ----
    void pmNPDischSize_Change();
    void efNPTransLenPreV_TextChange();
    void pmNPTransPCPreV_Change();
    void pmNPTransSizePreV_Change();
    void pmNPValveModel_Change();
    void efNPTransLenPostV_TextChange();
    void pmNPTransPCPostV_Change();
    void pmNPTransSizePostV_Change();
    void efNPDischargeLift_TextChange();
    void efNPDesignFlow_TextChange();
    void pmNPFlowmeter_Change();
    void efNPAddon_TextChange();
    void efNPAddonLbl_TextChange();

    // ---- Key filters of the number fields (PrefsEntryChecks.cpp) ----
    // Each field takes the keys its main-window input takes; the tank dimensions take numbers.
    bool efPTransLenPreV_KeyDown(const QString &key);
    bool efPTransLenPostV_KeyDown(const QString &key);
    bool efPManifoldLift_KeyDown(const QString &key);
    bool efPManifoldLength_KeyDown(const QString &key);
    bool efPLateralsPerCell_KeyDown(const QString &key);
    bool efPLateralLength_KeyDown(const QString &key);
    bool cboPOrificeSize_KeyDown(const QString &key);
    bool cboPOrificeSpacing_KeyDown(const QString &key);
    bool cboPResidualHead_KeyDown(const QString &key);
    bool efPAddon_KeyDown(const QString &key);
    bool efNPTransLenPreV_KeyDown(const QString &key);
    bool efNPTransLenPostV_KeyDown(const QString &key);
    bool efNPDischargeLift_KeyDown(const QString &key);
    bool efNPDesignFlow_KeyDown(const QString &key);
    bool efNPAddon_KeyDown(const QString &key);
    bool efTankSize_KeyDown(const QString &key);
    bool efTankHeight_KeyDown(const QString &key);
    bool efTankInvertHeight_KeyDown(const QString &key);
    bool efTankGals_KeyDown(const QString &key);
    // Whether every entry made in the window can be used; the first that cannot is named in a
    // message, its tab shown and the entry given the focus.
    bool entriesAccepted();

    // ---- Package defaults of the Settings tab ----
    void rbDosing_Action(int index);
    void cbWOOverride_Action();
    void cbAnalogTimer_Action();
    void cbColdWeather_Action();
    void rbColdWeather_Action(int index);
    void efHWA_TextChange();
    void efPumpOn_TextChange();
    void efPumpOff_TextChange();
    void efReserve_TextChange();
    void efSurge_TextChange();
    void efGalsPerDay_TextChange();
    void pmTimerDose_Change();
    void efTankDepth_TextChange();

    // ---- List editors of the Pipes and Tanks tabs (Preferences_*Editor.cpp) ----
    // Pipe coefficients.
    void lbPipeCoeff_Open();
    bool lbPipeCoeff_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
    void lbPipeCoeff_CellTextChange(int32_t row, int32_t column);
    bool lbPipeCoeff_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                         int32_t column);
    bool lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString &key);
    void bbPipeCoeffAdd_Action();
    void bbPipeCoeffDel_Action();
    // Pipe classes.
    void lbPipeType_Open();
    void bbPipeTypeAdd_Action();
    void bbPipeTypeDel_Action();
    void lbPipeType_CellTextChange(int32_t row, int32_t column);
    bool lbPipeType_DragRow(int32_t row);
    bool lbPipeType_DragReorderRows(int32_t newPosition, int32_t parentRow);
    bool lbPipeType_SortColumn(int32_t column);
    // Pipe sizes.
    void lbPipeSize_Open();
    void lbPipeSize_Change();
    void bbPipeSizeAdd_Action();
    void bbPipeSizeDel_Action();
    bool lbPipeSize_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
    void lbPipeSize_CellTextChange(int32_t row, int32_t column);
    bool lbPipeSize_CellKeyDown(int32_t row, int32_t column, const QString &key);
    bool lbPipeSize_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                        int32_t column);
    bool lbPipeSize_SortColumn(int32_t column);
    bool lbPipeSize_DragRow(int32_t row);
    bool lbPipeSize_DragReorderRows(int32_t newPosition, int32_t parentRow);
    // Tanks.
    void lbTanks_Change();
    void efTankName_TextChange();
    void efTankManuf_TextChange();
    void efTankType_TextChange();
    void efTankSize_TextChange();
    void efTankHeight_TextChange();
    void efTankInvertHeight_TextChange();
    void efTankGals_TextChange();
    void bbTankAdd_Action();
    void bbTankDel_Action();
    void bbSetDefaultTank_Action();
    int32_t selectedTankRow() const;
    // Joins the pipe lists' cell events to the handlers above (Preferences_ListEditors.cpp);
    // runs once, after the controls are built.
    void installListEditors();
    // ---- end of the list editors ----

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Preferences(QWidget *parent = nullptr);
    void buildWindow();
    void Event_Close();

    // The control of the parameter or Settings tabs that edits `field` changed: store its text
    // (unless the window is being filled); a pipe-class popup then refills its size popup. A
    // field that no row edits is a fault of the program (PrefsEditing::fieldRow throws).
    void fieldChanged(QString PrefType::*field);
    // The unit set (0 US, 1 metric) the tab of a field table edits.
    int32_t setOf(const QVector<PrefsEditing::FieldBinding> &table) const;
    void refillSizePopup(const PrefsEditing::ClassPopup &popup);
    void fillFields(const QVector<PrefsEditing::FieldBinding> &table, const PrefType &record);
    void fillGeneralAndSettings();
    void relabel(const QVector<PrefsEditing::UnitCaption> &captions, int32_t units);
    void replaceRows(const char *name, const QStringList &rows);
    void selectCoeffRow(int row);
    int32_t selectedRow(const char *list) const;
    // Refuses the text typed into a cell of a list when `problem` says what is wrong with it:
    // the cell shows `previous` again, without raising the list's cell events, and the user is
    // told why, with the text typed. Answers whether the text was refused.
    bool refuseCell(QTreeWidget *list, QTreeWidgetItem *item, int column, const QString &previous,
                    const QString &title, const QString &problem);

    bool numberKey(QString PrefType::*field, const QString &key);
    // Marks a number field whose default its rule refuses (a hand-edited "1.#INF" included)
    // with the reason in its help tag, as the main window marks such a value, and takes the
    // mark away once the default can be used or the field is empty. Every field when the window
    // is filled, and a field as it changes.
    void markNumberField(const PrefsEntryRules::NumberField &field);
    void markNumberFields();
    // Gives every number field (PrefsEntryRules::numberFields and the tank's dimensions) the
    // guard that judges text arriving whole as one number of its kind, as the main window's
    // inputs have. Once, when the window is built.
    void guardNumberFields();
    void storeTankEntry(PrefListEdits::TankField field);
    void refuseEntry(const QString &explanation, int32_t tab, QWidget *entry);
    // Shows a pipe size on the Pipes tab: its unit set, its class and its row selected.
    void showPipeSize(int32_t set, int32_t type, int32_t size);

    std::unique_ptr<WindowHost> m_host;
    // Number fields typed into (the set they were typed into, the control), and tanks edited or
    // added, since the window opened: their entries are checked by OK.
    QSet<QPair<int32_t, QString>> m_editedNumbers;
    QSet<int32_t> m_editedTanks;
    bool m_closing = false;

    static QPointer<Preferences> s_current;
};
