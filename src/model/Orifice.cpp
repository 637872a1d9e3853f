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

} // namespace

QString shown(const QString &text, float size, int32_t metricFlag)
{
    return listedFraction(text, metricFlag) ? text : Globals::Str(size);
}

bool agree(QString &text, float &size, int32_t metricFlag)
{
    const bool fraction = text.contains(QLatin1Char('/'));
    if (listedFraction(text, metricFlag)) {
        const float shown = float(fractionValue(text));
        const bool same = shown == size;
        size = shown;
        return !same;
    }
    if (!std::isfinite(size))
        return false;
    if (text.trimmed().isEmpty()) {
        text = Globals::Str(size);
        return false;
    }
    // The field rounds a decimal it shows to its places, and the text keeps the rounded form
    // while the number keeps what was typed: within half of the last place they are one size.
    const double named = fraction ? fractionValue(text) : Globals::Val(text);
    const double halfPlace = 0.5 * std::pow(10.0, -kDecimals);
    if (std::isfinite(named) && std::fabs(named - double(size)) <= halfPlace * (1 + 1e-6))
        return false;
    text = Globals::Str(size);
    return true;
}

} // namespace Orifice
