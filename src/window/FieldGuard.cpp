#include "window/FieldGuard.h"

#include "model/ErrorReportingProperties.h"
#include "model/InputKeys.h"
#include "model/Presenter.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

FieldGuard::FieldGuard(QLineEdit *edit, const char *admitted)
    : QValidator(edit), m_admitted(admitted), m_held(edit->text())
{
}

QLineEdit *FieldGuard::textFieldOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    return nullptr;
}

FieldGuard *FieldGuard::install(QWidget *field, const char *admitted)
{
    QLineEdit *edit = textFieldOf(field);
    if (!edit)
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::IllegalCast,
            QStringLiteral("Control %1 takes no text")
                .arg(field ? field->objectName() : QStringLiteral("(none)")));
    auto *guard = new FieldGuard(edit, admitted);
    edit->setValidator(guard);
    // A combo box takes the keys typed into its text and hands them on: the guard sees them
    // on either.
    edit->installEventFilter(guard);
    if (field != edit)
        field->installEventFilter(guard);
    QObject::connect(guard, &FieldGuard::refused, field, [field, admitted] {
        Dialogs::presenter().notice(QStringLiteral("Not pasted: this field takes only %1.")
                                        .arg(InputKeys::describe(admitted)),
                                    field);
    });
    return guard;
}

FieldGuard *FieldGuard::of(QWidget *field)
{
    QLineEdit *edit = textFieldOf(field);
    return edit ? qobject_cast<FieldGuard *>(const_cast<QValidator *>(edit->validator())) : nullptr;
}

void FieldGuard::setProgramText(QWidget *field, const QString &text)
{
    FieldGuard *guard = of(field);
    const bool writing = guard && guard->m_programWriting;
    if (guard)
        guard->m_programWriting = true;
    if (auto *box = qobject_cast<QComboBox *>(field))
        box->setEditText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    if (guard)
        guard->m_programWriting = writing;
}

bool FieldGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // What the key types, as a line edit takes it: Ctrl and Ctrl+Shift make shortcuts
        // (Ctrl+V pastes), which type nothing.
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool shortcut =
            mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
        m_typed = shortcut ? QString() : key->text();
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        // The key press is over, or text comes another way.
        m_typed.clear();
        break;
    default:
        break;
    }
    return QValidator::eventFilter(watched, event);
}

QValidator::State FieldGuard::validate(QString &input, int &pos) const
{
    if (m_programWriting) {
        m_held = input;
        return Acceptable;
    }
    // What arrived: the part of the new text that the text held before does not account for.
    const qsizetype shorter = std::min(input.size(), m_held.size());
    qsizetype head = 0;
    while (head < shorter && input.at(head) == m_held.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           input.at(input.size() - 1 - tail) == m_held.at(m_held.size() - 1 - tail))
        ++tail;
    const QString arrived = input.mid(head, input.size() - head - tail);

    // Typing: text taken away, or what the key press being handled types, which the field's key
    // filter (where it has one) has judged. A text the program wrote (a negative value from a
    // file) stays editable that way.
    if (arrived.isEmpty() || arrived == m_typed) {
        if (!arrived.isEmpty())
            m_typed.clear(); // one key types once
        m_held = input;
        return Acceptable;
    }
    // Anything else (a paste, a drop, a middle click, even of one character the keys take) is
    // judged by the text it would leave, whatever was selected and whatever the field held.
    const std::optional<QString> taken = InputKeys::takenWhole(input, m_admitted);
    if (!taken) {
        emit const_cast<FieldGuard *>(this)->refused(arrived);
        return Invalid;
    }
    if (*taken != input) {
        input = *taken;
        pos = int(input.size());
    }
    m_held = input;
    return Acceptable;
}
