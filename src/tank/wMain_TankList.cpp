// The tank list of the Start tab and the choice of the project's tank.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "tank/wMainTankControls.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace TankUi;

void wMain::File_LoadTanks()
{
    // Filled in with the tank data file reader.
}

void wMain::pmTanks_Change()
{
    const QComboBox *menu = widget<QComboBox>(this, "pmTanks");
    const SystemType before = Globals::SysVal;
    QV_LoadTankData(menu ? menu->currentIndex() : -1);
    QV_CalcTank(0);
    // A tank the user picks is an edit of the project; the list's own selection while it is
    // read or while the form is filled is not.
    const SystemType &after = Globals::SysVal;
    if (!LoadFlag && !TankListLoading &&
        (before.QVTank != after.QVTank || before.QVTankGalPerInch != after.QVTankGalPerInch ||
         before.QVTankHeight != after.QVTankHeight ||
         before.QVTankInvertHeight != after.QVTankInvertHeight ||
         before.QVTankManuf != after.QVTankManuf || before.QVTankSize != after.QVTankSize ||
         before.QVTankType != after.QVTankType))
        Globals::WeNeedToSaveFlag = true;
}

void wMain::QV_LoadTankData(int32_t index)
{
    try {
        if (index >= 0 && !Tanks.isEmpty()) {
            if (index >= Tanks.size())
                throw ErrorReportingProperties::RuntimeError(
                    ErrorReportingProperties::ErrorKind::OutOfBounds,
                    QStringLiteral("Tank %1 is past the end of the tank list").arg(index));
            const TankType &t = Tanks.at(index);
            SystemType &p = Globals::SysVal;
            p.QVTank = t.Name;
            p.QVTankGalPerInch = t.GalsPerInch;
            p.QVTankHeight = t.Height;
            p.QVTankInvertHeight = t.InvertHeight;
            p.QVTankManuf = t.Manufacturer;
            p.QVTankSize = static_cast<float>(t.Size);
            p.QVTankType = t.Type;
        } else {
            Globals::DisplayMessage(
                QStringLiteral("No tank data found.  Please add tank data in the Preferences section"),
                QStringLiteral("Without tank data, the tank volumes will be zero on the printout."),
                QStringLiteral("Ok"), QString(), QString(), 1, this);
        }
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral("QV_LoadTankData"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}
