/*
 * Connects each control's named events to handler bindings found by "objectName event" keys, and
 * raises them from Qt signals or from one event filter. wire() resolves every listed event through
 * binding(), which checks the element form and marks the binding used. It then connects the
 * matching signal, or keeps the handler in m_filtered (keys, focus) or m_openers (Open).
 * eventFilter() turns key presses and focus changes into handler calls; an editable combo's text
 * field is mapped back to its combo through the owner property. Every call goes through raise(),
 * and signal-driven events stay silent while a canvas paints.
 */
#include "window/WindowEvents.h"

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/ListRows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QAbstractItemView>
#include <QVariant>

#include <utility>

namespace
{

// Whether a list's row changed since the user last began a choice on it: a key pressed, a click
// or the wheel on the list itself, or its popup opened (the popup handles its own keys and
// clicks before anybody else sees them). Every choice of the user's begins so, so an activation
// that follows a change of row since is that same choice.
class RowChoice : public QObject
{
public:
    // The popup view is fetched once here; eventFilter() compares against it to tell the popup's
    // Show from events on the combo or its text field.
    explicit RowChoice(QComboBox *combo) : QObject(combo), m_popup(combo->view())
    {
        // A combo that is not editable has no line edit, so the null entry is skipped.
        for (QObject *watched : {static_cast<QObject *>(combo),
                                 static_cast<QObject *>(combo->lineEdit()), m_popup})
            if (watched)
                watched->installEventFilter(this);
    }
    // Set by the currentIndexChanged connection in wire() and read and cleared by the activated
    // one.
    bool indexChanged = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // A Show of the popup, or a key, press or wheel on the combo or its text field, begins a
        // new choice and so clears the flag.
        if (watched == m_popup ? type == QEvent::Show
                               : type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                                     type == QEvent::Wheel)
            indexChanged = false;
        // Only observes: every event still reaches its target.
        return false;
    }

private:
    QObject *m_popup;
};
// The event list stored by wire() and read by eventsOf().
const char *const kEventsProperty = "qvEvents";
// Set on an editable combo's text field, pointing at its combo, for controlFor().
const char *const kOwnerProperty = "qvEventOwner";
// Marks a page widget; only whether the property is set is tested here.
const char *const kPageProperty = "qvPage";

bool ignoredFocusReason(Qt::FocusReason reason)
{
    // Opening a popup or switching windows does not move the focus between the controls.
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// The default push button of the page that holds `w`, if any.
QPushButton *defaultButtonFor(QWidget *w)
{
    QWidget *page = w;
    // Walks up to the nearest ancestor marked as a page; a control outside every page gets no
    // default button.
    while (page && !page->property(kPageProperty).isValid())
        page = page->parentWidget();
    if (!page)
        return nullptr;
    // findChildren searches the whole subtree, so a default button inside a group box counts; the
    // first one visible within the page and enabled wins.
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisibleTo(page) && b->isEnabled())
            return b;
    return nullptr;
}
} // namespace

WindowEvents::WindowEvents(BoundEvents bindings, QObject *parent)
    : QObject(parent), m_bindings(std::move(bindings)), m_used(m_bindings.size(), false)
{
    for (int i = 0; i < m_bindings.size(); ++i) {
        // The key is the control name and the event joined by one space, e.g. "txtName LostFocus",
        // the same form binding() builds.
        const QByteArray key = m_bindings[i].control + ' ' + m_bindings[i].event;
        if (m_index.contains(key))
            throw BindingError("Two handlers are bound to " + key.toStdString());
        m_index.insert(key, i);
    }
}

QStringList WindowEvents::eventsOf(const QWidget *control)
{
    return control ? control->property(kEventsProperty).toStringList() : QStringList();
}

QStringList WindowEvents::unwired() const
{
    QStringList list;
    for (int i = 0; i < m_bindings.size(); ++i)
        if (!m_used[i])
            list << QString::fromLatin1(m_bindings[i].control + ' ' + m_bindings[i].event);
    return list;
}

const BoundEvent &WindowEvents::binding(const QObject *control, const QByteArray &event,
                                        bool element)
{
    // Uses the control's current objectName, so a control must carry its name before it is wired.
    const QByteArray key = control->objectName().toLatin1() + ' ' + event;
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        throw BindingError("No handler is bound to " + key.toStdString());
    const BoundEvent &b = m_bindings[*found];
    if (b.element != element)
        throw BindingError("The handler of " + key.toStdString() +
                           (element ? " takes no element index, but the control is an element "
                                      "of a control array"
                                    : " takes an element index, but the control is no element "
                                      "of a control array"));
    // Marked used only after both checks pass, so a failed wiring leaves the binding in unwired().
    m_used[*found] = true;
    return b;
}

bool WindowEvents::suppressed()
{
    // A paint draws; it does not start the handlers of controls it might touch.
    return Canvas::isPainting();
}

