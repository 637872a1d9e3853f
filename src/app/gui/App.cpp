/*
 * Implements the application object: it wraps event delivery so that escaping exceptions become
 * one error report, turns desktop file-open events into document opens through MainWindowAccess,
 * and frees the menu bars when it goes away.
 */
#include "app/gui/App.h"

#include "app/gui/MainWindowAccess.h"
#include "app/gui/MenuBars.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QFileOpenEvent>
#include <QtDebug>

bool App::DownloadCancel = false;
bool App::DownloadReady = false;

App::App(int &argc, char **argv) : QApplication(argc, argv) {}

App::~App()
{
    releaseMenuBars();
}

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

void App::beginDownload()
{
    DownloadCancel = false;
}

QString App::ShortVersion()
{
    return QStringLiteral(QV_SHORT_VERSION);
}

void App::Event_Open()
{
    try {
        // Any exception while taking the system type is reported with step 0, and the program goes
        // on.
        Globals::SysVal = SystemType();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("App_Open"));
    }
}

bool App::Event_UnhandledException(std::exception_ptr error)
{
    // An error raised while the report is already on its way must not open a second one.
    static bool reporting = false;
    // The flag covers only this function's own re-entry; it is cleared again once the report has
    // been shown or has failed.
    if (reporting)
        return true;
    reporting = true;
    using namespace ErrorReportingProperties;
    QString original;
    // A failure to get the message leaves it empty, which the report then shows as "(no message)".
    try {
        original = errorFromException(error).message();
    } catch (...) {
    }
    // The step and location of the last capture stay as they are: they are the best hint of
    // where the program was.
    ErrorReport_Err = RuntimeError(9999, QStringLiteral("UnHandled Exception"));
    ErrorReport_Add(original.isEmpty() ? QStringLiteral("(no message)") : original,
                    QStringLiteral("OriginalError"));
    try {
        ErrorReport_Show();
    } catch (...) {
    }
    reporting = false;
    return true;
}

void App::Event_OpenDocument(const QString &path)
{
    if (!MainWindowAccess::openDocument(path))
        qWarning("The main window cannot open documents; %s was not opened.", qPrintable(path));
}

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        // Answering true after a caught exception tells Qt that the event was handled, so it is
        // not passed on.
        return QApplication::notify(receiver, event);
    } catch (...) {
        Event_UnhandledException(std::current_exception());
        return true;
    }
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
