#include "model/Globals.h"

#include "model/ErrorReportingProperties.h"
#include "model/FileReadings.h"
#include "model/Presenter.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace Globals
{

SystemType SysVal;
std::unique_ptr<PipeClassType> PipeData;
QVector<ChartDataType> PumpData;
pugi::xml_document PumpDataXML;
int32_t MetricFlag = 0;
bool WeNeedToSaveFlag = false;
QString OpenSaveFileName = QStringLiteral("Untitled.qvk");
QString OpenSaveFilePath = QStringLiteral("Untitled.qvk");
int32_t OpPointLoc = 0;
Printer *myPrinter = nullptr;
QVector<std::array<QString, 2>> HelpMenuFiles;

namespace
{

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

template <typename T, typename Read> QString shortest(T value, int maxDigits, Read read)
{
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(double(value));
    QString text;
    int digits = 1;
    for (; digits <= maxDigits; ++digits) {
        text = QString::number(double(value), 'g', digits);
        if (read(text) == value)
            break;
    }
    // 'g' turns to an exponent as soon as the whole part has more digits than it shows
    // ("1.5e+02" for 150); everyday magnitudes are written plainly.
    const int exponent = int(std::floor(std::log10(std::abs(double(value)))));
    if (text.contains(QLatin1Char('e')) && exponent >= -5 && exponent < 15)
        text = QString::number(double(value), 'g', qMax(qMin(digits, maxDigits), exponent + 2));
    return text;
}

// The power of ten of the first significant digit of a plain decimal number with an optional
// exponent ("0.0001" is -4, "12e3" is 4); large exponents are held at a bound.
long long decimalMagnitude(const std::string &number)
{
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        std::size_t k = e + 1;
        const bool negative = k < number.size() && number[k] == '-';
        if (k < number.size() && (number[k] == '-' || number[k] == '+'))
            ++k;
        for (; k < number.size() && exponent < 1000000000LL; ++k)
            exponent = exponent * 10 + (number[k] - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t intEnd = point == std::string::npos ? mantissa.size() : point;
    long long position = 0; // power of ten of the digit being looked at
    std::size_t firstDigit = mantissa.find_first_of("0123456789");
    if (firstDigit == std::string::npos)
        return 0;
    position = (long long)(intEnd) - (long long)(firstDigit)-1;
    for (std::size_t k = firstDigit; k < mantissa.size(); ++k) {
        if (mantissa[k] == '.')
            continue;
        if (mantissa[k] != '0')
            return position + exponent;
        --position;
    }
    return 0;
}

// How a text spells a value that is no finite number, if it does.
enum class Spelled { Number, NoNumber, Infinity, MinusInfinity };

Spelled spelled(const QString &text)
{
    // The spellings of C and of most platforms, whatever their case and sign: "nan", "-nan",
    // "NaN", "inf", "-Infinity"... A hand-edited file holds them as readily as the program's own.
    static const QRegularExpression nonFinite(
        QStringLiteral("^[ \\t]*([+-]?)(nan|inf|infinity)[ \\t]*$"),
        QRegularExpression::CaseInsensitiveOption);
    // Other platforms' libraries print no number and infinity in their own ways: "1.#INF",
    // "-1.#IND", "1.#QNAN0", "1.#SNAN", "1.#J" (rounded to fewer places), "nan(ind)",
    // "-nan(snan)", "inf(...)", "NaNQ", "SNaN". None of them is a number anybody wrote, so all of
    // them, infinities too, are no number.
    static const QRegularExpression otherPlatforms(
        QStringLiteral("^[ \\t]*[+-]?(?:"
                       "[0-9]*\\.?[0-9]*#[a-z]+[0-9]*(?:e[+-]?[0-9]+)?"
                       "|(?:nan|inf|infinity|qnan|snan)\\([^()]*\\)"
                       "|[qs]nan|nan[qs])[ \\t]*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = nonFinite.match(text);
    if (match.hasMatch()) {
        if (match.captured(2).compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
            return Spelled::NoNumber;
        return match.captured(1) == QLatin1String("-") ? Spelled::MinusInfinity : Spelled::Infinity;
    }
    return otherPlatforms.match(text).hasMatch() ? Spelled::NoNumber : Spelled::Number;
}

} // namespace

double Val(const QString &text)
{
    const int n = int(text.size());
    int i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    std::string number;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    int digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits)
        number += char(text[i].unicode());
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        for (++i; i < n && isDigit(text[i]); ++i, ++digits)
            number += char(text[i].unicode());
    }
    if (digits == 0)
        return 0;
    // "1.#INF" or "-1.#IND" is another platform's no number, not the number 1 or -1.
    if (i < n && text[i] == QLatin1Char('#') && spelled(text) == Spelled::NoNumber)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += char(text[j++].unicode());
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                exponent += char(text[j].unicode());
            number += exponent;
        }
    }
    double value = 0;
    const char *first = number.data();
    const auto result = std::from_chars(first, first + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double range: huge numbers read as infinity, tiny ones as zero. Which of the
        // two is told by the place of the first digit that is not 0 (many zeros after the point
        // make a tiny number, not a huge one) and by the exponent.
        value = decimalMagnitude(number) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
        if (number.front() == '-')
            value = -value;
    }
    return value;
}

float SingleVal(const QString &text)
{
    const float value = float(Val(text));
    return std::isfinite(value) ? value : 0.0f;
}

float InputSingleVal(const QString &text)
{
    switch (spelled(text)) {
    case Spelled::NoNumber:
        return std::numeric_limits<float>::quiet_NaN();
    case Spelled::Infinity:
        return std::numeric_limits<float>::infinity();
    case Spelled::MinusInfinity:
        return -std::numeric_limits<float>::infinity();
    case Spelled::Number:
        break;
    }
    const double value = Val(text);
    // From halfway between the largest Single and the next power of two on, a number rounds to
    // infinity; said outright, so the conversion never leaves the Single's range.
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    if (std::fabs(value) >= kRoundsToInfinity)
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return float(value);
}

bool ShowsNonFinite(const QString &text, float stored)
{
    return !std::isfinite(stored) && text == Str(stored);
}

int32_t Int32Of(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(value));
}

