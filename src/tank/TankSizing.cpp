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

} // namespace

QString tankProblem(const TankGeometry &tank)
{
    if (tank.height == 0 && tank.invertHeight == 0 && tank.galsPerInch == 0)
        return {};
    return InputLimits::tankProblem(tank.height, tank.invertHeight, tank.galsPerInch);
}

FloatSettings sizeTank(const FloatSettings &in, const TankGeometry &tank, bool timedDosing,
                       SizingMode mode)
{
    FloatSettings out = in;
    const double g = tank.galsPerInch;
    const double inv = tank.invertHeight;

    // From a dimension that is no number or lies below zero (a file's), nothing is worked out:
    // the freeboard and the volumes it enters are no number and shown as nothing, never as a 0
    // the tank does not give.
    auto measured = [](double v) { return std::isfinite(v) && v >= 0; };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const bool volumesMeasured = measured(g) && measured(inv);
    if (!volumesMeasured || !measured(tank.height))
        out.freeboard = none;
    if (!volumesMeasured) {
        if (mode == SizingMode::HeightsToVolumes) {
            out.surge = none;
            out.reserve = none;
        }
        return out;
    }

    // A tank that cannot hold a package gives no freeboard rather than a negative one; the
    // volumes between the floats still follow from its gallons per inch and invert while those
    // are sound, and from no such tank nothing is worked out at all.
    const bool holds = tankProblem(tank).isEmpty();
    if (measured(tank.height))
        out.freeboard = holds ? (tank.height - inv) * g : 0;
    using InputLimits::Value;
    if (!holds && !(InputLimits::within(Value::TankDimension, g, 0) &&
                    InputLimits::within(Value::TankDimension, inv, 0))) {
        if (mode == SizingMode::HeightsToVolumes) {
            out.surge = 0;
            out.reserve = 0;
        }
        return out;
    }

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
