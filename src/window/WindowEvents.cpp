#include "window/WindowEvents.h"

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/Dispatch.h"
#include "window/ListRows.h"
#include "window/WindowTimer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVariant>

namespace
{
const char *const kEventsProperty = "qvEvents";
const char *const kTakesTabProperty = "qvTakesTab";
const char *const kOwnerProperty = "qvEventOwner";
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
    while (page && !page->property(kPageProperty).isValid())
        page = page->parentWidget();
    if (!page)
        return nullptr;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisibleTo(page) && b->isEnabled())
            return b;
    return nullptr;
}
} // namespace

WindowEvents::WindowEvents(QObject *target, QObject *parent) : QObject(parent), m_target(target) {}

QStringList WindowEvents::eventsOf(const QWidget *control)
{
    return control ? control->property(kEventsProperty).toStringList() : QStringList();
}

QByteArray WindowEvents::handlerName(const QObject *control, const char *event) const
{
    return control->objectName().toLatin1() + '_' + event;
}

bool WindowEvents::suppressed()
{
    // A paint draws; it does not start the handlers of controls it might touch.
    return Canvas::isPainting();
}

bool WindowEvents::raise(QObject *control, const char *event)
{
    if (suppressed())
        return false;
    const QByteArray name = handlerName(control, event);
    const int index = ControlArray::indexOf(control);
    if (index >= 0)
        return Dispatch::call<int>(m_target, name.constData(), index);
    return Dispatch::call(m_target, name.constData());
}

bool WindowEvents::raise(QObject *control, const char *event, int a)
{
    if (suppressed())
        return false;
    const QByteArray name = handlerName(control, event);
    const int index = ControlArray::indexOf(control);
    if (index >= 0)
        return Dispatch::call<int, int>(m_target, name.constData(), index, a);
    return Dispatch::call<int>(m_target, name.constData(), a);
}

bool WindowEvents::raise(QObject *control, const char *event, int a, int b)
{
    if (suppressed())
        return false;
    const QByteArray name = handlerName(control, event);
    const int index = ControlArray::indexOf(control);
    if (index >= 0)
        return Dispatch::call<int, int, int>(m_target, name.constData(), index, a, b);
    return Dispatch::call<int, int>(m_target, name.constData(), a, b);
}

bool WindowEvents::raiseKeyDown(QObject *control, const QString &key)
{
    const QByteArray name = handlerName(control, "KeyDown");
    bool swallow = false;
    const int index = ControlArray::indexOf(control);
    if (index >= 0)
        Dispatch::callReturning<bool, int, QString>(m_target, name.constData(), &swallow, index,
                                                    key);
    else
        Dispatch::callReturning<bool, QString>(m_target, name.constData(), &swallow, key);
    return swallow;
}

void WindowEvents::raiseOpenEvents()
{
    for (const QPointer<QWidget> &control : m_openers)
        if (control)
            raise(control, "Open");
}

QString WindowEvents::keyText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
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
    return text.isEmpty() ? QString() : text.left(1);
}

