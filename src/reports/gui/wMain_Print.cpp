// The printed reports' commands.
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "reports/gui/CurvePrint.h"
#include "reports/gui/GraphPrint.h"

// Builds the pump-selection report and runs it; an exception escaping Run is reported as
// Print_Main.
void wMain::Print_Main()
{
    try {
        GraphPrint report;
        report.Run(true, nullptr);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "Print_Main");
    }
}

// The same for the pump-curve report, under its own location string.
void wMain::Print_PumpCurves()
{
    try {
        CurvePrint report;
        report.Run(true, nullptr);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, " FilePrintPumpCurve");
    }
}
