/*
 * Numbers a tree widget's items as rows the way they show on screen: a depth-first walk over
 * top-level items and the children of expanded items. Each lookup and the count are one walk that
 * stops early or runs to the end.
 */
#include "window/ListRows.h"

#include <QTreeWidget>

namespace ListRows
{
namespace
{

// Walks the showing rows in order; `visit` answers true to stop. Answers the rows walked.
template <typename Visit> int walk(const QTreeWidget *list, Visit visit)
{
    int row = 0;
    if (!list)
        return 0;
    QList<QTreeWidgetItem *> stack;
    // Items go onto the stack in reverse so that takeLast yields the top one first, and an
    // expanded item's children come straight after it.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        stack.append(list->topLevelItem(i));
    while (!stack.isEmpty()) {
        QTreeWidgetItem *item = stack.takeLast();
        if (visit(item, row))
            return row;
        ++row;
        if (item->isExpanded())
            for (int i = item->childCount() - 1; i >= 0; --i)
                stack.append(item->child(i));
    }
    return row;
}

} // namespace

int rowOf(const QTreeWidget *list, const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    bool found = false;
    // The walk answers the rows walked even when nothing stopped it, so only found tells a hit
    // from the end of the list.
    const int row = walk(list, [&](QTreeWidgetItem *it, int) { return found = (it == item); });
    return found ? row : -1;
}

QTreeWidgetItem *itemAt(const QTreeWidget *list, int row)
{
    if (row < 0)
        return nullptr;
    QTreeWidgetItem *hit = nullptr;
    walk(list, [&](QTreeWidgetItem *it, int r) {
        if (r == row)
            hit = it;
        return hit != nullptr;
    });
    return hit;
}

int rowCount(const QTreeWidget *list)
{
    return walk(list, [](QTreeWidgetItem *, int) { return false; });
}

} // namespace ListRows
