// The main window's print and export menu commands.
#include "mainwindow/wMain.h"
#include "reports/gui/TankPrintCommand.h"

// Every handler here runs its command and then returns false; none of them reports whether the
// command succeeded.
bool wMain::_FilePrintChart_Action()
{
    Print_Main();
    return false;
}

bool wMain::_FilePrintPumpCurve_Action()
{
    Print_PumpCurves();
    return false;
}

bool wMain::_FilePrintPackage_Action()
{
    printPackageReport(*this, QStringLiteral(" FilePrintPackage"));
    return false;
}

bool wMain::_ExportChart_Action()
{
    // The chart export and the pump-curve export share Export_Chart and differ only in this
    // argument: 0 here, 1 below.
    Export_Chart(0);
    return false;
}

bool wMain::_ExportPumpCurve_Action()
{
    Export_Chart(1);
    return false;
}

bool wMain::_ExportChartValues_Action()
{
    Export_ChartAndValues(0);
    return false;
}
