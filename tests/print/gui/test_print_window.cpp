// The main window makes the shared printer while it opens; File > Page Setup changes it for
// the rest of the run.
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "print/gui/DesktopPageSetup.h"

#include <QAction>
#include <QPrinter>

#include <gtest/gtest.h>

class PrintWindow : public FreshMainWindow
{
};

TEST_F(PrintWindow, OpeningMakesThePrinterAndPageSetupLastsForTheRun)
{
    openAsProgram();
    ASSERT_NE(Globals::myPrinter, nullptr);
    Printer *made = Globals::myPrinter;
    EXPECT_FALSE(made->Landscape());
    EXPECT_EQ(made->HorizontalResolution(), 72);

    presenter->onPageSetupDialog = [](QPagedPaintDevice *device) {
        auto *printer = dynamic_cast<QPrinter *>(device);
        ASSERT_NE(printer, nullptr);
        printer->setPageOrientation(QPageLayout::Landscape);
    };
    window->menuItem(QStringLiteral("FilePageSetup"))->trigger();
    EXPECT_EQ(presenter->pageSetupDialogs, 1);
    EXPECT_EQ(Globals::myPrinter, made);
    EXPECT_TRUE(Globals::myPrinter->Landscape());

    // A job on the desktop printer to a PDF file keeps the page setup and 72 dots per inch.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("desk.pdf"));
    presenter->onPrintDialog = [file](QPagedPaintDevice *device) {
        auto *printer = dynamic_cast<QPrinter *>(device);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    };
    {
        auto page = Globals::myPrinter->StartPrintingWithDialog(nullptr);
        ASSERT_TRUE(page);
        EXPECT_GT(page->PrintAreaWidth(), page->PrintAreaHeight());
        auto text = page->AddText(QStringLiteral("Desk"), 1.0, 1.0);
        text->TextFont = QStringLiteral("Arial");
        text->Draw();
    }
    const PdfWord desk = findWord(pdfWords(file), QStringLiteral("Desk"));
    EXPECT_NEAR(desk.xMin, 72 + Globals::myPrinter->LeftOffset(), 1.0);

    // Mend: a PDF file that cannot be written gives a message and no job.
    presenter->onPrintDialog = [](QPagedPaintDevice *device) {
        auto *printer = dynamic_cast<QPrinter *>(device);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    };
    EXPECT_FALSE(Globals::myPrinter->StartPrintingWithDialog(nullptr));
    ASSERT_FALSE(presenter->messages.isEmpty());
    // It says why.
    EXPECT_EQ(presenter->messages.last().explanation,
              "The PDF file \"/nonexistent-folder/x.pdf\" cannot be written. Choose another "
              "folder or file name.\nThe folder \"/nonexistent-folder\" is not there.");
    EXPECT_EQ(presenter->errorReportsShown, 0);

    delete Globals::myPrinter;
    Globals::myPrinter = nullptr;
    setPageSetupFactory({});
}
