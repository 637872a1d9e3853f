/*
 * Reads and writes the texts and help tags of the main window's controls by object name, choosing
 * how to do so from the widget's actual class through qobject_cast. Each text function takes only
 * the widget classes it handles and throws an IllegalCast RuntimeError naming the control for any
 * other. setText goes through FieldGuard::setProgramText so the write counts as the program's own,
 * and edited reads the line edit's modified flag.
 */
#include "mainwindow/ParamsControls.h"

#include "window/FieldGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace ParamsControls
{

QString text(const wMain &window, const char *name)
{
    QWidget *w = window.control<QWidget>(name);
    // Classes are tried in turn: line edit, then combo box, then label.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::IllegalCast,
        QStringLiteral("Control %1 has no text").arg(QLatin1String(name)));
}

void setText(const wMain &window, const char *name, const QString &text)
{
    QWidget *w = window.control<QWidget>(name);
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) {
        // The program's own text: a value read from a file stands as it is, for the input
        // checks to judge.
        FieldGuard::setProgramText(w, text);
        return;
    }
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::IllegalCast,
        QStringLiteral("Control %1 takes no text").arg(QLatin1String(name)));
}

bool edited(const wMain &window, const char *name)
{
    QWidget *w = window.control<QWidget>(name);
    // An editable combo box answers through its own line edit; a non-editable one has no line
    // edit, so the cast below yields null and the call throws.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        w = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->isModified();
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::IllegalCast,
        QStringLiteral("Control %1 takes no text").arg(QLatin1String(name)));
}

void setTag(const wMain &window, const char *name, const QString &tag)
{
    window.control<QWidget>(name)->setToolTip(tag);
}

QString tag(const wMain &window, const char *name)
{
    return window.control<QWidget>(name)->toolTip();
}

QString plainTitle(const QString &title)
{
    QString shown = title;
    // Doubling escapes the marker, since Qt shows "[*][*]" as a literal "[*]": "Pump [*]" becomes
    // "Pump [*][*]" and is shown as typed.
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return shown;
}

} // namespace ParamsControls
