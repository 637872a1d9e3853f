// The sizes and inner diameters of the selected user pipe class: adding, deleting, editing in
// place, reordering by dragging, and the red marking of an inner diameter of 0 (such a size is
// left out of the catalogue and so of the size popups).
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefListEdits.h"
#include "prefs/PrefsEntryRules.h"
#include "prefswindow/PrefsListCells.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

using namespace PrefListEdits;

// Sorting is switched off and only one row can be selected, so rows keep their stored order. An
// exception thrown during setup is reported under this handler's tag.
void Preferences::lbPipeSize_Open()
{
    try {
        auto *list = control<QTreeWidget>("lbPipeSize");
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->header()->setSortIndicatorShown(false);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeSize-Open");
    }
}

// selectedRow gives a negative value when no size row is chosen, and then the delete button is
// disabled.
void Preferences::lbPipeSize_Change()
{
    control("bbPipeSizeDel")->setEnabled(selectedRow("lbPipeSize") >= 0);
}

void Preferences::bbPipeSizeAdd_Action()
{
    // The size is added to the class chosen in lbPipeType, within the unit set picked by
    // Pipe_US_MetricFlag. If addSize reports failure, the list is not refilled. Unlike a delete or
    // a stored edit, this does not rebuild the catalogue or the pipe menus.
    if (!addSize(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, selectedRow("lbPipeType")))
        return;
    PopulatePipeSizes();
    lbPipeSize_Change();
}

void Preferences::bbPipeSizeDel_Action()
{
    if (!deleteSize(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, selectedRow("lbPipeType"),
                    selectedRow("lbPipeSize")))
        return;
    PopulatePipeSizes();
    lbPipeSize_Change();
    // Both unit sets, entries 0 and 1, are passed, so the catalogue is rebuilt whichever set is
    // shown. The pipe menus are filled after it, so they follow the rebuilt catalogue.
    reloadUserClasses(TempPipeData, PrefsTemp.at(0).PipeType, PrefsTemp.at(1).PipeType);
    PopulatePipeMenus();
}

// Every cell click re-runs the selection rule for the delete button, and the answer is false
// whichever cell was hit.
bool Preferences::lbPipeSize_CellClick(int32_t, int32_t, int32_t, int32_t)
{
    lbPipeSize_Change();
    return false;
}

void Preferences::lbPipeSize_CellTextChange(int32_t row, int32_t column)
{
    try {
        // Only an ID in column 1 is checked against the current unit set; a Size edit in column 0
        // leaves problem empty.
        auto *list = control<QTreeWidget>("lbPipeSize");
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (!item)
            return;
        // An inside diameter that would give no finite volume or loss is refused, and the cell
        // shows the diameter it had.
        const QString problem =
            column == 1 ? PrefsEntryRules::diameterProblem(item->text(1), Pipe_US_MetricFlag)
                        : QString();
        const QVector<PipeType> &classes = PrefsTemp.at(Pipe_US_MetricFlag).PipeType;
        const int32_t type = selectedRow("lbPipeType");
        // previous is the stored ID of this row. It is an empty string when no class is selected
        // or the row has no stored ID, since QVector::value returns a default value past the end.
        const QString previous =
            type >= 0 && type < classes.size() ? classes.at(type).ID.value(row) : QString();
        if (refuseCell(list, item, column, previous,
                       QStringLiteral("This inside diameter cannot be used."), problem))
            return;
        // Both cells of the row are passed, so an edit to either column stores the size together
        // with its ID. When storeSize fails, the catalogue and menus are left as they were.
        if (!storeSize(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, type, row, item->text(0),
                       item->text(1)))
            return;
        reloadUserClasses(TempPipeData, PrefsTemp.at(0).PipeType, PrefsTemp.at(1).PipeType);
        PopulatePipeMenus();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeSize-CellTextChange");
    }
}

bool Preferences::lbPipeSize_CellKeyDown(int32_t row, int32_t column, const QString &key)
{
    // A typed key is left to the cell editor by answering false, a hop moves editing to the other
    // column of the same row, and a dropped key is swallowed by answering true.
    switch (cellKey(key, column)) {
    case CellKey::Typed:
        return false;
    case CellKey::Hop:
        // When the list has no PrefsListCells, the hop edits nothing, but the key is still
        // consumed.
        if (PrefsListCells *cells = PrefsListCells::of(control<QTreeWidget>("lbPipeSize")))
            cells->editCell(row, otherColumn(column));
        return true;
    case CellKey::Dropped:
        return true;
    }
    return false;
}

bool Preferences::lbPipeSize_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                                 int32_t column)
{
    auto *list = control<QTreeWidget>("lbPipeSize");
    // Only the ID column of an existing row is tinted; with three rows, row 3 or a negative row is
    // skipped. The answer is false whether or not the cell was painted.
    if (column != 1 || row < 0 || row > list->topLevelItemCount() - 1)
        return false;
    g->fillRect(cell, QColor::fromRgb(idCellColour(list->topLevelItem(row)->text(1))));
    return false;
}

// Answers true for every column; since sorting is off from lbPipeSize_Open, rows stay in stored
// order.
bool Preferences::lbPipeSize_SortColumn(int32_t)
{
    return true;
}

bool Preferences::lbPipeSize_DragRow(int32_t row)
{
    // OldPosition carries the source row from drag start to lbPipeSize_DragReorderRows, which
    // hands it to moveSize together with the drop row.
    OldPosition = row;
    return true;
}

// The second argument is not used. The answer is false only when moveSize reports success, for
// example row 2 dropped at row 0 of the selected class. It is true when no class is selected, when
// the move is refused, or after an exception.
bool Preferences::lbPipeSize_DragReorderRows(int32_t newPosition, int32_t)
{
    try {
        QVector<PipeType> &classes = PrefsTemp.at(Pipe_US_MetricFlag).PipeType;
        const int32_t type = selectedRow("lbPipeType");
        if (type < 0 || type >= classes.size())
            return true;
        // A drop outside the list, or a drag from no row, leaves both as they are.
        return !moveSize(classes[type], OldPosition, newPosition);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeSize-DragReorderRow");
    }
    return true;
}
