// The pipe coefficient list of the Pipes tab: choosing the coefficient in use, adding the
// user's own coefficients, editing them in place and deleting them. Built-in rows can only be
// chosen.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefListEdits.h"
#include "prefs/PrefsEntryRules.h"
#include "prefswindow/PrefsListCells.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

using namespace PrefListEdits;

void Preferences::lbPipeCoeff_Open()
{
    try {
        auto *list = control<QTreeWidget>("lbPipeCoeff");
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->header()->setSortIndicatorShown(false);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeCoeff-Open");
    }
}

bool Preferences::lbPipeCoeff_CellClick(int32_t row, int32_t, int32_t, int32_t)
{
    try {
        if (row < 0 || row >= TempPipeData.PipeCoeff_Names.size() ||
            row >= TempPipeData.PipeCoeff_Values.size())
            return false;
        PrefType &record = PrefsTemp.at(0);
        record.PipeCoeff_CurrentName = TempPipeData.PipeCoeff_Names.at(row);
        record.PipeCoeff_CurrentValue = TempPipeData.PipeCoeff_Values.at(row);
        control<QLabel>("stCurrentCoeff")
            ->setText(coeffCaption(record.PipeCoeff_CurrentName, record.PipeCoeff_CurrentValue));
        control("bbPipeCoeffDel")->setEnabled(row > MaxDefaultCoeffs);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeCoeff-CellClick");
    }
    return false;
}

void Preferences::lbPipeCoeff_CellTextChange(int32_t row, int32_t column)
{
    try {
        auto *list = control<QTreeWidget>("lbPipeCoeff");
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (!item)
            return;
        // A value that would give no finite head loss is refused, and the cell shows the value
        // it had.
        const QString problem =
            column == 1 ? PrefsEntryRules::coefficientProblem(item->text(1)) : QString();
        if (refuseCell(list, item, column, TempPipeData.PipeCoeff_Values.value(row),
                       QStringLiteral("This coefficient cannot be used."), problem))
            return;
        // The row in use is the selected one: editing the coefficient in use changes the one
        // the calculations take, and its caption with it.
        PrefType &record = PrefsTemp.at(0);
        if (storeCoeff(TempPipeData, record, row, selectedRow("lbPipeCoeff"), item->text(0),
                       item->text(1)))
            control<QLabel>("stCurrentCoeff")
                ->setText(
                    coeffCaption(record.PipeCoeff_CurrentName, record.PipeCoeff_CurrentValue));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Prefs-lbPipeCoeff-CellTextChange");
    }
}

bool Preferences::lbPipeCoeff_CellBackgroundPaint(QPainter *g, const QRect &cell, int32_t row,
                                                  int32_t column)
{
    auto *list = control<QTreeWidget>("lbPipeCoeff");
    if (column != 1 || row < 0 || row > list->topLevelItemCount() - 1)
        return false;
    g->fillRect(cell, QColor::fromRgb(coeffCellColour(list->topLevelItem(row)->text(1))));
    return false;
}

bool Preferences::lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString &key)
{
    switch (cellKey(key, column)) {
    case CellKey::Typed:
        return false;
    case CellKey::Hop:
        if (PrefsListCells *cells = PrefsListCells::of(control<QTreeWidget>("lbPipeCoeff")))
            cells->editCell(row, otherColumn(column));
        return true;
    case CellKey::Dropped:
        return true;
    }
    return false;
}

void Preferences::bbPipeCoeffAdd_Action()
{
    addCoeff(TempPipeData);
    PopulatePipeCoeff();
}

void Preferences::bbPipeCoeffDel_Action()
{
    // Only a user row goes; with a built-in row or none selected nothing happens.
    if (deleteCoeff(TempPipeData, selectedRow("lbPipeCoeff"), MaxDefaultCoeffs))
        PopulatePipeCoeff();
}
