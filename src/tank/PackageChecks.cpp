#include "tank/PackageChecks.h"

#include "model/InputLimits.h"
#include "tank/TankSizing.h"

#include <cmath>

namespace Tank
{

namespace
{

// A package input and the field that shows it.
struct PackageInput {
    const char *field;
    float SystemType::*value;
    const char *what;                // how a mark names it
    const char *timedWhat = nullptr; // its name with timed dosing, where that differs
    // What the sizing works it out as from the heights, for a volume; a volume is typed too.
    double FloatSettings::*sized = nullptr;
};

const PackageInput kPackageInputs[] = {
    {"efHWA", &SystemType::QVFloatHWA, "The height of the HWA float"},
    {"efPumpOn", &SystemType::QVFloatOn, "The height of the On float"},
    {"efPumpOff", &SystemType::QVFloatOff, "The height of the Off float"},
    {"efReserve", &SystemType::QVTankReserve, "The reserve volume", nullptr,
     &FloatSettings::reserve},
    {"efSurge", &SystemType::QVTankSurge, "The dose volume", "The surge volume",
     &FloatSettings::surge},
    {"efGalsPerDay", &SystemType::QVGalsPerDay, "The design flow"},
    {"efTankDepth", &SystemType::QVTankDepth, "The burial depth"},
};

// Whether `a` is not above `b`, where both are numbers.
bool notAbove(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b) && !(a > b);
}

} // namespace

QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing)
{
    QVector<FieldMark> marks;
    if (notAbove(hwa, on) || notAbove(hwa, off))
        marks.append({QStringLiteral("efHWA"),
                      QStringLiteral("The height of the HWA float must be greater than the floats "
                                     "below it.")});
    if (notAbove(on, off))
        marks.append({QStringLiteral("efPumpOn"),
                      QStringLiteral("The height of the On float must be greater than the float "
                                     "below it.")});
    if (notAbove(reserve, 0))
        marks.append({QStringLiteral("efReserve"),
                      QStringLiteral("The reserve volume can not be less than zero.")});
    if (notAbove(surge, 0))
        marks.append({QStringLiteral("efSurge"),
                      timedDosing ? QStringLiteral("The surge volume can not be less than zero.")
                                  : QStringLiteral("The dose volume can not be less than zero.")});
    return marks;
}

QString tankProblem(const SystemType &p)
{
    const TankGeometry tank{p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight};
    if (tank.galsPerInch == 0 && tank.invertHeight == 0 && tank.height == 0)
        return {};
    const QString size = InputLimits::tankSizeProblem(p.QVTankSize);
    return size.isEmpty() ? Tank::tankProblem(tank) : size;
}

QString tankTip(const SystemType &p)
{
    const QString problem = tankProblem(p);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("The tank \"%1\" cannot hold a package. %2").arg(p.QVTank, problem);
}

QStringList tankVolumeLabels()
{
    return {QStringLiteral("stTVTankVol"), QStringLiteral("stTVFreeboard"),
            QStringLiteral("stTVReserve"), QStringLiteral("stTVSurge")};
}

QVector<FieldMark> tankVolumeMarks(const SystemType &p)
{
    const QString tip = tankTip(p);
    if (tip.isEmpty())
        return {};
    const QStringList labels = tankVolumeLabels();
    // A sound tank that merely cannot hold a package still gives its volumes: only its own
    // figure is marked.
    const bool measured = tankMeasured({p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight});
    QVector<FieldMark> marks;
    for (qsizetype i = 0; i < (measured ? 1 : labels.size()); ++i)
        marks.append({labels.at(i), tip});
    return marks;
}

QStringList inputFields()
{
    QStringList fields;
    for (const PackageInput &input : kPackageInputs)
        fields << QLatin1String(input.field);
    return fields;
}

QVector<FieldMark> numberMarks(const SystemType &p)
{
    const bool timedDosing = p.QVDosing != 0;
    // The volumes as the heights give them: none from a height that is no number, or from a
    // tank that works nothing out, whose own marks tell the cause.
    const FloatSettings fromHeights =
        sizeTank({p.QVFloatHWA, p.QVFloatOn, p.QVFloatOff, p.QVTankSurge, p.QVTankReserve, 0},
                 {p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight}, timedDosing,
                 SizingMode::HeightsToVolumes);
    QVector<FieldMark> marks;
    for (const PackageInput &input : kPackageInputs) {
        const float value = p.*input.value;
        if (input.sized && std::isnan(value) && std::isnan(fromHeights.*input.sized))
            continue;
        const QString problem = InputLimits::singleProblem(value);
        if (problem.isEmpty())
            continue;
        marks.append(
            {QLatin1String(input.field),
             QStringLiteral("%1 %2.").arg(
                 QLatin1String(timedDosing && input.timedWhat ? input.timedWhat : input.what),
                 problem)});
    }
    return marks;
}

} // namespace Tank
