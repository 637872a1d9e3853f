#pragma once

// The tank-package controls of the main window, shared by the wMain_Tank*.cpp files. Controls are
// found with wMain::control<T>, which throws for a control that is not there or not a T.

#include "model/CountedTable.h"
#include "model/SystemType.h"

#include <QString>

class wMain;

namespace TankUi
{

// The five float and volume fields with their record fields and the sizing mode that leaving
// them starts.
struct FloatField {
    const char *name;
    float SystemType::*value;
    int mode;
};
extern const CountedTable<FloatField> kFloatFields;
// The field that edits a record field. Throws ErrorReportingProperties::RuntimeError when none
// does: a handler that names another record field is a fault of the program.
const FloatField &floatField(float SystemType::*value);

// Text of a line edit.
QString fieldText(const wMain &window, const char *name);

void setLabel(const wMain &window, const char *name, const QString &text);
// A result number into a label, fitted to the label's width.
void setNumber(const wMain &window, const char *name, const QString &text);
void setShown(const wMain &window, const char *name, bool visible);

// Whether two stored singles hold the same value, no number counting as the same as no number:
// a tank or a field that held "nan" and holds it again has not changed.
bool sameSingle(float a, float b);
// Stores `value` into a record field; answers whether the stored single changed (no number
// stays no number).
bool storeSingle(float &field, double value);
// Stores the value of a field's text, read as the same text pasted is read (InputKeys::valueOf:
// "1,200" is 1200, and a text that is no number stores no number, the field's error); a text
// that still shows a stored value that is no finite number (Tank::inputText: a file's "inf", a
// volume that could not be worked out) leaves that value as it is. Answers whether the stored
// single changed.
bool storeTyped(float &field, const QString &text);
// Whether a field's text is what the user typed to give its stored value that is no finite
// number ("12abc", "+5", a number beyond a Single): a text of the user's, not one the program
// wrote for such a value (Tank::inputText: empty, "inf").
bool showsTypedError(const QString &text, float value);

} // namespace TankUi
