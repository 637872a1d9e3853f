/*
 * Registers wMain::instance() as the default main window, with File_Open for opening a path, then
 * hands control to Startup::run.
 */
#include "app/gui/MainWindowAccess.h"
#include "app/gui/Startup.h"
#include "mainwindow/wMain.h"

int main(int argc, char **argv)
{
    MainWindowAccess::setDefaultMainWindowFactory(
        {[]() -> QMainWindow * { return &wMain::instance(); },
         [](QMainWindow *window, const QString &path) {
             static_cast<wMain *>(window)->File_Open(path);
         }});
    return Startup::run(argc, argv);
}
