// Entry point of the window test executables: a headless QApplication whose shell opens the
// program's main window, as main sets it up.
#include "TestHome.h"
#include "TestSupport.h"

#include "app/gui/MainWindowAccess.h"
#include "mainwindow/wMain.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TestHome home; // before anything reads the environment
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    MainWindowAccess::setDefaultMainWindowFactory(
        {[]() -> QMainWindow * { return &wMain::instance(); },
         [](QMainWindow *window, const QString &path) {
             static_cast<wMain *>(window)->File_Open(path);
         }});
    return runAllTests();
}
