#pragma once

#include "model/SystemType.h"

#include <QString>
#include <QVector>

// Checks of the package's float heights, tank volumes, daily flow and burial depth. A failed
// check marks its field and explains the fault in the field's help tag.
namespace Tank
{

struct FieldMark {
    QString field; // object name of the marked edit field
    QString tip;   // help tag explaining the fault
};

// Plausibility of the floats and volumes, which only informs the user: the marks for the given
// values, in the order efHWA, efPumpOn, efReserve, efSurge; empty when all is well. efPumpOff is
// never marked here.
QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing);

// The marks of the package's inputs outside their ranges (InputLimits, in inches and US
// gallons): the float heights, the volumes, the daily flow (efGalsPerDay) and the burial depth
// (efTankDepth). No key types such a value but a project file or the preferences can bring one:
// below zero, beyond the largest, or no finite number at all. Each mark names the range. The
// package works out nothing from such a value.
QVector<FieldMark> rangeMarks(const SystemType &project);

// The five fields the checks colour.
extern const char *const kFloatFields[5];

} // namespace Tank
