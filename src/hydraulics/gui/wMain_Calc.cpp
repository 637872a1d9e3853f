// The main window's pipe, component and lateral formulas: thin wrappers that hand the project's
// unit system and coefficient to the arithmetic and turn any error into the error report.
#include "mainwindow/wMain.h"

#include "hydraulics/ComponentLosses.h"
#include "hydraulics/LateralIteration.h"
#include "hydraulics/PipeFormulas.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

// The unit system is read from Globals::MetricFlag on every call, so a change of units affects
// each later result. The units of Q, L, D and the answer follow that flag.
float wMain::Calc_HeadLoss(float Q, float L, float D, float C)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_HeadLoss", [&] { return Hydraulics::headLoss(Q, L, D, C, Globals::MetricFlag); });
}

// Same pattern: the flow and diameter are passed through with the current unit flag, and errors go
// to the report under this name.
float wMain::Calc_Velocity(float Q, float D)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_Velocity", [&] { return Hydraulics::velocity(Q, D, Globals::MetricFlag); });
}

float wMain::Calc_PipeVolume(float D, float L)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_PipeVolume", [&] { return Hydraulics::pipeVolume(D, L, Globals::MetricFlag); });
}

// Orifice diameter d and head h are passed unchanged; only the unit flag is added.
float wMain::Calc_OrificeFlowRate(float d, float h)
{
    return ErrorReportingProperties::guarded<float>("Calc_OrificeFlowRate", [&] {
        return Hydraulics::orificeFlowRate(d, h, Globals::MetricFlag);
    });
}

// The size text goes to the lookup as given, with no trimming or case change here.
float wMain::Calc_DischargeHLCalc(const QString &size, float Q)
{
    return ErrorReportingProperties::guarded<float>("Calc_DischargeHLCalc", [&] {
        return Hydraulics::dischargeHL(size, Q, Globals::MetricFlag);
    });
}

float wMain::Calc_FlowmeterHLCalc(const QString &size, float Q)
{
    return ErrorReportingProperties::guarded<float>("Calc_FlowMeterHLCalc", [&] {
        return Hydraulics::flowmeterHL(size, Q, Globals::MetricFlag);
    });
}

// Like the valve pair below, the limit depends only on the size and the current units, not on any
// flow.
float wMain::Calc_FlowmeterMaxFlow(const QString &size)
{
    return ErrorReportingProperties::guarded<float>("Calc_FlowmeterMaxFlow", [&] {
        return Hydraulics::flowmeterMaxFlow(size, Globals::MetricFlag);
    });
}

float wMain::Calc_ValveHLCalc(const QString &model, float Q)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_ValveHLCalc", [&] { return Hydraulics::valveHL(model, Q, Globals::MetricFlag); });
}

float wMain::Calc_ValveMaxFlow(const QString &model)
{
    return ErrorReportingProperties::guarded<float>(
        "Calc_ValveMaxFlow", [&] { return Hydraulics::valveMaxFlow(model, Globals::MetricFlag); });
}

// Unlike the other wrappers here, no unit flag is passed: the port count does not depend on units.
int32_t wMain::Calc_ValvePorts(const QString &model)
{
    // Even after an error the answer is a usable zone count.
    const int32_t zones = ErrorReportingProperties::guarded<int32_t>(
        "Calc_ValvePorts", [&] { return Hydraulics::valvePorts(model); });
    // Any count of 0 or below becomes 1, so callers can divide by the zone count: 0 gives 1, 4
    // stays 4.
    return zones > 0 ? zones : 1;
}

// The only wrapper here that also passes CurrentCoeff; that member is read at call time, so it
// must be set before the calculation runs.
OrificeCalcType wMain::Calc_OrificeCalc(int32_t n, float orificeSize, float spacing,
                                        float residualHead, float lateralID)
{
    return ErrorReportingProperties::guarded<OrificeCalcType>("Calc_OrificeCalc", [&] {
        return Hydraulics::orificeCalc(n, orificeSize, spacing, residualHead, lateralID,
                                       CurrentCoeff, Globals::MetricFlag);
    });
}

// The counts and flows are handed on unchanged; any check on zero counts happens inside
// flowRateCalc, not here.
float wMain::Calc_FlowRateCalc(int32_t n, float flowPerOrifice, int32_t orificesPerZone,
                               int32_t linesPerZone, float lateralFlow)
{
    return ErrorReportingProperties::guarded<float>("Calc_FlowRateCalc", [&] {
        return Hydraulics::flowRateCalc(n, flowPerOrifice, orificesPerZone, linesPerZone,
                                        lateralFlow, Globals::MetricFlag);
    });
}
