// The check as the user starts it: Help > Check for Updates on the main window, and the progress
// window of its downloads.
#include "UpdateFixture.h"
#include "WindowFixture.h"

#include "app/gui/App.h"
#include "mainwindow/wMain.h"
#include "update/gui/wProgress.h"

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

TEST_F(UpdateMenu, ASecondRequestWhileACheckRunsDoesNothing)
{
    const QByteArray big(2 * 1048576, 'x');
    ListEntry data = offering(kData, "/PumpData.xml", big);
    server.set("/PumpData.xml", big, 200, TestHttpServer::Stall);
    serveList({data});
    presenter->messageAnswers = {1};

    cAutoUpdate *running = nullptr;
    int listRequests = 0;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        wProgress *w = wProgress::current();
        if (!w || w->stProgress()->text().isEmpty())
            return;
        watcher.stop();
        running = window->AutoUpdate;
        listRequests = server.requests(kListPath);
        window->HelpCheckForUpdates()->trigger(); // while the first one waits
        window->AutoUpdate_CheckForUpdates(true);
        EXPECT_EQ(window->AutoUpdate, running);
        EXPECT_EQ(server.requests(kListPath), listRequests);
        w->pbCancel()->click();
    });
    watcher.start();
    window->HelpCheckForUpdates()->trigger();
    EXPECT_NE(running, nullptr);
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(messages(), QStringList{"A new version of QuorvidRorizu Data File is available."});
    EXPECT_FALSE(cAutoUpdate::checkRunning());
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
