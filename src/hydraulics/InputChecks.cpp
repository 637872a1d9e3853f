#include "hydraulics/InputChecks.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/LateralIteration.h"
#include "hydraulics/OperatingPoint.h"
#include "model/Globals.h"

#include <cmath>

namespace InputChecks
{

using namespace Warnings;

namespace
{

// A share of the total dynamic head above 40 %. A positive loss over a zero head counts as
// above (its share is infinite); a zero loss over a zero head does not (no number).
bool shareAbove40(float loss, float tdh)
{
    return double(loss) / double(tdh) > 0.4;
}

} // namespace

Inputs inputsOf(const SystemType &sys, bool pressurized, int32_t metricFlag, int32_t valveZones)
{
    Inputs in;
    in.pressurized = pressurized;
    in.metricFlag = metricFlag;
    in.valveZones = valveZones;
    in.lateralsPerCell = sys.LateralsPerCell;
    in.transLengthPreV = sys.TransLengthPreV;
    in.transLengthPostV = sys.TransLengthPostV;
    in.valve = Hydraulics::hasValve(sys.ValveModel);
    in.manifoldLift = sys.ManifoldLift;
    in.dischargeLift = sys.DischargeLift;
    in.manifoldLength = sys.ManifoldLength;
    in.addon = sys.Addon;
    in.lateralLength = sys.LateralLength;
    in.orificeSize = sys.OrificeSize;
    in.designFlow = sys.DesignFlow;
    in.dischSize = sys.DischSize;
    in.lateralLengthText = sys.LateralLength;
    in.orificeSizeText = sys.OrificeSize;
    in.orificeSpacingText = sys.OrificeSpacing;
    in.residualHeadText = sys.ResidualHead;
    in.lengthAfterValveText = sys.TransLengthPostV;
    return in;
}

bool checkInputs(const Inputs &in, Table &table)
{
    using InputLimits::Standing;
    using InputLimits::Value;
    bool ok = true;
    auto raiseId = [&](int id) {
        raise(table, id);
        if (definition(id).level == Error)
            ok = false;
    };
    const bool metric = Globals::isMetric(in.metricFlag);
    // Each value against both ends of its own range: the warning of the end it passed (none
    // where that end cannot be passed), or of no number at all, and whether it stands within.
    constexpr int kNone = -1;
    struct Ends {
        int atLowest = kNone;
        int belowLowest = kNone;
        int aboveLargest = kNone;
        int notANumber = kNone;
    };
    auto inRange = [&](Value value, double v, const Ends &ends) {
        int id = kNone;
        switch (InputLimits::standing(value, v, in.metricFlag)) {
        case Standing::Within:
            return true;
        case Standing::AtLowest:
            id = ends.atLowest;
            break;
        case Standing::BelowLowest:
            id = ends.belowLowest;
            break;
        case Standing::AboveLargest:
            id = ends.aboveLargest;
            break;
        case Standing::NotANumber:
            id = ends.notANumber;
            break;
        }
        if (id != kNone)
            raiseId(id);
        return false;
    };

    // Lengths and losses may be 0, never below it; a lift may go down as far as up.
    inRange(Value::TransportLength, in.transLengthPreV,
            {kNone, TransportPreVLengthNegative, TransportPreVLengthTooLarge,
             TransportPreVLengthNotANumber});
    inRange(Value::TransportLength, in.transLengthPostV,
            {kNone, TransportPostVLengthNegative, TransportPostVLengthTooLarge,
             TransportPostVLengthNotANumber});
    inRange(Value::Lift, in.pressurized ? in.manifoldLift : in.dischargeLift,
            {kNone, LiftTooLarge, LiftTooLarge, LiftNotANumber});
    if (in.pressurized)
        inRange(Value::ManifoldLength, in.manifoldLength,
                {kNone, ManifoldLengthNegative, ManifoldLengthTooLarge, ManifoldLengthNotANumber});
    inRange(Value::Addon, in.addon, {kNone, AddonNegative, AddonTooLarge, AddonNotANumber});

    if (in.pressurized) {
        const int32_t zones = in.valveZones > 0 ? in.valveZones : 1;
        if (in.lateralsPerCell % zones != 0) {
            raiseId(LateralsNotDivisibleAtValve);
            raiseId(LateralsNotDivisible);
        }

        // The line after the valve reaches the manifold only where there is a valve.
        const float transport = in.transLengthPreV + (in.valve ? in.transLengthPostV : 0.0f);
        if (transport < in.manifoldLift)
            raiseId(LiftAboveTransportLength);

        inRange(Value::LateralsPerCell, in.lateralsPerCell,
                {kNone, LateralCountOutOfRange, LateralCountOutOfRange});

        inRange(Value::LateralLength, in.lateralLengthText,
                {LateralLengthInvalid, LateralLengthNegative, LateralLengthInvalid,
                 LateralLengthNotANumber});

        // A fraction with a zero denominator has no size at all ("0/0"): an error, like zero.
        const double orifice = metric ? double(in.orificeSizeText) : double(in.orificeSize);
        if (inRange(Value::OrificeSize, orifice,
                    {OrificeSizeInvalid, OrificeSizeNegative, OrificeSizeInvalid,
                     OrificeSizeNotANumber}) &&
            (metric ? (orifice < 1.5 || orifice > 8.0) : (orifice < 0.0625 || orifice > 0.25)))
            raiseId(OrificeSizeUnusual);

        // Orifices are no farther apart than the lateral is long. So close a spacing that the
        // lateral would carry more orifices than any real one is as unusable as one below zero.
        const double spacing = in.orificeSpacingText;
        const Standing spaced =
            InputLimits::standing(Value::OrificeSpacing, spacing, in.metricFlag);
        if (spaced == Standing::NotANumber)
            raiseId(OrificeSpacingNotANumber);
        else if (spaced == Standing::AtLowest || spaced == Standing::AboveLargest ||
                 spacing > double(in.lateralLength))
            raiseId(OrificeSpacingInvalid);
        else if (spaced == Standing::BelowLowest ||
                 Hydraulics::tooManyOrifices(double(in.lateralLength), spacing))
            raiseId(OrificeSpacingUnusable);
        else if (metric ? (spacing < 0.3 || spacing > 2.4) : (spacing < 1.0 || spacing > 8.0))
            raiseId(OrificeSpacingUnusual);

        const double head = in.residualHeadText;
        if (inRange(Value::ResidualHead, head,
                    {ResidualHeadZero, ResidualHeadNegative, ResidualHeadTooLarge,
                     ResidualHeadNotANumber}) &&
            head > (metric ? 3.0 : 10.0))
            raiseId(ResidualHeadExcessive);
    } else {
        inRange(Value::DesignFlow, in.designFlow,
                {DesignFlowNotPositive, DesignFlowNotPositive, DesignFlowTooLarge,
                 DesignFlowNotANumber});
    }

    // The discharge loss is taken as 0 for any size the loss table lacks, "Other" among them:
    // the user is asked for it in the add-on loss whichever text brought the 0.
    if (!Hydraulics::dischargeKnown(in.dischSize))
        raiseId(DischargeOther);

    if (in.valveZones != 1 && in.lengthAfterValveText == 0)
        raiseId(NoLengthAfterValve);

    return ok;
}

Results resultsOf(const SystemType &sys, bool pressurized, float valveMaxFlow,
                  float flowmeterMaxFlow)
{
    Results r;
    r.pressurized = pressurized;
    r.percentDiff = sys.PercentDiff;
    r.tdh = sys.TDH;
    r.manifoldHL = sys.ManifoldHL;
    r.lateralHL = sys.LateralHL;
    r.dischHL = sys.DischHL;
    r.transHLPreV = sys.TransHLPreV;
    r.valveHL = sys.ValveHL;
    r.flowmeterHL = sys.FlowmeterHL;
    r.addon = sys.Addon;
    r.actualFlowRate = sys.ActualFlowRate;
    r.valveMaxFlow = valveMaxFlow;
    r.flowmeterMaxFlow = flowmeterMaxFlow;
    r.transportPipeIDPreV = sys.TransportPipeIDPreV;
    r.transportPipeIDPostV = sys.TransportPipeIDPostV;
    r.manifoldPipeID = sys.ManifoldPipeID;
    r.lateralPipeID = sys.LateralPipeID;
    r.transLengthPostV = Hydraulics::lengthAfterValve(sys);
    // Every number the result fields show; the velocity after the valve only while that line
    // has a length.
    const float shown[] = {sys.FlowRatePerOrifice,
                           sys.ActualFlowRate,
                           sys.PercentDiff,
                           sys.VelocityTransPreV,
                           sys.DischHL,
                           sys.TransHLPreV,
                           sys.ValveHL,
                           sys.TransHLPostV,
                           sys.ManifoldHL,
                           sys.LateralHL,
                           sys.FlowmeterHL,
                           sys.Addon,
                           sys.ManifoldLift,
                           sys.ResidualHead,
                           sys.VolTransPreV,
                           sys.VolTransPostV,
                           sys.VolManifold,
                           sys.VolLaterals,
                           sys.VolTotalPreV,
                           sys.VolTotalPostV,
                           sys.TDH};
    for (float value : shown)
        r.allNumbers = r.allNumbers && std::isfinite(value);
    if (r.transLengthPostV != 0)
        r.allNumbers = r.allNumbers && std::isfinite(sys.VelocityTransPostV);
    return r;
}

bool checkResults(const Results &r, Table &table)
{
    bool chartingOK = true;
    auto raiseId = [&](int id) {
        raise(table, id);
        if (definition(id).level == Error)
            chartingOK = false;
    };

    // Losses, velocities and volumes worked out over an unknown diameter mean nothing, and
    // neither does any share of a head made of them: such results are judged no further.
    Hydraulics::PipeDiameters ids;
    ids.transportPreV = r.transportPipeIDPreV;
    ids.transportPostV = r.transportPipeIDPostV;
    ids.manifold = r.manifoldPipeID;
    ids.lateral = r.lateralPipeID;
    const Hydraulics::UnknownPipes unknown =
        Hydraulics::unknownPipes(ids, r.transLengthPostV, r.pressurized);
    if (unknown.any()) {
        if (unknown.transportPreV)
            raiseId(TransportPreVPipeUnknown);
        if (unknown.transportPostV)
            raiseId(TransportPostVPipeUnknown);
        if (unknown.manifold)
            raiseId(ManifoldPipeUnknown);
        if (unknown.lateral)
            raiseId(LateralPipeUnknown);
        return chartingOK;
    }

    if (r.pressurized) {
        if (r.percentDiff > 15)
            raiseId(FlowDifferenceAbove15);
        else if (r.percentDiff > 10)
            raiseId(FlowDifferenceAbove10);
        if (shareAbove40(r.manifoldHL, r.tdh))
            raiseId(ManifoldLossHigh);
        if (shareAbove40(r.lateralHL, r.tdh))
            raiseId(LateralLossHigh);
    }
    if (shareAbove40(r.dischHL, r.tdh))
        raiseId(DischargeLossHigh);
    if (shareAbove40(r.transHLPreV, r.tdh))
        raiseId(TransportLossHigh);

    if (r.valveMaxFlow > r.actualFlowRate) {
        if (shareAbove40(r.valveHL, r.tdh))
            raiseId(ValveLossHigh);
    } else {
        raiseId(ValveFlowTooHigh);
    }
    if (r.flowmeterMaxFlow > r.actualFlowRate) {
        if (shareAbove40(r.flowmeterHL, r.tdh))
            raiseId(FlowmeterLossHigh);
    } else {
        raiseId(FlowmeterFlowTooHigh);
    }
    if (shareAbove40(r.addon, r.tdh))
        raiseId(AddonLossHigh);
    if (!r.allNumbers)
        raiseId(ResultsNotNumbers);

    return chartingOK;
}

} // namespace InputChecks
