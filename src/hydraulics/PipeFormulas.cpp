#include "hydraulics/PipeFormulas.h"

#include "hydraulics/HydraulicUnits.h"

#include <cmath>

namespace Hydraulics
{

double sqrtHead(double head)
{
    return head > 0 ? std::sqrt(head) : 0.0;
}

namespace
{

// An unknown diameter would raise a negative number to a fractional power; a run that is not
// there (length 0) has no loss whatever its pipe.
bool noLoss(double length, double diameter, double coeff)
{
    return length == 0 || !(diameter > 0) || !(coeff > 0);
}

} // namespace

double boreTerm(double diameter, double coeff)
{
    return (0.2815 * coeff) * std::pow(diameter, 2.63);
}

double frictionLoss(double q, double length, double boreTerm)
{
    return length * std::pow(q / boreTerm, 1.85);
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
    return PipeRun(length, diameter, coeff, metricFlag).headLoss(q);
}

PipeRun::PipeRun(float length, float diameter, float coeff, int32_t metricFlag)
    : m_metricFlag(metricFlag)
{
    // The length is held as the float the formula has always been handed.
    m_length = double(lengthIn(length, metricFlag));
    m_noLoss = noLoss(m_length, double(diameter), double(coeff));
    if (!m_noLoss)
        m_bore = boreTerm(double(diameter), double(coeff));
}

float PipeRun::headLoss(float q) const
{
    const float us = flowIn(q, m_metricFlag);
    const float hl =
        m_noLoss ? 0.0f : static_cast<float>(frictionLoss(double(us), m_length, m_bore));
    return lengthOut(hl, m_metricFlag);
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
    // Like every formula here, any unit flag but 0 counts as metric: the flow comes back in
    // litres per second.
    return flowOut(q, metricFlag);
}

} // namespace Hydraulics
