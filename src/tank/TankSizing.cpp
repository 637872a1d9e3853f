#include "tank/TankSizing.h"

#include "model/InputLimits.h"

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

// The volume between two heights; none from a height that is no number.
double volumeBetween(double upper, double lower, double galsPerInch)
{
    const double v = (upper - lower) * galsPerInch;
    if (!std::isfinite(upper) || !std::isfinite(lower) || !fitsSingle(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

// No tank chosen yet: every dimension 0.
bool noTank(const TankGeometry &tank)
{
    return tank.height == 0 && tank.invertHeight == 0 && tank.galsPerInch == 0;
}

} // namespace

QString tankProblem(const TankGeometry &tank)
{
    if (noTank(tank))
        return {};
    return InputLimits::tankProblem(tank.height, tank.invertHeight, tank.galsPerInch);
}

bool tankMeasured(const TankGeometry &tank)
{
    using InputLimits::Value;
    return noTank(tank) || (InputLimits::within(Value::TankDimension, tank.galsPerInch, 0) &&
                            InputLimits::within(Value::TankDimension, tank.invertHeight, 0) &&
                            InputLimits::within(Value::TankDimension, tank.height, 0));
}

FloatSettings sizeTank(const FloatSettings &in, const TankGeometry &tank, bool timedDosing,
                       SizingMode mode)
{
    FloatSettings out = in;
    const double g = tank.galsPerInch;
    const double inv = tank.invertHeight;

    // From a tank measured outside the tank dimensions' range (no number, 0, below zero, or
    // beyond the largest: a hand-edited tank list's or project's), nothing is worked out: the
    // freeboard and the volumes it enters are no number and shown as nothing, never as a 0 or
    // a figure the tank does not give.
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!tankMeasured(tank)) {
        out.freeboard = none;
        if (mode == SizingMode::HeightsToVolumes) {
            out.surge = none;
            out.reserve = none;
        }
        return out;
    }

    // A measured tank whose invert lies at or above its top cannot hold a package either: it
    // gives no freeboard rather than a negative one, while the volumes between the floats still
    // follow from its gallons per inch and invert.
    out.freeboard = tankProblem(tank).isEmpty() ? (tank.height - inv) * g : 0;

    if (mode == SizingMode::HeightsToVolumes) {
        const double upper = timedDosing ? in.hwa : in.on;
        const double lower = timedDosing ? in.on : in.off;
        out.surge = volumeBetween(upper, lower, g);
        out.reserve = volumeBetween(inv, in.hwa, g);
        return out;
    }
    if (!std::isfinite(in.surge) || !std::isfinite(in.reserve) ||
        (!timedDosing && !std::isfinite(in.off)))
        return out;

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
