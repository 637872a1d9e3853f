#include "hydraulics/LateralIteration.h"

#include "hydraulics/HydraulicUnits.h"
#include "hydraulics/PipeFormulas.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Hydraulics
{

int32_t orificeCount(float lateralLength, float orificeSpacing)
{
    if (!(orificeSpacing > 0))
        return 1;
    const double quotient = double(lateralLength) / double(orificeSpacing);
    if (!(quotient > 0))
        return 1;
    const double spans = std::floor(quotient + quotient * 1e-6);
    // Far beyond any real lateral; keeps the conversion to an integer defined.
    const double maxSpans = double(std::numeric_limits<int32_t>::max() - 1);
    return static_cast<int32_t>(std::fmin(spans, maxSpans)) + 1;
}

bool tooManyOrifices(double lateralLength, double orificeSpacing)
{
    if (!(orificeSpacing > 0) || !(lateralLength > 0))
        return false;
    return lateralLength / orificeSpacing + 1 > double(kMostOrifices);
}

OrificeCalcType orificeCalc(int32_t n, float orificeSize, float spacing, float residualHead,
                            float lateralID, float coeff, int32_t metricFlag)
{
    OrificeCalcType result;
    if (n > kMostOrifices)
        return result;
    // Without a known bore (or coefficient) the segment losses have no value; the lateral then
    // reports nothing rather than flows that ignore its friction.
    if (!(lateralID > 0) || !(coeff > 0))
        return result;

    const double d = orificeIn(orificeSize, metricFlag);
    const double s = lengthIn(spacing, metricFlag);
    const float h0 = lengthIn(residualHead, metricFlag);
    const double orificeK = 12.38 * std::pow(d, 2.0);
    const double pipeK = boreTerm(double(lateralID), double(coeff));

    const double q1 = orificeK * sqrtHead(h0);
    float h = h0;
    float hs = 0;
    float flow = 0;
    float loss = 0;
    float ratio = 0;
    for (int32_t i = 1; i <= n; ++i) {
        // The segment just passed raises the head at this orifice.
        h = static_cast<float>(double(h) + double(hs));
        const double q = orificeK * sqrtHead(h);
        flow = static_cast<float>(double(flow) + q);
        hs = static_cast<float>(frictionLoss(double(flow), s, pipeK));
        loss = static_cast<float>(double(loss) + double(hs));
        ratio = q1 > 0 ? static_cast<float>(q / q1) : 0.0f;
    }

    result.OrificeFlowRate = flowOut(flow, metricFlag);
    result.LateralHL = lengthOut(loss, metricFlag);
    result.PercentDiff = ratio >= 1 ? static_cast<float>((double(ratio) - 1.0) * 100.0) : 0.0f;
    return result;
}

namespace
{

// Equal as stored: 0 and -0 are two values here, and a NaN equals its own bits.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The walks one memo holds: a system curve and its design point need 27; more than this means
// the heads keep changing, and the memo starts again.
constexpr size_t kMostWalks = 64;

} // namespace

bool LateralMemo::Lateral::operator==(const Lateral &o) const
{
    return n == o.n && sameBits(orificeSize, o.orificeSize) && sameBits(spacing, o.spacing) &&
           sameBits(lateralID, o.lateralID) && sameBits(coeff, o.coeff) &&
           metricFlag == o.metricFlag;
}

OrificeCalcType LateralMemo::orificeCalc(int32_t n, float orificeSize, float spacing,
                                         float residualHead, float lateralID, float coeff,
                                         int32_t metricFlag)
{
    const Lateral lateral{n, orificeSize, spacing, lateralID, coeff, metricFlag};
    if (!m_known || !(lateral == m_lateral) || m_walks.size() >= kMostWalks) {
        m_lateral = lateral;
        m_known = true;
        m_walks.clear();
    }
    for (const auto &walk : m_walks) {
        if (sameBits(walk.first, residualHead))
            return walk.second;
    }
    const OrificeCalcType result = Hydraulics::orificeCalc(n, orificeSize, spacing, residualHead,
                                                           lateralID, coeff, metricFlag);
    m_walks.emplace_back(residualHead, result);
    return result;
}

float flowRateCalc(int32_t n, float flowPerOrifice, int32_t orificesPerZone, int32_t linesPerZone,
                   float lateralFlow, int32_t metricFlag)
{
    flowPerOrifice = flowIn(flowPerOrifice, metricFlag);
    lateralFlow = flowIn(lateralFlow, metricFlag);
    double zoneFlow;
    if (n > 110)
        zoneFlow = 1.1 * double(flowPerOrifice) * double(orificesPerZone);
    else
        zoneFlow = double(linesPerZone) * double(lateralFlow);
    return flowOut(static_cast<float>(zoneFlow), metricFlag);
}

} // namespace Hydraulics
