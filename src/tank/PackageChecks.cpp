#include "tank/PackageChecks.h"

#include "model/InputLimits.h"

namespace Tank
{

const char *const kFloatFields[5] = {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"};

namespace
{

using InputLimits::Value;

// A package input with a range of its own and the field that shows it.
struct RangedInput {
    const char *field;
    float SystemType::*value;
    Value range;
    const char *what; // how a mark names it
    const char *unit;
    const char *timedWhat = nullptr; // its name with timed dosing, where that differs
};

const RangedInput kRangedInputs[] = {
    {"efHWA", &SystemType::QVFloatHWA, Value::FloatHeight, "The height of the HWA float", "inches"},
    {"efPumpOn", &SystemType::QVFloatOn, Value::FloatHeight, "The height of the On float",
     "inches"},
    {"efPumpOff", &SystemType::QVFloatOff, Value::FloatHeight, "The height of the Off float",
     "inches"},
    {"efReserve", &SystemType::QVTankReserve, Value::TankVolume, "The reserve volume", "gallons"},
    {"efSurge", &SystemType::QVTankSurge, Value::TankVolume, "The dose volume", "gallons",
     "The surge volume"},
    {"efGalsPerDay", &SystemType::QVGalsPerDay, Value::DailyFlow, "The design flow",
     "gallons per day"},
    {"efTankDepth", &SystemType::QVTankDepth, Value::BurialDepth, "The burial depth", "inches"},
};

} // namespace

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

QVector<FieldMark> rangeMarks(const SystemType &p)
{
    const bool timedDosing = p.QVDosing != 0;
    QVector<FieldMark> marks;
    for (const RangedInput &input : kRangedInputs) {
        if (InputLimits::within(input.range, p.*input.value, 0))
            continue;
        marks.append(
            {QLatin1String(input.field),
             QStringLiteral("%1 must be %2 %3.")
                 .arg(QLatin1String(timedDosing && input.timedWhat ? input.timedWhat : input.what),
                      InputLimits::rangeText(input.range, 0), QLatin1String(input.unit))});
    }
    return marks;
}

} // namespace Tank
