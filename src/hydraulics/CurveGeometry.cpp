/*
 * Smooths pump curves with a Catmull-Rom spline and finds where a pump curve crosses the system
 * curve. curveSmooth calls curveSmoothValue for each inserted point and extends each end with an
 * extra point taken along the end segment's slope. findIntersection converts each pump segment
 * from tenths of US units to the project's units, then tests it against each system segment with
 * lineIntersection. It returns the first crossing found. A point whose X or Y is 0 stands for no
 * crossing in all three functions.
 */
#include "hydraulics/CurveGeometry.h"

#include "hydraulics/HydraulicUnits.h"
#include "model/Globals.h"

namespace Hydraulics
{

float curveSmoothValue(float y0, float y1, float y2, float y3, float t)
{
    // Hermite form with tension and bias 0, which is the Catmull-Rom spline; both are kept so
    // the shape can be tuned.
    const double tension = 0.0;
    const double bias = 0.0;
    // With tension and bias 0, each tangent is half the change across its neighbours: m0 = (y2 -
    // y0) / 2.
    const float m0 = static_cast<float>((double(y1) - y0) * (1 + bias) * (1 - tension) / 2 +
                                        (double(y2) - y1) * (1 - bias) * (1 - tension) / 2);
    const float m1 = static_cast<float>((double(y2) - y1) * (1 + bias) * (1 - tension) / 2 +
                                        (double(y3) - y2) * (1 - bias) * (1 - tension) / 2);
    const double t2 = double(t) * t;
    const double t3 = t2 * t;
    const float a0 = static_cast<float>(2 * t3 - 3 * t2 + 1);
    const float a1 = static_cast<float>(t3 - 2 * t2 + t);
    const float a2 = static_cast<float>(t3 - t2);
    const float a3 = static_cast<float>(-2 * t3 + 3 * t2);
    // For example, y = 0, 1, 2, 3 at t = 0.5 gives weights 0.5, 0.125, -0.125 and 0.5, and the sum
    // is 1.5. Each step adds in double and rounds back to float.
    float sum = static_cast<float>(double(a0) * y1);
    sum = static_cast<float>(double(sum) + double(a1) * m0);
    sum = static_cast<float>(double(sum) + double(a2) * m1);
    sum = static_cast<float>(double(sum) + double(a3) * y2);
    return sum;
}

namespace
{

// Rise per unit of x from point a to point b; level when the segment has no width.
double slopePerUnit(const std::array<float, 2> &a, const std::array<float, 2> &b)
{
    const double dx = double(b[0]) - a[0];
    return dx != 0 ? (double(b[1]) - a[1]) / dx : 0.0;
}

} // namespace

CurveArray curveSmooth(const CurveArray &curve, int32_t /*count*/)
{
    const size_t n = curve.size();
    if (n < 2)
        return curve;

    CurveArray result;
    // This reserves exactly the final row count: 4 points for each segment plus the last point.
    result.reserve(4 * (n - 1) + 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float yb = curve[i][1];
        const float yc = curve[i + 1][1];
        // The point before the first is one unit of x back along the first segment. For example,
        // from (0,10) to (2,6) the slope is -2, so ya is 12.
        const float ya =
            i == 0 ? static_cast<float>(yb - slopePerUnit(curve[0], curve[1])) : curve[i - 1][1];
        const float yd = i + 2 == n
                             ? static_cast<float>(yc + slopePerUnit(curve[n - 2], curve[n - 1]))
                             : curve[i + 2][1];
        result.push_back(curve[i]);
        const double x0 = curve[i][0];
        const double dx = double(curve[i + 1][0]) - x0;
        // x is spaced evenly at quarters of the segment while y follows the spline in t, so the
        // inserted points lie on a straight division of the x range.
        for (int k = 1; k <= 3; ++k) {
            const float t = static_cast<float>(k / 4.0);
            result.push_back(
                {static_cast<float>(x0 + dx * t), curveSmoothValue(ya, yb, yc, yd, t)});
        }
    }
    // The last input point is added once here, since the loop adds only the start of each segment.
    result.push_back(curve[n - 1]);
    return result;
}

CurvePtType lineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                             float y4)
{
    CurvePtType pt;
    const float dx1 = static_cast<float>(double(x2) - x1);
    const float dy1 = static_cast<float>(double(y2) - y1);
    const float dx2 = static_cast<float>(double(x4) - x3);
    const float dy2 = static_cast<float>(double(y4) - y3);
    const double d = double(dx2) * dy1 - double(dy2) * dx1;
    // A zero determinant means the segments are parallel or one has no length; pt is returned as
    // default-constructed.
    if (d == 0)
        return pt;
    const double s = (double(dx1) * (double(y3) - y1) + double(dy1) * (double(x1) - x3)) / d;
    // The denominator is -d. t is the position along the first segment and s the position along
    // the second.
    const double t = (double(dx2) * (double(y1) - y3) + double(dy2) * (double(x3) - x1)) /
                     (double(dy2) * dx1 - double(dx2) * dy1);
    // The tests include 0 and 1, so a crossing at an end point counts.
    if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
        pt.X = static_cast<float>(x1 + t * dx1);
        pt.Y = static_cast<float>(y1 + t * dy1);
    }
    return pt;
}

CurvePtType findIntersection(const CurveArray &pumpCurve, const CurveArray &systemCurve,
                             int32_t metricFlag, IntersectionProgress *lastPair)
{
    CurvePtType pt;
    // An empty or one-point curve gives -1 or 0 here, so the loops do not run and pt is returned
    // as default-constructed.
    const int32_t pMax = static_cast<int32_t>(pumpCurve.size()) - 1;
    const int32_t sMax = static_cast<int32_t>(systemCurve.size()) - 1;
    for (int32_t i = 0; i < sMax; ++i) {
        for (int32_t j = 0; j < pMax; ++j) {
            // This is set before the test, so it holds the crossing pair when one is found and the
            // last pair tried when none is.
            if (lastPair)
                *lastPair = {i, j};
            // Pump data are tenths of gpm and feet in either unit system.
            float px1 = static_cast<float>(pumpCurve[j][0] / 10.0);
            float py1 = static_cast<float>(pumpCurve[j][1] / 10.0);
            float px2 = static_cast<float>(pumpCurve[j + 1][0] / 10.0);
            float py2 = static_cast<float>(pumpCurve[j + 1][1] / 10.0);
            if (Globals::isMetric(metricFlag)) {
                px1 = flowOut(px1, metricFlag);
                px2 = flowOut(px2, metricFlag);
                py1 = lengthOut(py1, metricFlag);
                py2 = lengthOut(py2, metricFlag);
            }
            pt = lineIntersection(px1, py1, px2, py2, systemCurve[i][0], systemCurve[i][1],
                                  systemCurve[i + 1][0], systemCurve[i + 1][1]);
            // A true crossing that lies exactly on an axis is treated as none, and the search goes
            // on.
            if (pt.X != 0 && pt.Y != 0)
                return pt;
        }
    }
    return pt;
}

} // namespace Hydraulics
