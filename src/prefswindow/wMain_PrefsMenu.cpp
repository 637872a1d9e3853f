// The main window's Preferences menu command.
#include "mainwindow/wMain.h"
#include "prefswindow/Preferences.h"

bool wMain::_Prefs_Action()
{
    // Not modal: the window works on its own copies, so the main window stays usable.
    Preferences *window = Preferences::instance();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
