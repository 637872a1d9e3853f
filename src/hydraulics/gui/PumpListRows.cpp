/*
 * Converts between a tree item and its row, counted in the iterator's pre-order walk over every
 * item, children included. The row is therefore a flat position, not a top-level index. Both walks
 * are linear, and out-of-range or null input gives null or -1.
 */
#include "hydraulics/gui/PumpListRows.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace PumpListRows {

QTreeWidgetItem *itemAt(const QTreeWidget *list, int row)
{
    if (!list || row < 0)
        return nullptr;
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(list)); *it; ++it, ++n) {
        if (n == row)
            return *it;
    }
    return nullptr;
}

int rowOf(const QTreeWidget *list, const QTreeWidgetItem *item)
{
    if (!list || !item)
        return -1;
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(list)); *it; ++it, ++n) {
        if (*it == item)
            return n;
    }
    return -1;
}

} // namespace PumpListRows
