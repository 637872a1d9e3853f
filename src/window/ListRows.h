#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// Rows of a hierarchical list counted as the user sees them: from 0 at the top, through every
// row whose parents are all expanded. The list handlers (cell action, expand row) receive these
// row numbers.
namespace ListRows
{

// The row number of an item, -1 when it is not showing (a parent is collapsed) or is null.
int rowOf(const QTreeWidget *list, const QTreeWidgetItem *item);
// The item at a row number, nullptr when there is none.
QTreeWidgetItem *itemAt(const QTreeWidget *list, int row);
// Number of rows showing.
int rowCount(const QTreeWidget *list);

} // namespace ListRows
