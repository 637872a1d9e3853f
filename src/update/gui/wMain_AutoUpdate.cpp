// The main window's entry to the update check.
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "update/UpdateConfig.h"
#include "update/cAutoUpdate.h"
#include "update/gui/wProgress.h"

void wMain::AutoUpdate_CheckForUpdates(bool quiet)
{
    try {
        // One check at a time: a second request while one waits for the network says so (a
        // quiet one says nothing), and the running checker stays where it is.
        if (cAutoUpdate::checkRunning())
            return cAutoUpdate::sayCheckRunning(this, quiet);
        delete AutoUpdate;
        AutoUpdate = new cAutoUpdate(this);
        AutoUpdate->setProgressFactory(wProgress::factory());
        AutoUpdate->MainDisplayWindow = this;
        AutoUpdate->CheckVersion(QString::fromLatin1(UpdateConfig::ComponentNames), this, quiet);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "wMain-AutoUpdate_CheckforUpdates");
    }
}
