#include "model/Orifice.h"

#include "model/Globals.h"

#include <cmath>

namespace Orifice
{

QStringList rows(int32_t metricFlag)
{
    return QString::fromLatin1(Globals::isMetric(metricFlag) ? kMetricRows : kUSRows)
        .split(QLatin1Char('|'));
}

double fractionValue(const QString &fraction)
{
    const float quotient = Globals::StringDivision(fraction);
    return std::isfinite(quotient) ? Globals::Val(Globals::Str(quotient)) : double(quotient);
}

namespace
{

bool listedFraction(const QString &text, int32_t metricFlag)
{
    return text.contains(QLatin1Char('/')) && rows(metricFlag).contains(text, Qt::CaseInsensitive);
}

// The field rounds a decimal it shows to its places, and the text keeps the rounded form while
// the number keeps what was typed: within half of the last place they are one size.
bool oneSize(double named, float size)
{
    const double halfPlace = 0.5 * std::pow(10.0, -kDecimals);
    return std::isfinite(named) && std::fabs(named - double(size)) <= halfPlace * (1 + 1e-6);
}

} // namespace

double typedValue(const QString &text)
{
    return text.contains(QLatin1Char('/')) ? fractionValue(text) : Globals::Val(text);
}

QString shown(const QString &text, float size, int32_t metricFlag)
{
    return listedFraction(text, metricFlag) ? text : Globals::Str(size);
}

bool agree(QString &text, float &size, int32_t metricFlag)
{
    if (listedFraction(text, metricFlag)) {
        // The field shows the fraction, so its value is the size; a number within the field's
        // rounding of it is that size, as beside a decimal text.
        const float shown = float(fractionValue(text));
        const bool same = std::isfinite(size) && oneSize(shown, size);
        size = shown;
        return !same;
    }
    if (!std::isfinite(size))
        return false;
    if (text.trimmed().isEmpty()) {
        text = Globals::Str(size);
        return false;
    }
    if (oneSize(typedValue(text), size))
        return false;
    text = Globals::Str(size);
    return true;
}

} // namespace Orifice
