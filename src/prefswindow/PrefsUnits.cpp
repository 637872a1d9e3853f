// The unit switches of the Pressurized, Non-Pressurized and Pipes tabs, and the General tab's
// settings. A switch changes which set a tab shows and edits; it converts no value.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/FlagGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

using namespace PrefsEditing;

// Refills a combo box without signalling; the new index comes from keptRow, given the old index
// and the new count.
void Preferences::replaceRows(const char *name, const QStringList &rows)
{
    auto *box = control<QComboBox>(name);
    // Read before clear(), which leaves the box with no current index.
    const int32_t selected = box->currentIndex();
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(rows);
    box->setCurrentIndex(keptRow(selected, int32_t(rows.size())));
}

void Preferences::relabel(const QVector<UnitCaption> &captions, int32_t units)
{
    for (const UnitCaption &c : captions)
        control<QLabel>(c.control)->setText(captionText(c, units));
}

void Preferences::Switch_USM_Pressurized(int32_t units)
{
    int32_t spot = 0;
    try {
        // The guard on SetupFlag spans the refills and Prefs_Load, whose control changes must not
        // count as the user's edits.
        const FlagGuard filling(SetupFlag);
        P_US_MetricFlag = units;
        // spot is 1 for units 0 and 2 otherwise while the menus refill, then 3 while captions
        // change.
        spot = units == 0 ? 1 : 2;
        replaceRows("pmPDischSize", dischargeSizes(units));
        replaceRows("cboPResidualHead", residualHeads(units));
        replaceRows("cboPOrificeSize", orificeSizes(units));
        replaceRows("cboPOrificeSpacing", orificeSpacings(units));
        replaceRows("pmPFlowmeter", flowMeters(units));
        spot = 3;
        relabel(pressurizedCaptions(), units);
        PopulatePipeMenus();
        // Runs after the refills, so that stored values are shown in the new unit's menus.
        Prefs_Load();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-Switch-USM_Pressurized");
    }
}

void Preferences::Switch_USM_NonPressurized(int32_t units)
{
    int32_t spot = 0;
    try {
        const FlagGuard filling(SetupFlag);
        NP_US_MetricFlag = units;
        // spot stays 0 for units 0 and becomes 1 otherwise, so a failed refill tells which units
        // were asked for; it is 2 while relabelling.
        if (units != 0)
            spot = 1;
        replaceRows("pmNPDischSize", dischargeSizes(units));
        replaceRows("pmNPFlowmeter", flowMeters(units));
        spot = 2;
        relabel(nonPressurizedCaptions(), units);
        PopulatePipeMenus();
        Prefs_Load();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-Switch_USM-NonPressurized");
    }
}

void Preferences::Switch_USM_Pipes(int32_t units)
{
    int32_t spot = 0;
    try {
        Pipe_US_MetricFlag = units;
        spot = 1;
        // Rebuilds the types for the new units; through lbPipeType_Change this also refills the
        // sizes.
        PopulatePipeTypes();
        control<QTreeWidget>("lbPipeSize")->headerItem()->setText(1, pipeIdHeading(units));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-Switch_USM_Pipes");
    }
}

void Preferences::rbPUSMetric_Action(int index)
{
    // The radio button's index is used as the unit code unchanged.
    Switch_USM_Pressurized(index);
}

void Preferences::rbNPUSMetric_Action(int index)
{
    Switch_USM_NonPressurized(index);
}

void Preferences::rbUSMetricPipe_Action(int index)
{
    Switch_USM_Pipes(index);
}

// ---- General tab and the tab panel ----

void Preferences::TabPanel1_Change()
{
    // The defaults button is disabled only on the Tanks tab.
    control<QPushButton>("pbDefaults")->setEnabled(m_host->tabBar()->currentIndex() != TabTanks);
}

void Preferences::cbUpdate_Action()
{
    PrefsTemp.at(0).Update =
        control<QCheckBox>("cbUpdate")->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void Preferences::cbMetricFlag_Action()
{
    PrefsTemp.at(0).MetricFlag =
        control<QCheckBox>("cbMetricFlag")->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void Preferences::rbPressurized_Action(int index)
{
    // The index is stored as decimal text: index 1 gives "1".
    PrefsTemp.at(0).PressurizedFlag = QString::number(index);
}

void Preferences::rbProjectType_Action(int index)
{
    PrefsTemp.at(0).ProjectType = QString::number(index);
}