int32_t Int32Val(const QString &text)
{
    return Int32Of(Val(text));
}

QString Str(float value)
{
    return shortest(value, 9, [](const QString &t) { return float(Val(t)); });
}

QString Str(double value)
{
    return shortest(value, 17, [](const QString &t) { return Val(t); });
}

QString Str(int32_t value)
{
    return QString::number(value);
}

float UnitConvert(float value, int32_t fromUnit, int32_t toUnit)
{
    const double v = value;
    double r = 0;
    switch (fromUnit * 10 + toUnit) {
    case 11:
    case 22:
    case 33:
    case 44:
    case 55:
        r = v;
        break;
    case 12:
        r = v / 10;
        break;
    case 13:
        r = v / 1000;
        break;
    case 14:
        r = v / 25.4;
        break;
    case 15:
        r = v / 25.4 / 12;
        break;
    case 21:
        r = v * 10;
        break;
    case 23:
        r = v / 100;
        break;
    case 24:
        r = v / 2.54;
        break;
    case 25:
        r = v / 2.54 / 12;
        break;
    case 31:
        r = v * 1000;
        break;
    case 32:
        r = v * 100;
        break;
    case 34:
        r = v / 2.54 * 100;
        break;
    case 35:
        r = v / 2.54 * 100 / 12;
        break;
    case 41:
        r = v * 25.4;
        break;
    case 42:
        r = v * 2.54;
        break;
    case 43:
        r = v * 0.0254;
        break;
    case 45:
        r = v / 12;
        break;
    case 51:
        r = v * 12 * 25.4;
        break;
    case 52:
        r = v * 12 * 2.54;
        break;
    case 53:
        r = v * 12 * 0.0254;
        break;
    case 54:
        r = v * 12;
        break;
    case 66:
    case 77:
        r = v;
        break;
    case 67:
        r = v / 3.7854118;
        break;
    case 76:
        r = v * 3.7854118;
        break;
    default:
        r = 0;
        break; // a length paired with a volume, or no unit at all
    }
    return float(r);
}

QString ParseKey(const QString &tag, const QString &text, int32_t n)
{
    int32_t spot = 0;
    try {
        spot = 1;
        if (n < 1)
            return {};
        const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
        const QString close = QLatin1String("</") + tag + QLatin1Char('>');
        spot = 2;
        qsizetype s = 0;
        qsizetype e = 0;
        for (int32_t k = 0; k < n; ++k) {
            s = text.indexOf(open, e, Qt::CaseInsensitive);
            if (s < 0)
                return {};
            e = text.indexOf(close, s, Qt::CaseInsensitive);
            // An opening tag left open has no body to answer.
            if (e < 0)
                return {};
        }
        spot = 3;
        const qsizetype from = s + open.size();
        return text.mid(from, qMax<qsizetype>(0, e - from));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-ParseKey");
    }
    return {};
}

