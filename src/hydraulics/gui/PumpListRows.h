#pragma once

#include "model/Globals.h"

#include <QTreeWidget>

// The pump data record of a chart row of the pump list, which holds one top-level row per
// record of Globals::PumpData, in order. Going by the row's place rather than its caption keeps
// two charts of one name apart. Null for a curve row or a row no record stands behind.
inline const ChartDataType *chartOfRow(QTreeWidgetItem *row)
{
    if (!row || row->parent() || !row->treeWidget())
        return nullptr;
    const int i = row->treeWidget()->indexOfTopLevelItem(row);
    if (i < 0 || i >= Globals::PumpData.size() || Globals::PumpData.at(i).Menu != row->text(0))
        return nullptr;
    return &Globals::PumpData.at(i);
}
