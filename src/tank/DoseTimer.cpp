/*
 * Works out a timed dose's pump-on minutes and off hours from the daily flow, the pump flow and
 * the doses per day. A result is refused when it is not finite or is too large for a float.
 */
#include "tank/DoseTimer.h"

#include <cmath>
#include <limits>

namespace Tank
{

std::optional<DoseTimes> doseTimes(double galsPerDay, double flowGpm, double dosesPerDay)
{
    if (!std::isfinite(galsPerDay))
        return std::nullopt;
    DoseTimes t;
    if (flowGpm == 0 || dosesPerDay == 0)
        return t;
    const double on = galsPerDay / flowGpm / dosesPerDay;
    // For example, 600 gpd at 10 gpm in 4 doses gives 600/10/4 = 15 minutes on, and 24/4 − 15/60 =
    // 5.75 hours off.
    const double off = 24.0 / dosesPerDay - on / 60.0;
    const double big = std::numeric_limits<float>::max();
    if (!std::isfinite(on) || !std::isfinite(off) || std::fabs(on) > big || std::fabs(off) > big)
        return std::nullopt;
    t.onMinutes = static_cast<float>(on);
    t.offHours = static_cast<float>(off);
    return t;
}

} // namespace Tank
