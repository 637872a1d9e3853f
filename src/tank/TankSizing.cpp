#include "tank/TankSizing.h"

#include <cmath>
#include <limits>

namespace Tank
{

namespace
{

// The record keeps singles: a value that is finite in double but not as a float would show
// as "inf" just the same.
bool fitsSingle(double v)
{
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

} // namespace

FloatSettings sizeTank(const FloatSettings &in, const TankGeometry &tank, bool timedDosing,
                       SizingMode mode)
{
    FloatSettings out = in;
    const double g = tank.galsPerInch;
    const double inv = tank.invertHeight;

    out.freeboard = (tank.height - inv) * g;

    if (mode == SizingMode::HeightsToVolumes) {
        out.surge = timedDosing ? (in.hwa - in.on) * g : (in.on - in.off) * g;
        out.reserve = (inv - in.hwa) * g;
        return out;
    }

    double hwa = 0, on = 0, off = 0;
    if (!timedDosing) {
        off = in.off < kMinOffFloat ? kMinOffFloat : in.off;
        on = off + in.surge / g;
        hwa = inv - in.reserve / g;
    } else {
        hwa = inv - in.reserve / g;
        on = hwa - in.surge / g;
        off = on - kTimedOffBelowOn;
        if (off < kMinOffFloat)
            off = kMinOffFloat;
    }
    if (fitsSingle(hwa) && fitsSingle(on) && fitsSingle(off)) {
        out.hwa = hwa;
        out.on = on;
        out.off = off;
    }
    return out;
}

} // namespace Tank
