/*
 * Keeps the pump selection, the curve-name text held in CurveList, and shows it as check marks in
 * the pump list. Adding and removing names go through PumpSelection. Chart_PumpCheckList then sets
 * the mark of each row that has a check box from that text and records what it showed in
 * m_pumpMarksShown. Lookups by chart name or caption search Globals::PumpData. Each method catches
 * and reports its own errors; the ones that return a value fall back to NotChecked or NoChart.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/PumpSelection.h"
#include "hydraulics/gui/PumpListRows.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{

// Any state other than Checked or PartlyChecked, including values outside the enum, shows as
// unchecked.
Qt::CheckState toQtState(int32_t state)
{
    switch (state) {
    case PumpSelection::Checked:
        return Qt::Checked;
    case PumpSelection::PartlyChecked:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

void wMain::Chart_PumpAdd(const QString &names)
{
    try {
        // After an error CurveList keeps its old value, because the assignment never happens.
        CurveList = PumpSelection::added(names);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Chart_PumpAdd");
    }
}

void wMain::Chart_PumpDel(const QString &names)
{
    try {
        CurveList = PumpSelection::removed(CurveList, names);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Chart_PumpDel");
    }
}

int32_t wMain::Chart_PumpChartCheck(const QString &chartName)
{
    try {
        // By name the first chart of that name answers, as the pump list's first row of it.
        for (const ChartDataType &chart : Globals::PumpData)
            if (chart.Menu == chartName)
                return PumpSelection::chartCheckState(chart, CurveList);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Chart_PumpChartCheck");
    }
    // A name no chart has, or an error during the search, answers NotChecked.
    return PumpSelection::NotChecked;
}

void wMain::Chart_PumpCheckList()
{
    int32_t spot = 0;
    try {
        spot = 1;
        // A second guard beside the signal blocker. It is cleared on the normal path and in the
        // catch, so lbCharts_CellAction is not left ignoring the user's ticks.
        Chart_LoadChecks = true;
        auto *list = control<QTreeWidget>("lbCharts");
        spot = 2;
        // Marks set here are not the user's ticks: the tick handler must not see them.
        const QSignalBlocker blocker(list);
        for (QTreeWidgetItemIterator it(list); *it; ++it) {
            QTreeWidgetItem *row = *it;
            const QString tag = row->data(0, Qt::UserRole).toString();
            // Plain rows have no check box, and setting a state would give them one.
            const bool hasCheckBox = tag == PumpSelection::ChartRowTag ||
                                     tag == PumpSelection::CurveRowTag ||
                                     row->data(0, Qt::CheckStateRole).isValid();
            if (!hasCheckBox)
                continue;
            const int32_t state =
                PumpSelection::rowCheckState(tag, row->text(0), chartOfRow(row), CurveList);
            row->setCheckState(0, toQtState(state));
        }
        spot = 3;
        Chart_LoadChecks = false;
        // Records the selection and row count the marks now match. It is cleared after an error,
        // so the marks are not taken as current.
        m_pumpMarksShown = pumpMarksKey();
    } catch (...) {
        Chart_LoadChecks = false;
        m_pumpMarksShown.clear();
        ErrorReportingProperties::reportCurrent(spot, "Chart_PumpCheckList");
    }
}

QString wMain::pumpMarksKey() const
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(control<QTreeWidget>("lbCharts")); *it; ++it)
        ++rows;
    // Selection text S with 7 rows gives "S|7". Opening a chart adds rows and so changes the key
    // even when the selection is unchanged.
    return CurveList + QLatin1Char('|') + QString::number(rows);
}

int32_t wMain::Chart_FindChart(const QString &caption)
{
    try {
        return PumpSelection::findChart(Globals::PumpData, caption);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Chart_FindChart");
    }
    return PumpSelection::NoChart;
}
