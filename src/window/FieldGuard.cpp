#include "window/FieldGuard.h"

#include "model/ErrorReportingProperties.h"
#include "model/Presenter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

FieldGuard::FieldGuard(QLineEdit *edit, InputKeys::Kind kind)
    : QValidator(edit), m_edit(edit), m_kind(kind), m_held(edit->text())
{
    // Whatever changed the text (the guard may not have been asked, or may have been overruled),
    // the next change is judged by what it adds to the text the field holds.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_held = text;
        if (!m_edit->isRedoAvailable())
            m_undoneFrom.reset();
    });
}

QLineEdit *FieldGuard::textFieldOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    return nullptr;
}

FieldGuard *FieldGuard::install(QWidget *field, InputKeys::Kind kind)
{
    QLineEdit *edit = textFieldOf(field);
    if (!edit)
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::IllegalCast,
            QStringLiteral("Control %1 takes no text")
                .arg(field ? field->objectName() : QStringLiteral("(none)")));
    auto *guard = new FieldGuard(edit, kind);
    edit->setValidator(guard);
    // A combo box takes the keys and the input method's text meant for its line and hands them
    // on: the guard sees them on either.
    edit->installEventFilter(guard);
    if (field != edit)
        field->installEventFilter(guard);
    QObject::connect(guard, &FieldGuard::refused, field, [field, kind] {
        Dialogs::presenter().notice(
            QStringLiteral("Not pasted: this field takes only %1.").arg(InputKeys::describe(kind)),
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

void FieldGuard::typeCommit(const QInputMethodEvent &event)
{
    // What the input method replaces goes, and so does the text it was composing, as the commit
    // itself would take them away.
    QInputMethodEvent before;
    before.setCommitString(QString(), event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(m_edit, &before);
    // Each character as the key that types it: the field's key filter takes it or drops it. A
    // character no key types as text (a control character) types nothing.
    for (const QChar c : event.commitString()) {
        if (!c.isPrint())
            continue;
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_edit, &release);
    }
    // The text the input method goes on composing after the commit.
    if (!event.preeditString().isEmpty()) {
        QInputMethodEvent after(event.preeditString(), event.attributes());
        QCoreApplication::sendEvent(m_edit, &after);
    }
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
    case QEvent::InputMethod: {
        m_typed.clear();
        const auto *input = static_cast<const QInputMethodEvent *>(event);
        // Text being composed is not in the field's text yet; what is committed is typed.
        if (input->commitString().isEmpty())
            break;
        typeCommit(*input);
        return true;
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
        m_undoneFrom.reset();
        m_held = input;
        return Acceptable;
    }
    // An undo or a redo brings back a text the field held before, and the field keeps it
    // whatever a validator says. A line edit validates no edit while something is left to
    // redo (an edit drops what was left), so while there is, the change is an undo or a redo;
    // the last redo brings back the text the field held before the first undo.
    if (m_edit->isRedoAvailable()) {
        if (!m_undoneFrom)
            m_undoneFrom = m_held;
        m_held = input;
        return Acceptable;
    }
    if (m_undoneFrom) {
        const bool redone = input == *m_undoneFrom;
        m_undoneFrom.reset();
        if (redone) {
            m_held = input;
            return Acceptable;
        }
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
    const std::optional<QString> taken = InputKeys::takenWhole(input, m_kind);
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
