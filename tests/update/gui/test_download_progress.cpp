// A download's progress window as the user sees it: its texts and bar follow the transfer, and
// its Cancel button stops the download.
#include "UpdateFixture.h"

#include "app/gui/App.h"
#include "update/gui/wProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

// Runs the update check with the real progress window instead of the fixture's recorder, so the
// test can read its labels and press its button.
class ProgressWindow : public UpdateFixture
{
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        // The cancel flag is global, so it is cleared before and after each test; a Cancel left
        // set would stop the next download at once.
        App::DownloadCancel = false;
        showProgress = wProgress::factory();
    }
    void TearDown() override
    {
        App::DownloadCancel = false;
        UpdateFixture::TearDown();
    }
};

} // namespace

TEST_F(ProgressWindow, ShowsTheTransferAndCancelStopsIt)
{
    const QByteArray big(3 * 1048576, 'x');
    serveList({offering(kData, "/PumpData.xml", big)});
    // Stall holds the body back until release() below, so the window stays open while the watcher
    // looks.
    server.set("/PumpData.xml", big, 200, TestHttpServer::Stall);
    presenter->messageAnswers = {1};

    QString title, shownText;
    int maximum = 0;
    bool cancelSet = false;
    QTimer watcher;
    watcher.setInterval(10);
    // Polls every 10 ms inside the check's event loop; once text is shown it records, stops
    // itself, then presses Cancel once.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        wProgress *w = wProgress::current();
        if (!w || !w->isVisible() || w->stProgress()->text().isEmpty())
            return;
        title = w->stTitle()->text();
        shownText = w->stProgress()->text();
        maximum = w->pbrDownload()->maximum();
        watcher.stop();
        w->pbCancel()->click();
        cancelSet = App::DownloadCancel;
    });
    watcher.start();
    check(false);
    server.release();

    EXPECT_EQ(title, "Downloading QuorvidRorizu Data File");
    // The amount received depends on timing; only the total, 3 × 1048576 bytes read as 3 MB, is
    // fixed.
    EXPECT_TRUE(shownText.endsWith(" MB of 3 MB")) << shownText.toStdString();
    EXPECT_EQ(maximum, big.size());
    EXPECT_TRUE(cancelSet);
    EXPECT_EQ(wProgress::current(), nullptr);
    // Cancelling leaves no partial file, no open window and the old data installed.
    EXPECT_EQ(tempEntries(), QStringList());
    EXPECT_EQ(installedData(), "<PumpDataFile><Version>1.0</Version></PumpDataFile>");
}
