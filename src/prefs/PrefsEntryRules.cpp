#include "prefs/PrefsEntryRules.h"

#include "model/Globals.h"
#include "model/InputKeys.h"

#include <cmath>

namespace PrefsEntryRules
{

namespace
{

// A whole text of the kind, before its value is judged: the same reading a pasted text meets in
// the field.
bool wellFormed(const QString &text, Number kind)
{
    return InputKeys::readsAsNumber(text, admitted(kind));
}

// One wording for a value that must lie above 0, within the largest of its range.
QString bounded(const QString &text, InputLimits::Value value, int32_t units, const QString &what)
{
    const QString trimmed = text.trimmed();
    const double number = Globals::Val(trimmed);
    if (!wellFormed(trimmed, Number::Decimal) || !InputLimits::within(value, number, units))
        return QStringLiteral("%1 must be a number above 0 and at most %2")
            .arg(what, QString::number(InputLimits::largest(value, units), 'f', 0));
    return {};
}

} // namespace

const char *admitted(Number kind)
{
    switch (kind) {
    case Number::Decimal:
        return InputKeys::Decimal;
    case Number::SignedDecimal:
        return InputKeys::SignedDecimal;
    case Number::Count:
        return InputKeys::Digits;
    case Number::Fraction:
        return InputKeys::Fraction;
    }
    return InputKeys::Decimal;
}

QString numberProblem(const QString &text, Number kind, InputLimits::Value value, int32_t units)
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
        kind == Number::Fraction ? double(Globals::StringDivision(trimmed)) : Globals::Val(trimmed);
    if (wellFormed(trimmed, kind) && InputLimits::within(value, number, units))
        return {};
    const QString ends = InputLimits::rangeText(value, units);
    switch (kind) {
    case Number::Count:
        return QStringLiteral("must be a whole number %1").arg(ends);
    case Number::Fraction:
        return QStringLiteral("must be a size such as 1/8 or 0.125, %1").arg(ends);
    case Number::Decimal:
    case Number::SignedDecimal:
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
        {&PrefType::QVFloatHWA, Number::SignedDecimal, V::FloatHeight, "high water float height"},
        {&PrefType::QVFloatOn, Number::SignedDecimal, V::FloatHeight, "pump on float height"},
        {&PrefType::QVFloatOff, Number::SignedDecimal, V::FloatHeight, "pump off float height"},
        {&PrefType::QVTankReserve, Number::SignedDecimal, V::TankVolume, "reserve volume"},
        {&PrefType::QVTankSurge, Number::SignedDecimal, V::TankVolume, "dose or surge volume"},
        {&PrefType::QVGalsPerDay, Number::SignedDecimal, V::DailyFlow, "design flow per day"},
        {&PrefType::QVTankDepth, Number::SignedDecimal, V::BurialDepth, "burial depth"},
        {&PrefType::TransLenPreV, Number::Decimal, V::TransportLength,
         "transport length before the valve"},
        {&PrefType::TransLenPostV, Number::Decimal, V::TransportLength,
         "transport length after the valve"},
        {&PrefType::ManifoldLift, Number::SignedDecimal, V::Lift, "lift to the manifold"},
        {&PrefType::ManifoldLength, Number::Decimal, V::ManifoldLength, "manifold length"},
        {&PrefType::LateralsPerCell, Number::Count, V::LateralsPerCell,
         "number of laterals per cell"},
        {&PrefType::LateralLength, Number::Decimal, V::LateralLength, "lateral length"},
        {&PrefType::OrificeSize, Number::Fraction, V::OrificeSize, "orifice size"},
        {&PrefType::OrificeSpacing, Number::Decimal, V::OrificeSpacing, "orifice spacing"},
        {&PrefType::ResidualHead, Number::Decimal, V::ResidualHead, "residual head"},
        {&PrefType::Addon, Number::Decimal, V::Addon, "head loss of the extra component"},
        {&PrefType::NPTransLenPreV, Number::Decimal, V::TransportLength,
         "transport length before the valve"},
        {&PrefType::NPTransLenPostV, Number::Decimal, V::TransportLength,
         "transport length after the valve"},
        {&PrefType::NPDischargeLift, Number::SignedDecimal, V::Lift, "lift to the discharge"},
        {&PrefType::NPDesignFlow, Number::Decimal, V::DesignFlow, "design flow rate"},
        {&PrefType::NPAddon, Number::Decimal, V::Addon, "head loss of the extra component"},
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
