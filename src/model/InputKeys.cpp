#include "model/InputKeys.h"

#include <QLatin1String>
#include <QRegularExpression>

namespace InputKeys
{

namespace
{

QRegularExpression whole(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The whole-text pattern of a set, nullptr for a set that is none of the four.
const QRegularExpression *numberPattern(const char *admitted)
{
    // A number of 0 or more as the keys write it: digits with a point anywhere, or a point and
    // digits.
    static const QString number = QStringLiteral("(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)");
    static const QRegularExpression digits = whole(QStringLiteral("[0-9]+"));
    static const QRegularExpression decimal = whole(number);
    static const QRegularExpression signedDecimal = whole(QStringLiteral("-?") + number);
    static const QRegularExpression fraction =
        whole(number + QStringLiteral("(?:/") + number + QStringLiteral(")?"));
    const QLatin1String set(admitted);
    if (set == QLatin1String(Digits))
        return &digits;
    if (set == QLatin1String(Decimal))
        return &decimal;
    if (set == QLatin1String(SignedDecimal))
        return &signedDecimal;
    if (set == QLatin1String(Fraction))
        return &fraction;
    return nullptr;
}

} // namespace

bool isEditingKey(QChar key)
{
    const ushort c = key.unicode();
    return c == 8 || c == 127 || (c >= 28 && c <= 31);
}

bool admits(QChar key, const char *admitted)
{
    return isEditingKey(key) || (key.unicode() < 128 && QLatin1String(admitted).contains(key));
}

bool readsAsNumber(const QString &text, const char *admitted)
{
    const QRegularExpression *pattern = numberPattern(admitted);
    return pattern && pattern->match(text).hasMatch();
}

std::optional<QString> takenWhole(const QString &text, const char *admitted)
{
    if (text.isEmpty() || readsAsNumber(text, admitted))
        return text;
    // Only groups of three digits after the first make thousands separators: "1,2" is no
    // number written with them.
    static const QRegularExpression grouped =
        whole(QStringLiteral("-?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]*)?"));
    QString number = text.trimmed();
    if (grouped.match(number).hasMatch())
        number.remove(QLatin1Char(','));
    if (readsAsNumber(number, admitted))
        return number;
    return std::nullopt;
}

QString describe(const char *admitted)
{
    const QLatin1String set(admitted);
    if (set == QLatin1String(Digits))
        return QStringLiteral("a whole number");
    if (set == QLatin1String(SignedDecimal))
        return QStringLiteral("a number");
    if (set == QLatin1String(Fraction))
        return QStringLiteral("a size such as 1/8 or 0.125");
    return QStringLiteral("a number of 0 or more");
}

} // namespace InputKeys
