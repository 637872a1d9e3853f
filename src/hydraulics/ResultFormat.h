#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// How the result fields write their numbers.
namespace ResultFormat
{

// The number mask "#.0###": integer digits only when the integer part is not 0, one decimal
// always, up to three more where they are not trailing zeros, rounded to four decimals.
// 12.5 -> "12.5", 3 -> "3.0", 0.25 -> ".25".
QString numberMask(double value);

// A result through the mask, then cut to `places` decimals; an empty text for an infinite value
// or no number.
QString resultText(float value, int32_t places);

// The form of a number text that `fits` accepts, so that a field never shows a number cut: the
// text as it is, else with fewer decimals, else in powers of ten ("5.1E6"), else as many "#" as
// fit (at least one), which marks a value too large for its field. A text that is not a number
// is answered as it is.
QString fitNumber(const QString &text, const std::function<bool(const QString &)> &fits);

} // namespace ResultFormat
