#include "tank/PackageChecks.h"

namespace Tank
{

const char *const kFloatFields[5] = {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"};

QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing)
{
    QVector<FieldMark> marks;
    if (!(hwa > on) || !(hwa > off))
        marks.append({QStringLiteral("efHWA"),
                      QStringLiteral("The height of the HWA float must be greater than the floats "
                                     "below it.")});
    if (!(on > off))
        marks.append({QStringLiteral("efPumpOn"),
                      QStringLiteral("The height of the On float must be greater than the float "
                                     "below it.")});
    if (!(reserve > 0))
        marks.append({QStringLiteral("efReserve"),
                      QStringLiteral("The reserve volume can not be less than zero.")});
    if (!(surge > 0))
        marks.append({QStringLiteral("efSurge"),
                      timedDosing ? QStringLiteral("The surge volume can not be less than zero.")
                                  : QStringLiteral("The dose volume can not be less than zero.")});
    return marks;
}

} // namespace Tank
