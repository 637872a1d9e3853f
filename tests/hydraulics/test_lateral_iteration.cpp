#include "hydraulics/LateralIteration.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;

namespace
{

struct LateralCase {
    int32_t n;
    float orifice, spacing, head, diameter;
    double flow, flowTol;
    double loss, lossTol;
    double percent, percentTol;
};

// US units, C = 150.
const LateralCase kLaterals[] = {
    {3, 0.25f, 5, 5, 1.0f, 5.20, 0.005, 0.166, 0.0005, 0.623, 0.0005},
    {20, 0.1875f, 2, 5, 1.25f, 20.0, 0.05, 1.25, 0.005, 10.3, 0.05},
    // The lateral of the worked project.
    {5, 0.25f, 5, 5, 1.049f, 8.73, 0.005, 0.487, 0.0005, 2.69, 0.005},
};

} // namespace

TEST(LateralIteration, WorkedLaterals)
{
    for (const LateralCase &c : kLaterals) {
        const OrificeCalcType r =
            orificeCalc(c.n, c.orifice, c.spacing, c.head, c.diameter, 150, 0);
        EXPECT_NEAR(r.OrificeFlowRate, c.flow, c.flowTol) << "n=" << c.n;
        EXPECT_NEAR(r.LateralHL, c.loss, c.lossTol) << "n=" << c.n;
        EXPECT_NEAR(r.PercentDiff, c.percent, c.percentTol) << "n=" << c.n;
    }
}

TEST(LateralIteration, OneOrifice)
{
    const OrificeCalcType r = orificeCalc(1, 0.25f, 5, 5, 1.0f, 150, 0);
    const double q = 12.38 * 0.0625 * std::sqrt(5.0);
    EXPECT_FLOAT_EQ(r.OrificeFlowRate, static_cast<float>(q));
    EXPECT_FLOAT_EQ(r.LateralHL, static_cast<float>(
                                     5 * std::pow(q / (0.2815 * 150 * std::pow(1.0, 2.63)), 1.85)));
    EXPECT_EQ(r.PercentDiff, 0.0f);

    // Doubling C divides the loss by 2^1.85 and leaves the flow as it is.
    const OrificeCalcType r2 = orificeCalc(1, 0.25f, 5, 5, 1.0f, 300, 0);
    EXPECT_FLOAT_EQ(r2.OrificeFlowRate, r.OrificeFlowRate);
    EXPECT_NEAR(double(r.LateralHL) / r2.LateralHL, std::pow(2.0, 1.85), 1e-5);
}

TEST(LateralIteration, DegenerateLaterals)
{
    // No orifices: the walk does not start.
    OrificeCalcType r = orificeCalc(0, 0.25f, 5, 5, 1.0f, 150, 0);
    EXPECT_EQ(r.OrificeFlowRate, 0.0f);
    EXPECT_EQ(r.LateralHL, 0.0f);
    EXPECT_EQ(r.PercentDiff, 0.0f);
    // An unknown lateral pipe, or none at all yet, answers zeros instead of non-numbers.
    for (float id : {-1.0f, 0.0f}) {
        r = orificeCalc(5, 0.25f, 5, 5, id, 150, 0);
        EXPECT_EQ(r.OrificeFlowRate, 0.0f);
        EXPECT_EQ(r.LateralHL, 0.0f);
        EXPECT_EQ(r.PercentDiff, 0.0f);
    }
    // A residual head of zero: no flow, no loss, no differential, all finite.
    r = orificeCalc(5, 0.25f, 5, 0, 1.0f, 150, 0);
    EXPECT_EQ(r.OrificeFlowRate, 0.0f);
    EXPECT_EQ(r.PercentDiff, 0.0f);
}

TEST(LateralIteration, PercentDiffIsNeverNegative)
{
    for (int32_t n : {1, 2, 7, 40, 150}) {
        const OrificeCalcType r = orificeCalc(n, 0.25f, 3, 2, 1.5f, 120, 0);
        EXPECT_GE(r.PercentDiff, 0.0f) << n;
    }
}

TEST(LateralIteration, MetricAnswersTheConvertedUsResults)
{
    const float dIn = Globals::UnitConvert(6.35f, 1, 4);
    const float sFt = Globals::UnitConvert(1.5f, 3, 5);
    const float hFt = Globals::UnitConvert(1.5f, 3, 5);
    const OrificeCalcType us = orificeCalc(6, dIn, sFt, hFt, 1.049f, 150, 0);
    const OrificeCalcType metric = orificeCalc(6, 6.35f, 1.5f, 1.5f, 1.049f, 150, 1);
    EXPECT_FLOAT_EQ(metric.OrificeFlowRate,
                    static_cast<float>(Globals::UnitConvert(us.OrificeFlowRate, 7, 6) / 60.0));
    EXPECT_FLOAT_EQ(metric.LateralHL, Globals::UnitConvert(us.LateralHL, 5, 3));
    EXPECT_FLOAT_EQ(metric.PercentDiff, us.PercentDiff);
}

TEST(OrificeCount, BothEndsCarryAnOrifice)
{
    const struct {
        float length, spacing;
        int32_t expected;
    } cases[] = {
        {10, 3, 4},
        {12, 3, 5},
        {20, 5, 5},
        {5, 5, 2},
        {4.9f, 5, 1},
        // Spacings a float holds slightly too large must not lose the last orifice.
        {6, 0.6f, 11},
        {9, 0.9f, 11},
        {3, 0.3f, 11},
        {7.2f, 1.2f, 7},
        {1, 0.1f, 11},
        {0, 3, 1},
        {10, 0, 1},
        {10, -2, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(orificeCount(c.length, c.spacing), c.expected) << c.length << " at " << c.spacing;
}

TEST(ZoneFlow, RuleAbove110Orifices)
{
    // Up to 110 orifices per lateral: laterals per zone times the lateral flow.
    EXPECT_FLOAT_EQ(flowRateCalc(110, 1.5f, 330, 3, 170, 0), 510.0f);
    EXPECT_FLOAT_EQ(flowRateCalc(5, 1.73f, 30, 6, 8.73f, 0), static_cast<float>(6 * 8.73f));
    // From 111 on: 10 % over the single-orifice flow of every orifice of the zone.
    EXPECT_FLOAT_EQ(flowRateCalc(111, 1.5f, 333, 3, 170, 0), static_cast<float>(1.1 * 1.5f * 333));
    EXPECT_FLOAT_EQ(flowRateCalc(111, 1.5f, 333, 3, 0, 0), flowRateCalc(111, 1.5f, 333, 3, 999, 0));

    const float perOrificeGpm = static_cast<float>(Globals::UnitConvert(0.1f, 6, 7) * 60.0);
    const float metric = flowRateCalc(111, 0.1f, 333, 3, 0, 1);
    const float us = flowRateCalc(111, perOrificeGpm, 333, 3, 0, 0);
    EXPECT_FLOAT_EQ(metric, static_cast<float>(Globals::UnitConvert(us, 7, 6) / 60.0));
}
