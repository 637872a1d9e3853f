#pragma once

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"

#include <QString>

class QWidget;

// Controls of the main window found by name for the parameter-entry code. A control that is not
// there is a fault of the program: it is thrown as an error for the operation's error report.
namespace ParamsControls
{

QWidget *required(const wMain &window, const QString &name);
QWidget *required(const wMain &window, const QString &name, int index);

template <class T> T *required(const wMain &window, const char *name)
{
    QWidget *w = required(window, QString::fromLatin1(name));
    T *typed = qobject_cast<T *>(w);
    if (!typed)
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::IllegalCast,
            QStringLiteral("Control %1 is not of the expected kind").arg(QLatin1String(name)));
    return typed;
}

// The text of an edit field, a combo box (its edit text) or a label.
QString text(const wMain &window, const char *name);
// Writes the text of an edit field or a combo box (its edit text), raising its change event.
void setText(const wMain &window, const char *name, const QString &text);

// Help tags.
void setTag(const wMain &window, const char *name, const QString &tag);
QString tag(const wMain &window, const char *name);

// The window's title for the project's names. Qt reads "[*]" in a title as the place of the
// changed-document mark; a name holding it is shown as typed.
QString plainTitle(const QString &title);

} // namespace ParamsControls
