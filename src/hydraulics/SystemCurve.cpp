/*
 * Builds the system curve as one (flow, head) row per multiplier. Row 0 is the static lift. Each
 * further row fixes a flow, from the lateral walk at a scaled residual head when pressurized or
 * from the scaled design flow when gravity-fed. It then adds the head loss of each component at
 * that flow to the lifts. Lateral walks go through a LateralMemo: the caller's, or one that lives
 * only for this call.
 */
#include "hydraulics/SystemCurve.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/LateralIteration.h"
#include "hydraulics/PipeFormulas.h"

#include <cmath>
#include <iterator>

namespace Hydraulics
{

int32_t systemCurveDesignRow()
{
    // With the table as it stands, multiplier 1 sits at index 10; 0 is answered if no entry
    // matched.
    for (size_t i = 0; i < std::size(kSystemCurveMultipliers); ++i) {
        if (kSystemCurveMultipliers[i] == 1.0)
            return static_cast<int32_t>(i);
    }
    return 0;
}

namespace
{

float addF(float a, float b)
{
    // Each sum is taken in double and rounded to float once, so the stepwise totals below round at
    // every step.
    return static_cast<float>(double(a) + double(b));
}

// The add-on loss the user entered holds at the design flow; it scales with the square of the
// flow. Without a design flow there is nothing to scale by, and the add-on is left out.
float scaledAddon(float addon, float q, float designFlow)
{
    if (designFlow == 0)
        return 0.0f;
    // Example: add-on 4 at design flow 100 and row flow 50 gives ratio 0.5 and add-on 1. A product
    // that overflows counts as 0.
    const double ratio = double(q) / double(designFlow);
    const float scaled = static_cast<float>(double(addon) * (ratio * ratio));
    return std::isfinite(scaled) ? scaled : 0.0f;
}

} // namespace

CurveArray calcSystemCurve(const SystemType &sys, const CalcSettings &settings, LateralMemo *memo)
{
    const bool pressurized = settings.pressurized;
    const float c = settings.coeff;
    const int32_t metric = settings.metricFlag;
    // The pipe runs are built once and then asked for their loss at each row's flow.
    const PipeRun transportPreV(sys.TransLengthPreV, sys.TransportPipeIDPreV, c, metric);
    const PipeRun transportPostV(lengthAfterValve(sys), sys.TransportPipeIDPostV, c, metric);
    const PipeRun manifoldRun(sys.ManifoldLength, sys.ManifoldPipeID, c, metric);
    LateralMemo ownWalks;
    LateralMemo &walks = memo ? *memo : ownWalks;

    CurveArray rows;
    // The curve runs through the design point of the last calculation; results that belong to
    // other inputs give neither the point nor the curve.
    if (!resultsShown(sys))
        return rows;
    rows.reserve(std::size(kSystemCurveMultipliers));
    rows.push_back({0.0f, pressurized ? sys.ManifoldLift : sys.DischargeLift});

    for (size_t i = 1; i < std::size(kSystemCurveMultipliers); ++i) {
        const float m = static_cast<float>(kSystemCurveMultipliers[i]);
        // A residual head of 5 with m 0.5 gives h 2.5.
        const float h = static_cast<float>(double(sys.ResidualHead) * double(m));

        float q;
        OrificeCalcType lateral;
        if (pressurized) {
            lateral = walks.orificeCalc(sys.NumberOfOrifices, sys.OrificeSize, sys.OrificeSpacing,
                                        h, sys.LateralPipeID, c, metric);
            const float perOrifice = orificeFlowRate(sys.OrificeSize, h, metric);
            q = flowRateCalc(sys.NumberOfOrifices, perOrifice, sys.OrificesPerZone,
                             sys.LinesPerZone, lateral.OrificeFlowRate, metric);
        } else {
            q = static_cast<float>(double(sys.DesignFlow) * double(m));
        }

        const float disch = dischargeHL(sys.DischSize, q, metric);
        const float transPre = transportPreV.headLoss(q);
        const float valve = valveHL(sys.ValveModel, q, metric);
        const float transPost = transportPostV.headLoss(q);
        float manifold = 0;
        if (pressurized) {
            // The manifold's loss is taken at half the row's flow.
            const float half = static_cast<float>(double(q) / 2.0);
            manifold = manifoldRun.headLoss(half);
        }
        const float meter = flowmeterHL(sys.Flowmeter, q, metric);
        // Scaled against sys.ActualFlowRate rather than sys.DesignFlow.
        const float addon = scaledAddon(sys.Addon, q, sys.ActualFlowRate);

        float head = addF(disch, transPre);
        head = addF(head, valve);
        head = addF(head, transPost);
        // Pressurized rows add the manifold lift, the manifold and lateral losses, and h itself;
        // gravity-fed rows add only the discharge lift.
        if (pressurized) {
            head = addF(head, sys.ManifoldLift);
            head = addF(head, manifold);
            head = addF(head, lateral.LateralHL);
            head = addF(head, h);
        } else {
            head = addF(head, sys.DischargeLift);
        }
        head = addF(head, meter);
        head = addF(head, addon);
        rows.push_back({q, head});
    }
    return rows;
}

} // namespace Hydraulics
