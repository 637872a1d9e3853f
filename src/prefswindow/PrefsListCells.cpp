/*
 * Attaches to a QTreeWidget a controller that passes the list's clicks, edits, typed keys, cell
 * painting, heading clicks and row drags to the optional handlers in Handlers. The constructor
 * installs two hooks that share m_handlers: a nested item delegate for painting, editor creation,
 * committing text and keys typed into an open editor, and a viewport event filter for mouse
 * presses, drags and drops. The controller stores itself in a dynamic property of the list, which
 * is how of() finds it from the list alone. Press, move and release share m_pressRow, m_pressPos
 * and m_dragging: a press records the row, a move past the drag distance asks dragRow, and a
 * release after an accepted drag calls dropAt.
 */
#include "prefswindow/PrefsListCells.h"

#include "window/WindowEvents.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace
{
// Key of the dynamic property on the list that holds the controller as a QObject pointer; the
// constructor writes it and of() reads it.
const char *const kCellsProperty = "qvListCells";
} // namespace

// Item delegate that gives the owner's handlers a say in painting and editing; it reads m_handlers
// through the owner as a friend.
class PrefsListCells::Delegate : public QStyledItemDelegate
{
public:
    Delegate(PrefsListCells *owner) : QStyledItemDelegate(owner), m_owner(owner) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // Only top-level items get the background handler, because handlers take top-level row
        // indices. save and restore keep any painter state the handler changes out of the default
        // drawing that follows.
        if (m_owner->m_handlers.cellBackgroundPaint && !index.parent().isValid()) {
            painter->save();
            m_owner->m_handlers.cellBackgroundPaint(painter, option.rect, index.row(),
                                                    index.column());
            painter->restore();
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            // The editor records its cell because eventFilter receives only the editor widget, not
            // the index. editCell also uses qvRow to pick out editors made here.
            editor->setProperty("qvRow", index.row());
            editor->setProperty("qvColumn", index.column());
        }
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        // The comparison has to come before the base class writes the text, since afterwards the
        // model value equals the editor's text. Editors other than line edits always count as
        // changed. Example: a cell holding "12" and an editor showing "12" raise no
        // cellTextChange; "15" raises one.
        const bool changed = !line || index.data(Qt::EditRole).toString() != line->text();
        QStyledItemDelegate::setModelData(editor, model, index);
        if (changed && m_owner->m_handlers.cellTextChange)
            m_owner->m_handlers.cellTextChange(index.row(), index.column());
    }

protected:
    // The base delegate filters the events of each editor it opens, so keys typed into an open
    // editor pass through here first.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_owner->m_handlers.cellKeyDown) {
            auto *editor = qobject_cast<QWidget *>(watched);
            const QString key = WindowEvents::keyText(static_cast<QKeyEvent *>(event));
            // Keys for which keyText gives an empty string never reach the handler and go straight
            // to the base delegate.
            if (editor && !key.isEmpty()) {
                const int row = editor->property("qvRow").toInt();
                const int column = editor->property("qvColumn").toInt();
                if (m_owner->m_handlers.cellKeyDown(row, column, key))
                    return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    PrefsListCells *m_owner;
};

// The list is the parent, so the controller lives exactly as long as the list. m_list is a
// QPointer, so it reads null while the list is being torn down.
PrefsListCells::PrefsListCells(QTreeWidget *list, Handlers handlers)
    : QObject(list), m_list(list), m_handlers(std::move(handlers))
{
    list->setProperty(kCellsProperty, QVariant::fromValue<QObject *>(this));
    m_delegate = new Delegate(this);
    list->setItemDelegate(m_delegate);
    // The view never sorts by itself, so row i stays the i-th top-level item; sorting happens only
    // through the heading click below.
    list->setSortingEnabled(false);
    list->header()->setSortIndicatorShown(false);
    list->header()->setSectionsClickable(true);
    // Editing opens on a click into an already selected cell or on the edit key, not on a double
    // click.
    list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(false);
    // The filter goes on the viewport because the rows' mouse events are delivered to the
    // viewport, not to the list.
    list->viewport()->installEventFilter(this);
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // With no sortColumn handler a heading click does nothing. An answer of false sorts once,
        // ascending, by the clicked column.
        if (m_handlers.sortColumn && !m_handlers.sortColumn(column) && m_list)
            m_list->sortItems(column, Qt::AscendingOrder);
    });
}

PrefsListCells *PrefsListCells::of(const QTreeWidget *list)
{
    // A null list or a list never attached gives nullptr; qobject_cast also gives nullptr for any
    // other object stored under the same key.
    return list ? qobject_cast<PrefsListCells *>(list->property(kCellsProperty).value<QObject *>())
                : nullptr;
}