float StringDivision(const QString &text)
{
    int32_t spot = 0;
    try {
        spot = 1;
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return float(Val(text));
        spot = 2;
        const float numerator = float(Val(text.left(slash)));
        const float denominator = float(Val(text.mid(slash + 1)));
        spot = 3;
        return float(double(numerator) / double(denominator));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-StringDivision");
    }
    return 0;
}

QString FormatDecimal(const QString &text, int32_t places)
{
    int32_t spot = 0;
    try {
        spot = 1;
        if (places <= 0) {
            // std::round takes halves away from zero; + 0.0 turns -0 into 0.
            return QString::number(std::round(Val(text)) + 0.0, 'f', 0);
        }
        spot = 2;
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point < 0)
            return text + QLatin1Char('.') + QString(places, QLatin1Char('0'));
        spot = 3;
        QString whole = text.left(point);
        const QString fraction = text.mid(point + 1);
        QString kept = fraction.left(places);
        const double next = fraction.size() > places ? Val(QString(fraction[places])) : 0;
        if (next < 5 || kept.isEmpty())
            return whole + QLatin1Char('.') + kept;
        spot = 4;
        // Round the last kept digit up; a 9 becomes 0 and carries into the digit before it,
        // across the point into the whole part, where a carry out of the first digit adds a 1.
        bool carry = true;
        for (qsizetype i = kept.size() - 1; i >= 0 && carry; --i) {
            const QChar c = kept[i];
            if (c == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else if (isDigit(c)) {
                kept[i] = QChar(c.unicode() + 1);
                carry = false;
            } else {
                kept[i] = QLatin1Char('1');
                carry = false;
            }
        }
        spot = 5;
        if (carry) {
            qsizetype i = whole.size() - 1;
            while (i >= 0 && carry && whole[i] == QLatin1Char('9')) {
                whole[i] = QLatin1Char('0');
                --i;
            }
            if (i >= 0 && isDigit(whole[i]))
                whole[i] = QChar(whole[i].unicode() + 1);
            else
                whole.insert(i + 1, QLatin1Char('1'));
        }
        return whole + QLatin1Char('.') + kept;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-FormatDecimal");
    }
    return {};
}

int32_t InList(const QString &list, const QString &item, const QString &delimiter)
{
    int32_t spot = 0;
    try {
        spot = 1;
        // An empty delimiter does not split: the whole list is one field.
        const QStringList fields =
            delimiter.isEmpty() ? QStringList{list}
                                : list.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        spot = 2;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i].compare(item, Qt::CaseInsensitive) == 0)
                return int32_t(i + 1);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-InList");
    }
    return 0;
}

int32_t FindPopIndex(const QString &text, const QStringList &rows, int32_t defaultRow)
{
    int32_t spot = 0;
    try {
        spot = 1;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (rows[r].compare(text, Qt::CaseInsensitive) == 0)
                return int32_t(r);
        }
        return defaultRow;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-FindPopIndex");
    }
    return 0;
}

int32_t DisplayMessage(const QString &message, const QString &explanation,
                       const QString &actionCaption, const QString &cancelCaption,
                       const QString &alternateCaption, int32_t icon, QObject *parent)
{
    int32_t spot = 0;
    try {
        spot = 1;
        Dialogs::MessageRequest request;
        request.icon = icon;
        spot = 2;
        request.actionCaption = actionCaption;
        spot = 3;
        request.cancelCaption = cancelCaption;
        spot = 4;
        request.alternateCaption = alternateCaption;
        spot = 5;
        request.message = message;
        request.explanation = explanation;
        request.parent = parent;
        spot = 6;
        const int answer = Dialogs::presenter().message(request);
        spot = 7;
        if (answer == 1)
            return 1;
        if (answer == 2 && !alternateCaption.isEmpty())
            return 2;
        return 0;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-DisplayMessage");
    }
    return 0;
}

void resetModuleState()
{
    SysVal = SystemType();
    PipeData.reset();
    PumpData.clear();
    PumpDataXML.reset();
    MetricFlag = 0;
    WeNeedToSaveFlag = false;
    OpenSaveFileName = QStringLiteral("Untitled.qvk");
    OpenSaveFilePath = QStringLiteral("Untitled.qvk");
    OpPointLoc = 0;
    myPrinter = nullptr;
    HelpMenuFiles.clear();
    FileReadings::forgetAll();
}

} // namespace Globals
