#pragma once

#include <optional>

// The dose timer of a timed-dosing package.
namespace Tank
{

struct DoseTimes {
    float onMinutes = 0; // pump running time per dose
    float offHours = 0;  // from the end of one dose to the start of the next
};

// On and off times for a daily flow (US gallons per day), the pump's flow (gpm) and a number
// of doses per day. Any finite daily flow is timed as it is: one below zero, or more than the
// doses allow, gives times below zero. Without a flow or without doses there is nothing to
// time: both times are 0 instead of infinite. No times at all (nullopt) from a daily flow that
// is no number, nor when a time would lie beyond a Single.
std::optional<DoseTimes> doseTimes(double galsPerDay, double flowGpm, double dosesPerDay);

} // namespace Tank