void WindowEvents::wire(QWidget *control, const QString &events, bool takesTab)
{
    const QStringList list = events.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    control->setProperty(kEventsProperty, list);
    control->setProperty(kTakesTabProperty, takesTab);
    control->installEventFilter(this);

    auto *combo = qobject_cast<QComboBox *>(control);
    if (combo && combo->lineEdit()) {
        combo->lineEdit()->setProperty(kOwnerProperty, QVariant::fromValue<QObject *>(combo));
        combo->lineEdit()->installEventFilter(this);
    }

    if (list.contains(QLatin1String("Open")))
        m_openers.append(control);

    for (const QString &event : list) {
        const QByteArray ev = event.toLatin1();
        if (ev == "Paint") {
            if (auto *canvas = qobject_cast<Canvas *>(control))
                canvas->setPaintHandler(m_target, handlerName(control, "Paint"));
        } else if (ev == "TextChange" || ev == "TextChanged") {
            const QByteArray keep = ev;
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                connect(edit, &QLineEdit::textChanged, this,
                        [this, control, keep] { raise(control, keep.constData()); });
            else if (combo)
                connect(combo, &QComboBox::editTextChanged, this,
                        [this, control, keep] { raise(control, keep.constData()); });
        } else if (ev == "Change") {
            if (combo)
                connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                        [this, control] { raise(control, "Change"); });
            else if (auto *list = qobject_cast<QTreeWidget *>(control))
                connect(list, &QTreeWidget::itemSelectionChanged, this,
                        [this, control] { raise(control, "Change"); });
        } else if (ev == "Action") {
            if (auto *radio = qobject_cast<QRadioButton *>(control))
                connect(radio, &QRadioButton::toggled, this, [this, control](bool on) {
                    if (on)
                        raise(control, "Action");
                });
            else if (auto *check = qobject_cast<QCheckBox *>(control))
                connect(check, &QCheckBox::toggled, this,
                        [this, control] { raise(control, "Action"); });
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                connect(button, &QAbstractButton::clicked, this,
                        [this, control] { raise(control, "Action"); });
        } else if (ev == "DoubleClick") {
            if (auto *list = qobject_cast<QTreeWidget *>(control))
                connect(list, &QTreeWidget::itemDoubleClicked, this,
                        [this, control] { raise(control, "DoubleClick"); });
        } else if (ev == "CellAction") {
            // Only a change of a check box is a cell action, not new texts or icons.
            if (auto *list = qobject_cast<QTreeWidget *>(control))
                connect(list->model(), &QAbstractItemModel::dataChanged, this,
                        [this, list](const QModelIndex &from, const QModelIndex &,
                                     const QList<int> &roles) {
                            if (!roles.contains(Qt::CheckStateRole))
                                return;
                            QTreeWidgetItem *item = list->itemFromIndex(from);
                            raise(list, "CellAction", ListRows::rowOf(list, item), from.column());
                        });
        } else if (ev == "ExpandRow") {
            if (auto *list = qobject_cast<QTreeWidget *>(control))
                connect(list, &QTreeWidget::itemExpanded, this,
                        [this, list](QTreeWidgetItem *item) {
                            raise(list, "ExpandRow", ListRows::rowOf(list, item));
                        });
        }
        // KeyDown, GotFocus and LostFocus come through the event filter; Open is raised by the
        // window when it opens.
    }
}

QWidget *WindowEvents::controlFor(QObject *watched) const
{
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
    const QStringList events = eventsOf(control);

    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // An editable combo box passes its focus on to its text field: count it once.
        if (watched != control && control->hasFocus() == (type == QEvent::FocusIn))
            return false;
        if (ignoredFocusReason(static_cast<QFocusEvent *>(event)->reason()))
            return false;
        const char *name = type == QEvent::FocusIn ? "GotFocus" : "LostFocus";
        if (events.contains(QLatin1String(name)))
            raise(control, name);
        return false;
    }

    // Key press. A key the text field of a combo box ignores comes to the combo box again.
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == control && control != watched->property(kOwnerProperty).value<QObject *>()) {
        auto *combo = qobject_cast<QComboBox *>(control);
        if (combo && combo->lineEdit() && combo->lineEdit()->hasFocus() && !key->spontaneous())
            return false;
    }
    const QString text = keyText(key);
    if (text.isEmpty())
        return false;
    if (events.contains(QLatin1String("KeyDown")) && raiseKeyDown(control, text))
        return true;
    if (text == QChar(9) && control->property(kTakesTabProperty).toBool())
        return true;
    if (text == QChar(13) && !qobject_cast<QAbstractButton *>(control)) {
        if (QPushButton *button = defaultButtonFor(control)) {
            button->click();
            return true;
        }
    }
    return false;
}
