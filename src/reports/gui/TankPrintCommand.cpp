#include "reports/gui/TankPrintCommand.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "reports/TankPrint.h"

#include <QComboBox>
#include <QLabel>

namespace
{

QString labelText(const wMain &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

void printPackageReport(wMain &window, const QString &location)
{
    try {
        TankReport::WindowValues values;
        values.pressurized = window.PressurizedFlag;
        values.packageName = labelText(window, "stTVPakName");
        values.timerOn = labelText(window, "stTimerOn");
        values.timerOff = labelText(window, "stTimerOff");
        if (const auto *doses = window.findChild<QComboBox *>(QStringLiteral("pmTimerDose")))
            values.dosesPerDay = doses->currentText();
        TankPrint report(values);
        report.Run(true, nullptr);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, location);
    }
}
