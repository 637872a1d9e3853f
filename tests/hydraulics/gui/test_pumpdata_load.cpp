// Loading the pump data at start-up: what lands in the module state and what the user is told.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// The message title shown for every read failure, whatever its cause.
const QString ReadError = QStringLiteral("Error reading PumpData file.");

class LoadPumpData : public FreshMainWindow
{
protected:
    // Clears the shared pump state and the error capture, so each test starts with no charts
    // loaded.
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        Globals::PumpData.clear();
        Globals::PumpDataXML.reset();
        ErrorReportingProperties::reset();
    }
};

} // namespace

TEST_F(LoadPumpData, ShippedFileFillsTheChartsSilently)
{
    // Copies the shipped data file into the fixture's program folder, where the load looks for it.
    QFile::copy(resourcePath(QStringLiteral("PumpData.xml")), folders.program() + "/PumpData.xml");
    window->File_LoadPumpData();
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(presenter->boxes.isEmpty());
    // At least five charts come from the shipped file, and the parsed XML keeps its PumpDataFile
    // root.
    EXPECT_GE(Globals::PumpData.size(), 5);
    EXPECT_TRUE(Globals::PumpDataXML.child("PumpDataFile"));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(LoadPumpData, MissingFileSaysWhereItBelongs)
{
    // Nothing was copied into the program folder, so the load finds no file.
    window->File_LoadPumpData();
    // A missing file gets a plain message box rather than the read-error request, and both pump
    // stores stay empty.
    ASSERT_EQ(presenter->boxes.size(), 1);
    EXPECT_EQ(presenter->boxes[0],
              QStringLiteral(
                  "Quorvid Zidodu cannot find the file \"PumpData.xml\". The \"PumpData.xml\" file "
                  "must be in the same directory as the Quorvid Zidodu program."));
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_TRUE(Globals::PumpData.isEmpty());
    EXPECT_FALSE(Globals::PumpDataXML.first_child());
}

TEST_F(LoadPumpData, DamagedFilesGetTheReadErrorMessage)
{
    // A file that is not XML reads nothing; a chart short of curves keeps what it has; a chart
    // that cannot be drawn is left out.
    const struct {
        const char *fixture;
        int charts;
    } cases[] = {{"pumpdata/malformed.xml", 0},
                 {"pumpdata/too_many_curves.xml", 2},
                 // A chart needing billions of grid lines is left out, never drawn.
                 {"pumpdata/huge_axis.xml", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // The pump data and messages are cleared for each case, because SetUp runs only once for
        // the whole loop.
        Globals::PumpData.clear();
        presenter->messages.clear();
        folders.addData(QString::fromLatin1(c.fixture), QStringLiteral("PumpData.xml"));
        window->File_LoadPumpData();

        ASSERT_EQ(presenter->messages.size(), 1);
        const Dialogs::MessageRequest &m = presenter->messages[0];
        EXPECT_EQ(m.message, ReadError);
        EXPECT_EQ(m.explanation,
                  QStringLiteral(
                      "Your PumpData file may be corrupt or damaged.  You will need to replace the "
                      "file with a new copy from the original program installer."));
        // The request has a single OK button, no cancel or alternate button and no icon, and the
        // window is its parent.
        EXPECT_EQ(m.actionCaption, QStringLiteral("OK"));
        EXPECT_TRUE(m.cancelCaption.isEmpty());
        EXPECT_TRUE(m.alternateCaption.isEmpty());
        EXPECT_EQ(m.icon, 0);
        EXPECT_EQ(m.parent, window.get());
        EXPECT_TRUE(presenter->boxes.isEmpty());
        EXPECT_EQ(presenter->errorReportsShown, 0);
        EXPECT_EQ(Globals::PumpData.size(), c.charts);
    }
}

TEST_F(LoadPumpData, AFileThatWasNotReadIsSaidToBeSoNotDamaged)
{
    const QString path = folders.program() + "/PumpData.xml";
    const struct {
        bool pipe;
        const char *why;
    } cases[] = {{false, "it is larger than 64 MB, far larger than any file of its kind"},
                 {true, "it is not a regular file"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(path);
        presenter->messages.clear();
        if (c.pipe) {
            // A named pipe stands where the file belongs; the load is expected to reject it as not
            // a regular file rather than read it.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // 65 MB, one MB over the size named in the expected explanation.
            ASSERT_TRUE(file.resize(65LL * 1024 * 1024)); // sparse: no disk space taken
        }
        window->File_LoadPumpData();
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, ReadError);
        // The explanation names the path and the reason instead of the damaged-file wording;
        // comparing as std::string gives a readable failure diff.
        EXPECT_EQ(presenter->messages[0].explanation.toStdString(),
                  QStringLiteral("The file \"%1\" was not read: %2. You will need to replace the "
                                 "file with a new copy from the original program installer.")
                      .arg(path, QLatin1String(c.why))
                      .toStdString());
        // A file that is refused loads no charts and raises no error report.
        EXPECT_TRUE(Globals::PumpData.isEmpty());
        EXPECT_EQ(presenter->errorReportsShown, 0);
    }
}
