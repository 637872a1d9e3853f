// Files the user names through a link that stands in a folder the user may not write in and
// leads into one the user may: the picture's export, the print into a PDF file and the
// recent-projects list are each written where the link leads, as every write is, and the link
// stays. A link a stranger put in a folder everyone may write in is followed by none of them.
#include "AnotherUser.h"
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
    // The fixture's own, so that TearDown gives the user its permissions back before it is
    // removed: a folder still closed to a user bound by permissions cannot be emptied.
    QTemporaryDir closed;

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
    QTemporaryDir open;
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

// The picture's export and the print into a PDF file named through a stranger's link in a folder
// everyone may write in (the sticky bit, as /tmp): the file the link leads to stays as it was,
// the link stays, and the program says which link it would not follow, and why.
TEST_F(WritesThroughLinks, AStrangersLinkInAFolderOfEveryonesIsFollowedByNoExport)
{
    const QString why = AnotherUser::whyNot("daemon", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString() << " (a link is given to another user)";
    openAsProgram();
    useCase({});
    QTemporaryDir everyones, mine;
    ASSERT_EQ(::chmod(QFile::encodeName(everyones.path()).constData(), 01777), 0);
    for (const char *name : {"chart.png", "report.pdf"}) {
        writeText(mine.filePath(name), "mine");
        const QByteArray link = QFile::encodeName(everyones.filePath(name));
        ASSERT_EQ(::symlink(QFile::encodeName(mine.filePath(name)).constData(), link.constData()),
                  0);
        ASSERT_EQ(::lchown(link.constData(), AnotherUser::uidOf("daemon"), gid_t(-1)), 0);
    }
    const auto refusal = [&](const char *name) {
        return QStringLiteral("The link \"%1\" was not followed, and nothing was written: it "
                              "belongs to daemon and lies in \"%2\", a folder where anyone may "
                              "put a name, so anyone could have put it there to lead your file "
                              "into another. The system follows no such link for you, and "
                              "neither does this program. Choose another name, or a folder of "
                              "your own.")
            .arg(everyones.filePath(name), everyones.path());
    };

    presenter->pathAnswers.push_back(everyones.filePath("chart.png"));
    w().ExportChart()->trigger();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "The picture could not be saved.");
    EXPECT_EQ(presenter->messages[0].explanation,
              "\"" + everyones.filePath("chart.png") + "\" could not be written: " +
                  refusal("chart.png"));

    printIntoPdf(everyones.filePath("report.pdf"));
    w().menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_EQ(presenter->messages[1].message, "The report could not be printed.");
    EXPECT_EQ(presenter->messages[1].explanation,
              "The PDF file \"" + everyones.filePath("report.pdf") +
                  "\" cannot be written. Choose another folder or file name.\n" +
                  refusal("report.pdf"));

    for (const char *name : {"chart.png", "report.pdf"}) {
        EXPECT_EQ(readText(mine.filePath(name)), "mine");
        EXPECT_TRUE(QFileInfo(everyones.filePath(name)).isSymLink());
    }
    EXPECT_EQ(QDir(everyones.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot),
              (QStringList{"chart.png", "report.pdf"}));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
