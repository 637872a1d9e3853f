/*
 * Reaches the main window through an optional factory, else wMain's single instance, and lets
 * callers show it or hand it a file through its File_Open method looked up by name.
 */
#include "app/MainWindowAccess.h"

#include "app/MenuBars.h"
#include "mainwindow/wMain.h"

#include <QMetaObject>

namespace MainWindowAccess {
namespace {

std::function<QMainWindow *()> &factory()
{
    static std::function<QMainWindow *()> f;
    return f;
}

} // namespace

QMainWindow *mainWindow()
{
    // An empty std::function tests false, so clearing the factory brings wMain back.
    if (factory())
        return factory()();
    return &wMain::instance();
}

QMainWindow *showMainWindow()
{
    QMainWindow *window = mainWindow();
    if (!window)
        return nullptr;
    // The window normally sets its own bar when it is built; never show it without one.
    if (!window->menuWidget())
        installMainMenuBar(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool openDocument(const QString &path)
{
    QMainWindow *window = mainWindow();
    if (!window)
        return false;
    // Answers false when the window has no invokable File_Open taking a QString.
    return QMetaObject::invokeMethod(window, "File_Open", Qt::DirectConnection, Q_ARG(QString, path));
}

void setMainWindowFactory(std::function<QMainWindow *()> f) { factory() = std::move(f); }

} // namespace MainWindowAccess