int PrefsListCells::rowAt(const QPoint &viewportPos) const
{
    if (!m_list)
        return -1;
    QTreeWidgetItem *item = m_list->itemAt(viewportPos);
    // A child item gives -1 from indexOfTopLevelItem, the same as empty space.
    return item ? m_list->indexOfTopLevelItem(item) : -1;
}

void PrefsListCells::editCell(int row, int column)
{
    if (!m_list)
        return;
    QTreeWidgetItem *item = m_list->topLevelItem(row);
    // An out-of-range row or column is ignored and leaves any open editor as it is.
    if (!item || column < 0 || column >= m_list->columnCount())
        return;
    // The open editor hands its text to the list first, then the other cell opens.
    for (QLineEdit *editor : m_list->viewport()->findChildren<QLineEdit *>()) {
        // Skips hidden editors and any line edit the delegate did not create, which lacks the
        // qvRow property.
        if (!editor->isVisible() || !editor->property("qvRow").isValid())
            continue;
        // commitData reaches setModelData, so cellTextChange fires for the old cell before the new
        // one opens.
        emit m_delegate->commitData(editor);
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_list->setCurrentItem(item, column);
    m_list->editItem(item, column);
}

bool PrefsListCells::eventFilter(QObject *watched, QEvent *event)
{
    // Only the mouse concerns the list. The viewport still reports other events while the list
    // around it is being destroyed, when the list must not be touched.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    // m_list is null once the list is gone, which keeps the check from touching it.
    if (m_list && watched == m_list->viewport())
        return viewportMouse(event);
    return false;
}

bool PrefsListCells::viewportMouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Other buttons go to the list and leave the recorded press state as it was.
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint pos = mouse->position().toPoint();
        // Recorded even without a cellClick handler, so that dragging still works; a press on
        // empty space gives -1, which rules out a drag.
        m_pressRow = rowAt(pos);
        m_pressPos = pos;
        m_dragging = false;
        if (m_pressRow >= 0 && m_handlers.cellClick) {
            const QModelIndex index = m_list->indexAt(pos);
            const QRect cell = m_list->visualRect(index);
            // The point is passed relative to the cell: a press at viewport (130, 45) in a cell
            // whose rectangle starts at (100, 40) gives x 30, y 5. An answer of true consumes the
            // press, so the list neither selects nor starts editing.
            return m_handlers.cellClick(m_pressRow, index.column(), pos.x() - cell.left(),
                                        pos.y() - cell.top());
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || m_pressRow < 0 || !m_handlers.dragRow)
            return false;
        // Once a drag is under way, every move is consumed so that the list does no selecting of
        // its own.
        if (m_dragging)
            return true;
        const QPoint pos = mouse->position().toPoint();
        // Jitter shorter than the drag distance is still a click: moving from (10, 10) to (13, 12)
        // covers a Manhattan length of 5.
        if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_dragging = m_handlers.dragRow(m_pressRow);
        // A refused drag clears the row so that later moves of the same press do not ask again.
        if (!m_dragging)
            m_pressRow = -1;
        return m_dragging;
    }
    case QEvent::MouseButtonRelease: {
        // A release without a drag goes to the list, so a normal click finishes selecting or
        // editing.
        if (!m_dragging)
            return false;
        m_dragging = false;
        // dropAt reads m_pressRow, so it has to run before the row is cleared.
        dropAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        m_pressRow = -1;
        return true;
    }
    default:
        return false;
    }
}

void PrefsListCells::dropAt(const QPoint &viewportPos)
{
    if (!m_handlers.dragReorderRows)
        return;
    const int count = m_list->topLevelItemCount();
    int position = -1;
    // A drop outside the viewport keeps -1.
    if (m_list->viewport()->rect().contains(viewportPos)) {
        position = rowAt(viewportPos);
        // Below the last row: the row goes to the end.
        if (position < 0 && count > 0)
            position = count - 1;
    }
    const int from = m_pressRow;
    // The second argument is always -1. The handler sees the position before any range check,
    // including -1 for a drop outside the list.
    if (m_handlers.dragReorderRows(position, -1))
        return;
    // Example: with 5 rows, row 1 dropped below the last row gives position 4; taking row 1 leaves
    // 4 rows and inserting at 4 puts it at the end, index 4 as documented.
    if (position < 0 || from < 0 || from >= count || position >= count || from == position)
        return;
    // Blocked so that taking, inserting and selecting raise no selection or current-item signals
    // partway through the move.
    const QSignalBlocker blocker(m_list);
    QTreeWidgetItem *item = m_list->takeTopLevelItem(from);
    m_list->insertTopLevelItem(position, item);
    m_list->setCurrentItem(item);
    item->setSelected(true);
}
