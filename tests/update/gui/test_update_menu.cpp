// The check as the user starts it: Help > Check for Updates on the main window, and the progress
// window of its downloads.
#include "EventWait.h"
#include "UpdateFixture.h"
#include "WindowFixture.h"

#include "app/gui/App.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "update/gui/wProgress.h"
#include "window/WindowTimer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

class UpdateMenu : public UpdateFixtureOn<FreshMainWindow>
{
protected:
    void SetUp() override
    {
        UpdateFixtureOn<FreshMainWindow>::SetUp();
        for (const char *name : {"PumpData.xml", "TankData.xml"}) {
            const QString target = folders.program() + QLatin1Char('/') + QLatin1String(name);
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(resourcePath(QLatin1String(name)), target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        openAsProgram();
        presenter->messages.clear();
    }
    void TearDown() override
    {
        App::DownloadCancel = false;
        UpdateFixtureOn<FreshMainWindow>::TearDown();
    }
};

TEST_F(UpdateMenu, HelpCheckForUpdatesRunsAShownCheckOnANewChecker)
{
    ListEntry program = offering(kProgram, "/prog", "p");
    program.act = QStringLiteral("1");
    program.version = QStringLiteral("2.1"); // the running version, as Event_Open wrote it
    serveList({program});
    ASSERT_NE(window->HelpCheckForUpdates(), nullptr);
    window->HelpCheckForUpdates()->trigger();
    EXPECT_EQ(messages(), QStringList{"No updates are available at this time."});
    EXPECT_EQ(presenter->messages[0].parent, window.get());
    cAutoUpdate *first = window->AutoUpdate;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ProgramList.size(), 1);

    // The shipped data file's version is below the list's: installed from the menu.
    ListEntry data = offering(kData, "/PumpData.xml",
                              "<PumpDataFile><Version>9.0</Version>"
                              "</PumpDataFile>");
    serveList({data});
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    window->HelpCheckForUpdates()->trigger();
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    EXPECT_TRUE(installedData().contains("<Version>9.0</Version>"));
}

// A second Check for Updates while one runs says so, whether the first one waits for the list or
// for a download; a second quiet check says nothing. The running checker stays as it is.
TEST_F(UpdateMenu, ASecondCheckWhileOneRunsSaysSo)
{
    const QString running = QStringLiteral("A check for updates is already running.");
    const auto askAgain = [&] {
        cAutoUpdate *first = window->AutoUpdate;
        const int listRequests = server.requests(kListPath);
        window->AutoUpdate_CheckForUpdates(true);
        EXPECT_EQ(messages().count(running), 0);
        window->HelpCheckForUpdates()->trigger();
        EXPECT_EQ(messages().count(running), 1);
        EXPECT_EQ(presenter->messages.last().parent, window.get());
        EXPECT_EQ(window->AutoUpdate, first);
        EXPECT_EQ(server.requests(kListPath), listRequests);
    };

    // Waiting for the list: asked again as soon as the server has the request, which the server
    // then completes.
    server.set(kListPath, signedList({}), 200, TestHttpServer::Stall);
    bool asked = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (server.requests(kListPath) == 0)
            return;
        watcher.stop();
        asked = true;
        askAgain();
        server.release();
    });
    watcher.start();
    window->HelpCheckForUpdates()->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(messages(), (QStringList{running, "No updates are available at this time."}));
    EXPECT_FALSE(cAutoUpdate::checkRunning());

    // Waiting for a download.
    const QByteArray big(2 * 1048576, 'x');
    ListEntry data = offering(kData, "/PumpData.xml", big);
    server.set("/PumpData.xml", big, 200, TestHttpServer::Stall);
    serveList({data});
    presenter->messages.clear();
    presenter->messageAnswers = {1};
    asked = false;
    QObject::disconnect(&watcher, nullptr, nullptr, nullptr);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        wProgress *w = wProgress::current();
        if (!w || w->stProgress()->text().isEmpty())
            return;
        watcher.stop();
        asked = true;
        askAgain();
        w->pbCancel()->click();
    });
    watcher.start();
    window->HelpCheckForUpdates()->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(messages(),
              (QStringList{"A new version of QuorvidRorizu Data File is available.", running}));
    EXPECT_FALSE(cAutoUpdate::checkRunning());
}

// The program's own quiet check: one second after a project is opened from the File menu, with
// the update check on in the preferences; it shows an offer and nothing else. New and Save
// start no check.
TEST_F(UpdateMenu, OpeningAProjectChecksQuietlyASecondLater)
{
    // A first start: no preferences yet, so the program starts with its factory settings, the
    // update check on among them.
    ASSERT_TRUE(QFile::remove(folders.prefs() + QStringLiteral("/com.quorvid.rorizu.plist")));
    restartProgram();
    ASSERT_EQ(Globals::PrefValues.at(0).Update, "1");
    const QString project = folders.desktop() + QStringLiteral("/project.qvk");
    // With a tank of the list, so that the project opens without a word.
    writeText(project, readText(testDataPath(QStringLiteral("projectfiles/written.qvk")))
                           .replace(QStringLiteral("<qvtankname>T-1000<"),
                                    QStringLiteral("<qvtankname>Stonevale SV-1000<")));
    ListEntry data = offering(kData, "/PumpData.xml", "<PumpDataFile/>");
    ListEntry refused = offering(kHelp, "/help", "h");
    refused.appname = QStringLiteral("../../outside.xml");
    serveList({refused, data});
    presenter->pathAnswers = {project};
    presenter->messageAnswers = {0};

    window->FileOpen()->trigger();
    EXPECT_EQ(Globals::OpenSaveFilePath, QFileInfo(project).absoluteFilePath());
    EXPECT_EQ(server.requests(kListPath), 0); // not at once
    EXPECT_TRUE(window->timer1()->isActive());
    EXPECT_EQ(window->timer1()->interval(), 1000);
    ASSERT_TRUE(waitUntil([&] { return !presenter->messages.isEmpty(); }, 30000));
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    EXPECT_TRUE(presenter->boxes.isEmpty());
    EXPECT_EQ(server.requests(kListPath), 1);
    EXPECT_FALSE(window->timer1()->isActive());
    EXPECT_FALSE(cAutoUpdate::checkRunning());

    // Saving and starting anew leave the timer, the only way to the quiet check, at rest.
    window->FileSave()->trigger();
    EXPECT_FALSE(window->timer1()->isActive());
    window->FileNew()->trigger();
    EXPECT_FALSE(window->timer1()->isActive());
    EXPECT_EQ(server.requests(kListPath), 1);
    EXPECT_EQ(presenter->messages.size(), 1);
}

TEST_F(UpdateMenu, TheProgressWindowAsDrawn)
{
    wProgress *w = wProgress::instance(window.get());
    w->stTitle()->setText(QStringLiteral("Downloading QuorvidRorizu Data File"));
    w->stProgress()->setText(QStringLiteral("1.5 MB of 10 MB"));
    w->pbrDownload()->setValue(15);
    w->show();
    EXPECT_EQ(w->size(), QSize(391, 125));
    EXPECT_EQ(w->pbCancel()->geometry(), QRect(291, 86, 80, 20));
    EXPECT_EQ(w->pbCancel()->text(), "Cancel");
    EXPECT_TRUE(w->stTitle()->font().bold());
    keepForLooking(w->grab().toImage(), QStringLiteral("wProgress.png"));
    // Escape presses Cancel.
    App::DownloadCancel = false;
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(App::DownloadCancel);
    QApplication::processEvents();
    delete wProgress::current();
}

} // namespace
