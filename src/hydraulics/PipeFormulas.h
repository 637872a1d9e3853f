#pragma once

#include <cstdint>

// Pipe and orifice formulas. The *US functions take and answer US units (gpm, feet, inches,
// US gallons) in double precision; the others take and answer the project's units (metricFlag
// 0 US, 1 metric) as float, converting on the way in and out. Inner diameters are inches in
// both unit systems.
//
// A diameter that is not positive (-1 stands for a pipe missing from the catalogue, 0 for a
// project not calculated yet) yields 0 instead of a non-number, and so does a coefficient C that
// is not positive; a run of length 0 has no loss and no volume whatever its diameter.
namespace Hydraulics
{

// Hazen-Williams friction loss of a pipe run, in two halves: the bore's carrying term, which
// does not depend on the flow, and the loss over a length at a flow for a given carrying term. A
// lateral or a system curve works the term out once per pipe instead of once per flow.
double boreTerm(double diameter, double coeff);
double frictionLoss(double q, double length, double boreTerm);
// Mean velocity in the bore, ft/s.
double velocityUS(double q, double diameter);
// Volume of a run, US gallons.
double pipeVolumeUS(double diameter, double length);
// Flow of one orifice with the single-orifice coefficient 12.4.
double orificeFlowRateUS(double orificeDiameter, double head);

float headLoss(float q, float length, float diameter, float coeff, int32_t metricFlag);
float velocity(float q, float diameter, int32_t metricFlag);
float pipeVolume(float diameter, float length, int32_t metricFlag);
float orificeFlowRate(float orificeDiameter, float head, int32_t metricFlag);

// Square root that answers 0 for a negative head instead of a non-number.
double sqrtHead(double head);

// One pipe run at many flows: headLoss(q) answers exactly what headLoss(q, length, diameter,
// coeff, metricFlag) does, with the power of the bore taken once.
class PipeRun
{
public:
    PipeRun(float length, float diameter, float coeff, int32_t metricFlag);
    float headLoss(float q) const;

private:
    int32_t m_metricFlag;
    bool m_noLoss; // no run, or a bore or coefficient with no value
    double m_length = 0;
    double m_bore = 0;
};

} // namespace Hydraulics
