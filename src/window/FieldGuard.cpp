#include "window/FieldGuard.h"

#include "model/InputKeys.h"

#include <QComboBox>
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
        return nullptr;
    auto *guard = new FieldGuard(edit, admitted);
    edit->setValidator(guard);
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

    // Typing: text taken away, or one key the field takes, which its key filter has judged.
    // A text the program wrote (a negative value from a file) stays editable that way.
    if (arrived.isEmpty() ||
        (arrived.size() == 1 && InputKeys::admits(arrived.at(0), m_admitted))) {
        m_held = input;
        return Acceptable;
    }
    // Anything else (a paste, a drop, a middle click) is judged by the text it would leave,
    // whatever was selected and whatever the field held.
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
