#pragma once

#include "model/Records.h"

#include <cstdint>

// Smoothing of pump curves and the crossing of a pump curve with the system curve. A curve is a
// table of (x, y) rows; a point with X or Y equal to 0 stands for "no crossing".
namespace Hydraulics
{

// Catmull-Rom value between y1 (t = 0) and y2 (t = 1), with y0 and y3 the neighbours.
float curveSmoothValue(float y0, float y1, float y2, float y3, float t);

// Inserts three spline points (at a quarter, half and three quarters) into every segment; the
// result has 4 * (N - 1) + 1 rows and holds every input point unchanged. The points beyond the
// ends are taken one unit of x past them on the end segments' lines (level when an end segment
// has no width). A curve of fewer than two points comes back as it is. `count` is accepted for
// the callers' sake; the number of inserted points is always three.
CurveArray curveSmooth(const CurveArray &curve, int32_t count = 3);

// Crossing of segment (x1,y1)-(x2,y2) with segment (x3,y3)-(x4,y4), end points included;
// (0, 0) when they do not cross or are parallel.
CurvePtType lineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                             float y4);

// Where a smoothed pump curve (tenths of gpm and feet) crosses the system curve (plain values in
// the project's units): the crossing on the lowest-flow system segment, and there on the earliest
// pump segment. Answers it in the system curve's units; X or Y 0 when there is none.
// `lastPair`, when given, receives the system and pump segments reached (for error reports).
struct IntersectionProgress {
    int32_t i = 0;
    int32_t j = 0;
};
CurvePtType findIntersection(const CurveArray &pumpCurve, const CurveArray &systemCurve,
                             int32_t metricFlag, IntersectionProgress *lastPair = nullptr);

} // namespace Hydraulics
