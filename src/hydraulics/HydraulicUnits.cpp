/*
 * Converts values between the project's units and the US units the formulas use, each through
 * Globals::UnitConvert. The conversion happens only when Globals::isMetric accepts the flag;
 * otherwise the value is returned as given.
 */
#include "hydraulics/HydraulicUnits.h"

#include "model/Globals.h"

namespace Hydraulics
{

namespace
{
// Unit numbers of the shared converter.
constexpr int32_t kMillimetre = 1;
constexpr int32_t kMetre = 3;
constexpr int32_t kInch = 4;
constexpr int32_t kFoot = 5;
constexpr int32_t kLitre = 6;
constexpr int32_t kGallon = 7;
} // namespace

float flowIn(float q, int32_t metricFlag)
{
    if (!Globals::isMetric(metricFlag))
        return q;
    // Multiplying by 60 turns a per-second flow into a per-minute one; flowOut divides by 60 to
    // undo it.
    return static_cast<float>(double(Globals::UnitConvert(q, kLitre, kGallon)) * 60.0);
}

float lengthIn(float v, int32_t metricFlag)
{
    return Globals::isMetric(metricFlag) ? Globals::UnitConvert(v, kMetre, kFoot) : v;
}

float orificeIn(float d, int32_t metricFlag)
{
    return Globals::isMetric(metricFlag) ? Globals::UnitConvert(d, kMillimetre, kInch) : d;
}

float flowOut(float q, int32_t metricFlag)
{
    if (!Globals::isMetric(metricFlag))
        return q;
    return static_cast<float>(double(Globals::UnitConvert(q, kGallon, kLitre)) / 60.0);
}

float lengthOut(float v, int32_t metricFlag)
{
    return Globals::isMetric(metricFlag) ? Globals::UnitConvert(v, kFoot, kMetre) : v;
}

float volumeOut(float v, int32_t metricFlag)
{
    return Globals::isMetric(metricFlag) ? Globals::UnitConvert(v, kGallon, kLitre) : v;
}

} // namespace Hydraulics
