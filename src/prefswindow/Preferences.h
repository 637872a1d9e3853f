#pragma once

#include "prefs/PrefsWorkingSet.h"
#include "window/WindowHost.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class QCloseEvent;
class QPainter;
class QRect;
class QComboBox;
class QTreeWidget;

// The Preferences window: the defaults new projects start from, edited on the window's own
// working set (PrefsWorkingSet) and committed only by OK. One window at a time; a closed window
// is discarded and the next opening reads the preferences and tank files again.
//
// The controls come from the tables of PrefsControls; their events reach the handlers below by
// name (`<control>_<event>`, array elements with their index).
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
    // A control by name, or an array element by name and index; throws when there is none.
    template <class T = QWidget> T *control(const char *name) const
    {
        return cast<T>(find(QString::fromLatin1(name)), name);
    }
    template <class T = QWidget> T *control(const char *name, int index) const
    {
        return m_host->control<T>(name, index);
    }
    // nullptr when the window holds no control of that name.
    QWidget *find(const QString &name) const;

    // ---- Opening, Restore Defaults, commit and closing ----
    void Event_Open();
    void SetDefaults(int32_t tab);
    Q_INVOKABLE void pbOK_Action();
    Q_INVOKABLE void pbCancel_Action();
    Q_INVOKABLE void pbDefaults_Action();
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
    Q_INVOKABLE void lbPipeType_Change();
    Q_INVOKABLE void lbPipeCoeff_Change();

    // ---- Unit switches and general settings ----
    void Switch_USM_Pressurized(int32_t units);
    void Switch_USM_NonPressurized(int32_t units);
    void Switch_USM_Pipes(int32_t units);
    Q_INVOKABLE void TabPanel1_Change();
    Q_INVOKABLE void cbUpdate_Action();
    Q_INVOKABLE void cbMetricFlag_Action();
    Q_INVOKABLE void rbPressurized_Action(int index);
    Q_INVOKABLE void rbProjectType_Action(int index);
    Q_INVOKABLE void rbPUSMetric_Action(int index);
    Q_INVOKABLE void rbNPUSMetric_Action(int index);
    Q_INVOKABLE void rbUSMetricPipe_Action(int index);

    // ---- Default-value fields of the Pressurized tab ----
    Q_INVOKABLE void pmPDischSize_Change();
    Q_INVOKABLE void efPTransLenPreV_TextChange();
    Q_INVOKABLE void pmPTransPCPreV_Change();
    Q_INVOKABLE void pmPTransSizePreV_Change();
    Q_INVOKABLE void pmPValveModel_Change();
    Q_INVOKABLE void efPTransLenPostV_TextChange();
    Q_INVOKABLE void pmPTransPCPostV_Change();
    Q_INVOKABLE void pmPTransSizePostV_Change();
    Q_INVOKABLE void efPManifoldLength_TextChange();
    Q_INVOKABLE void pmPManifoldPC_Change();
    Q_INVOKABLE void pmPManifoldSize_Change();
    Q_INVOKABLE void efPManifoldLift_TextChange();
    Q_INVOKABLE void efPLateralsPerCell_TextChange();
    Q_INVOKABLE void efPLateralLength_TextChange();
    Q_INVOKABLE void pmPLateralPC_Change();
    Q_INVOKABLE void pmPLateralSize_Change();
    Q_INVOKABLE void cboPOrificeSize_Change();
    Q_INVOKABLE void cboPOrificeSize_TextChanged();
    Q_INVOKABLE void cboPOrificeSize_LostFocus();
    Q_INVOKABLE void cboPResidualHead_Change();
    Q_INVOKABLE void cboPResidualHead_TextChanged();
    Q_INVOKABLE void cboPResidualHead_LostFocus();
    Q_INVOKABLE void cboPOrificeSpacing_Change();
    Q_INVOKABLE void cboPOrificeSpacing_TextChanged();
    Q_INVOKABLE void cboPOrificeSpacing_LostFocus();
    Q_INVOKABLE void pmPFlowmeter_Change();
    Q_INVOKABLE void efPAddon_TextChange();
    Q_INVOKABLE void efPAddonLbl_TextChange();

    // ---- Default-value fields of the Non-Pressurized tab ----
    Q_INVOKABLE void pmNPDischSize_Change();
    Q_INVOKABLE void efNPTransLenPreV_TextChange();
    Q_INVOKABLE void pmNPTransPCPreV_Change();
    Q_INVOKABLE void pmNPTransSizePreV_Change();
    Q_INVOKABLE void pmNPValveModel_Change();
    Q_INVOKABLE void efNPTransLenPostV_TextChange();
    Q_INVOKABLE void pmNPTransPCPostV_Change();
    Q_INVOKABLE void pmNPTransSizePostV_Change();
    Q_INVOKABLE void efNPDischargeLift_TextChange();
    Q_INVOKABLE void efNPDesignFlow_TextChange();
    Q_INVOKABLE void pmNPFlowmeter_Change();
    Q_INVOKABLE void efNPAddon_TextChange();
    Q_INVOKABLE void efNPAddonLbl_TextChange();

    // ---- Package defaults of the Settings tab ----
    Q_INVOKABLE void rbDosing_Action(int index);
    Q_INVOKABLE void cbWOOverride_Action();
    Q_INVOKABLE void cbAnalogTimer_Action();
    Q_INVOKABLE void cbColdWeather_Action();
    Q_INVOKABLE void rbColdWeather_Action(int index);
    Q_INVOKABLE void efHWA_TextChange();
    Q_INVOKABLE void efPumpOn_TextChange();
    Q_INVOKABLE void efPumpOff_TextChange();
    Q_INVOKABLE void efReserve_TextChange();
    Q_INVOKABLE void efSurge_TextChange();
    Q_INVOKABLE void efGalsPerDay_TextChange();
    Q_INVOKABLE void pmTimerDose_Change();
    Q_INVOKABLE void efTankDepth_TextChange();

    // ---- List editors of the Pipes and Tanks tabs (Preferences_*Editor.cpp) ----
    // Pipe coefficients.
    Q_INVOKABLE void lbPipeCoeff_Open();
    bool lbPipeCoeff_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
    void lbPipeCoeff_CellTextChange(int32_t row, int32_t column);
    bool lbPipeCoeff_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                         int32_t column);
    bool lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString &key);
    Q_INVOKABLE void bbPipeCoeffAdd_Action();
    Q_INVOKABLE void bbPipeCoeffDel_Action();
    // Pipe classes.
    Q_INVOKABLE void lbPipeType_Open();
    Q_INVOKABLE void bbPipeTypeAdd_Action();
    Q_INVOKABLE void bbPipeTypeDel_Action();
    void lbPipeType_CellTextChange(int32_t row, int32_t column);
    bool lbPipeType_DragRow(int32_t row);
    bool lbPipeType_DragReorderRows(int32_t newPosition, int32_t parentRow);
    bool lbPipeType_SortColumn(int32_t column);
    // Pipe sizes.
    Q_INVOKABLE void lbPipeSize_Open();
    Q_INVOKABLE void lbPipeSize_Change();
    Q_INVOKABLE void bbPipeSizeAdd_Action();
    Q_INVOKABLE void bbPipeSizeDel_Action();
    bool lbPipeSize_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
    void lbPipeSize_CellTextChange(int32_t row, int32_t column);
    bool lbPipeSize_CellKeyDown(int32_t row, int32_t column, const QString &key);
    bool lbPipeSize_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                        int32_t column);
    bool lbPipeSize_SortColumn(int32_t column);
    bool lbPipeSize_DragRow(int32_t row);
    bool lbPipeSize_DragReorderRows(int32_t newPosition, int32_t parentRow);
    // Tanks.
    Q_INVOKABLE void lbTanks_Change();
    Q_INVOKABLE void efTankName_TextChange();
    Q_INVOKABLE void efTankManuf_TextChange();
    Q_INVOKABLE void efTankType_TextChange();
    Q_INVOKABLE void efTankSize_TextChange();
    Q_INVOKABLE void efTankHeight_TextChange();
    Q_INVOKABLE void efTankInvertHeight_TextChange();
    Q_INVOKABLE void efTankGals_TextChange();
    Q_INVOKABLE void bbTankAdd_Action();
    Q_INVOKABLE void bbTankDel_Action();
    Q_INVOKABLE void bbSetDefaultTank_Action();
    int32_t selectedTankRow() const;
    // Joins the lists' cell events, the editors' buttons and the tank fields to the handlers
    // above (Preferences_ListEditors.cpp); runs once, after the controls are built.
    void installListEditors();
    // ---- end of the list editors ----

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Preferences(QWidget *parent = nullptr);
    void buildWindow();
    void Event_Close();

    // A field of the parameter or Settings tabs changed: store its text (unless the window is
    // being filled); a pipe-class popup then refills its size popup.
    void fieldChanged(const char *name);
    void refillSizePopup(const PrefsEditing::ClassPopup &popup);
    void fillFields(const QVector<PrefsEditing::FieldBinding> &table, const PrefType &record);
    void fillGeneralAndSettings();
    void relabel(const QVector<PrefsEditing::UnitCaption> &captions, int32_t units);
    void replaceRows(const char *name, const QStringList &rows);
    void selectCoeffRow(int row);
    int32_t selectedRow(const char *list) const;

    template <class T> static T *cast(QWidget *w, const char *name)
    {
        if (T *typed = qobject_cast<T *>(w))
            return typed;
        throw ErrorReportingProperties::RuntimeError(
            w ? ErrorReportingProperties::ErrorKind::IllegalCast
              : ErrorReportingProperties::ErrorKind::NilObject,
            QStringLiteral("No control %1 of the expected kind").arg(QLatin1String(name)));
    }

    std::unique_ptr<WindowHost> m_host;
    // The buttons under the tab panel, which stand on no page.
    QHash<QString, QPointer<QWidget>> m_outside;
    bool m_closing = false;

    static QPointer<Preferences> s_current;
};
