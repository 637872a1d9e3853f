#pragma once

#include "app/gui/MainWindowAccess.h"
#include "model/Globals.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

// Stands in for the main window: records how the shell reaches it.
class TestMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static inline int created = 0;
    static inline QStringList opened;
    static inline QStringList projectNamesAtOpen;
    // A message the window's start-up shows, as the real one does for a missing file.
    static inline QString startupMessage;

    TestMainWindow()
    {
        ++created;
        if (!startupMessage.isEmpty())
            Globals::DisplayMessage(startupMessage, QString(), "OK", QString(), QString(), 1);
    }
    void File_Open(const QString &path)
    {
        opened << path;
        projectNamesAtOpen << Globals::SysVal.ProjectName;
    }
};

// Points the shell at a TestMainWindow for the lifetime of the object.
class ScopedTestMainWindow
{
public:
    ScopedTestMainWindow()
    {
        TestMainWindow::created = 0;
        TestMainWindow::opened.clear();
        TestMainWindow::projectNamesAtOpen.clear();
        TestMainWindow::startupMessage.clear();
        MainWindowAccess::setMainWindowFactory({[this]() -> QMainWindow * {
                                                    if (!window)
                                                        window = new TestMainWindow;
                                                    return window;
                                                },
                                                [](QMainWindow *w, const QString &path) {
                                                    static_cast<TestMainWindow *>(w)->File_Open(
                                                        path);
                                                }});
    }
    ~ScopedTestMainWindow()
    {
        MainWindowAccess::setMainWindowFactory({});
        delete window;
    }
    QPointer<TestMainWindow> window;
};
