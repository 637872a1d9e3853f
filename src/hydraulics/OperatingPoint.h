#pragma once

#include "model/SystemType.h"

#include <cstdint>

namespace Hydraulics
{

class LateralMemo;

// Inner diameters of the project's four pipes in inches, as the pipe catalogue answers them
// (-1 for a class and size it does not hold).
struct PipeDiameters {
    float lateral = 0;
    float manifold = 0;
    float transportPreV = 0;
    float transportPostV = 0;
};

// The length of the transport line after the valve that carries water: the project's own
// while a valve is fitted (hasValve), none without one, whatever length the record holds.
float lengthAfterValve(const SystemType &sys);

// The pipe runs in use whose diameter the catalogue does not know (-1, or no number): the
// transport line before the valve always, the one after it while it has a length, the
// manifold and the laterals of a pressurized system. Nothing worked out over such a run means
// anything: while one stands the calculation's results are not shown (resultsShown).
struct UnknownPipes {
    bool transportPreV = false;
    bool transportPostV = false;
    bool manifold = false;
    bool lateral = false;
    bool any() const { return transportPreV || transportPostV || manifold || lateral; }
};
UnknownPipes unknownPipes(const PipeDiameters &ids, float lengthAfterValve, bool pressurized);

// The inputs of one calculation besides the project record.
struct CalcSettings {
    float coeff = 150;       // Hazen-Williams C
    bool pressurized = true; // pressurized (laterals and orifices) or gravity-fed design flow
    int32_t metricFlag = 0;  // 0 US units, 1 metric
};

// Works out the design point of the project: counts, flows, losses, velocities, volumes and the
// total dynamic head, each stored into `sys` in the project's units; they may then be shown
// (resultsShown), unless a pipe run in use has an unknown diameter (unknownPipes). A
// non-pressurized project leaves the orifice, zone, manifold and lateral results of an earlier
// calculation untouched. The inputs are taken as the input checks passed them; nothing is validated
// here. With a memo, the lateral's walk is taken from it where it holds it; the results are the
// same either way.
void calcOperatingPoint(SystemType &sys, const PipeDiameters &ids, const CalcSettings &settings,
                        LateralMemo *memo = nullptr);

} // namespace Hydraulics
