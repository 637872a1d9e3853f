// The lists of the Pipes and Tanks tabs. Row i of a list always stands for entry i of the
// working list that filled it; every call rebuilds the whole list.
//
// The editors of these lists (adding, deleting, editing and dragging pipe classes, sizes,
// coefficients and tanks) belong beside this file: they change the working set and call the
// Populate functions here to show the result.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

using namespace PrefsEditing;

namespace
{

// Clears the selection, then selects top-level row `row` when it exists; an out-of-range row
// leaves nothing selected. The blocker means no change handler runs.
void selectQuietly(QTreeWidget *list, int row)
{
    const QSignalBlocker blocker(list);
    list->clearSelection();
    if (QTreeWidgetItem *item = list->topLevelItem(row)) {
        list->setCurrentItem(item);
        item->setSelected(true);
    }
}

// A list that always has one row selected: a click that took the selection away (Ctrl+click on
// the selected row) selects the row it clicked again. Answers the selected row.
int32_t keepOneSelected(QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> items = list->selectedItems();
    if (!items.isEmpty())
        return list->indexOfTopLevelItem(items.first());
    // An empty list has nothing to reselect.
    if (list->topLevelItemCount() == 0)
        return -1;
    // Takes the current item, which normally is the row last clicked, or else the first row.
    QTreeWidgetItem *item = list->currentItem() ? list->currentItem() : list->topLevelItem(0);
    selectQuietly(list, list->indexOfTopLevelItem(item));
    return list->indexOfTopLevelItem(item);
}

} // namespace

int32_t Preferences::selectedRow(const char *name) const
{
    auto *list = control<QTreeWidget>(name);
    const QList<QTreeWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

// Answers true when the cell was refused, that is, when `problem` is not empty; it then restores
// `previous` and reports. Example: problem "Duplicate name" and typed "PVC" show: Duplicate name;
// "PVC" cannot be used.
bool Preferences::refuseCell(QTreeWidget *list, QTreeWidgetItem *item, int column,
                             const QString &previous, const QString &title, const QString &problem)
{
    if (problem.isEmpty())
        return false;
    // Read before the cell is overwritten, for the message.
    const QString typed = item->text(column);
    {
        // Blocked so that putting the old text back does not count as another edit of the cell.
        const QSignalBlocker blocker(list);
        item->setText(column, previous);
    }
    Globals::DisplayMessage(title, QStringLiteral("%1; \"%2\" cannot be used.").arg(problem, typed),
                            QStringLiteral("OK"), QString(), QString(), 1, this);
    return true;
}

void Preferences::PopulatePipeTypes()
{
    // spot tells reportCurrent how far the call got: 0 before the list is found, 1 after.
    int32_t spot = 0;
    try {
        auto *list = control<QTreeWidget>("lbPipeType");
        spot = 1;
        list->clear();
        for (const QString &name : pipeTypeNames(*this)) {
            auto *item = new QTreeWidgetItem(list, {name});
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        selectQuietly(list, 0);
        // Called directly because the quiet selection raises no signal; it refills the sizes for
        // the first type.
        lbPipeType_Change();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-PopulatePipeTypes");
    }
}

void Preferences::PopulatePipeSizes()
{
    int32_t spot = 0;
    try {
        const int32_t type = selectedRow("lbPipeType");
        // The sizes belong to the selected type, so having none is reported as an error instead of
        // showing an empty list.
        if (type < 0)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::OutOfBounds,
                QStringLiteral("No pipe type is selected."));
        auto *list = control<QTreeWidget>("lbPipeSize");
        spot = 1;
        const QSignalBlocker blocker(list);
        list->clear();
        for (const QStringList &row : pipeSizeRows(*this, type)) {
            auto *item = new QTreeWidgetItem(list, row);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        // After a refill, no size row is current.
        list->setCurrentItem(nullptr);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-PopulatePipeSizes");
    }
}

void Preferences::PopulatePipeCoeff()
{
    int32_t spot = 0;
    try {
        auto *list = control<QTreeWidget>("lbPipeCoeff");
        spot = 1;
        {
            const QSignalBlocker blocker(list);
            list->clear();
            for (const CoeffRow &row : coeffRows(*this)) {
                auto *item = new QTreeWidgetItem(list, {row.name, row.value});
                // Only the user's own coefficients can be edited.
                if (row.editable)
                    item->setFlags(item->flags() | Qt::ItemIsEditable);
                else
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
        }
        // Reselects the coefficient stored as current and refreshes its label; an out-of-range row
        // leaves nothing selected.
        selectCoeffRow(currentCoeffRow(*this));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Prefs-PopulatePipeCoeff");
    }
}

void Preferences::PopulateTanks()
{
    // No try block here: any exception goes to the caller.
    auto *list = control<QTreeWidget>("lbTanks");
    const QSignalBlocker blocker(list);
    list->clear();
    for (const QString &name : tankNames(*this))
        new QTreeWidgetItem(list, {name});
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

void Preferences::selectCoeffRow(int row)
{
    auto *list = control<QTreeWidget>("lbPipeCoeff");
    // An out-of-range row leaves the selection and the label as they were.
    if (row < 0 || row >= list->topLevelItemCount())
        return;
    selectQuietly(list, row);
    lbPipeCoeff_Change();
}

void Preferences::lbPipeType_Change()
{
    // keepOneSelected puts back a selection that was taken away, so -1 means only that the list is
    // empty.
    const bool selected = keepOneSelected(control<QTreeWidget>("lbPipeType")) >= 0;
    control("bbPipeTypeDel")->setEnabled(selected);
    control("bbPipeSizeAdd")->setEnabled(selected);
    if (selected) {
        PopulatePipeSizes();
    } else {
        auto *sizes = control<QTreeWidget>("lbPipeSize");
        // With no type, both buttons are disabled and the sizes list is emptied quietly.
        const QSignalBlocker blocker(sizes);
        sizes->clear();
    }
}

void Preferences::lbPipeCoeff_Change()
{
    try {
        const int32_t row = keepOneSelected(control<QTreeWidget>("lbPipeCoeff"));
        // Delete is enabled only for rows past MaxDefaultCoeffs; -1 also disables it.
        control("bbPipeCoeffDel")->setEnabled(row > MaxDefaultCoeffs);
        if (row < 0)
            return;
        // value() gives an empty string for a row beyond the working lists, so the label then
        // reads " / ".
        const QString name = TempPipeData.PipeCoeff_Names.value(row);
        const QString value = TempPipeData.PipeCoeff_Values.value(row);
        control<QLabel>("stCurrentCoeff")->setText(name + QStringLiteral(" / ") + value);
        PrefsTemp.at(0).PipeCoeff_CurrentName = name;
        PrefsTemp.at(0).PipeCoeff_CurrentValue = value;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeCoeff-Change");
    }
}
