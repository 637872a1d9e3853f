/*
 * Tests the splash window: the pump-data version text it reads from a file, its size, labels and
 * layout, its single-shot timer, how a click or the timer opens the main window once and then
 * deletes the splash, and the About box that reuses it without a timer. Each test builds temporary
 * folders and a scoped test main window, then closes any splash already up, so the splash it
 * checks is a new one from wSplash::instance(). Closing only schedules deletion, so posted
 * deferred deletes are delivered at once before wSplash::exists() is checked.
 */
#include "EventWait.h"
#include "TestMainWindow.h"
#include "TestSupport.h"

#include "app/gui/App.h"
#include "app/gui/wSplash.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Closes the splash if there is one and delivers its pending deletion straight away, so
// wSplash::exists() is false when this returns; with no splash it does nothing.
void closeSplash()
{
    if (wSplash::exists()) {
        wSplash::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(Splash, PumpDataVersionText)
{
    TempFolders folders;
    // Each case names a fixture copied in as PumpData.xml, or none, with the label text expected:
    // a file that has no version tag still gives the "PDV " prefix, but a file that cannot be read
    // gives an empty text.
    const struct {
        const char *fixture; // empty: no file
        const char *text;
    } cases[] = {
        {"app/pumpdata_version.xml", "PDV 1.3"}, // the first version tag, any letter case
        {"app/pumpdata_noversion.xml", "PDV "},  // a tag with attributes is no version tag
        {"", ""},
    };
    for (const auto &c : cases) {
        // With no fixture the path names none.xml in the program folder, which nothing creates, so
        // the read has to fail.
        const QString path = QString(c.fixture).isEmpty()
                                 ? folders.program() + "/none.xml"
                                 : folders.addData(c.fixture, "PumpData.xml");
        EXPECT_EQ(wSplash::pumpDataVersionText(path), c.text) << c.fixture;
    }
    // A folder where the file should be is no file to read.
    QDir(folders.program()).mkdir("Folder.xml");
    // The directory exists under that name, yet the text is empty, as for a missing file.
    EXPECT_EQ(wSplash::pumpDataVersionText(folders.program() + "/Folder.xml"), "");
}

TEST(Splash, ShowsVersionPlatformAndPumpDataVersion)
{
    TempFolders folders;
    folders.addData("app/pumpdata_version.xml", "PumpData.xml");
    ScopedTestMainWindow main;
    closeSplash();
    wSplash *s = wSplash::instance();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), "Splash");
    // The size and the label rectangles below are fixed pixel values, so any change to the splash
    // layout has to change them too.
    EXPECT_EQ(s->size(), QSize(639, 477));
    EXPECT_EQ(s->lblPlatform()->text(), "Linux");
    EXPECT_EQ(s->lblVersion()->text(), "Version " + App::ShortVersion());
    EXPECT_EQ(s->lblPDV()->text(), "PDV 1.3");
    EXPECT_EQ(s->findChild<QLabel *>("lblVersion")->geometry(), QRect(377, 425, 246, 25));
    EXPECT_EQ(s->findChild<QLabel *>("lblPlatform")->geometry(), QRect(177, 391, 446, 28));
    EXPECT_EQ(s->findChild<QLabel *>("lblPDV")->geometry(), QRect(577, 461, 46, 13));
    // The timer is found by its object name, so renaming it breaks this lookup.
    QTimer *timer = s->findChild<QTimer *>("tmrSplash");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 2000);
    // Asked again while it is open, the accessor answers the same splash.
    EXPECT_EQ(wSplash::instance(), s);
    closeSplash();
    // Closing the splash with close() created no main window; only a click or the timer opens it.
    EXPECT_EQ(TestMainWindow::created, 0);
}

TEST(Splash, MissingPumpDataLeavesTheLabelEmpty)
{
    TempFolders folders;
    ScopedTestMainWindow main;
    closeSplash();
    EXPECT_EQ(wSplash::instance()->lblPDV()->text(), "");
    closeSplash();
}

TEST(Splash, ClickOrTimerOpensTheMainWindowOnceAndCloses)
{
    TempFolders folders;
    // Five ways to dismiss the splash: its background, each of its three labels, or its timer.
    // Each pass has its own scoped main window and its own splash.
    for (const char *how : {"backdrop", "lblVersion", "lblPlatform", "lblPDV", "timer"}) {
        SCOPED_TRACE(how);
        ScopedTestMainWindow main;
        closeSplash();
        wSplash *s = wSplash::instance();
        // The QPointer becomes null once the splash is deleted, so the second click is sent only
        // while it is still alive.
        QPointer<wSplash> guard(s);
        if (QString(how) == "timer") {
            // Restarting the timer with 1 ms makes it fire almost at once instead of after 2000
            // ms.
            s->tmrSplash()->start(1);
            // The timer fires at once; opening the window may take a while on a busy machine.
            EXPECT_TRUE(waitUntil([&] { return !main.window.isNull(); }));
        } else if (QString(how) == "backdrop") {
            QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(30, 30));
        } else {
            QTest::mouseClick(s->findChild<QLabel *>(how), Qt::LeftButton, {}, QPoint(5, 5));
        }
        ASSERT_TRUE(main.window);
        EXPECT_TRUE(main.window->isVisible());
        EXPECT_EQ(TestMainWindow::created, 1);
        // A second click before the splash is gone changes nothing.
        if (guard)
            QTest::mouseClick(guard.data(), Qt::LeftButton, {}, QPoint(30, 30));
        // Delivers the deferred deletion, after which the splash must be gone and the window count
        // still 1.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(wSplash::exists());
        EXPECT_EQ(TestMainWindow::created, 1);
    }
}

TEST(Splash, AboutBoxStaysUntilClicked)
{
    TempFolders folders;
    ScopedTestMainWindow main;
    closeSplash();
    QMainWindow *window = MainWindowAccess::showMainWindow();
    // The About box is parented to the main window and has no running timer, so only a click
    // closes it.
    wSplash *s = wSplash::showAbout(window);
    EXPECT_EQ(s->parentWidget(), window);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->tmrSplash()->isActive());
    EXPECT_EQ(s->lblPlatform()->text(), "Linux");
    // Asked again while it is open, the same box comes forward.
    EXPECT_EQ(wSplash::showAbout(window), s);
    // Waiting 50 ms shows that nothing closes the box by itself.
    QTest::qWait(50);
    EXPECT_TRUE(wSplash::exists());
    QTest::mouseClick(s, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(wSplash::exists());
    EXPECT_TRUE(main.window->isVisible());
    EXPECT_EQ(TestMainWindow::created, 1);
}

#include "moc_TestMainWindow.cpp"
