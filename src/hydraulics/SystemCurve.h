#pragma once

#include "hydraulics/LateralIteration.h"
#include "hydraulics/OperatingPoint.h"
#include "model/Records.h"
#include "model/SystemType.h"

#include <array>
#include <cstdint>

namespace Hydraulics
{

// Multipliers of the residual head (pressurized) or of the design flow (gravity-fed), one per
// row of the system curve. Row 0 is the static point and does not use its entry.
constexpr double kSystemCurveMultipliers[] = {0,   0.03, 0.0625, 0.125, 0.25, 0.3, 0.5, 0.6, 0.75,
                                              0.9, 1,    1.25,   1.5,   1.75, 2,   2.5, 3,   3.5,
                                              4,   5,    6,      7,     8,    10,  12,  14,  16};

// The row that holds the design point: the position of multiplier 1.
int32_t systemCurveDesignRow();

// The head the network needs at 27 flows from zero to well past the design flow, in the
// project's units (column 0 flow, column 1 head). Reads the inputs and the results of the last
// calculation from `sys`. Always completes with finite rows, even when no calculation stands
// behind `sys` (counts, diameters or the design flow 0). Empty while the results of `sys` belong
// to other inputs (resultsShown): no curve, no design point and no crossing is drawn then. With
// a memo, the lateral's walks are taken from it where it holds them; the rows are the same
// either way.
CurveArray calcSystemCurve(const SystemType &sys, const CalcSettings &settings,
                           LateralMemo *memo = nullptr);

} // namespace Hydraulics
