// The package report printed the way a user prints it: File > Print Package and the Tank
// Volumes tab's Print button, the print dialog answered with a PDF file.
#include "PrintTestSupport.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "print/PageSetupDevice.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrinter>

#include <gtest/gtest.h>

class TankPrintCommand : public FreshMainWindow
{
};

TEST_F(TankPrintCommand, FileMenuPrintsThePackageToTheChosenPdf)
{
    openAsProgram();
    ASSERT_NE(Globals::myPrinter, nullptr);
    Globals::SysVal.ProjectName = QStringLiteral("Menu Project");
    Globals::SysVal.QVTank = QStringLiteral("Menu Tank");
    label("stTVPakName")->setText(QStringLiteral("BQV43TDA"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("package.pdf"));
    presenter->printAnswer = false;
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    EXPECT_EQ(presenter->printDialogs, 1);
    EXPECT_FALSE(QFile::exists(file));

    presenter->printAnswer = true;
    presenter->onPrintDialog = [file](QPagedPaintDevice *device) {
        auto *printer = dynamic_cast<QPrinter *>(device);
        ASSERT_NE(printer, nullptr);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    };
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    EXPECT_EQ(presenter->printDialogs, 2);
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QLatin1String("Package Selection for an Quorvid System")));
    EXPECT_TRUE(text.contains(QLatin1String("Menu Project")));
    EXPECT_TRUE(text.contains(QLatin1String("BQV43TDA")));
    EXPECT_TRUE(text.contains(QLatin1String("Menu Tank")));

    // The Tank Volumes tab's Print button runs the same report.
    const QString second = dir.filePath(QStringLiteral("button.pdf"));
    presenter->onPrintDialog = [second](QPagedPaintDevice *device) {
        dynamic_cast<QPrinter *>(device)->setOutputFileName(second);
    };
    window->control<QAbstractButton>("pbPrintTank")->click();
    EXPECT_TRUE(pdfText(second).contains(QLatin1String("Menu Tank")));
    delete Globals::myPrinter;
    Globals::myPrinter = nullptr;
    setPageSetupFactory({});
}
