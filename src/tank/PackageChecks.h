#pragma once

#include <QString>
#include <QVector>

// Plausibility checks of the float heights and tank volumes. They only inform the user: a
// failed check marks its field and explains the fault in the field's help tag.
namespace Tank
{

struct FieldMark {
    QString field; // object name of the marked edit field
    QString tip;   // help tag explaining the fault
};

// The marks for the given values, in the order efHWA, efPumpOn, efReserve, efSurge; empty when
// all is well. efPumpOff is never marked.
QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing);

// The five fields the checks colour.
extern const char *const kFloatFields[5];

} // namespace Tank
