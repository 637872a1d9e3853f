#pragma once

#include <QString>

#include <cstdint>

// How the result fields write their numbers.
namespace ResultFormat
{

// The number mask "#.0###": integer digits only when the integer part is not 0, one decimal
// always, up to three more where they are not trailing zeros, rounded to four decimals.
// 12.5 -> "12.5", 3 -> "3.0", 0.25 -> ".25".
QString numberMask(double value);

// A result through the mask, then cut to `places` decimals.
QString resultText(float value, int32_t places);

} // namespace ResultFormat
