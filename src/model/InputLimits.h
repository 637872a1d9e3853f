#pragma once

#include "model/Globals.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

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
// The largest pipe coefficient, and the largest inside diameter of a pipe in inches: no real
// pipe comes near either, and results stay numbers below them.
inline constexpr double kLargestCoefficient = 1000;
inline constexpr double kLargestDiameterInches = 1000;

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
    // The Hazen-Williams coefficient of the pipes, and a pipe's inside diameter (inches, or
    // millimetres in metric units).
    PipeCoefficient,
    PipeDiameter,
};

struct Range {
    double lowest;
    bool aboveLowest; // the value must lie above `lowest`; otherwise it may equal it
    double largest;
    double largestMetric;
};
// The ranges are written here, in the header, so that a message naming a limit reads it from
// the one place the checks do, wherever that message is built.
inline Range range(Value value)
{
    switch (value) {
    case Value::TransportLength:
    case Value::ManifoldLength:
    case Value::Addon:
        return {0, false, kLargestInput, kLargestInput};
    case Value::Lift:
        return {-kLargestInput, false, kLargestInput, kLargestInput};
    case Value::LateralsPerCell:
        return {1, false, 100, 100};
    case Value::LateralLength:
        return {0, true, 500, 150};
    case Value::OrificeSize:
        return {0, true, 0.5, 12};
    case Value::OrificeSpacing:
    case Value::ResidualHead:
    case Value::DesignFlow:
        return {0, true, kLargestInput, kLargestInput};
    // The package sizes whatever finite number it is given; only no number at all is refused.
    case Value::FloatHeight:
    case Value::BurialDepth:
    case Value::TankVolume:
    case Value::DailyFlow: {
        constexpr double kAny = std::numeric_limits<double>::infinity();
        return {-kAny, false, kAny, kAny};
    }
    case Value::TankDimension:
        return {0, true, kLargestTankDimension, kLargestTankDimension};
    case Value::PipeCoefficient:
        return {0, true, kLargestCoefficient, kLargestCoefficient};
    case Value::PipeDiameter:
        return {0, true, kLargestDiameterInches, kLargestDiameterInches * 25.4};
    }
    throw std::out_of_range("no such value");
}

inline double largest(Value value, int32_t metricFlag)
{
    const Range r = range(value);
    return Globals::isMetric(metricFlag) ? r.largestMetric : r.largest;
}

// Where a number stands against the value's range for the unit system. An infinity stands
// beyond its own end, also where a range has no end, and no number at all stands apart: no
// calculation can use either.
enum class Standing {
    Within,
    AtLowest,     // on a lowest end that the range leaves out (0 where a value must be above 0)
    BelowLowest,  // under the lowest end, -infinity included
    AboveLargest, // over the largest end, +infinity included
    NotANumber,   // no number at all (NaN)
};
Standing standing(Value value, double v, int32_t metricFlag);
// Whether `v` lies in the value's range for the unit system; no number and no infinity ever
// does.
bool within(Value value, double v, int32_t metricFlag);

// Why a value held as a Single is no number it can be used as, completing "The <field> ...":
// "is too large", "is too far below zero" (beyond the Single's range, held as an infinity) or
// "is not a number"; empty for every finite value.
QString singleProblem(float stored);

// The range in words: "from 0 to 1,000,000,000", "above 0 and at most 500".
QString rangeText(Value value, int32_t metricFlag);
// A limit as the messages write it: whole numbers with their thousands separators
// ("1,000,000,000", "500"), others as they are ("0.5").
inline QString limitText(double limit)
{
    if (limit == std::trunc(limit) && std::fabs(limit) < 1e15)
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(limit));
    return QString::number(limit);
}

// Why a tank of these dimensions (inches, and US gallons per inch) cannot hold a package, as a
// sentence ("Its height must be ..."); empty when it can: each dimension above 0 within the
// largest, and the inlet invert below the top, so no volume of the package can come out
// negative.
QString tankProblem(double height, double invertHeight, double galsPerInch);
// The same for a tank's size (US gallons): "Its size must be ..."; empty when it lies within.
QString tankSizeProblem(double size);

} // namespace InputLimits
