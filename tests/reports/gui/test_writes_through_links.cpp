// Files the user names through a link that stands in a folder the user may not write in and
// leads into one the user may: the picture's export, the print into a PDF file and the
// recent-projects list are each written where the link leads, as every write is, and the link
// stays.
#include "BoundByPermissions.h"
#include "ReportFixture.h"

#include "model/Paths.h"
#include "print/Printer.h"
#include "print/gui/DesktopPageSetup.h"
#include "projectfiles/RecentsFile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace
{

QByteArray headOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
}

class WritesThroughLinks : public ReportWindow
{
protected:
    void TearDown() override
    {
        for (const QString &folder : closedFolders)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete Globals::myPrinter;
        Globals::myPrinter = nullptr;
        setPageSetupFactory({});
        ReportWindow::TearDown();
    }
    void close(const QString &folder)
    {
        closedFolders << folder;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    QStringList closedFolders;
};

TEST_F(WritesThroughLinks, ALinkInAFolderClosedToTheUserIsWrittenWhereItLeads)
{
    if (BoundByPermissions::ranInChild())
        return;
    openAsProgram();
    useCase({});
    QTemporaryDir closed, open;
    const QString recents = RecentsFile::filePath();
    QFile::remove(recents);
    ASSERT_TRUE(QFile::link(open.filePath("recents.plist"), recents));
    for (const char *name : {"chart.png", "report.pdf"})
        ASSERT_TRUE(QFile::link(open.filePath(name), closed.filePath(name)));
    close(closed.path());
    close(Paths::prefsFolder());

    presenter->pathAnswers.push_back(closed.filePath("chart.png"));
    w().ExportChart()->trigger();
    EXPECT_EQ(headOf(open.filePath("chart.png")), "\x89PNG");

    printIntoPdf(closed.filePath("report.pdf"));
    w().menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    EXPECT_EQ(headOf(open.filePath("report.pdf")), "%PDF");

    presenter->pathAnswers.push_back(open.filePath("plan.qvk"));
    w().FileSaveAs()->trigger();
    EXPECT_TRUE(readText(open.filePath("recents.plist")).contains("<name>plan.qvk</name>"));

    for (const QString &link :
         {closed.filePath("chart.png"), closed.filePath("report.pdf"), recents})
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
    for (const auto &m : presenter->messages)
        ADD_FAILURE() << m.message.toStdString() << " " << m.explanation.toStdString();
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
