/*
 * Shows the project's calculated results on the Parameters page and in the two Size Pump For
 * labels, or blanks them all when results are not to be shown. One table pairs each field's
 * control name with its text, so display and blanking walk the same fields. The orifice flow rate
 * gets three decimals in metric and two otherwise. The two counts are whole numbers, and every
 * other value gets one decimal.
 */
#include "hydraulics/OperatingPoint.h"
#include "hydraulics/ResultFormat.h"
#include "mainwindow/ResultFields.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace
{

struct ResultField {
    const char *name;
    QString text;
};

// The result fields of the Parameters page with the texts of the project's results.
std::vector<ResultField> calculationFields(const SystemType &v)
{
    const int32_t orificePlaces = Globals::isMetric(Globals::MetricFlag) ? 3 : 2;
    // The velocity after the valve shows 0 whenever the length after the valve is zero, whatever
    // value is stored.
    const float velocityPostV = Hydraulics::lengthAfterValve(v) != 0 ? v.VelocityTransPostV : 0.0f;
    auto r = [](float value) { return ResultFormat::resultText(value, 1); };
    return {
        {"efOrificeFlowRate", ResultFormat::resultText(v.FlowRatePerOrifice, orificePlaces)},
        {"efOrificesPerZone", QString::number(v.OrificesPerZone)},
        {"efActualFlowRate", r(v.ActualFlowRate)},
        {"efLinesPerZone", QString::number(v.LinesPerZone)},
        {"efPercentDiff", r(v.PercentDiff)},
        {"efVelocityPreV", r(v.VelocityTransPreV)},
        {"efVelocityPostV", r(velocityPostV)},
        {"efDischHL", r(v.DischHL)},
        {"efTransHLPreV", r(v.TransHLPreV)},
        {"efValveHL", r(v.ValveHL)},
        {"efTransHLPostV", r(v.TransHLPostV)},
        {"efManifoldHL", r(v.ManifoldHL)},
        {"efLateralHL", r(v.LateralHL)},
        {"efFlowmeterHL", r(v.FlowmeterHL)},
        {"efAddonHL", r(v.Addon)},
        {"efManifoldLift2", r(v.ManifoldLift)},
        {"efResidualHead2", r(v.ResidualHead)},
        {"efVolTransPreV", r(v.VolTransPreV)},
        {"efVolTransPostV", r(v.VolTransPostV)},
        {"efVolMan", r(v.VolManifold)},
        {"efVolLat", r(v.VolLaterals)},
        {"efTotalVolPreV", r(v.VolTotalPreV)},
        {"efTotalVolPostV", r(v.VolTotalPostV)},
        {"efTotalFlowRate", r(v.ActualFlowRate)},
        {"efTDH", r(v.TDH)},
    };
}

} // namespace

void wMain::Params_DisplayCalculations()
{
    int32_t spot = 0;
    try {
        const SystemType &v = Globals::SysVal;
        // When results are not to be shown, the fields are cleared rather than left holding
        // earlier numbers.
        if (!resultsShown(v)) {
            Params_BlankCalculations();
            return;
        }
        auto r = [](float value) { return ResultFormat::resultText(value, 1); };
        spot = 1;
        // The actual flow rate fills both efActualFlowRate and efTotalFlowRate with the same text.
        for (const ResultField &f : calculationFields(v))
            ResultFields::showNumber(control<QLineEdit>(f.name), f.text);
        ResultFields::showNumber(control<QLabel>("stGPMChart"), r(v.ActualFlowRate));
        ResultFields::showNumber(control<QLabel>("stTDHChart"), r(v.TDH));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Params_DisplayCalculations"));
    }
}

void wMain::Params_BlankCalculations()
{
    try {
        // A default SystemType is passed only to get the field names; the texts built from it are
        // ignored.
        for (const ResultField &f : calculationFields(SystemType()))
            control<QLineEdit>(f.name)->clear();
        control<QLabel>("stGPMChart")->clear();
        control<QLabel>("stTDHChart")->clear();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Params_BlankCalculations"));
    }
}
