// Tanks of the user's tank list measured by no number, by 0 or beyond the largest tank, chosen
// as a user chooses them: no volume is worked out from them on any page, picture or paper, and
// the program says why where the volumes would stand.
#include "PrintTestSupport.h"
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "prefs/PrefFiles.h"
#include "prefswindow/Preferences.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const QColor kMarked(0xFF, 0xE8, 0x00);

// The volume figures of the Tank Volumes page and of its diagram (in the diagram's own
// coordinates: the canvas is drawn at its design size).
const char *const kVolumeLabels[] = {"stTVFreeboard", "stTVReserve", "stTVSurge"};
const QRect kDiagramFigures[] = {QRect(620, 225, 60, 15), QRect(620, 306, 60, 15),
                                 QRect(620, 363, 60, 15)};

// The program with its own pictures, over a user's tank list of six unsound tanks and, last, a
// sound one (10 gal/in is not it: 9.5, invert 46, top 58).
class UnsoundTanks : public FreshMainWindow
{
protected:
    void beforeOpening() override
    {
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        Pictures::clearCache();
        folders.addData(QStringLiteral("tank/unsound_tanks.xml"),
                        QLatin1String(PrefFiles::UserTanksFileName), folders.prefs());
    }
    void TearDown() override
    {
        FreshMainWindow::TearDown();
        Pictures::clearCache();
    }

    // The Tank Volumes diagram as the page shows it.
    QImage diagram() const
    {
        window->tabBar()->setCurrentIndex(3);
        QApplication::processEvents();
        return widget("cvTank2")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static bool hasInk(const QImage &image, const QRect &r)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 90)
                    return true;
        return false;
    }
    bool marked(const char *name) const
    {
        QLabel *figure = label(name);
        return figure->autoFillBackground() && figure->palette().color(QPalette::Window) == kMarked;
    }
    QString printedPackage(const QString &file)
    {
        printIntoPdf(file);
        emit window->FileMenu()->menu()->aboutToShow();
        window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
        return pdfText(file);
    }
    // The dark pixels of each volume figure of the printed diagram (freeboard, reserve, dose),
    // right of its caption where the figure and its unit are drawn. The diagram is a picture on
    // paper, its words no text of the PDF: only its pixels show what it says. It is the 6.5 by
    // 5 inch canvas over the tank's name, one point a unit of its layout, drawn on white there.
    QVector<int> printedDiagramFigures(const QString &pdf)
    {
        const QString nameStart = combo("pmTanks")->currentText().section(QLatin1Char(' '), 0, 0);
        const PdfWord name = findWord(pdfWords(pdf), nameStart);
        EXPECT_FALSE(name.text.isEmpty()) << nameStart.toStdString();
        const QImage page = pdfPageImage(pdf, 1, 72);
        EXPECT_FALSE(page.isNull());
        const int left = 72;
        const int top = int(name.yMin - (5.0 + 0.2) * 72);
        QVector<int> dark;
        for (int baseline : {164, 220, 259}) {
            int n = 0;
            for (int y = top + baseline - 4; y < top + baseline + 16; ++y)
                for (int x = left + 430; x < left + 464; ++x)
                    if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128)
                        ++n;
            dark << n;
        }
        return dark;
    }
};

