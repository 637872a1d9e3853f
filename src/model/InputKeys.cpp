/*
 * Each Kind is tied to three things here: the keys it takes as typed, an anchored pattern a whole
 * text must match, and a short word for the user. Pasted or dropped text goes through takenWhole.
 * It tries the text as it stands, then trims it and strips any thousands separators. valueOf reads
 * whatever takenWhole keeps, so typed and pasted text give one value. The patterns are
 * function-local statics, built once on first use.
 */
#include "model/InputKeys.h"

#include "model/Globals.h"

#include <QRegularExpression>

#include <limits>

namespace InputKeys
{

namespace
{

// anchoredPattern makes a match cover the whole text, so "12abc" fails instead of matching its
// leading "12".
QRegularExpression whole(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The whole-text pattern of a kind.
const QRegularExpression &numberPattern(Kind kind)
{
    // A number of 0 or more as the keys write it: digits with a point anywhere, or a point and
    // digits.
    static const QString number = QStringLiteral("(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)");
    static const QRegularExpression digits = whole(QStringLiteral("[0-9]+"));
    static const QRegularExpression decimal = whole(number);
    static const QRegularExpression signedDecimal = whole(QStringLiteral("-?") + number);
    static const QRegularExpression fraction =
        whole(number + QStringLiteral("(?:/") + number + QStringLiteral(")?"));
    // Decimal breaks out to the final return, so a Kind value outside the four listed also gets
    // the decimal pattern; keys and describe follow the same shape.
    switch (kind) {
    case Kind::Whole:
        return digits;
    case Kind::Decimal:
        break;
    case Kind::Signed:
        return signedDecimal;
    case Kind::Fraction:
        return fraction;
    }
    return decimal;
}

} // namespace

QLatin1String keys(Kind kind)
{
    switch (kind) {
    case Kind::Whole:
        return QLatin1String("0123456789");
    case Kind::Decimal:
        break;
    case Kind::Signed:
        return QLatin1String("-.0123456789");
    case Kind::Fraction:
        return QLatin1String("./0123456789");
    }
    return QLatin1String(".0123456789");
}

bool isEditingKey(QChar key)
{
    const ushort c = key.unicode();
    return c == 8 || c == 127 || (c >= 28 && c <= 31);
}

bool admits(QChar key, Kind kind)
{
    // Only ASCII characters are looked up in the key list, so any other character is refused
    // unless it is an editing key.
    return isEditingKey(key) || (key.unicode() < 128 && keys(kind).contains(key));
}

bool readsAsNumber(const QString &text, Kind kind)
{
    return numberPattern(kind).match(text).hasMatch();
}

std::optional<QString> takenWhole(const QString &text, Kind kind)
{
    // An empty text is kept as it is, and Val then reads it as 0.
    if (text.isEmpty() || readsAsNumber(text, kind))
        return text;
    // Only groups of three digits after the first make thousands separators: "1,2" is no
    // number written with them.
    static const QRegularExpression grouped =
        whole(QStringLiteral("-?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]*)?"));
    // Blanks are trimmed first, and commas are removed only when they group digits in threes. For
    // example, " 1,200 " becomes "1200", which is a Whole; "-1,200" also loses its comma, but as a
    // Whole "-1200" still fails and gives nothing.
    QString number = text.trimmed();
    if (grouped.match(number).hasMatch())
        number.remove(QLatin1Char(','));
    if (readsAsNumber(number, kind))
        return number;
    return std::nullopt;
}

double valueOf(const QString &text, Kind kind)
{
    const std::optional<QString> taken = takenWhole(text, kind);
    if (!taken)
        return std::numeric_limits<double>::quiet_NaN();
    // Only Fraction texts go through StringDivision: "1/8" gives 0.125, and "1/0" gives infinity.
    return kind == Kind::Fraction ? double(Globals::StringDivision(*taken)) : Globals::Val(*taken);
}

QString describe(Kind kind)
{
    switch (kind) {
    case Kind::Whole:
        return QStringLiteral("a whole number");
    case Kind::Decimal:
        break;
    case Kind::Signed:
        return QStringLiteral("a number");
    case Kind::Fraction:
        return QStringLiteral("a size such as 1/8 or 0.125");
    }
    return QStringLiteral("a number of 0 or more");
}

} // namespace InputKeys
