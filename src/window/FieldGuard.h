#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

// Keeps a text field (a line edit, or the text of an editable combo box) to what its keys take,
// whatever else brings text in: a paste by Ctrl+V or the context menu, a drop, a middle click.
// Text that arrives whole is judged by the whole text it would leave in the field
// (InputKeys::takenWhole), whatever was selected and whatever the field held: taken, taken as
// the plain number it writes, or refused, in which case the field keeps its text and refused()
// is emitted. The key filter still judges single keys, and taking text away is never refused,
// so a text the program itself wrote (a negative value read from a file) stays editable.
class FieldGuard : public QValidator
{
    Q_OBJECT

public:
    // Guards the text field of `field` with the characters `admitted` (an InputKeys set, which
    // must outlive the guard). The guard belongs to the field.
    static FieldGuard *install(QWidget *field, const char *admitted);
    // The guard of a field, nullptr when it has none.
    static FieldGuard *of(QWidget *field);
    // Writes the program's own text into a field (guarded or not): taken as it stands, never
    // judged or refused.
    static void setProgramText(QWidget *field, const QString &text);

    const char *admitted() const { return m_admitted; }

    State validate(QString &input, int &pos) const override;

signals:
    // A text that arrived was refused; the field kept its text.
    void refused(const QString &text);

private:
    FieldGuard(QLineEdit *edit, const char *admitted);
    static QLineEdit *textFieldOf(QWidget *field);

    const char *m_admitted;
    // The text the field held after the last change the guard let through.
    mutable QString m_held;
    bool m_programWriting = false;
};
