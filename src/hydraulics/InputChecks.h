#pragma once

#include "hydraulics/WarningTable.h"
#include "model/InputLimits.h"
#include "model/SystemType.h"

#include <QString>

#include <cstdint>

// The range checks of the project's inputs before a calculation, and of its results after one.
// Values are in the project's own units (feet, inches and gpm, or metres, millimetres and L/s);
// nothing is converted here.
namespace InputChecks
{

// What the input checks look at: stored fields, and the texts of a few inputs valued as the
// form shows them.
struct Inputs {
    bool pressurized = true;
    int32_t metricFlag = 0;
    int32_t valveZones = 1; // zones of the chosen valve model (1 for "None")
    int32_t lateralsPerCell = 0;
    float transLengthPreV = 0;
    float transLengthPostV = 0;
    // A distributing valve is fitted (Hydraulics::hasValve): only then does the transport line
    // after it count towards the lift.
    bool valve = true;
    float manifoldLift = 0;
    float dischargeLift = 0; // the lift of a non-pressurized system
    float manifoldLength = 0;
    double lateralLengthText = 0; // value of the lateral length field's text
    float lateralLength = 0;      // the stored lateral length
    float orificeSize = 0;        // stored, inches (US units)
    float orificeSizeText = 0;    // the orifice field's text as a fraction, mm (metric units)
    double orificeSpacingText = 0;
    double residualHeadText = 0;
    float designFlow = 0;
    QString dischSize;
    double lengthAfterValveText = 0; // value of the after-valve length field's text
    float addon = 0;
};

// The inputs of a project as it stores them, each input the form shows as text valued as its
// stored number. The main window then values those texts as the form shows them.
Inputs inputsOf(const SystemType &sys, bool pressurized, int32_t metricFlag, int32_t valveZones);

// Raises the input warnings (ids 0 to 9, 21 to 24, 29 to 35 and 37 to 54) into `table`, which the
// caller has lowered first. Answers true when no error was raised, i.e. the calculation may run.
bool checkInputs(const Inputs &in, Warnings::Table &table);

// What the result checks look at.
struct Results {
    bool pressurized = true;
    float percentDiff = 0;
    float tdh = 0;
    float manifoldHL = 0;
    float lateralHL = 0;
    float dischHL = 0;
    float transHLPreV = 0;
    float valveHL = 0;
    float flowmeterHL = 0;
    float addon = 0;
    float actualFlowRate = 0;
    float valveMaxFlow = 0;     // rated maximum of the valve model, same flow unit
    float flowmeterMaxFlow = 0; // rated maximum of the flow meter, same flow unit
    // Inner diameters (inches) that the calculation used; -1 when the pipe list lacks the run's
    // class and size.
    float transportPipeIDPreV = 1;
    float transportPipeIDPostV = 1;
    float manifoldPipeID = 1;
    float lateralPipeID = 1;
    float transLengthPostV = 0; // the line after the valve in use (Hydraulics::lengthAfterValve)
    bool allNumbers = true;     // false when a result shown is infinite or no number
};

// The result fields of a calculated project.
Results resultsOf(const SystemType &sys, bool pressurized, float valveMaxFlow,
                  float flowmeterMaxFlow);

// Raises the result warnings (ids 10 to 20, 25 to 28 for pipe runs in use whose diameter is
// unknown, and 36 for results that are no numbers) into `table`, never lowering one. Results
// worked out over an unknown diameter raise 25 to 28 alone. Answers true when none of them is
// an error, i.e. the chart may draw the system curve.
bool checkResults(const Results &r, Warnings::Table &table);

} // namespace InputChecks
