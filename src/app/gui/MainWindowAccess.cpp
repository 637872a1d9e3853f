#include "app/gui/MainWindowAccess.h"

#include "app/gui/MenuBars.h"

#include <QMainWindow>
#include <QPointer>

namespace MainWindowAccess
{
namespace
{

Factory &replacement()
{
    static Factory f;
    return f;
}

Factory &defaultFactory()
{
    static Factory f;
    return f;
}

// The factory in use: the replacement when there is one.
const Factory &activeFactory()
{
    return replacement().window ? replacement() : defaultFactory();
}

// The main window the shell has finished setting up.
QPointer<QMainWindow> &knownWindow()
{
    static QPointer<QMainWindow> w;
    return w;
}

} // namespace

QMainWindow *mainWindow()
{
    const bool firstSight = knownWindow().isNull();
    QMainWindow *window = nullptr;
    if (replacement().window) {
        window = replacement().window();
    } else if (defaultFactory().window) {
        // The main window takes the bar by its name when it lays itself out, so the bar must
        // exist and be named before the window is built.
        if (firstSight)
            MB_Main::instance()->setObjectName(QStringLiteral("MB_Main"));
        window = defaultFactory().window();
    }
    if (window && window != knownWindow()) {
        knownWindow() = window;
        // The main window's own start-up sequence appends the help pages to its Help menu.
        if (!window->menuWidget())
            installMainMenuBar(window);
    }
    return window;
}

QMainWindow *showMainWindow()
{
    QMainWindow *window = mainWindow();
    if (!window)
        return nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool openDocument(const QString &path)
{
    QMainWindow *window = mainWindow();
    const auto open = activeFactory().openDocument;
    if (!window || !open)
        return false;
    open(window, path);
    return true;
}

void setMainWindowFactory(Factory f)
{
    replacement() = std::move(f);
}

void setDefaultMainWindowFactory(Factory f)
{
    defaultFactory() = std::move(f);
}

} // namespace MainWindowAccess
