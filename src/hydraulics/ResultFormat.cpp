/*
 * Writes the numbers of the result fields. numberMask gives a C-locale text with four decimals,
 * trimmed to the mask. resultText hands that text to Globals::FormatDecimal for the field's
 * places. fitNumber shortens a text until the caller's width test accepts it.
 */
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
    // At least one decimal is kept: 3 gives "3.0000" and then "3.0".
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    // -0.00004 gives "-0.0000", so the integer part empties and the fraction is "0"; the sign is
    // then dropped, giving ".0".
    if (whole == QLatin1String("0"))
        whole.clear();
    // A value that rounds to zero shows no sign.
    if (negative && whole.isEmpty() && fraction == QLatin1String("0"))
        negative = false;
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + fraction;
}

QString resultText(float value, int32_t places)
{
    // A result that is no number shows nothing; the result checks say why.
    if (!std::isfinite(value))
        return {};
    return Globals::FormatDecimal(numberMask(double(value)), places);
}

QString fitNumber(const QString &text, const std::function<bool(const QString &)> &fits)
{
    if (fits(text))
        return text;
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return text;

    const int point = int(text.indexOf(QLatin1Char('.')));
    // Decimals as written: "12.3456" has 4, so 3, 2, 1 and 0 places are tried in turn.
    const int decimals = point < 0 ? 0 : int(text.size()) - point - 1;
    for (int places = decimals - 1; places >= 0; --places) {
        const QString shorter = QString::number(value, 'f', places);
        if (fits(shorter))
            return shorter;
    }
    // Reached only when even no decimals fit. The exponent is read back as an integer, which drops
    // its sign and leading zero.
    for (int places = 3; places >= 0; --places) {
        // "5.10e+06" -> "5.10E6"
        QString powered = QString::number(value, 'e', places);
        const int e = int(powered.indexOf(QLatin1Char('e')));
        const int exponent = powered.mid(e + 1).toInt();
        powered = powered.left(e) + QLatin1Char('E') + QString::number(exponent);
        if (fits(powered))
            return powered;
    }
    QString marks(QStringLiteral("#"));
    // The "#" run grows while one more mark still fits and the run stays shorter than the text. A
    // single "#" is answered even when it does not fit.
    while (fits(marks + QLatin1Char('#')) && marks.size() < int(text.size()))
        marks += QLatin1Char('#');
    return marks;
}

} // namespace ResultFormat
