/*
 * Works out the design point of one project record and writes every result into `sys`. Pressurized
 * projects first get their orifice and zone counts, then the diameters, then the lateral walk and
 * the zone flow. The losses, velocities and volumes all follow from the actual flow. The total
 * dynamic head is summed last, and ResultsValid comes from unknownPipes over the same diameters
 * and after-valve length.
 */
#include "hydraulics/OperatingPoint.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/LateralIteration.h"
#include "hydraulics/PipeFormulas.h"

#include <cmath>

namespace Hydraulics
{

namespace
{

// Sums left to right, rounding every partial sum to float as the stored fields are.
class FloatSum
{
public:
    // Each partial sum is added in double and narrowed back to float, so the order of the += calls
    // fixes the rounding of the total.
    FloatSum &operator+=(float v)
    {
        m_sum = static_cast<float>(double(m_sum) + double(v));
        return *this;
    }
    float value() const { return m_sum; }

private:
    float m_sum = 0;
};

// A diameter no calculation can use: the catalogue's "not found" (-1), or no number at all.
bool unknownDiameter(float id)
{
    // Written as a negated comparison so that a NaN, which fails every comparison, counts as
    // unknown along with -1 and 0.
    return !(id > 0);
}

} // namespace

float lengthAfterValve(const SystemType &sys)
{
    return hasValve(sys.ValveModel) ? sys.TransLengthPostV : 0.0f;
}

UnknownPipes unknownPipes(const PipeDiameters &ids, float lengthAfterValve, bool pressurized)
{
    UnknownPipes u;
    u.transportPreV = unknownDiameter(ids.transportPreV);
    // A line after the valve with length 0 carries no water, so an unknown diameter there does not
    // matter.
    u.transportPostV = lengthAfterValve != 0 && unknownDiameter(ids.transportPostV);
    u.manifold = pressurized && unknownDiameter(ids.manifold);
    u.lateral = pressurized && unknownDiameter(ids.lateral);
    return u;
}

void calcOperatingPoint(SystemType &sys, const PipeDiameters &ids, const CalcSettings &settings,
                        LateralMemo *memo)
{
    const bool pressurized = settings.pressurized;
    const float c = settings.coeff;
    const int32_t metric = settings.metricFlag;

    if (pressurized) {
        // The counts come before the walk because NumberOfOrifices is one of its arguments.
        sys.NumberOfOrifices = orificeCount(sys.LateralLength, sys.OrificeSpacing);
        sys.NumberOfZones = valvePorts(sys.ValveModel);
    }

    // The diameters are stored before the walk, which reads sys.LateralPipeID.
    sys.LateralPipeID = ids.lateral;
    sys.ManifoldPipeID = ids.manifold;
    sys.TransportPipeIDPreV = ids.transportPreV;
    sys.TransportPipeIDPostV = ids.transportPostV;

    if (pressurized) {
        LateralMemo ownWalk;
        // Without a caller's memo a fresh one is used for this call only; it walks the lateral
        // once and answers as Hydraulics::orificeCalc would.
        LateralMemo &walks = memo ? *memo : ownWalk;
        const OrificeCalcType lateral =
            walks.orificeCalc(sys.NumberOfOrifices, sys.OrificeSize, sys.OrificeSpacing,
                              sys.ResidualHead, sys.LateralPipeID, c, metric);
        sys.OrificeFlowRate = lateral.OrificeFlowRate;
        sys.LateralHL = lateral.LateralHL;
        sys.PercentDiff = lateral.PercentDiff;
        sys.FlowRatePerOrifice = orificeFlowRate(sys.OrificeSize, sys.ResidualHead, metric);
        // A zone count that is not positive is taken as 1, so that the divisions below never
        // divide by zero.
        const int32_t zones = sys.NumberOfZones > 0 ? sys.NumberOfZones : 1;
        // The zone's orifices count fractional laterals but LinesPerZone does not: 10 laterals, 4
        // zones and 21 orifices give floor(2.5 × 21) = 52 orifices and 10 / 4 = 2 lines.
        sys.OrificesPerZone = static_cast<int32_t>(std::floor(
            (double(sys.LateralsPerCell) / double(zones)) * double(sys.NumberOfOrifices)));
        sys.LinesPerZone = sys.LateralsPerCell / zones;
        sys.ActualFlowRate =
            flowRateCalc(sys.NumberOfOrifices, sys.FlowRatePerOrifice, sys.OrificesPerZone,
                         sys.LinesPerZone, sys.OrificeFlowRate, metric);
    } else {
        // A gravity-fed project has no laterals, so its design flow is taken as the flow.
        sys.ActualFlowRate = sys.DesignFlow;
    }

    const float q = sys.ActualFlowRate;
    // Without a valve there is no line after it, whatever length the record holds.
    const float postLength = lengthAfterValve(sys);
    sys.TransHLPreV = headLoss(q, sys.TransLengthPreV, sys.TransportPipeIDPreV, c, metric);
    sys.TransHLPostV = headLoss(q, postLength, sys.TransportPipeIDPostV, c, metric);
    sys.DischHL = dischargeHL(sys.DischSize, q, metric);
    if (pressurized) {
        // The manifold carries on average half the zone flow over its whole length.
        const float half = static_cast<float>(double(q) / 2.0);
        sys.ManifoldHL = headLoss(half, sys.ManifoldLength, sys.ManifoldPipeID, c, metric);
    }
    sys.ValveHL = valveHL(sys.ValveModel, q, metric);
    sys.FlowmeterHL = flowmeterHL(sys.Flowmeter, q, metric);

    sys.VelocityTransPreV = velocity(q, sys.TransportPipeIDPreV, metric);
    sys.VelocityTransPostV = velocity(q, sys.TransportPipeIDPostV, metric);

    if (pressurized) {
        // The lateral volume is that of the laterals of one zone: one lateral's length times
        // LinesPerZone.
        const float lateralRun =
            static_cast<float>(double(sys.LateralLength) * double(sys.LinesPerZone));
        sys.VolLaterals = pipeVolume(sys.LateralPipeID, lateralRun, metric);
        sys.VolManifold = pipeVolume(sys.ManifoldPipeID, sys.ManifoldLength, metric);
    }
    sys.VolTransPreV = pipeVolume(sys.TransportPipeIDPreV, sys.TransLengthPreV, metric);
    sys.VolTransPostV = pipeVolume(sys.TransportPipeIDPostV, postLength, metric);
    sys.VolTotalPreV = sys.VolTransPreV;
    // A gravity-fed system has no manifold or laterals, whatever an earlier calculation left.
    double postV = sys.VolTransPostV;
    if (pressurized)
        postV = postV + double(sys.VolManifold) + double(sys.VolLaterals);
    sys.VolTotalPostV = static_cast<float>(postV);

    // Only the lift terms depend on the system type; both branches add the losses in the same
    // order.
    FloatSum tdh;
    tdh += sys.DischHL;
    tdh += sys.TransHLPreV;
    tdh += sys.ValveHL;
    tdh += sys.TransHLPostV;
    if (pressurized) {
        tdh += sys.ManifoldLift;
        tdh += sys.ManifoldHL;
        tdh += sys.LateralHL;
        tdh += sys.ResidualHead;
    } else {
        tdh += sys.DischargeLift;
    }
    tdh += sys.FlowmeterHL;
    tdh += sys.Addon;
    sys.TDH = tdh.value();
    // This uses postLength, so without a valve an unknown after-valve diameter does not mark the
    // results invalid.
    sys.ResultsValid = !unknownPipes(ids, postLength, pressurized).any();
}

} // namespace Hydraulics
