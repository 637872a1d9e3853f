// A report printed to a PDF file on a disk that fills up: the user is told why, and a PDF file
// printed earlier under that name stays whole.
#include "FullDisk.h"
#include "PrintTestSupport.h"
#include "WindowFixture.h"

#include "print/gui/DesktopPageSetup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include <cerrno>
#include <cstring>

namespace
{

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrintToFullDisk : public FreshMainWindow
{
protected:
    void TearDown() override
    {
        delete Globals::myPrinter;
        Globals::myPrinter = nullptr;
        setPageSetupFactory({});
        FreshMainWindow::TearDown();
    }
};

TEST_F(PrintToFullDisk, APackageReportThatCannotBeWrittenLeavesTheEarlierFileWhole)
{
    openAsProgram();
    Globals::SysVal.ProjectName = QStringLiteral("First Print");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("package.pdf"));
    printIntoPdf(file);
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    const QByteArray earlier = bytesOf(file);
    ASSERT_TRUE(earlier.trimmed().endsWith("%%EOF"));
    ASSERT_TRUE(presenter->messages.isEmpty());

    Globals::SysVal.ProjectName = QStringLiteral("Second Print");
    {
        FullDisk full;
        window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    }
    EXPECT_EQ(bytesOf(file), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"package.pdf"});
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "The report could not be printed.");
    EXPECT_TRUE(presenter->messages[0].explanation.contains("package.pdf"));
    EXPECT_TRUE(
        presenter->messages[0].explanation.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << presenter->messages[0].explanation.toStdString();
    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_TRUE(pdfText(file).contains("First Print"));
}

// The printer without a desktop print system writes its PDF files the same way.
TEST(PdfPrinter, AJobOnAFullDiskSaysWhyAndKeepsTheEarlierFile)
{
    ScopedPresenter presenter;
    PdfPrinterFixture pdf;
    writeText(pdf.path(), QStringLiteral("an earlier file"));
    {
        FullDisk full;
        auto page = pdf.start();
        ASSERT_TRUE(page);
        auto text = page->AddText(QStringLiteral("Lost"), 1.0, 1.0);
        text->Draw();
    }
    EXPECT_EQ(readText(pdf.path()), QStringLiteral("an earlier file"));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.contains("could not be written"));

    // With room on the disk the job's file takes the earlier one's place, complete.
    {
        auto page = pdf.start();
        auto text = page->AddText(QStringLiteral("Kept"), 1.0, 1.0);
        text->TextFont = QStringLiteral("Arial");
        text->Draw();
    }
    EXPECT_TRUE(pdfText(pdf.path()).contains("Kept"));
    EXPECT_EQ(presenter->messages.size(), 1);
}

} // namespace
