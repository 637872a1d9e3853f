// The tank list of the Start tab and the choice of the project's tank.

#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "prefs/TankFile.h"
#include "tank/gui/wMainTankControls.h"

#include <QComboBox>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using namespace TankUi;

void wMain::File_LoadTanks()
{
    using namespace ErrorReportingProperties;
    int32_t spot = 0;
    int i = 0;
    int k = -1;
    try {
        if (Paths::prefsFolder().isEmpty())
            throw RuntimeError(ErrorKind::NilObject,
                               QStringLiteral("The preferences folder is not available."));
        spot = 1;
        QComboBox *menu = control<QComboBox>("pmTanks");
        {
            const QSignalBlocker block(menu);
            menu->clear();
        }
        Tanks.clear();

        // The user's copy, or the factory list beside the program when there is none or when
        // the user's cannot be read at all; read as the Preferences window reads it, so both
        // windows offer the same tanks.
        spot = 2;
        TankFile::readList(Tanks, this);
        spot = 3;
        {
            const QSignalBlocker block(menu);
            for (i = 0; i < Tanks.size(); ++i) {
                menu->addItem(Tanks.at(i).Name);
                k = i;
            }
        }

        spot = 4;
        if (menu->count() > 0) {
            // The rows were added without change events; make the first tank the project's tank
            // the way a selection of the row does. This is no edit of the project.
            {
                const QSignalBlocker block(menu);
                menu->setCurrentIndex(0);
            }
            TankListLoading = true;
            pmTanks_Change();
            TankListLoading = false;
        }
    } catch (...) {
        TankListLoading = false;
        capture(spot, QStringLiteral("File_LoadTankData"));
        ErrorReport_Add(float(i), QStringLiteral("i"));
        ErrorReport_Add(float(k), QStringLiteral("k"));
        ErrorReport_Show();
    }
}

void wMain::QV_ReloadTanks()
{
    const SystemType kept = Globals::SysVal;
    QComboBox *menu = control<QComboBox>("pmTanks");
    // The last entry of the name, as opening a project shows it; -1 when none has a row.
    auto rowOf = [this, menu](const QString &name) {
        int row = -1;
        for (int i = 0; i < Tanks.size() && i < menu->count(); ++i)
            if (Tanks.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
                row = i;
        return row;
    };
    const bool listed = rowOf(kept.QVTank) >= 0;

    File_LoadTanks(); // makes the first tank the project's while it reads
    // The project as it was, before the list decides about its tank.
    Globals::SysVal = kept;
    const int row = rowOf(kept.QVTank);
    if (row < 0 && !listed) {
        // A tank of the project's own that the list never had stays the project's, as opening
        // the project keeps it.
        QV_KeepProjectTank();
        QV_CalcTank(0);
        return;
    }
    if (menu->count() == 0) {
        QV_CalcTank(0);
        return;
    }
    {
        const QSignalBlocker block(menu);
        menu->setCurrentIndex(std::max(row, 0));
    }
    // The entry's values become the project's; a change from what the project held (another
    // tank, or the same one edited in the Preferences) is a change of the project.
    pmTanks_Change();
}

void wMain::QV_KeepProjectTank()
{
    const SystemType &sys = Globals::SysVal;
    TankType tank;
    tank.Name = sys.QVTank;
    tank.Manufacturer = sys.QVTankManuf;
    tank.Type = sys.QVTankType;
    // A size beyond the whole numbers (a file's) is held to their range, never left to chance.
    tank.Size = Globals::Int32Of(std::round(double(sys.QVTankSize)));
    tank.Height = sys.QVTankHeight;
    tank.InvertHeight = sys.QVTankInvertHeight;
    tank.GalsPerInch = sys.QVTankGalPerInch;
    Tanks.append(tank);
}

void wMain::pmTanks_Change()
{
    const SystemType before = Globals::SysVal;
    QV_LoadTankData(control<QComboBox>("pmTanks")->currentIndex());
    QV_CalcTank(0);
    // A tank the user picks is an edit of the project; the list's own selection while it is
    // read or while the form is filled is not.
    const SystemType &after = Globals::SysVal;
    // A dimension that is no number (a hand-edited list's "nan") is the same as before when it
    // was no number before: picking the same tank again changes nothing.
    auto changed = [&](float SystemType::*f) { return !sameSingle(before.*f, after.*f); };
    if (!LoadFlag && !TankListLoading &&
        (before.QVTank != after.QVTank || changed(&SystemType::QVTankGalPerInch) ||
         changed(&SystemType::QVTankHeight) || changed(&SystemType::QVTankInvertHeight) ||
         before.QVTankManuf != after.QVTankManuf || changed(&SystemType::QVTankSize) ||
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
                QStringLiteral(
                    "No tank data found.  Please add tank data in the Preferences section"),
                QStringLiteral("Without tank data, the tank volumes will be zero on the printout."),
                QStringLiteral("Ok"), QString(), QString(), 1, this);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("QV_LoadTankData"));
    }
}
