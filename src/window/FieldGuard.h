#pragma once

#include "model/InputKeys.h"

#include <QString>
#include <QValidator>

#include <optional>

class QInputMethodEvent;
class QLineEdit;
class QWidget;

// Keeps a number field (a line edit, or the text of an editable combo box) to one number of its
// kind, whatever brings text in: a paste by Ctrl+V or a context menu or the Edit menu, a drop, a
// middle click. Text that arrives so is judged by the whole text it would leave in the field
// (InputKeys::takenWhole), whatever was selected and whatever the field held: taken, taken as
// the plain number it writes, or refused, in which case the field keeps its text, refused() is
// emitted and the user gets a short word beside the field.
//
// Typing is not judged here: the guard notes the text of the key press the field is handling,
// and that text arriving stands (the field's key filter, where it has one, has judged the key).
// Text an input method commits is typing too: the guard hands it to the field as the key presses
// of its characters, one at a time, so the key filter judges each as it judges the keyboard.
// Taking text away is never refused, nor is an undo or a redo, which bring back what the field
// held before, so a text the program itself wrote (a negative value or "nan" read from a file)
// stays editable.
class FieldGuard : public QValidator
{
    Q_OBJECT

public:
    // Guards the text field of `field`, which holds a number of the kind. The guard belongs to
    // the field. A field that holds no text is a fault of the program: throws
    // ErrorReportingProperties::RuntimeError.
    static FieldGuard *install(QWidget *field, InputKeys::Kind kind);
    // The guard of a field, nullptr when it has none.
    static FieldGuard *of(QWidget *field);
    // Writes the program's own text into a field (guarded or not): taken as it stands, never
    // judged or refused. Every text the program writes into a guarded field goes this way.
    static void setProgramText(QWidget *field, const QString &text);

    InputKeys::Kind kind() const { return m_kind; }

    State validate(QString &input, int &pos) const override;

signals:
    // A text that arrived was refused; the field kept its text.
    void refused(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldGuard(QLineEdit *edit, InputKeys::Kind kind);
    static QLineEdit *textFieldOf(QWidget *field);
    // Types what an input method commits into the field, one key press for each character.
    void typeCommit(const QInputMethodEvent &event);

    QLineEdit *m_edit;
    InputKeys::Kind m_kind;
    // The text the field holds: the guard judges a change by what it adds to this.
    mutable QString m_held;
    // The text the key press the field is handling types; empty between key presses.
    mutable QString m_typed;
    // While there is something to redo: the text the field held before the first of the steps
    // undone, which the last redo brings back.
    mutable std::optional<QString> m_undoneFrom;
    bool m_programWriting = false;
};
