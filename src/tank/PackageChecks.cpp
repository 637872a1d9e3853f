/*
 * Checks the package's float heights and volumes and reports each fault as a field mark: a field
 * or label name paired with its help text. kPackageInputs drives the per-field loops by tying each
 * field to its SystemType member, its wording and, for volumes, the matching sizing result.
 * checkFloats and aboveTankMarks feed floatMarks, which merges their output into one mark per
 * field. tankProblem feeds tankTip, tankVolumeMarks and the Tank Volumes page marks, which also
 * copy field marks onto the figures that repeat those fields.
 */
#include "tank/PackageChecks.h"

#include "model/Globals.h"
#include "model/InputLimits.h"
#include "tank/TankSizing.h"

#include <algorithm>
#include <cmath>

namespace Tank
{

namespace
{

// A package input and the field that shows it.
struct PackageInput {
    const char *field;
    // This is a pointer to the SystemType member that holds the input; it is read through
    // p.*value, so one table serves every loop.
    float SystemType::*value;
    const char *what;                // how a mark names it
    const char *timedWhat = nullptr; // its name with timed dosing, where that differs
    // What the sizing works it out as from the heights, for a volume; a volume is typed too.
    double FloatSettings::*sized = nullptr;
};

// The table order is the order of numberMarks and inputFields. aboveTankMarks picks out the three
// heights from it by comparing member pointers.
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
    // A NaN or an infinity on either side makes this false, so a non-finite value never trips a
    // test in checkFloats.
    return std::isfinite(a) && std::isfinite(b) && !(a > b);
}

} // namespace

QVector<FieldMark> checkFloats(double hwa, double on, double off, double reserve, double surge,
                               bool timedDosing)
{
    QVector<FieldMark> marks;
    // The HWA float is marked once even when it fails against both lower floats. For example, hwa
    // 10, on 12 and off 14 gives one efHWA mark, plus an efPumpOn mark because 12 is not above 14.
    if (notAbove(hwa, on) || notAbove(hwa, off))
        marks.append({QStringLiteral("efHWA"),
                      QStringLiteral("The height of the HWA float must be greater than the floats "
                                     "below it.")});
    if (notAbove(on, off))
        marks.append({QStringLiteral("efPumpOn"),
                      QStringLiteral("The height of the On float must be greater than the float "
                                     "below it.")});
    // Zero fails this test as well, because notAbove(0, 0) is true.
    if (notAbove(reserve, 0))
        marks.append({QStringLiteral("efReserve"),
                      QStringLiteral("The reserve volume can not be less than zero.")});
    if (notAbove(surge, 0))
        marks.append({QStringLiteral("efSurge"),
                      timedDosing ? QStringLiteral("The surge volume can not be less than zero.")
                                  : QStringLiteral("The dose volume can not be less than zero.")});
    return marks;
}

QVector<FieldMark> aboveTankMarks(const SystemType &p)
{
    const TankGeometry tank{p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight};
    // A tank whose three figures are all zero counts as no tank. Neither that nor a tank that
    // tankMeasured rejects produces any height marks.
    const bool noTank = tank.galsPerInch == 0 && tank.invertHeight == 0 && tank.height == 0;
    if (noTank || !tankMeasured(tank))
        return {};
    QVector<FieldMark> marks;
    for (const PackageInput &input : kPackageInputs) {
        // Only the HWA, On and Off heights are compared with the tank's height; the volumes, the
        // flow and the depth are skipped.
        if (input.value != &SystemType::QVFloatHWA && input.value != &SystemType::QVFloatOn &&
            input.value != &SystemType::QVFloatOff)
            continue;
        const float height = p.*input.value;
        // For example, a 60-inch tank with the On float at 62 marks efPumpOn. A NaN height never
        // passes this test.
        if (std::isfinite(height) && height > tank.height)
            marks.append({QLatin1String(input.field),
                          QStringLiteral("%1 is above the top of the tank (%2 inches).")
                              .arg(QLatin1String(input.what), Globals::Str(p.QVTankHeight))});
    }
    return marks;
}

QVector<FieldMark> floatMarks(const SystemType &p)
{
    // A nonzero QVDosing means timed dosing, the same rule numberMarks applies.
    QVector<FieldMark> found = checkFloats(p.QVFloatHWA, p.QVFloatOn, p.QVFloatOff, p.QVTankReserve,
                                           p.QVTankSurge, p.QVDosing != 0);
    found += aboveTankMarks(p);
    QVector<FieldMark> marks;
    // Walking this fixed list, rather than `found`, fixes the output order and groups the faults.
    // A field that fails both checkFloats and aboveTankMarks gets a single mark, with both tips
    // joined by a space.
    for (const char *field : {"efHWA", "efPumpOn", "efPumpOff", "efReserve", "efSurge"}) {
        QStringList tips;
        for (const FieldMark &m : found)
            if (m.field == QLatin1String(field))
                tips << m.tip;
        if (!tips.isEmpty())
            marks.append({QLatin1String(field), tips.join(QLatin1Char(' '))});
    }
    return marks;
}