bool WindowEvents::raise(const Handler &handler, const QObject *control, EventArgs args)
{
    // Any index the caller put in args is overwritten with ControlArray::indexOf's answer.
    args.index = ControlArray::indexOf(control);
    // The handler's answer tells eventFilter() whether a key was swallowed; the signal connections
    // ignore it.
    return handler(args);
}

void WindowEvents::raiseOpenEvents()
{
    // The QPointers read null for controls destroyed since wiring, and those are skipped;
    // suppression is checked before each handler.
    for (const auto &[control, handler] : m_openers)
        if (control && !suppressed())
            raise(handler, control);
}

QString WindowEvents::keyText(const QKeyEvent *event)
{
    // With Ctrl, Alt or Meta held the text is empty, so eventFilter() lets the key pass untouched.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    // These keys get fixed one-character texts whatever text Qt delivers with them.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    default:
        break;
    }
    const QString text = event->text();
    // Only the first character of a longer text is kept.
    return text.isEmpty() ? QString() : text.left(1);
}

namespace
{
// Names the object, its Qt class and the event for a control that has no source for that event.
[[noreturn]] void cannotRaise(const QObject *control, const QByteArray &event)
{
    throw BindingError(control->objectName().toStdString() + " (" +
                       control->metaObject()->className() + ") cannot raise " +
                       event.toStdString());
}
} // namespace

void WindowEvents::wire(QWidget *control, const QString &events, bool element, bool takesTab)
{
    // Events are separated by spaces; repeated spaces yield no empty names.
    const QStringList list = events.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    control->setProperty(kEventsProperty, list);
    // The filter goes on every wired control, so Enter reaches the default button even from a
    // control with no key handler.
    control->installEventFilter(this);

    auto *combo = qobject_cast<QComboBox *>(control);
    // Keys and focus of an editable combo land on its text field, so the field is filtered too and
    // tagged with its owner.
    if (combo && combo->lineEdit()) {
        combo->lineEdit()->setProperty(kOwnerProperty, QVariant::fromValue<QObject *>(combo));
        combo->lineEdit()->installEventFilter(this);
    }

    Filtered filtered;
    filtered.takesTab = takesTab;
    auto *tree = qobject_cast<QTreeWidget *>(control);
    for (const QString &name : list) {
        const QByteArray ev = name.toLatin1();
        // Each event resolves its binding before it is connected, so a bad event throws after the
        // earlier ones in the list are already connected.
        const Handler handler = binding(control, ev, element).call;
        auto raiser = [control, handler] {
            if (!suppressed())
                raise(handler, control);
        };
        // Keys and focus are no signals: their handlers wait in m_filtered for eventFilter().
        if (ev == "KeyDown") {
            filtered.keyDown = handler;
        } else if (ev == "GotFocus") {
            filtered.gotFocus = handler;
        } else if (ev == "LostFocus") {
            filtered.lostFocus = handler;
        } else if (ev == "Open") {
            // Open handlers run only when raiseOpenEvents() is called.
            m_openers.append({control, handler});
        } else if (ev == "Paint") {
            auto *canvas = qobject_cast<Canvas *>(control);
            if (!canvas)
                cannotRaise(control, ev);
            // Unlike the other events this one skips the suppressed() check, and hands the painter
            // to the handler in args.
            canvas->setPaintHandler([canvas, handler](QPainter *g) {
                EventArgs args;
                args.painter = g;
                raise(handler, canvas, args);
            });
        } else if (ev == "TextChange" || ev == "TextChanged") {
            // Both names wire the same signals.
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                connect(edit, &QLineEdit::textChanged, this, raiser);
            else if (combo)
                connect(combo, &QComboBox::editTextChanged, this, raiser);
            else
                cannotRaise(control, ev);
        } else if (ev == "Change") {
            if (combo) {
                // Choosing the row a list already shows is a choice too: it changes no index,
                // yet takes the row where the project held a value the list lacks. A choice of
                // another row changes the index first, within the same choice as its
                // activation: that activation raises nothing more, so the handler (a tank's
                // sizing, say) runs once.
                auto *choice = new RowChoice(combo);
                // E.g. picking row 3 while row 1 shows: currentIndexChanged raises and sets the
                // flag, then activated finds it set, clears it and stays quiet; picking row 1
                // again fires only activated, finds the flag false and raises.
                connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                        [choice, raiser] {
                            choice->indexChanged = true;
                            raiser();
                        });
                connect(combo, qOverload<int>(&QComboBox::activated), this, [choice, raiser] {
                    // Reads and clears the flag in one step, so no stale flag silences a later
                    // choice.
                    if (!std::exchange(choice->indexChanged, false))
                        raiser();
                });
            } else if (tree)
                connect(tree, &QTreeWidget::itemSelectionChanged, this, raiser);
            else
                cannotRaise(control, ev);
        } else if (ev == "Action") {
            // Radio and check buttons are QAbstractButtons too, so they are tested first; a radio
            // raises only when turned on, a check box on both states, other buttons on click.
            if (auto *radio = qobject_cast<QRadioButton *>(control))
                connect(radio, &QRadioButton::toggled, this, [raiser](bool on) {
                    if (on)
                        raiser();
                });
            else if (auto *check = qobject_cast<QCheckBox *>(control))
                connect(check, &QCheckBox::toggled, this, raiser);
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                connect(button, &QAbstractButton::clicked, this, raiser);
            else
                cannotRaise(control, ev);
        } else if (ev == "DoubleClick") {
            // cannotRaise() never returns, so tree is non-null at the connect below; likewise for
            // the next two events.
            if (!tree)
                cannotRaise(control, ev);
            connect(tree, &QTreeWidget::itemDoubleClicked, this, raiser);
        } else if (ev == "CellAction") {
            if (!tree)
                cannotRaise(control, ev);
            // Only a change of a check box is a cell action, not new texts or icons.
            connect(tree->model(), &QAbstractItemModel::dataChanged, this,
                    [tree, handler](const QModelIndex &from, const QModelIndex &,
                                    const QList<int> &roles) {
                        // Changes of text or icons, and changes during a paint, are dropped.
                        if (!roles.contains(Qt::CheckStateRole) || suppressed())
                            return;
                        EventArgs args;
                        // Only the top-left index of the changed range reaches the handler, as a
                        // row from ListRows::rowOf and a column.
                        args.row = ListRows::rowOf(tree, tree->itemFromIndex(from));
                        args.column = from.column();
                        raise(handler, tree, args);
                    });
        } else if (ev == "ExpandRow") {
            if (!tree)
                cannotRaise(control, ev);
            connect(tree, &QTreeWidget::itemExpanded, this, [tree, handler](QTreeWidgetItem *item) {
                if (suppressed())
                    return;
                EventArgs args;
                args.row = ListRows::rowOf(tree, item);
                // Only the row is passed; the column stays as EventArgs default-constructs it.
                raise(handler, tree, args);
            });
        } else {
            // An event name not handled above is refused.
            cannotRaise(control, ev);
        }
    }
    // Only controls with a key or focus handler, or takesTab, get an entry; removing it on
    // destroyed keeps a later object at the same address from inheriting it.
    if (filtered.keyDown || filtered.gotFocus || filtered.lostFocus || filtered.takesTab) {
        m_filtered.insert(control, filtered);
        connect(control, &QObject::destroyed, this,
                [this](QObject *gone) { m_filtered.remove(gone); });
    }
}

