#pragma once

#include "model/InputKeys.h"
#include "model/SystemType.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Checks of the package's float heights, tank volumes, daily flow and burial depth. A failed
// check marks its field and explains the fault in the field's help tag.
namespace Tank
{

struct FieldMark {
    QString field; // object name of the marked edit field or label
    QString tip;   // help tag explaining the fault
};

// Plausibility of the floats and volumes, which only informs the user: the marks for the given
// values, in the order efHWA, efPumpOn, efReserve, efSurge; empty when all is well. efPumpOff is
// never marked here. A value that is no number takes no part in a test: its own mark
// (numberMarks) says what is wrong with it.
QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing);

// The marks of the float heights that lie above the top of the project's tank, where no float
// can stand: each names its float and the tank's height. None from no tank at all or from one
// that works nothing out (tankMeasured), whose choice is marked instead. The floats are sized as
// they stand all the same.
QVector<FieldMark> aboveTankMarks(const SystemType &project);

// What the check after an edit marks on the float and volume fields: checkFloats on the
// record's values and aboveTankMarks, one mark a field (a field with two faults tells both), in
// the order efHWA, efPumpOn, efPumpOff, efReserve, efSurge.
QVector<FieldMark> floatMarks(const SystemType &project);

// The marks of the package's inputs that are no number a Single holds (InputLimits::
// singleProblem): a file's "inf" or "nan", a number typed beyond a Single, or a typed text that
// is no number. Any finite value is sized as it is and passes. A volume that is no number where
// the heights give none either was not worked out (a height or the tank is in error, and
// marked) and is no input of the user's: it is not marked, unless its field is one of `typed`,
// whose field shows what the user typed; where the heights would give one, the user typed it
// so, and it is. Each mark names the field's value and the problem.
QVector<FieldMark> numberMarks(const SystemType &project, const QStringList &typed = {});

// Why the project's tank cannot hold a package (InputLimits::tankProblem, its size first);
// empty when it can, and for no tank at all (no height, invert or gallons per inch).
QString tankProblem(const SystemType &project);

// What the user is told of the project's tank where it is chosen and where its volumes are
// shown: "The tank "<name>" cannot hold a package. " and tankProblem; empty when it can.
QString tankTip(const SystemType &project);

// The marks of the Tank Volumes page for a tank that cannot hold a package, each with tankTip:
// the tank's own volume (stTVTankVol); the freeboard of a tank whose invert lies at or above its
// top, which is 0, not a volume the tank gives; and from an unsound tank (tankMeasured), the
// freeboard, reserve and dose or surge it leaves blank. Empty for a tank that can.
QVector<FieldMark> tankVolumeMarks(const SystemType &project);

// Every label that a tankVolumeMarks mark can name.
QStringList tankVolumeLabels();

// The marks of the Tank Volumes page: tankVolumeMarks, then the marks of the package's fields
// (`fieldMarks`, as the Start tab shows them) on the figures that repeat those fields, each
// with the field's words, so a figure that cannot be is marked on both pages alike. A figure
// the tank marks keeps the tank's words.
QVector<FieldMark> tankVolumesPageMarks(const SystemType &project,
                                        const QVector<FieldMark> &fieldMarks);
// Every figure of the Tank Volumes page that a tankVolumesPageMarks mark can name.
QStringList tankVolumesPageLabels();

// Every field that a numberMarks mark can name: the five, the daily flow and the burial depth.
QStringList inputFields();
// The kind of number each of them holds. The package takes its values as they stand, below zero
// too (an Off float of -5 is sized): a number with or without a sign.
inline constexpr InputKeys::Kind kInputKind = InputKeys::Kind::Signed;

} // namespace Tank
