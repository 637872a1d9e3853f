#include "model/InputKeys.h"

#include <QLatin1String>
#include <QRegularExpression>

namespace InputKeys
{

namespace
{

bool allAdmitted(const QString &text, const char *admitted)
{
    for (QChar c : text)
        if (c.unicode() >= 128 || !QLatin1String(admitted).contains(c))
            return false;
    return true;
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

std::optional<QString> takenWhole(const QString &text, const char *admitted)
{
    if (allAdmitted(text, admitted))
        return text;
    // Only groups of three digits after the first make thousands separators: "1,2" is no
    // number written with them.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    QString number = text.trimmed();
    if (grouped.match(number).hasMatch())
        number.remove(QLatin1Char(','));
    if (!number.isEmpty() && allAdmitted(number, admitted))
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
