#include "prefs/PrefsEntryRules.h"

#include "model/Globals.h"
#include "model/InputKeys.h"

#include <QRegularExpression>

#include <cfloat>
#include <climits>
#include <cmath>

namespace PrefsEntryRules
{

namespace
{

// A whole text of the kind, before its value is judged.
bool wellFormed(const QString &text, Number kind)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression signedDecimal(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression count(QStringLiteral("^\\d+$"));
    static const QRegularExpression fraction(
        QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)(/(\\d+\\.?\\d*|\\.\\d+))?$"));
    switch (kind) {
    case Number::Decimal:
        return decimal.match(text).hasMatch();
    case Number::SignedDecimal:
        return signedDecimal.match(text).hasMatch();
    case Number::Count:
        return count.match(text).hasMatch();
    case Number::Fraction:
        return fraction.match(text).hasMatch();
    }
    return false;
}

QString bounded(const QString &text, double largest, const QString &what)
{
    const QString trimmed = text.trimmed();
    const double value = Globals::Val(trimmed);
    if (!wellFormed(trimmed, Number::Decimal) || !(value > 0) || value > largest)
        return QStringLiteral("%1 must be a number above 0 and at most %2")
            .arg(what, QString::number(largest, 'f', 0));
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

QString numberProblem(const QString &text, Number kind)
{
    const QString trimmed = text.trimmed();
    const bool formed = wellFormed(trimmed, kind);
    switch (kind) {
    case Number::Decimal:
        if (!formed)
            return QStringLiteral("must be a number of 0 or more");
        break;
    case Number::SignedDecimal:
        if (!formed)
            return QStringLiteral("must be a number");
        break;
    case Number::Count:
        if (!formed || Globals::Val(trimmed) > INT32_MAX)
            return QStringLiteral("must be a whole number from 0 to %1").arg(INT32_MAX);
        return {};
    case Number::Fraction: {
        const float size = Globals::StringDivision(trimmed);
        if (!formed || !std::isfinite(size))
            return QStringLiteral("must be a size such as 1/8 or 0.125");
        return {};
    }
    }
    // Held as a single-precision value, it must stay a number.
    if (std::fabs(Globals::Val(trimmed)) > FLT_MAX)
        return QStringLiteral("is too large");
    return {};
}

const QVector<NumberField> &numberFields()
{
    static const QVector<NumberField> fields = {
        {"efPTransLenPreV", Number::Decimal, "transport length before the valve"},
        {"efPTransLenPostV", Number::Decimal, "transport length after the valve"},
        {"efPManifoldLift", Number::SignedDecimal, "lift to the manifold"},
        {"efPManifoldLength", Number::Decimal, "manifold length"},
        {"efPLateralsPerCell", Number::Count, "number of laterals per cell"},
        {"efPLateralLength", Number::Decimal, "lateral length"},
        {"cboPOrificeSize", Number::Fraction, "orifice size"},
        {"cboPOrificeSpacing", Number::Decimal, "orifice spacing"},
        {"cboPResidualHead", Number::Decimal, "residual head"},
        {"efPAddon", Number::Decimal, "head loss of the extra component"},
        {"efNPTransLenPreV", Number::Decimal, "transport length before the valve"},
        {"efNPTransLenPostV", Number::Decimal, "transport length after the valve"},
        {"efNPDischargeLift", Number::SignedDecimal, "lift to the discharge"},
        {"efNPDesignFlow", Number::Decimal, "design flow rate"},
        {"efNPAddon", Number::Decimal, "head loss of the extra component"},
    };
    return fields;
}

const NumberField *findNumberField(const QString &control)
{
    for (const NumberField &f : numberFields())
        if (control == QLatin1String(f.control))
            return &f;
    return nullptr;
}

QString diameterProblem(const QString &text, int32_t units)
{
    const bool metric = Globals::isMetric(units);
    return bounded(text, metric ? kLargestDiameterInches * 25.4 : kLargestDiameterInches,
                   metric ? QStringLiteral("An inside diameter in millimetres")
                          : QStringLiteral("An inside diameter in inches"));
}

QString coefficientProblem(const QString &text)
{
    return bounded(text, kLargestCoefficient, QStringLiteral("A pipe coefficient"));
}

QString tankProblem(const TankType &tank)
{
    const struct {
        const char *name;
        double value;
    } dimensions[] = {
        {"size", double(tank.Size)},
        {"height", double(tank.Height)},
        {"invert height", double(tank.InvertHeight)},
        {"gallons per inch", double(tank.GalsPerInch)},
    };
    for (const auto &d : dimensions)
        if (!(d.value > 0) || d.value > kLargestTankDimension)
            return QStringLiteral("Its %1 must be a number above 0 and at most %2.")
                .arg(QLatin1String(d.name), QString::number(kLargestTankDimension, 'f', 0));
    return {};
}

} // namespace PrefsEntryRules
