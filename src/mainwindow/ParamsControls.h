#pragma once

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"

#include <QString>

class QWidget;

// Texts and help tags of the main window's controls for the parameter-entry code. Controls are
// found with wMain::control<T>, which throws for a control that is not there.
namespace ParamsControls
{

// The text of an edit field, a combo box (its edit text) or a label.
QString text(const wMain &window, const char *name);
// Writes the text of an edit field or a combo box (its edit text), raising its change event.
void setText(const wMain &window, const char *name, const QString &text);

// Whether the user edited the text of an edit field or a combo box (its edit text) since the
// program last wrote it: typed, pasted, undone or dropped, never written by the program.
bool edited(const wMain &window, const char *name);

// Help tags.
void setTag(const wMain &window, const char *name, const QString &tag);
QString tag(const wMain &window, const char *name);

// The window's title for the project's names. Qt reads "[*]" in a title as the place of the
// changed-document mark; a name holding it is shown as typed.
QString plainTitle(const QString &title);

} // namespace ParamsControls
