#include "app/gui/MainWindowAccess.h"

#include "app/gui/MenuBars.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>

namespace MainWindowAccess
{
namespace
{

std::function<QMainWindow *()> &factory()
{
    static std::function<QMainWindow *()> f;
    return f;
}

std::function<QMainWindow *()> &defaultFactory()
{
    static std::function<QMainWindow *()> f;
    return f;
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
    if (factory()) {
        window = factory()();
    } else if (defaultFactory()) {
        // The main window takes the bar by its name when it lays itself out, so the bar must
        // exist and be named before the window is built.
        if (firstSight)
            MB_Main::instance()->setObjectName(QStringLiteral("MB_Main"));
        window = defaultFactory()();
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
    if (!window)
        return false;
    return QMetaObject::invokeMethod(window, "File_Open", Qt::DirectConnection,
                                     Q_ARG(QString, path));
}

void setMainWindowFactory(std::function<QMainWindow *()> f)
{
    factory() = std::move(f);
}

void setDefaultMainWindowFactory(std::function<QMainWindow *()> f)
{
    defaultFactory() = std::move(f);
}

} // namespace MainWindowAccess
