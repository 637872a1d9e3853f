#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The orifice size of a project is held twice: as the user typed or chose it ("1/8", kept for
// the form and the reports) and as its number (what the checks and the calculation use). These
// keep the two one size.
namespace Orifice
{

// The rows of the orifice size's list: fractions of an inch in a US project, millimetres in a
// metric one, separated by "|".
inline constexpr char kUSRows[] = "1/16|3/32|1/8|5/32|3/16|7/32|1/4";
inline constexpr char kMetricRows[] = "1.60|2.40|3.20|4.00|4.80|5.60|6.40";
// Decimals the field shows once the user leaves it.
inline constexpr int32_t kDecimals = 3;

QStringList rows(int32_t metricFlag);

// The size a typed fraction stands for, as the field stores it: the quotient written out and
// read back, so that it saves and reads again unchanged. A zero denominator gives the infinity
// or the "no number" the division gives.
double fractionValue(const QString &fraction);

// The size a typed text names: a fraction's value (fractionValue), else the number it starts
// with.
double typedValue(const QString &text);

// What the field shows for the two sizes: a fraction that is a row of the list as typed, else
// the number's plain text.
QString shown(const QString &text, float size, int32_t metricFlag);

// Makes a project's two sizes the one its field shows. A fraction that is a row of the list is
// shown as typed and becomes the number; any other text leaves the field showing the number,
// and then the text becomes the number's plain text where it names another size or none. A
// number that is no finite value is left to the checks, which refuse it. True when the two
// named different sizes: a text within the field's rounding of the number (half of its last
// place) names the same size, however it is written, a fraction as a decimal.
bool agree(QString &text, float &size, int32_t metricFlag);

} // namespace Orifice
