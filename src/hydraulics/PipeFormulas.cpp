#include "hydraulics/PipeFormulas.h"

#include "hydraulics/HydraulicUnits.h"

#include <cmath>

namespace Hydraulics
{

double sqrtHead(double head)
{
    return head > 0 ? std::sqrt(head) : 0.0;
}

double headLossUS(double q, double length, double diameter, double coeff)
{
    // An unknown diameter would raise a negative number to a fractional power; a run that is
    // not there (length 0) has no loss whatever its pipe.
    if (length == 0 || !(diameter > 0) || !(coeff > 0))
        return 0.0;
    return length * std::pow(q / ((0.2815 * coeff) * std::pow(diameter, 2.63)), 1.85);
}

double velocityUS(double q, double diameter)
{
    if (!(diameter > 0))
        return 0.0;
    const double radiusFt = (diameter / 12.0) / 2.0;
    return ((q / 7.45) / (std::pow(radiusFt, 2.0) * 3.14159265)) / 60.0;
}

double pipeVolumeUS(double diameter, double length)
{
    if (!(diameter > 0))
        return 0.0;
    return ((std::pow(diameter / 2.0, 2.0) * 3.1415) * length * 12.0) / 231.0;
}

double orificeFlowRateUS(double orificeDiameter, double head)
{
    return (12.4 * std::pow(orificeDiameter, 2.0)) * sqrtHead(head);
}

float headLoss(float q, float length, float diameter, float coeff, int32_t metricFlag)
{
    q = flowIn(q, metricFlag);
    length = lengthIn(length, metricFlag);
    const float hl = static_cast<float>(headLossUS(q, length, diameter, coeff));
    return lengthOut(hl, metricFlag);
}

float velocity(float q, float diameter, int32_t metricFlag)
{
    q = flowIn(q, metricFlag);
    const float v = static_cast<float>(velocityUS(q, diameter));
    return lengthOut(v, metricFlag);
}

float pipeVolume(float diameter, float length, int32_t metricFlag)
{
    length = lengthIn(length, metricFlag);
    const float v = static_cast<float>(pipeVolumeUS(diameter, length));
    return volumeOut(v, metricFlag);
}

float orificeFlowRate(float orificeDiameter, float head, int32_t metricFlag)
{
    orificeDiameter = orificeIn(orificeDiameter, metricFlag);
    head = lengthIn(head, metricFlag);
    const float q = static_cast<float>(orificeFlowRateUS(orificeDiameter, head));
    // Unlike the other formulas this one converts its answer only for metric flag 1.
    return flowOut(q, metricFlag);
}

} // namespace Hydraulics
