#include "prefs/PrefsEntryRules.h"

#include "model/Globals.h"
#include "model/InputKeys.h"

#include <cmath>

namespace PrefsEntryRules
{

namespace
{

using InputKeys::Kind;

// A whole text of the kind, before its value is judged: the same reading a pasted text meets in
// the field.
bool wellFormed(const QString &text, Kind kind)
{
    return InputKeys::readsAsNumber(text, kind);
}

// One wording for a value that must lie above 0, within the largest of its range.
QString bounded(const QString &text, InputLimits::Value value, int32_t units, const QString &what)
{
    const QString trimmed = text.trimmed();
    const double number = Globals::Val(trimmed);
    if (!wellFormed(trimmed, Kind::Decimal) || !InputLimits::within(value, number, units))
        return QStringLiteral("%1 must be a number above 0 and at most %2")
            .arg(what, QString::number(InputLimits::largest(value, units), 'f', 0));
    return {};
}

} // namespace

QString numberProblem(const QString &text, Kind kind, InputLimits::Value value, int32_t units)
{
    // One rule and one wording, whatever is wrong with the text: what the field must hold,
    // with both ends of the range the project's own checks take.
    const QString trimmed = text.trimmed();
    const InputLimits::Range range = InputLimits::range(value);
    if (std::isinf(range.lowest) && std::isinf(InputLimits::largest(value, units))) {
        // A value the package sizes as it stands: any number a project can hold, worded as the
        // project's own field tags word the others.
        if (!wellFormed(trimmed, kind))
            return QStringLiteral("must be a number");
        return InputLimits::singleProblem(Globals::InputSingleVal(trimmed));
    }
    const double number =
        kind == Kind::Fraction ? double(Globals::StringDivision(trimmed)) : Globals::Val(trimmed);
    if (wellFormed(trimmed, kind) && InputLimits::within(value, number, units))
        return {};
    const QString ends = InputLimits::rangeText(value, units);
    switch (kind) {
    case Kind::Whole:
        return QStringLiteral("must be a whole number %1").arg(ends);
    case Kind::Fraction:
        return QStringLiteral("must be a size such as 1/8 or 0.125, %1").arg(ends);
    case Kind::Decimal:
    case Kind::Signed:
        break;
    }
    return QStringLiteral("must be a number %1").arg(ends);
}

const QVector<NumberField> &numberFields()
{
    using V = InputLimits::Value;
    static const QVector<NumberField> fields = {
        // The package takes its values as they are, below zero too: a project sizes, shows
        // and checks them so.
        {&PrefType::QVFloatHWA, Kind::Signed, V::FloatHeight, "high water float height"},
        {&PrefType::QVFloatOn, Kind::Signed, V::FloatHeight, "pump on float height"},
        {&PrefType::QVFloatOff, Kind::Signed, V::FloatHeight, "pump off float height"},
        {&PrefType::QVTankReserve, Kind::Signed, V::TankVolume, "reserve volume"},
        {&PrefType::QVTankSurge, Kind::Signed, V::TankVolume, "dose or surge volume"},
        {&PrefType::QVGalsPerDay, Kind::Signed, V::DailyFlow, "design flow per day"},
        {&PrefType::QVTankDepth, Kind::Signed, V::BurialDepth, "burial depth"},
        {&PrefType::TransLenPreV, Kind::Decimal, V::TransportLength,
         "transport length before the valve"},
        {&PrefType::TransLenPostV, Kind::Decimal, V::TransportLength,
         "transport length after the valve"},
        {&PrefType::ManifoldLift, Kind::Signed, V::Lift, "lift to the manifold"},
        {&PrefType::ManifoldLength, Kind::Decimal, V::ManifoldLength, "manifold length"},
        {&PrefType::LateralsPerCell, Kind::Whole, V::LateralsPerCell,
         "number of laterals per cell"},
        {&PrefType::LateralLength, Kind::Decimal, V::LateralLength, "lateral length"},
        {&PrefType::OrificeSize, Kind::Fraction, V::OrificeSize, "orifice size"},
        {&PrefType::OrificeSpacing, Kind::Decimal, V::OrificeSpacing, "orifice spacing"},
        {&PrefType::ResidualHead, Kind::Decimal, V::ResidualHead, "residual head"},
        {&PrefType::Addon, Kind::Decimal, V::Addon, "head loss of the extra component"},
        {&PrefType::NPTransLenPreV, Kind::Decimal, V::TransportLength,
         "transport length before the valve"},
        {&PrefType::NPTransLenPostV, Kind::Decimal, V::TransportLength,
         "transport length after the valve"},
        {&PrefType::NPDischargeLift, Kind::Signed, V::Lift, "lift to the discharge"},
        {&PrefType::NPDesignFlow, Kind::Decimal, V::DesignFlow, "design flow rate"},
        {&PrefType::NPAddon, Kind::Decimal, V::Addon, "head loss of the extra component"},
    };
    return fields;
}

const NumberField *findNumberField(QString PrefType::*field)
{
    for (const NumberField &f : numberFields())
        if (f.field == field)
            return &f;
    return nullptr;
}

QString diameterProblem(const QString &text, int32_t units)
{
    const bool metric = Globals::isMetric(units);
    return bounded(text, InputLimits::Value::PipeDiameter, units,
                   metric ? QStringLiteral("An inside diameter in millimetres")
                          : QStringLiteral("An inside diameter in inches"));
}

QString coefficientProblem(const QString &text)
{
    return bounded(text, InputLimits::Value::PipeCoefficient, 0,
                   QStringLiteral("A pipe coefficient"));
}

QString tankProblem(const TankType &tank)
{
    const QString size = InputLimits::tankSizeProblem(double(tank.Size));
    if (!size.isEmpty())
        return size;
    return InputLimits::tankProblem(tank.Height, tank.InvertHeight, tank.GalsPerInch);
}

} // namespace PrefsEntryRules
