#include "model/InputLimits.h"

#include "model/Globals.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace InputLimits
{

Range range(Value value)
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
    case Value::FloatHeight:
    case Value::BurialDepth:
    case Value::TankVolume:
    case Value::DailyFlow: {
        constexpr double kAny = std::numeric_limits<double>::infinity();
        return {-kAny, false, kAny, kAny};
    }
    case Value::TankDimension:
        return {0, true, kLargestTankDimension, kLargestTankDimension};
    }
    throw std::out_of_range("no such value");
}

double lowest(Value value)
{
    return range(value).lowest;
}

double largest(Value value, int32_t metricFlag)
{
    const Range r = range(value);
    return Globals::isMetric(metricFlag) ? r.largestMetric : r.largest;
}

bool within(Value value, double v, int32_t metricFlag)
{
    if (!std::isfinite(v))
        return false;
    const Range r = range(value);
    const bool aboveLowest = r.aboveLowest ? v > r.lowest : v >= r.lowest;
    return aboveLowest && v <= largest(value, metricFlag);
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
    // Whole limits with their thousands separators, as the warnings write them.
    auto number = [](double v) {
        if (v == std::trunc(v) && std::fabs(v) < 1e15)
            return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(v));
        return QString::number(v);
    };
    const QString top = number(largest(value, metricFlag));
    if (r.aboveLowest)
        return QStringLiteral("above %1 and at most %2").arg(number(r.lowest), top);
    return QStringLiteral("from %1 to %2").arg(number(r.lowest), top);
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
    for (const auto &d : dimensions)
        if (!within(Value::TankDimension, d.value, 0))
            return QStringLiteral("Its %1 must be a number above 0 and at most %2.")
                .arg(QLatin1String(d.name), QString::number(kLargestTankDimension, 'f', 0));
    if (!(invertHeight < height))
        return QStringLiteral("Its invert height (%1 inches) must be below its height (%2 "
                              "inches).")
            .arg(Globals::Str(float(invertHeight)), Globals::Str(float(height)));
    return {};
}

} // namespace InputLimits
