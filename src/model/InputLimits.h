#pragma once

#include <QString>

#include <cstdint>

// The one range of every value a project takes, in the project's own units (feet, inches and
// gpm, or metres, millimetres and L/s; the tank package always in inches and US gallons). The
// project's input checks raise their errors outside these ranges, and the Preferences window
// refuses a default outside them, so a new project never opens with a default its own checks
// refuse. Every value is held as a Single: one that is no number there (beyond its range, or
// none at all) is refused whatever the value's range (singleProblem).
namespace InputLimits
{

// The largest length, lift, head or flow rate an input takes, in either unit system: far beyond
// any real system, and small enough that every result stays a number.
inline constexpr double kLargestInput = 1000000000;
// The largest height, invert height or gallons per inch of a tank, in inches and US gallons.
inline constexpr double kLargestTankDimension = 1000000;

enum class Value {
    TransportLength,
    Lift,
    ManifoldLength,
    LateralsPerCell,
    LateralLength,
    OrificeSize, // inches, or millimetres in metric units
    OrificeSpacing,
    ResidualHead,
    DesignFlow,
    Addon,
    // The package sizes, shows and checks these as they are, below zero or crossing: any
    // number a Single holds.
    FloatHeight,   // the package's float heights
    TankVolume,    // reserve and dose or surge volumes
    DailyFlow,     // gallons per day
    BurialDepth,   // the tank's burial depth
    TankDimension, // a tank's height, invert height and gallons per inch
};

struct Range {
    double lowest;
    bool aboveLowest; // the value must lie above `lowest`; otherwise it may equal it
    double largest;
    double largestMetric;
};
Range range(Value value);
double lowest(Value value);
double largest(Value value, int32_t metricFlag);

// Whether `v` lies in the value's range for the unit system; no number and no infinity ever
// does.
bool within(Value value, double v, int32_t metricFlag);

// Why a value held as a Single is no number it can be used as, completing "The <field> ...":
// "is too large", "is too far below zero" (beyond the Single's range, held as an infinity) or
// "is not a number"; empty for every finite value.
QString singleProblem(float stored);

// The range in words: "from 0 to 1,000,000,000", "above 0 and at most 500".
QString rangeText(Value value, int32_t metricFlag);

// Why a tank of these dimensions (inches, and US gallons per inch) cannot hold a package, as a
// sentence ("Its height must be ..."); empty when it can: each dimension above 0 within the
// largest, and the inlet invert below the top, so no volume of the package can come out
// negative.
QString tankProblem(double height, double invertHeight, double galsPerInch);

} // namespace InputLimits
