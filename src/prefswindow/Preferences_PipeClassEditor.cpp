// The user's pipe classes on the Pipes tab, one unit set at a time: adding, deleting, renaming
// in place and reordering by dragging. Deleting and renaming rebuild the user part of the
// window's catalogue and the class popups of the two parameter tabs.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "prefs/PrefListEdits.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace PrefListEdits;

void Preferences::lbPipeType_Open()
{
    try {
        auto *list = control<QTreeWidget>("lbPipeType");
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->header()->setSortIndicatorShown(false);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeType-Open");
    }
}

void Preferences::bbPipeTypeAdd_Action()
{
    auto *list = control<QTreeWidget>("lbPipeType");
    auto *item = new QTreeWidgetItem(QStringList{QStringLiteral("NewType")});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    {
        const QSignalBlocker blocker(list);
        list->addTopLevelItem(item);
    }
    addClass(PrefsTemp.at(Pipe_US_MetricFlag).PipeType);
}

void Preferences::bbPipeTypeDel_Action()
{
    if (!deleteClass(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, selectedRow("lbPipeType")))
        return;
    PopulatePipeTypes();
    reloadUserClasses(TempPipeData, PrefsTemp.at(0).PipeType, PrefsTemp.at(1).PipeType);
    PopulatePipeMenus();
}

void Preferences::lbPipeType_CellTextChange(int32_t row, int32_t)
{
    try {
        QTreeWidgetItem *item = control<QTreeWidget>("lbPipeType")->topLevelItem(row);
        if (!item || !renameClass(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, row, item->text(0)))
            return;
        if (selectedRow("lbPipeType") >= 0)
            PopulatePipeSizes();
        reloadUserClasses(TempPipeData, PrefsTemp.at(0).PipeType, PrefsTemp.at(1).PipeType);
        PopulatePipeMenus();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeType-CellTextChange");
    }
}

bool Preferences::lbPipeType_DragRow(int32_t row)
{
    OldPosition = row;
    return true;
}

bool Preferences::lbPipeType_DragReorderRows(int32_t newPosition, int32_t)
{
    try {
        // A drop outside the list, or a drag from no row, leaves both as they are.
        return !moveEntry(PrefsTemp.at(Pipe_US_MetricFlag).PipeType, OldPosition, newPosition);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeType-DragReorderRow");
    }
    return true;
}

bool Preferences::lbPipeType_SortColumn(int32_t)
{
    return true;
}
