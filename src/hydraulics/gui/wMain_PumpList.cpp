/*
 * Fills and drives the Choose Pumps tree. It has one top row per chart in the pump data, and curve
 * rows exist only while a chart is open. A tag in each row's user data tells chart rows from curve
 * rows; rows whose name contains "Discontinued" get no tag and no check box. Ticking or unticking
 * a row adds or removes its names from CurveList, then refreshes every mark, the chart and the
 * package summary. Marks the program sets are hidden from the tick handler by blocked signals, by
 * m_chartListFilling held through FillingGuard, and by Chart_LoadChecks.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/PumpSelection.h"
#include "hydraulics/gui/PumpListRows.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "window/FieldGuard.h"
#include "window/ListRows.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace
{

// Dynamic property set on the list once its collapse signal is connected, so reloading the list
// does not add a second connection.
const char *const kCollapseHooked = "qvChartCollapseHooked";

QTreeWidget *pumpList(const wMain &w)
{
    return w.control<QTreeWidget>("lbCharts");
}

void reportError(int32_t spot, const QString &module)
{
    ErrorReportingProperties::capture(spot, module);
}

// Marks the rows being made as the program's own: the list reports every new check mark as a
// change of its cells, which must not count as the user's tick.
class FillingGuard
{
public:
    // Saves the flag's value and restores it on destruction, so with nested guards an outer
    // guard's true survives the inner guard ending.
    explicit FillingGuard(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FillingGuard() { m_flag = m_old; }

private:
    bool &m_flag;
    bool m_old;
};

// Curve rows exist only while their chart is open: closing a chart drops them, and opening it
// reads them anew from the pump data.
void dropCurveRows(QTreeWidget *list, QTreeWidgetItem *chartRow)
{
    // The list's own signals are blocked while the children are deleted, so its handlers do not
    // react to rows being removed.
    const QSignalBlocker blocker(list);
    qDeleteAll(chartRow->takeChildren());
}

} // namespace

void wMain::Chart_LoadChartList()
{
    // Both are declared outside the try, so the error report can name the last step reached and
    // the index of the chart being added.
    int32_t spot = 0;
    int32_t i = 0;
    try {
        QTreeWidget *list = pumpList(*this);
        if (!list)
            return;
        spot = 1;
        {
            const QSignalBlocker blocker(list);
            list->clear();
            list->setColumnCount(1);
            list->setHeaderHidden(true);
            // A double click opens and closes a chart through the list's own handler only.
            list->setExpandsOnDoubleClick(false);
        }
        if (!list->property(kCollapseHooked).toBool()) {
            list->setProperty(kCollapseHooked, true);
            // A collapse by arrow or keyboard also drops the curve rows. The double-click path
            // collapses with signals blocked and drops them itself, so the rows are dropped once
            // either way.
            connect(list, &QTreeWidget::itemCollapsed, this,
                    [list](QTreeWidgetItem *row) { dropCurveRows(list, row); });
        }
        spot = 2;
        const QSignalBlocker blocker(list);
        const FillingGuard filling(m_chartListFilling);
        // The loop uses the outer i, so after an error i still holds the index of the chart whose
        // row was being made.
        for (i = 0; i < Globals::PumpData.size(); ++i) {
            const QString name = Globals::PumpData.at(i).Menu;
            auto *row = new QTreeWidgetItem(list, QStringList{name});
            // The match is case-insensitive anywhere in the menu name. Such a row has no check box
            // to tick, and the expand and double-click handlers ignore it because it has no tag.
            if (name.contains(QLatin1String("Discontinued"), Qt::CaseInsensitive)) {
                row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                row->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
            } else {
                row->setData(0, Qt::UserRole, PumpSelection::ChartRowTag);
                row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                row->setCheckState(0, Qt::Unchecked);
                // The expand arrow shows although the row has no children yet; its curve rows are
                // made only when it is opened.
                row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            }
        }
    } catch (...) {
        reportError(spot, QStringLiteral("Chart_LoadChartList"));
        ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
        // Numcharts is reported as the last valid index, one less than the chart count.
        ErrorReportingProperties::ErrorReport_Add(float(Globals::PumpData.size() - 1),
                                                  QStringLiteral("Numcharts"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::lbCharts_ExpandRow(int row)
{
    int32_t spot = 0;
    QString chartName;
    QString pname;
    try {
        QTreeWidget *list = pumpList(*this);
        QTreeWidgetItem *chartRow = ListRows::itemAt(list, row);
        // Only tagged chart rows have curves to show; a null row, a curve row or a discontinued
        // chart is left alone.
        if (!chartRow || chartRow->data(0, Qt::UserRole).toString() != PumpSelection::ChartRowTag)
            return;
        chartName = chartRow->text(0);
        // A partly ticked chart holds selected curves as well as a fully ticked one.
        const bool chartTicked = chartRow->checkState(0) != Qt::Unchecked;
        spot = 1;
        const ChartDataType *chart = chartOfRow(chartRow);
        // If no chart matches the row, it still opens: its old children are removed and none are
        // added.
        const QStringList captions = chart ? PumpSelection::chartCurveNames(*chart) : QStringList();
        spot = 2;
        const QSignalBlocker blocker(list);
        const FillingGuard filling(m_chartListFilling);
        // Existing children are deleted first, so opening a chart twice gives one set of curve
        // rows, not two.
        qDeleteAll(chartRow->takeChildren());
        for (const QString &caption : captions) {
            pname = caption;
            auto *curveRow = new QTreeWidgetItem(chartRow, QStringList{caption});
            curveRow->setData(0, Qt::UserRole, PumpSelection::CurveRowTag);
            curveRow->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Whole captions only: "P1" is not ticked because "P10" is selected.
            const bool ticked = chartTicked && PumpSelection::isSelected(CurveList, caption);
            curveRow->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        }
        spot = 3;
    } catch (...) {
        reportError(spot, QStringLiteral(" lbCharts_ExpandRow"));
        ErrorReportingProperties::ErrorReport_Add(chartName, QStringLiteral("ChartName"));
        ErrorReportingProperties::ErrorReport_Add(pname, QStringLiteral("pname"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::lbCharts_DoubleClick()
{
    QTreeWidget *list = pumpList(*this);
    if (!list)
        return;
    // The current item counts only if it is also selected; otherwise the first selected item is
    // used, and with none nothing happens.
    QTreeWidgetItem *item = list->currentItem();
    if (!item || !item->isSelected()) {
        const QList<QTreeWidgetItem *> selected = list->selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    if (!item || item->data(0, Qt::UserRole).toString() != PumpSelection::ChartRowTag)
        return;
    // Both branches change the expansion with signals blocked and handle the curve rows here, so
    // the collapse hook does not act on this change.
    if (item->isExpanded()) {
        {
            const QSignalBlocker blocker(list);
            item->setExpanded(false);
        }
        dropCurveRows(list, item);
    } else {
        // The curve rows are made before the row is expanded, so the branch opens already filled.
        lbCharts_ExpandRow(ListRows::rowOf(list, item));
        const QSignalBlocker blocker(list);
        item->setExpanded(true);
    }
}

void wMain::lbCharts_CellAction(int row, int /*column*/)
{
    int32_t spot = 0;
    try {
        // Marks the program sets are not the user's ticks.
        if (Chart_LoadChecks || m_chartListFilling)
            return;
        QTreeWidgetItem *item = ListRows::itemAt(pumpList(*this), row);
        if (!item)
            return;
        const QString text = item->text(0);
        const Qt::CheckState state = item->checkState(0);
        const QString tag = item->data(0, Qt::UserRole).toString();
        spot = 1;
        const ChartDataType *chart = chartOfRow(item);
        // A chart row stands for all its curves joined by commas, so a chart with curves P1 and P2
        // gives "P1,P2". A curve row stands for its own caption. A chart row with no chart data
        // stands for nothing.
        QString names = tag != PumpSelection::ChartRowTag ? text
                        : chart ? PumpSelection::chartCurveNames(*chart).join(QLatin1Char(','))
                                : QString();
        // Kept so that refusing the QP-D change passes the earlier selection to Chart_PumpAdd
        // instead of QP-D.
        const QString previous = CurveList;
        spot = 2;
        if (state == Qt::Checked) {
            auto *pumpOff = control<QLineEdit>("efPumpOff");
            const double offFloat = pumpOff ? Globals::Val(pumpOff->text()) : 0.0;
            // The question comes only when the whole name equals "QP-D", ignoring case, and the
            // Off float reads below 19. For example, 12 asks and 19 does not. A missing field
            // counts as 0.
            if (names.compare(QLatin1String("QP-D"), Qt::CaseInsensitive) == 0 && offFloat < 19) {
                const QString question =
                    Globals::SysVal.QVDosing == 0
                        ? QStringLiteral("The QP-D pump has a minimum liquid level of 19 inches, "
                                         "do you want to change the Off float to 19 inches?")
                        : QStringLiteral("The QP-D pump has a minimum liquid level of 19\", do "
                                         "you want to change the Redundant Off float to 19\"?");
                const int32_t answer = Globals::DisplayMessage(
                    question,
                    QStringLiteral("If you select \"No\", then the pump will revert to the "
                                   "previous selection"),
                    QStringLiteral("Yes"), QStringLiteral("No"), QString(), 1, this);
                // An answer of 0 reverts to the previous selection. Any other answer writes 19
                // into the field as program text and keeps QP-D.
                if (answer == 0)
                    names = previous;
                else if (pumpOff)
                    FieldGuard::setProgramText(pumpOff, QStringLiteral("19"));
            }
            Chart_PumpAdd(names);
        } else {
            Chart_PumpDel(names);
        }
        spot = 3;
        // Every row's mark is recomputed from the new CurveList, including rows the user did not
        // touch.
        Chart_PumpCheckList();
        Chart_DrawMain();
        // The package summary follows the selection's first pump.
        QV_DisplayInfo();
    } catch (...) {
        reportError(spot, QStringLiteral(" lbCharts_CellAction"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::pbPrintChart_Action()
{
    Print_Main();
}