QString tankProblem(const SystemType &p)
{
    const TankGeometry tank{p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight};
    // All-zero geometry means no tank and so no problem. Otherwise the size check takes
    // precedence, and the geometry is checked only when the size passes.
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
    // An empty tip means the tank can hold a package, so it gets no marks.
    const QString tip = tankTip(p);
    if (tip.isEmpty())
        return {};
    const QStringList labels = tankVolumeLabels();
    // A sound tank that merely cannot hold a package still gives its volumes: its own figure is
    // marked, and the freeboard where its invert stands at or above its top (sizing gives 0).
    const TankGeometry tank{p.QVTankGalPerInch, p.QVTankInvertHeight, p.QVTankHeight};
    const bool measured = tankMeasured(tank);
    // An unmeasured tank marks all four labels. A measured tank whose geometry passes marks only
    // stTVTankVol, and one whose geometry fails also marks stTVFreeboard.
    const qsizetype marked = !measured ? labels.size() : Tank::tankProblem(tank).isEmpty() ? 1 : 2;
    QVector<FieldMark> marks;
    for (qsizetype i = 0; i < marked; ++i)
        marks.append({labels.at(i), tip});
    return marks;
}

namespace
{

// The figures of the Tank Volumes page that repeat a package field.
const struct {
    const char *field, *figure;
} kRepeatedFields[] = {
    {"efHWA", "stTVHWA"},         {"efPumpOn", "stTVOn"},   {"efPumpOff", "stTVOff"},
    {"efReserve", "stTVReserve"}, {"efSurge", "stTVSurge"}, {"efGalsPerDay", "stTVGalsPerDay"},
};

} // namespace

QVector<FieldMark> tankVolumesPageMarks(const SystemType &p, const QVector<FieldMark> &fieldMarks)
{
    QVector<FieldMark> marks = tankVolumeMarks(p);
    // Each field mark's tip is copied to the figure that repeats its field, unless that figure is
    // already marked. Tank marks, added first, therefore keep their words, and an earlier field
    // mark wins over a later one.
    for (const FieldMark &m : fieldMarks)
        for (const auto &r : kRepeatedFields) {
            if (m.field != QLatin1String(r.field))
                continue;
            const QString figure = QLatin1String(r.figure);
            if (std::none_of(marks.begin(), marks.end(),
                             [&](const FieldMark &t) { return t.field == figure; }))
                marks.append({figure, m.tip});
        }
    return marks;
}

QStringList tankVolumesPageLabels()
{
    QStringList labels = tankVolumeLabels();
    // stTVReserve and stTVSurge appear in both lists, but the contains check keeps them to one
    // entry here.
    for (const auto &r : kRepeatedFields)
        if (!labels.contains(QLatin1String(r.figure)))
            labels << QLatin1String(r.figure);
    return labels;
}

QStringList inputFields()
{
    QStringList fields;
    for (const PackageInput &input : kPackageInputs)
        fields << QLatin1String(input.field);
    return fields;
}

QVector<FieldMark> numberMarks(const SystemType &p, const QStringList &typed)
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
        // A volume is skipped only when it is NaN in the record, the heights give NaN too, and its
        // field is not in `typed`. For example, an untyped NaN reserve left by a failed tank gets
        // no mark, but the same NaN in a typed field does.
        if (input.sized && std::isnan(value) && std::isnan(fromHeights.*input.sized) &&
            !typed.contains(QLatin1String(input.field)))
            continue;
        // Every other input, including the heights, the flow and the depth, is marked only when
        // singleProblem returns a non-empty problem.
        const QString problem = InputLimits::singleProblem(value);
        if (problem.isEmpty())
            continue;
        // Under timed dosing, an input that has a timedWhat takes that name, e.g. "The surge
        // volume"; otherwise it takes its plain `what`.
        marks.append(
            {QLatin1String(input.field),
             QStringLiteral("%1 %2.").arg(
                 QLatin1String(timedDosing && input.timedWhat ? input.timedWhat : input.what),
                 problem)});
    }
    return marks;
}

} // namespace Tank