TEST_F(UnsoundTanks, NoVolumeIsWorkedOutAndThePageSaysWhy)
{
    openAsProgram();
    QComboBox *tanks = combo("pmTanks");
    ASSERT_EQ(tanks->count(), 7);
    QTemporaryDir dir;
    const QRegularExpression volumePrinted(QStringLiteral("[0-9]\\s*gals"));

    // The sound tank: every volume shown, drawn and printed, and nothing marked.
    tanks->setCurrentIndex(6);
    ASSERT_FLOAT_EQ(Globals::SysVal.QVTankGalPerInch, 9.5f);
    EXPECT_EQ(label("stTVFreeboard")->text(), QStringLiteral("114"));
    const QImage sound = diagram();
    for (const QRect &figure : kDiagramFigures)
        EXPECT_TRUE(hasInk(sound, figure)) << figure.y();
    EXPECT_TRUE(printedPackage(dir.filePath(QStringLiteral("sound.pdf"))).contains(volumePrinted));
    for (int figure : printedDiagramFigures(dir.filePath(QStringLiteral("sound.pdf"))))
        EXPECT_GT(figure, 20);
    const QString soundTip = label("stTVFreeboard")->toolTip();
    ASSERT_FALSE(soundTip.isEmpty()); // its help tag
    for (const char *name : {"stTVTankVol", "stTVFreeboard", "stTVReserve", "stTVSurge"})
        EXPECT_FALSE(marked(name)) << name;

    for (int row = 0; row < 6; ++row) {
        tanks->setCurrentIndex(row);
        const QString name = tanks->currentText();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(std::isnan(Globals::SysVal.QVTankFreeboard));
        for (const char *field : {"efReserve", "efSurge"})
            EXPECT_TRUE(edit(field)->text().isEmpty()) << field;
        const QString tip = tanks->toolTip();
        EXPECT_TRUE(
            tip.startsWith(QStringLiteral("The tank \"%1\" cannot hold a package. Its ").arg(name)))
            << tip.toStdString();
        EXPECT_TRUE(marked("stTVTankVol"));
        EXPECT_EQ(label("stTVTankVol")->toolTip(), tip);
        for (const char *figure : kVolumeLabels) {
            EXPECT_TRUE(label(figure)->text().isEmpty()) << figure;
            EXPECT_TRUE(marked(figure)) << figure;
            EXPECT_EQ(label(figure)->toolTip(), tip) << figure;
        }
        const QImage shown = diagram();
        for (const QRect &figure : kDiagramFigures)
            EXPECT_FALSE(hasInk(shown, figure)) << figure.y();
        if (row == 0) {
            const QString printed = printedPackage(dir.filePath(QStringLiteral("unsound.pdf")));
            ASSERT_TRUE(printed.contains(QLatin1String("Reserve Volume")));
            EXPECT_FALSE(printed.contains(volumePrinted)) << printed.toStdString();
            // Nor is one drawn on the printed diagram: no figure, not even "0 gals".
            EXPECT_EQ(printedDiagramFigures(dir.filePath(QStringLiteral("unsound.pdf"))),
                      QVector<int>({0, 0, 0}));
        }
    }
    // The tank list gave the tank no number where the file spells none, never 0.
    EXPECT_TRUE(std::isnan(window->Tanks.at(0).GalsPerInch));
    EXPECT_TRUE(std::isnan(window->Tanks.at(1).GalsPerInch));
    EXPECT_TRUE(std::isnan(window->Tanks.at(5).Height));

    // Choosing the sound tank again gives every volume back and takes the marks away.
    tanks->setCurrentIndex(6);
    EXPECT_EQ(label("stTVFreeboard")->text(), QStringLiteral("114"));
    EXPECT_FALSE(edit("efSurge")->text().isEmpty());
    for (const char *name : {"stTVTankVol", "stTVFreeboard", "stTVReserve", "stTVSurge"})
        EXPECT_FALSE(marked(name)) << name;
    EXPECT_EQ(label("stTVFreeboard")->toolTip(), soundTip);
    EXPECT_TRUE(label("stTVTankVol")->toolTip().isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Closing the Preferences window reads the tank list again and takes the project's tank anew:
// a tank of no number is the same tank as before, no change of the project.
TEST_F(UnsoundTanks, ReadingTheSameUnsoundTankAgainChangesNothing)
{
    openAsProgram();
    combo("pmTanks")->setCurrentIndex(1);
    Globals::WeNeedToSaveFlag = false;
    window->Prefs()->trigger();
    ASSERT_NE(Preferences::current(), nullptr);
    Preferences::current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 1);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
