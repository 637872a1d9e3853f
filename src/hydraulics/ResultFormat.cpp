#include "hydraulics/ResultFormat.h"

#include "model/Globals.h"

#include <cmath>

namespace ResultFormat
{

QString numberMask(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'f', 4); // C locale whatever the user's
    const int point = int(text.indexOf(QLatin1Char('.')));
    QString whole = text.left(point);
    QString fraction = text.mid(point + 1);
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    if (whole == QLatin1String("0"))
        whole.clear();
    // A value that rounds to zero shows no sign.
    if (negative && whole.isEmpty() && fraction == QLatin1String("0"))
        negative = false;
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + fraction;
}

QString resultText(float value, int32_t places)
{
    return Globals::FormatDecimal(numberMask(double(value)), places);
}

} // namespace ResultFormat
