/*
 * Reads the package values shown in the main window's named labels and dose combo box, builds the
 * tank report from them and runs it. Any exception escaping the report is reported under the
 * caller's location.
 */
#include "reports/gui/TankPrintCommand.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "reports/TankPrint.h"

#include <QComboBox>
#include <QLabel>

void printPackageReport(wMain &window, const QString &location)
{
    try {
        TankReport::WindowValues values;
        values.pressurized = window.PressurizedFlag;
        values.packageName = window.control<QLabel>("stTVPakName")->text();
        values.timerOn = window.control<QLabel>("stTimerOn")->text();
        values.timerOff = window.control<QLabel>("stTimerOff")->text();
        values.dosesPerDay = window.control<QComboBox>("pmTimerDose")->currentText();
        TankPrint report(values);
        report.Run(true, nullptr);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, location);
    }
}
