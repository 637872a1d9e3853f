#pragma once

#include "model/InputKeys.h"
#include "model/InputLimits.h"
#include "model/Records.h"
#include "prefs/PrefType.h"

#include <QString>
#include <QVector>

#include <cstdint>

// What the Preferences window takes in its number fields and list cells, and why it refuses the
// rest. A default must be something the main window's matching input could hold, and pipe
// diameters, pipe coefficients and tank dimensions must give finite results: each is a number
// above 0 within a bound no real pipe or tank comes near.
namespace PrefsEntryRules
{

// Why `text` cannot stand in a field of the kind, completing "The <field> ..." ("must be a
// number from 0 to 1,000,000,000"); empty when it can. The whole text must be a number of the
// kind, within the value's range for the unit set (0 US, 1 metric) that the project's own
// checks take.
QString numberProblem(const QString &text, InputKeys::Kind kind, InputLimits::Value value,
                      int32_t units);

// A number field of the Pressurized, Non-Pressurized and Settings tabs, by the default it
// edits.
struct NumberField {
    QString PrefType::*field;
    InputKeys::Kind kind;
    InputLimits::Value value;
    const char *name; // as a message names it
};
const QVector<NumberField> &numberFields();
// nullptr for a field that no number field edits.
const NumberField *findNumberField(QString PrefType::*field);

// Why an inside diameter cell (inches, or millimetres in metric units) cannot be taken; empty
// when it can.
QString diameterProblem(const QString &text, int32_t units);
// The same for the value cell of a pipe coefficient, and for the coefficient in use.
QString coefficientProblem(const QString &text);
// Why the tank cannot hold a package, as a sentence: the first dimension (size, height, invert
// height, gallons per inch) that is not a number above 0, or an invert at or above the tank's
// height; empty when it can.
QString tankProblem(const TankType &tank);

} // namespace PrefsEntryRules