void WindowEvents::wireTimer(QTimer *timer)
{
    // Asked with element false, so a timer binding that takes an element index throws.
    const Handler handler = binding(timer, "Action", false).call;
    connect(timer, &QTimer::timeout, this, [timer, handler] {
        if (!suppressed())
            raise(handler, timer);
    });
}

QWidget *WindowEvents::controlFor(QObject *watched) const
{
    // Only combo text fields carry an owner; every other watched object stands for itself when it
    // is a widget.
    if (QObject *owner = watched->property(kOwnerProperty).value<QObject *>())
        return qobject_cast<QWidget *>(owner);
    return qobject_cast<QWidget *>(watched);
}

bool WindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    QWidget *control = controlFor(watched);
    if (!control)
        return false;
    // value() gives an empty Filtered for a control wired with no key or focus handler.
    const Filtered filtered = m_filtered.value(control);

    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // An editable combo box passes its focus on to its text field: count it once.
        if (watched != control && control->hasFocus() == (type == QEvent::FocusIn))
            return false;
        if (ignoredFocusReason(static_cast<QFocusEvent *>(event)->reason()))
            return false;
        const Handler &handler = type == QEvent::FocusIn ? filtered.gotFocus : filtered.lostFocus;
        if (handler && !suppressed())
            raise(handler, control);
        return false;
    }

    // Key press. A key the text field of a combo box ignores comes to the combo box again.
    auto *key = static_cast<QKeyEvent *>(event);
    // True only when the combo itself is watched: the combo carries no owner, and its text field
    // is not the control.
    if (watched == control && control != watched->property(kOwnerProperty).value<QObject *>()) {
        auto *combo = qobject_cast<QComboBox *>(control);
        // A synthetic key reaching the combo while its text field has focus was passed on by the
        // field, whose own event already raised KeyDown; it is not raised twice.
        if (combo && combo->lineEdit() && combo->lineEdit()->hasFocus() && !key->spontaneous())
            return false;
    }
    const QString text = keyText(key);
    if (text.isEmpty())
        return false;
    if (filtered.keyDown) {
        EventArgs args;
        args.key = text;
        // A true answer swallows the key, so neither the control nor the Tab and Enter handling
        // below sees it.
        if (raise(filtered.keyDown, control, args))
            return true;
    }
    // Swallowing Tab keeps it from both the control and the focus chain.
    if (text == QChar(9) && filtered.takesTab)
        return true;
    // Enter on any control but a button clicks its page's default button and is consumed; buttons
    // keep their own Enter handling.
    if (text == QChar(13) && !qobject_cast<QAbstractButton *>(control)) {
        if (QPushButton *button = defaultButtonFor(control)) {
            button->click();
            return true;
        }
    }
    return false;
}
