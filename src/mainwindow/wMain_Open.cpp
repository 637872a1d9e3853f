// Opening, closing and menu enabling of the main window.
#include "mainwindow/wMain.h"

#include "app/gui/HelpMenu.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefType.h"
#include "print/gui/DesktopPageSetup.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

void wMain::Event_Open()
{
    // The start-up sequence of the whole program, in this order. `step` tells the error report
    // how far it got.
    int32_t step = 0;
    try {
        Setup_Help();
        Globals::PrefValues.resize(2);
        Globals::PrefValues[0] = PrefType(); // US units and the settings that exist once
        Globals::PrefValues[1] = PrefType(); // metric units
        step = 1;
        Globals::PipeData = std::make_unique<PipeClassType>();
        File_LoadTanks();
        Prefs_ReadFile();
        Prefs_WriteFile();
        Params_Load();
        File_LoadPumpData();
        Chart_LoadChartList();
        Chart_DrawMain();
        Globals::OpenSaveFileName = QStringLiteral("Untitled.qvk");
        Globals::OpenSaveFilePath = QStringLiteral("Untitled.qvk");
        // The project starts unchanged, whatever the steps above did to it.
        Globals::WeNeedToSaveFlag = false;
        Check_Parameters();
        if (CalculatingOK)
            Calc_OperatingPoint();
        step = 2;
        // The one printer object of the run, with the default page setup.
        installDesktopPrinting();
        if (QAction *item = FilePrintChart())
            item->setEnabled(false);
        if (QMenuBar *bar = menuBar()) {
            bar->setObjectName(QStringLiteral("MB_Main"));
            Globals::Setup_HelpMenu(bar);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(step, QStringLiteral("Open"));
    }
}

bool wMain::Event_CancelClose(bool)
{
    // Skip the question only while an error report is under way: an error that an earlier
    // operation recorded and survived must not cost the user unsaved changes.
    if (ErrorReportingProperties::ErrorReport_InProgress())
        return false;
    return !File_SaveCheck();
}

void wMain::Event_Close()
{
    // Closing the main window ends the program. exit() rather than quit(): quit() would ask
    // every window to close again.
    QCoreApplication::exit(0);
}

void wMain::Event_EnableMenuItems()
{
    // Any text names at least one curve.
    const bool selection = !CurveList.isEmpty();
    if (QAction *item = FilePrintPumpCurve())
        item->setEnabled(selection);
    if (QAction *item = ExportPumpCurve())
        item->setEnabled(selection);
}
