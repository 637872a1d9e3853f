#pragma once

// The dose timer of a timed-dosing package.
namespace Tank
{

struct DoseTimes {
    float onMinutes = 0; // pump running time per dose
    float offHours = 0;  // from the end of one dose to the start of the next
};

// On and off times for a daily flow (US gallons per day), the pump's flow (gpm) and a number
// of doses per day. Without a flow or without doses there is nothing to time: both times are 0
// instead of infinite.
DoseTimes doseTimes(double galsPerDay, double flowGpm, double dosesPerDay);

} // namespace Tank
