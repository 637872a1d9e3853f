// The input checks before a calculation and the result checks after it.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/ParamsFields.h"
#include "mainwindow/WarningDisplayHold.h"
#include "mainwindow/wMain.h"

#include "hydraulics/InputChecks.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

void wMain::Check_Parameters()
{
    const WarningDisplayHold hold(*this);
    try {
        CalculatingOK = true;
        Warning_Clear();

        const SystemType &sys = Globals::SysVal;
        InputChecks::Inputs in = InputChecks::inputsOf(sys, PressurizedFlag, Globals::MetricFlag,
                                                       Calc_ValvePorts(sys.ValveModel));
        // The texts are read as the form shows them, each time: the checks run after every
        // stored keystroke and see exactly what the user sees. A field showing a stored value
        // that is no finite number (from a file) is checked with that value, not with 0.
        auto textOf = [this](float SystemType::*field) {
            return ParamsControls::text(*this, ParamsFields::of(field).control);
        };
        auto valueOf = [&](float SystemType::*field, auto read) {
            const QString text = textOf(field);
            return Globals::ShowsNonFinite(text, sys.*field) ? double(sys.*field)
                                                             : double(read(text));
        };
        const auto val = [](const QString &text) { return Globals::Val(text); };
        if (PressurizedFlag) {
            in.lateralLengthText = valueOf(&SystemType::LateralLength, val);
            in.orificeSizeText = float(valueOf(&SystemType::OrificeSize, [](const QString &t) {
                return Globals::StringDivision(t);
            }));
            in.orificeSpacingText = valueOf(&SystemType::OrificeSpacing, val);
            in.residualHeadText = valueOf(&SystemType::ResidualHead, val);
        }
        in.lengthAfterValveText = valueOf(&SystemType::TransLengthPostV, val);

        CalculatingOK = InputChecks::checkInputs(in, WarningList);
        Warning_Show();

        if (CalculatingOK) {
            Calc_OperatingPoint();
        } else {
            ChartingOK = false;
            // Whatever was calculated before belongs to other inputs than these.
            Calc_WithdrawResults();
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Check_Parameters"));
    }
}

void wMain::Check_Calculations()
{
    try {
        const SystemType &sys = Globals::SysVal;
        const InputChecks::Results results =
            InputChecks::resultsOf(sys, PressurizedFlag, Calc_ValveMaxFlow(sys.ValveModel),
                                   Calc_FlowmeterMaxFlow(sys.Flowmeter));
        ChartingOK = InputChecks::checkResults(results, WarningList);
        Warning_Show();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Check_Calculations"));
    }
}
