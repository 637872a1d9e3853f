#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

// Keeps a number field (a line edit, or the text of an editable combo box) to one number of its
// kind, whatever brings text in: a paste by Ctrl+V or a context menu or the Edit menu, a drop, a
// middle click. Text that arrives so is judged by the whole text it would leave in the field
// (InputKeys::takenWhole), whatever was selected and whatever the field held: taken, taken as
// the plain number it writes, or refused, in which case the field keeps its text, refused() is
// emitted and the user gets a short word beside the field.
//
// A key typed is not judged here: the guard notes the text of the key press the field is
// handling, and that text arriving stands (the field's key filter, where it has one, has judged
// the key). Taking text away is never refused either, so a text the program itself wrote (a
// negative value or "nan" read from a file) stays editable.
class FieldGuard : public QValidator
{
    Q_OBJECT

public:
    // Guards the text field of `field` with the characters `admitted` (an InputKeys set, which
    // must outlive the guard). The guard belongs to the field. A field that holds no text is a
    // fault of the program: throws ErrorReportingProperties::RuntimeError.
    static FieldGuard *install(QWidget *field, const char *admitted);
    // The guard of a field, nullptr when it has none.
    static FieldGuard *of(QWidget *field);
    // Writes the program's own text into a field (guarded or not): taken as it stands, never
    // judged or refused. Every text the program writes into a guarded field goes this way.
    static void setProgramText(QWidget *field, const QString &text);

    const char *admitted() const { return m_admitted; }

    State validate(QString &input, int &pos) const override;

signals:
    // A text that arrived was refused; the field kept its text.
    void refused(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldGuard(QLineEdit *edit, const char *admitted);
    static QLineEdit *textFieldOf(QWidget *field);

    const char *m_admitted;
    // The text the field held after the last change the guard let through.
    mutable QString m_held;
    // The text the key press the field is handling types; empty between key presses.
    mutable QString m_typed;
    bool m_programWriting = false;
};
