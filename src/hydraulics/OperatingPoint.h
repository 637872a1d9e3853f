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

// The inputs of one calculation besides the project record.
struct CalcSettings {
    float coeff = 150;       // Hazen-Williams C
    bool pressurized = true; // pressurized (laterals and orifices) or gravity-fed design flow
    int32_t metricFlag = 0;  // 0 US units, 1 metric
};

// Works out the design point of the project: counts, flows, losses, velocities, volumes and the
// total dynamic head, each stored into `sys` in the project's units; they may then be shown
// (resultsShown). A non-pressurized project leaves the orifice, zone, manifold and lateral
// results of an earlier calculation untouched.
// The inputs are taken as the input checks passed them; nothing is validated here. With a memo,
// the lateral's walk is taken from it where it holds it; the results are the same either way.
void calcOperatingPoint(SystemType &sys, const PipeDiameters &ids, const CalcSettings &settings,
                        LateralMemo *memo = nullptr);

} // namespace Hydraulics
