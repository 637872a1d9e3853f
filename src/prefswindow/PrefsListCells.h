#pragma once

#include <QObject>
#include <QPointer>
#include <QTreeWidget>

#include <functional>

class QPainter;
class QRect;
class QWidget;

// Cell editing for the lists of the Preferences window's Pipes tab: the events a list raises
// while the user clicks, types into and drags its rows, each answered by a handler of the
// window. A handler that is not set leaves the list's own behaviour.
//
// - cellClick(row, column, x, y): before the list handles a press in a cell; true consumes it.
// - cellTextChange(row, column): the user has finished typing into a cell (the text is in the
//   list by then, also when editing hops to the other cell of the row).
// - cellKeyDown(row, column, key): a key typed into the cell being edited, as one character
//   (Return 13, Tab 9, Backspace 8, Delete 127, arrows 28 to 31); true consumes it.
// - cellBackgroundPaint(painter, cell, row, column): before a cell is drawn; the list then
//   draws its selection highlight and the text over it.
// - sortColumn(column): a heading was clicked; true keeps the rows as they are.
// - dragRow(row): the user starts dragging row `row`; true lets the drag go on.
// - dragReorderRows(position, parentRow): the dragged row is dropped; `position` is the index
//   the row has after the move, -1 for a drop outside the list. False lets the list move the row
//   itself, true leaves the rows as they are.
class PrefsListCells : public QObject
{
    Q_OBJECT

public:
    struct Handlers {
        std::function<bool(int, int, int, int)> cellClick;
        std::function<void(int, int)> cellTextChange;
        std::function<bool(int, int, const QString &)> cellKeyDown;
        std::function<void(QPainter *, const QRect &, int, int)> cellBackgroundPaint;
        std::function<bool(int)> sortColumn;
        std::function<bool(int)> dragRow;
        std::function<bool(int, int)> dragReorderRows;
    };

    // Takes over editing of `list`: cells start editing on a click into a cell of the selected
    // row, the headings sort nothing, and rows can be dragged when `handlers.dragRow` is set.
    PrefsListCells(QTreeWidget *list, Handlers handlers);

    QTreeWidget *list() const { return m_list; }
    // Starts editing cell (row, column), ending the editing of any other cell first.
    void editCell(int row, int column);
    // The row at a point of the list's viewport, -1 when there is none.
    int rowAt(const QPoint &viewportPos) const;

    // The attached cell editing of a list, nullptr when it has none.
    static PrefsListCells *of(const QTreeWidget *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Delegate;
    friend class Delegate;

    bool viewportMouse(QEvent *event);
    void dropAt(const QPoint &viewportPos);

    QPointer<QTreeWidget> m_list;
    Handlers m_handlers;
    Delegate *m_delegate = nullptr;
    int m_pressRow = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
};
