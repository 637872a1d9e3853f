#include "hydraulics/CurveGeometry.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

using namespace Hydraulics;

TEST(CurveSmooth, SplineValues)
{
    const struct {
        float y0, y1, y2, y3, t, expected;
    } cases[] = {
        {3, 5, 9, 4, 0, 5},         {3, 5, 9, 4, 1, 9},         {0, 0, 1, 1, 0.5f, 0.5f},
        {0, 1, 2, 3, 0.25f, 1.25f}, {0, 1, 2, 3, 0.75f, 1.75f}, {2, 2, 2, 2, 0.3f, 2},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(curveSmoothValue(c.y0, c.y1, c.y2, c.y3, c.t), c.expected);
}

TEST(CurveSmooth, RowCountAndInputPointsKept)
{
    for (size_t n : {2u, 3u, 7u}) {
        CurveArray curve;
        for (size_t i = 0; i < n; ++i)
            curve.push_back({float(100 * i), float(500 - 3 * i * i)});
        const CurveArray smooth = curveSmooth(curve, 3);
        ASSERT_EQ(smooth.size(), 4 * (n - 1) + 1);
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(smooth[4 * i], curve[i]);
        // x of the inserted points is linear within the segment.
        EXPECT_FLOAT_EQ(smooth[1][0], 25);
        EXPECT_FLOAT_EQ(smooth[2][0], 50);
        EXPECT_FLOAT_EQ(smooth[3][0], 75);
    }
}

TEST(CurveSmooth, StraightLineStaysStraightInside)
{
    // Equal x spacing of 10: inner segments stay on the line; the end segments leave it,
    // since the phantom end points lie one unit of x, not one segment, beyond the ends.
    const CurveArray line = {{0, 100}, {10, 90}, {20, 80}, {30, 70}};
    const CurveArray smooth = curveSmooth(line, 3);
    for (size_t k = 5; k < 8; ++k)
        EXPECT_FLOAT_EQ(smooth[k][1], 100 - smooth[k][0]) << k;
    EXPECT_NE(smooth[2][1], 100 - smooth[2][0]);
    EXPECT_NE(smooth[10][1], 100 - smooth[10][0]);

    // With a spacing of exactly 1 the phantom points are the line's own neighbours.
    const CurveArray unit = {{0, 10}, {1, 8}, {2, 6}};
    for (const auto &p : curveSmooth(unit, 3))
        EXPECT_FLOAT_EQ(p[1], 10 - 2 * p[0]);
}

TEST(CurveSmooth, DegenerateCurves)
{
    EXPECT_TRUE(curveSmooth({}, 3).empty());
    const CurveArray one = {{5, 7}};
    EXPECT_EQ(curveSmooth(one, 3), one);
    // An end segment without width has no slope; the smoothing treats it as level.
    const CurveArray vertical = {{10, 100}, {10, 80}, {20, 60}};
    for (const auto &p : curveSmooth(vertical, 3)) {
        EXPECT_TRUE(std::isfinite(p[0]));
        EXPECT_TRUE(std::isfinite(p[1]));
    }
}

TEST(LineIntersection, Cases)
{
    const struct {
        const char *name;
        float x1, y1, x2, y2, x3, y3, x4, y4;
        float x, y;
    } cases[] = {
        {"crossing diagonals", 0, 0, 2, 2, 0, 2, 2, 0, 1, 1},
        {"shared end point", 0, 0, 1, 1, 1, 1, 2, 0, 1, 1},
        {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, 0, 0},
        {"collinear", 0, 0, 1, 1, 2, 2, 3, 3, 0, 0},
        {"zero length", 1, 1, 1, 1, 0, 0, 2, 2, 0, 0},
        {"apart", 0, 0, 1, 1, 3, 0, 4, -1, 0, 0},
        {"crossing beyond the end", 0, 0, 1, 1, 0, 4, 4, 0, 0, 0},
        {"pump over system", 10, 50, 30, 10, 0, 10, 30, 40, 20, 30},
    };
    for (const auto &c : cases) {
        const CurvePtType p = lineIntersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
        EXPECT_FLOAT_EQ(p.X, c.x) << c.name;
        EXPECT_FLOAT_EQ(p.Y, c.y) << c.name;
    }
}

namespace
{

// A falling pump curve in tenths: 0 gpm at 60 ft down to 40 gpm at 0 ft.
CurveArray pumpTenths()
{
    return {{0, 600}, {200, 450}, {400, 0}};
}

} // namespace

TEST(FindIntersection, FirstCrossingInSystemUnits)
{
    const CurveArray system = {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}};
    const CurvePtType p = findIntersection(pumpTenths(), system, 0);
    // Pump segment (20, 45)-(40, 0) meets the system line y = x + 10 at x = 80 / 3.25.
    EXPECT_NEAR(p.X, 80 / 3.25, 1e-4);
    EXPECT_NEAR(p.Y, 80 / 3.25 + 10, 1e-4);
}

TEST(FindIntersection, LowestFlowCrossingWins)
{
    // A system curve that the pump curve crosses twice: up through it, then down again.
    const CurveArray pump = {{0, 300}, {500, 300}};
    const CurveArray system = {{0, 10}, {10, 40}, {20, 10}, {30, 40}};
    const CurvePtType p = findIntersection(pump, system, 0);
    EXPECT_NEAR(p.X, 20.0 / 3.0, 1e-4);
    EXPECT_FLOAT_EQ(p.Y, 30);
}

TEST(FindIntersection, NoCrossing)
{
    const CurveArray low = {{0, 1}, {10, 2}, {20, 3}};
    const CurveArray high = {{0, 100}, {40, 200}};
    CurvePtType p = findIntersection(pumpTenths(), high, 0);
    EXPECT_TRUE(p.X == 0 || p.Y == 0);
    // Too few rows to form a segment: no pair tested, the point (0, 0).
    p = findIntersection(CurveArray{{0, 600}}, low, 0);
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_EQ(p.Y, 0.0f);
    p = findIntersection(pumpTenths(), CurveArray{}, 0);
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_EQ(p.Y, 0.0f);
}

TEST(FindIntersection, CrossingAtZeroIsNotAccepted)
{
    // The curves meet at zero flow first, then again further on; the search goes on.
    const CurveArray throughOrigin = {{0, 0}, {30, 30}};
    const CurveArray pumpFromOrigin = {{0, 0}, {100, 200}, {300, 0}};
    const CurvePtType q = findIntersection(pumpFromOrigin, throughOrigin, 0);
    // (0, 0) is shared but refused; the next pump segment crosses at (15, 15).
    EXPECT_NEAR(q.X, 15, 1e-4);
    EXPECT_NEAR(q.Y, 15, 1e-4);
}

TEST(FindIntersection, MetricPointIsInLitresPerSecondAndMetres)
{
    const CurveArray system = {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}};
    const CurvePtType us = findIntersection(pumpTenths(), system, 0);
    // The same system curve expressed in L/s and metres.
    CurveArray metricSystem;
    for (const auto &row : system)
        metricSystem.push_back({static_cast<float>(Globals::UnitConvert(row[0], 7, 6) / 60.0),
                                Globals::UnitConvert(row[1], 5, 3)});
    const CurvePtType m = findIntersection(pumpTenths(), metricSystem, 1);
    EXPECT_NEAR(m.X, us.X * 3.7854118 / 60, 1e-4);
    EXPECT_NEAR(m.Y, us.Y * 0.3048, 1e-4);
}
