/*
 * Each input Value is placed against its bounds: the lowest from range(), and the largest from
 * largest(), which depends on the unit flag. standing sorts a number into one of five cases.
 * within, rangeText and the tank checks build their answers and messages on that result.
 */
#include "model/InputLimits.h"

#include "model/Globals.h"

#include <cmath>
#include <limits>

namespace InputLimits
{

Standing standing(Value value, double v, int32_t metricFlag)
{
    const Range r = range(value);
    // NaN is tested first because every comparison with it is false, so it would otherwise fall
    // through to Within.
    if (std::isnan(v))
        return Standing::NotANumber;
    if (v == std::numeric_limits<double>::infinity() || v > largest(value, metricFlag))
        return Standing::AboveLargest;
    if (v == -std::numeric_limits<double>::infinity() || v < r.lowest)
        return Standing::BelowLowest;
    // When the range is open at its lowest, the lowest itself is refused; AtLowest tells that case
    // apart from BelowLowest.
    if (v == r.lowest && r.aboveLowest)
        return Standing::AtLowest;
    return Standing::Within;
}

bool within(Value value, double v, int32_t metricFlag)
{
    return standing(value, v, metricFlag) == Standing::Within;
}

QString singleProblem(float stored)
{
    if (std::isnan(stored))
        return QStringLiteral("is not a number");
    if (std::isinf(stored))
        return stored > 0 ? QStringLiteral("is too large")
                          : QStringLiteral("is too far below zero");
    return {};
}

QString rangeText(Value value, int32_t metricFlag)
{
    const Range r = range(value);
    const QString top = limitText(largest(value, metricFlag));
    if (r.aboveLowest)
        return QStringLiteral("above %1 and at most %2").arg(limitText(r.lowest), top);
    return QStringLiteral("from %1 to %2").arg(limitText(r.lowest), top);
}

QString tankSizeProblem(double size)
{
    // Tank sizes are checked with flag 0, so their largest value is always the one for US units.
    if (within(Value::TankDimension, size, 0))
        return {};
    return QStringLiteral("Its size must be a number above 0 and at most %1.")
        .arg(QString::number(kLargestTankDimension, 'f', 0));
}

QString tankProblem(double height, double invertHeight, double galsPerInch)
{
    const struct {
        const char *name;
        double value;
    } dimensions[] = {
        {"height", height},
        {"invert height", invertHeight},
        {"gallons per inch", galsPerInch},
    };
    // The dimensions are checked in the order listed, and only the first one out of range is
    // reported.
    for (const auto &d : dimensions)
        if (!within(Value::TankDimension, d.value, 0))
            return QStringLiteral("Its %1 must be a number above 0 and at most %2.")
                .arg(QLatin1String(d.name), QString::number(kLargestTankDimension, 'f', 0));
    // By this point all three values are finite and in range. An invert height equal to the
    // height, such as 10 and 10, fails because it must be strictly below.
    if (!(invertHeight < height))
        return QStringLiteral("Its invert height (%1 inches) must be below its height (%2 "
                              "inches).")
            .arg(Globals::Str(float(invertHeight)), Globals::Str(float(height)));
    return {};
}

} // namespace InputLimits
