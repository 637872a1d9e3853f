// The printed reports' commands.
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "reports/gui/CurvePrint.h"
#include "reports/gui/GraphPrint.h"

void wMain::Print_Main()
{
    // Any exception thrown while the report is built or run is caught here. It is recorded under a
    // tag that names the command, and then the error report is shown, so nothing reaches the menu
    // handler.
    try {
        GraphPrint report;
        report.Run(true, nullptr);
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral("Print_Main"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::Print_PumpCurves()
{
    try {
        CurvePrint report;
        report.Run(true, nullptr);
    } catch (...) {
        // The tag is the menu command's name, with its leading space, and not this method's name.
        ErrorReportingProperties::capture(0, QStringLiteral(" FilePrintPumpCurve"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}
