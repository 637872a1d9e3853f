/*
 * Tests start-up and the App event handlers. Startup::launch installs the presenter it is given
 * and returns the previous one, which every test puts back at its end. It then clears the project
 * record and shows the splash, and it opens the documents named on the command line only once the
 * event loop runs. Other tests check that the main menu bar and the help pages are set up once,
 * that an unhandled exception becomes error report 9999, and that the open and download events
 * reset their state.
 */
#include "EventWait.h"
#include "HelpFixture.h"
#include "TestMainWindow.h"
#include "TestSupport.h"

#include "app/gui/App.h"
#include "app/gui/MenuBars.h"
#include "app/gui/Startup.h"
#include "app/gui/wSplash.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Closes any splash and delivers its deletion at once, so launch starts with no splash up.
void closeSplash()
{
    if (wSplash::exists()) {
        wSplash::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(Startup, PresenterFirstThenProjectRecordThenSplashThenDocuments)
{
    TempFolders folders;
    ScopedTestMainWindow main;
    closeSplash();
    // A leftover project name, so the test can see that launch clears the record.
    Globals::SysVal.ProjectName = "left over";

    auto scripted = std::make_unique<ScriptedPresenter>();
    ScriptedPresenter *presenter = scripted.get();
    // launch takes ownership of the scripted presenter and returns the one it replaced; that one
    // is restored at the end so later tests see the usual presenter.
    std::unique_ptr<Dialogs::Presenter> previous =
        Startup::launch(std::move(scripted), {"/tmp/one.qvk", "/tmp/two.qvk"});

    EXPECT_EQ(&Dialogs::presenter(), presenter);
    EXPECT_EQ(Globals::SysVal.ProjectName, "");
    ASSERT_TRUE(wSplash::exists());
    EXPECT_TRUE(wSplash::instance()->isVisible());
    // Documents wait for the event loop; then each opens, in order, with the main window
    // created for the first and the splash still shown.
    EXPECT_TRUE(TestMainWindow::opened.isEmpty());
    // Spins the event loop until both documents have opened, or waitUntil gives up.
    EXPECT_TRUE(waitUntil([] { return TestMainWindow::opened.size() >= 2; }));
    EXPECT_EQ(TestMainWindow::opened, (QStringList{"/tmp/one.qvk", "/tmp/two.qvk"}));
    // Both opens saw an empty project name, so the record was cleared before the first document
    // opened.
    EXPECT_EQ(TestMainWindow::projectNamesAtOpen, (QStringList{"", ""}));
    EXPECT_EQ(TestMainWindow::created, 1);
    EXPECT_TRUE(wSplash::exists());

    // The splash then shows that same window.
    QTest::mouseClick(wSplash::instance(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(wSplash::exists());
    EXPECT_EQ(TestMainWindow::created, 1);
    EXPECT_TRUE(main.window->isVisible());
    Dialogs::setPresenter(std::move(previous));
}

TEST(Startup, MessagesOfTheMainWindowsStartReachThePresenter)
{
    TempFolders folders;
    ScopedTestMainWindow main;
    TestMainWindow::startupMessage = "PumpData.xml is missing";
    closeSplash();
    auto scripted = std::make_unique<ScriptedPresenter>();
    ScriptedPresenter *presenter = scripted.get();
    std::unique_ptr<Dialogs::Presenter> previous = Startup::launch(std::move(scripted), {});
    // Clicking the splash opens the main window, and the start-up message set above goes to the
    // scripted presenter as its only message.
    QTest::mouseClick(wSplash::instance(), Qt::LeftButton);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "PumpData.xml is missing");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Dialogs::setPresenter(std::move(previous));
}

TEST(Startup, MainWindowGetsTheMainBarOnce)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    ScopedTestMainWindow main;
    QMainWindow *window = MainWindowAccess::showMainWindow();
    // A second showMainWindow and a document open must not install a second menu bar or add help
    // entries again.
    MainWindowAccess::showMainWindow();
    MainWindowAccess::openDocument("/tmp/x.qvk");
    ASSERT_EQ(window->menuWidget(), MB_Main::instance());
    // The help pages are the main window's own start-up business, not the shell's.
    QStringList help;
    for (QAction *a : MB_Main::instance()->menu("HelpMenu")->actions())
        help << a->objectName();
    EXPECT_EQ(help, (QStringList{"HelpCheckForUpdates", "HelpAbout"}));
    // The test main window lists no help pages, so only the two fixed help entries are there.
    EXPECT_TRUE(Globals::HelpMenuFiles.isEmpty());
}

TEST(Startup, TheRealMainWindowListsTheHelpPagesOnce)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    QMainWindow *window = MainWindowAccess::showMainWindow();
    ASSERT_NE(window, nullptr);
    MainWindowAccess::showMainWindow();
    QStringList help;
    for (QAction *a : MB_Main::instance()->menu("HelpMenu")->actions())
        help << a->objectName();
    // The real window appends the fixture's three pages after the two fixed entries, and does so
    // once although it is shown twice.
    EXPECT_EQ(help, (QStringList{"HelpCheckForUpdates", "HelpAbout", "HM1", "HM2", "HM9"}));
    EXPECT_EQ(Globals::HelpMenuFiles.size(), 3);
    // Deletes the window and resets the error-report and module state so later tests start clean.
    delete window;
    ErrorReportingProperties::reset();
    Globals::resetModuleState();
}

TEST(App, UnhandledErrorIsReportedAs9999WithTheOriginalMessage)
{
    using namespace ErrorReportingProperties;
    // Runs with and without an earlier captured error: the spot and module of that error carry
    // over into the 9999 report, while its number and message are replaced.
    for (const bool earlierCapture : {false, true}) {
        SCOPED_TRACE(earlierCapture);
        reset();
        ScopedPresenter presenter;
        if (earlierCapture)
            capture(RuntimeError(12, "file is locked"), 3, "FileOpen");

        // The exception's what() text is kept as the single extra value named OriginalError.
        const auto error = std::make_exception_ptr(std::out_of_range("index 7 past the end"));
        EXPECT_TRUE(App::Event_UnhandledException(error));

        EXPECT_EQ(ErrorReport_ErrNum(), 9999);
        EXPECT_EQ(ErrorReport_ErrMess(), "UnHandled Exception");
        EXPECT_EQ(ErrorReport_Spot, earlierCapture ? 3 : 0);
        EXPECT_EQ(ErrorReport_Module, earlierCapture ? "FileOpen" : "");
        ASSERT_EQ(ErrorReport_ExtraName.size(), 1);
        EXPECT_EQ(ErrorReport_ExtraName[0], "OriginalError");
        EXPECT_EQ(ErrorReport_Extra[0], "index 7 past the end");
        EXPECT_EQ(presenter->errorReportsShown, 1);
    }
    // An exception of no known kind still gets a report.
    reset();
    ScopedPresenter presenter;
    // An int thrown as an exception has no message, yet it still produces a report numbered 9999
    // and shows it once.
    EXPECT_TRUE(App::Event_UnhandledException(std::make_exception_ptr(42)));
    EXPECT_EQ(ErrorReport_ErrNum(), 9999);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    reset();
}

TEST(App, OpenEventStartsAFreshProjectRecord)
{
    Globals::SysVal.ProjectName = "x";
    Globals::SysVal.LateralsPerCell = 4;
    // The open event replaces the project record with a fresh one, so both the name and the count
    // return to their empty values.
    App::Event_Open();
    EXPECT_EQ(Globals::SysVal.ProjectName, "");
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, 0);
}

TEST(App, ACancelledDownloadDoesNotCancelTheNextOne)
{
    App::DownloadCancel = true;
    // beginDownload clears a cancel flag left over from an earlier download.
    App::beginDownload();
    EXPECT_FALSE(App::DownloadCancel);
}
