// Shared entry point of every test executable: a headless application object, and the
// program's folders pointed at temporary folders so no test touches the user's files.
#include "app/gui/MainWindowAccess.h"
#include "mainwindow/wMain.h"
#include "model/Paths.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvidTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu Test"));
    QTemporaryDir prefs;
    QTemporaryDir desktop;
    Paths::setPrefsFolder(prefs.path());
    Paths::setDesktopFolder(desktop.path());
    // The shell opens the program's main window, as main sets it up.
    MainWindowAccess::setDefaultMainWindowFactory(
        {[]() -> QMainWindow * { return &wMain::instance(); },
         [](QMainWindow *window, const QString &path) {
             static_cast<wMain *>(window)->File_Open(path);
         }});
    return RUN_ALL_TESTS();
}
