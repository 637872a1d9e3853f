// Every file the program writes, named as a pipe or as a link to one: each command that writes
// it, driven as the user drives it, leaves the pipe a pipe and the link a link, and says that
// the file was not written. (A device or a socket is refused the same way; a pipe stands for
// them, as a test may not touch the system's devices. An update installed over a pipe is tried
// with the update check's own server, in tests/update; a download saved where the user chooses
// never takes a name that is there.)
#include "ReportFixture.h"

#include "prefs/PrefFiles.h"
#include "prefswindow/Preferences.h"
#include "print/Printer.h"
#include "print/gui/DesktopPageSetup.h"
#include "projectfiles/RecentsFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>

namespace
{

class WritesOverNoFile : public ReportWindow
{
protected:
    void TearDown() override
    {
        if (Preferences *open = Preferences::current())
            delete open;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete Globals::myPrinter;
        Globals::myPrinter = nullptr;
        setPageSetupFactory({});
        ReportWindow::TearDown();
    }

    void preferencesOk()
    {
        window->Prefs()->trigger();
        Preferences *prefs = Preferences::current();
        ASSERT_NE(prefs, nullptr);
        QTest::mouseClick(prefs->control<QAbstractButton>("pbOK"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

bool isPipe(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

TEST_F(WritesOverNoFile, EveryWriterLeavesAPipeAsItIsAndSaysSo)
{
    openAsProgram();
    installDesktopPrinting();
    const struct {
        const char *writer;
        std::function<QString()> file; // the file it writes
        std::function<void()> command; // the command that writes it, as the user gives it
    } writers[] = {
        {"project", [this] { return outPath("plan.qvk"); },
         [this] {
             presenter->pathAnswers.push_back(outPath("plan.qvk"));
             w().FileSaveAs()->trigger();
         }},
        {"picture", [this] { return outPath("chart.png"); },
         [this] {
             presenter->pathAnswers.push_back(outPath("chart.png"));
             w().ExportChart()->trigger();
         }},
        {"PDF print", [this] { return outPath("report.pdf"); },
         [this] {
             printIntoPdf(outPath("report.pdf"));
             w().menuItem(QStringLiteral("FilePrintPackage"))->trigger();
         }},
        {"recent projects", [] { return RecentsFile::filePath(); },
         [this] {
             presenter->pathAnswers.push_back(outPath("saved.qvk"));
             w().FileSaveAs()->trigger();
         }},
        {"preferences", [] { return PrefFiles::prefsFilePath(); }, [this] { preferencesOk(); }},
        {"tank list", [] { return PrefFiles::userTanksFilePath(); }, [this] { preferencesOk(); }},
    };
    QTemporaryDir elsewhere;
    for (const auto &writer : writers) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(writer.writer) + (throughLink ? ", a link to a pipe" : ""));
            const QString file = writer.file();
            QFile::remove(file);
            const QString pipe =
                throughLink ? elsewhere.filePath(QFileInfo(file).fileName()) : file;
            ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (throughLink) {
                ASSERT_TRUE(QFile::link(pipe, file));
            }
            presenter->messages.clear();

            writer.command();

            EXPECT_TRUE(isPipe(pipe));
            EXPECT_EQ(QFileInfo(file).isSymLink(), throughLink);
            EXPECT_FALSE(presenter->messages.isEmpty());
            EXPECT_EQ(presenter->errorReportsShown, 0);
            QFile::remove(file);
            QFile::remove(pipe);
        }
    }
}

} // namespace
