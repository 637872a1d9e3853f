#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// The application object: one per run, created at start-up. Its handlers serve the start of the
// program, documents handed over by the desktop and errors that escaped every handler.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // The running application object; null before it exists (in tests, for instance).
    static App *instance();

    // The user cancelled an update download (set by the progress window's Cancel button).
    static bool DownloadCancel;
    // Declared for the update download; nothing reads or sets it.
    static bool DownloadReady;
    // A download is starting: an earlier cancel must not end this one before it began.
    static void beginDownload();

    // The program's short version text, the same for the whole run.
    static QString ShortVersion();

    // Creates the project record anew. Runs once at start, before any window can open.
    static void Event_Open();
    // Reports an error that no operation caught as error 9999 "UnHandled Exception", keeping the
    // original error's message as the diagnosis value "OriginalError"; answers true (handled).
    static bool Event_UnhandledException(std::exception_ptr error);
    // Opens a document handed to the program, creating the main window first when needed.
    static void Event_OpenDocument(const QString &path);

    // No exception may cross the event loop: whatever escapes a handler ends up here.
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
};
