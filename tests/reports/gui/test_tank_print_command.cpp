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
#include <QComboBox>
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
    printIntoPdf(file);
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

// A tank from the tank list whose invert stands above its top cannot hold a package: the tank
// choice says so, and neither the screen nor the paper shows a negative freeboard; the 0 the
// Tank Volumes page shows in its place is marked with the tank's words.
TEST_F(TankPrintCommand, ATankThatCannotHoldAPackageShowsNoNegativeVolume)
{
    folders.addData(QStringLiteral("tank/no_package_tanks.xml"), QStringLiteral("TankData.xml"));
    openAsProgram();
    auto *tanks = window->control<QComboBox>(QStringLiteral("pmTanks"));
    ASSERT_EQ(tanks->currentText(), QStringLiteral("Shallow S-5"));
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankFreeboard, 0);
    EXPECT_GE(Globals::SysVal.QVTankReserve, 0);
    EXPECT_EQ(tanks->toolTip(),
              QStringLiteral("The tank \"Shallow S-5\" cannot hold a package. Its "
                             "invert height (100 inches) must be below its "
                             "height (5 inches)."));
    EXPECT_FALSE(label("stTVFreeboard")->text().contains(QLatin1Char('-')));
    const auto marked = [this](const char *name) {
        return label(name)->autoFillBackground() &&
               label(name)->palette().color(QPalette::Window) == QColor(0xFF, 0xE8, 0x00);
    };
    EXPECT_EQ(label("stTVFreeboard")->text(), QStringLiteral("0"));
    EXPECT_TRUE(marked("stTVFreeboard"));
    EXPECT_EQ(label("stTVFreeboard")->toolTip(), tanks->toolTip());
    EXPECT_FALSE(marked("stTVReserve"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("package.pdf"));
    printIntoPdf(file);
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    const QString text = pdfText(file);
    ASSERT_TRUE(text.contains(QLatin1String("Freeboard")));
    EXPECT_FALSE(text.contains(QLatin1String("-1781"))) << text.toStdString();

    // A sound tank takes the mark away again.
    tanks->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankFreeboard, (58 - 46) * 9.5f);
    EXPECT_FALSE(tanks->toolTip().contains(QLatin1String("cannot hold")));
    EXPECT_FALSE(marked("stTVFreeboard"));
    EXPECT_EQ(presenter->errorReportsShown, 0);
    delete Globals::myPrinter;
    Globals::myPrinter = nullptr;
    setPageSetupFactory({});
}
