#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// Rows of the pump list by number. The list is hierarchical, but its rows are numbered as one
// column from the top: a chart row, then the curve rows of an open chart, then the next chart.
// Curve rows exist only while their chart is open, so every existing item is a visible row.
namespace PumpListRows {

// The item of row `row`; null when there is no such row.
QTreeWidgetItem *itemAt(const QTreeWidget *list, int row);
// The row number of `item`; -1 when it is not in the list.
int rowOf(const QTreeWidget *list, const QTreeWidgetItem *item);

} // namespace PumpListRows
