// Package values as the user types them into the Start tab: finite ones, below zero or crossing,
// are sized, shown and marked as they stand; a number beyond a Single is the error of its field
// and shows nowhere as "inf", neither on the Tank Volumes page nor on paper.
#include "PackageWindowFixture.h"
#include "PrintTestSupport.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

const QColor kYellow(0xFF, 0xE8, 0x00);

class TypedPackage : public PackageWindow
{
protected:
    bool marked(const char *field) const
    {
        return edit(field)->palette().color(QPalette::Base) == kYellow;
    }
    // The texts of the Tank Volumes page: the package summary and the timer.
    QStringList tankVolumesTexts() const
    {
        QStringList texts;
        for (QLabel *l : window->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("stTV")) ||
                l->objectName().startsWith(QLatin1String("stTimer")))
                texts << l->objectName() + QLatin1Char('=') + l->text();
        return texts;
    }
    bool figureMarked(const char *name) const
    {
        return label(name)->autoFillBackground() &&
               label(name)->palette().color(QPalette::Window) == kYellow;
    }
    // Whether the field shows the whole of its text: no character, the sign least of all,
    // scrolled out of its room (the frame and the text's margins taken off).
    bool showsWhole(const char *field) const
    {
        QLineEdit *e = edit(field);
        return QFontMetrics(e->font()).horizontalAdvance(e->text()) <= e->width() - 8;
    }
    // The user clicks the Tank Volumes tab, leaving the Start tab's field with the focus.
    void openTankVolumes()
    {
        QTabBar *tabs = window->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), 3);
    }
    static bool showsNoNumber(const QString &text)
    {
        return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
               text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }
    // Print Package into a PDF file, read back as text.
    QString printedPackage()
    {
        const QString file = pdfDir.filePath(QStringLiteral("package.pdf"));
        QFile::remove(file);
        printIntoPdf(file);
        window->control<QAbstractButton>("pbPrintTank")->click();
        return pdfText(file);
    }

    SystemType &p = Globals::SysVal;
    QTemporaryDir pdfDir;
};

// Demand dosing with the On float at 40 and the Off float below the tank's bottom: the dose
// volume is what lies between them, and nothing is marked, the Off field least of all.
TEST_F(TypedPackage, AnOffFloatBelowZeroIsSizedAsTyped)
{
    ASSERT_EQ(p.QVDosing, 0);
    enter("efHWA", QStringLiteral("50"));
    enter("efPumpOn", QStringLiteral("40"));
    enter("efPumpOff", QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(p.QVFloatOff, -5);
    EXPECT_FLOAT_EQ(p.QVTankSurge, 450);
    EXPECT_EQ(edit("efSurge")->text(), QStringLiteral("450"));
    EXPECT_EQ(edit("efPumpOff")->text(), QStringLiteral("-5"));
    EXPECT_EQ(label("stTVSurge")->text(), QStringLiteral("450"));
    EXPECT_EQ(label("stTVOff")->text(), QStringLiteral("-5"));
    EXPECT_EQ(label("stCVOff")->text(), QStringLiteral("-5\""));

    // The next check sees the sized volumes: all is well.
    enter("efHWA", QStringLiteral("50"));
    for (const char *field : {"efHWA", "efPumpOn", "efPumpOff", "efSurge", "efReserve"})
        EXPECT_FALSE(marked(field)) << field;
    EXPECT_EQ(edit("efPumpOff")->toolTip(),
              QStringLiteral("Enter the height of the Pump Off float (demand dosing) or Redundant "
                             "Off/Low Water Alarm float (timed dosing)."));
    EXPECT_TRUE(printedPackage().contains(QRegularExpression("Dose Volume\\s+450.0\\s+gals")));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// An Off float above the On float marks the On float, whose test fails; the Off field itself
// is never coloured.
TEST_F(TypedPackage, TheOffFieldIsNeverColoured)
{
    enter("efHWA", QStringLiteral("50"));
    enter("efPumpOn", QStringLiteral("40"));
    enter("efPumpOff", QStringLiteral("45"));
    EXPECT_TRUE(marked("efPumpOn"));
    EXPECT_EQ(
        edit("efPumpOn")->toolTip(),
        QStringLiteral("The height of the On float must be greater than the float below it."));
    EXPECT_FALSE(marked("efPumpOff"));
    EXPECT_FALSE(marked("efHWA"));
    EXPECT_FLOAT_EQ(p.QVTankSurge, -50); // sized as it stands
    EXPECT_EQ(label("stTVSurge")->text(), QStringLiteral("-50"));
}

// Volumes below zero are sized and stored as typed, and each gets its own help tag at the
// check after it.
TEST_F(TypedPackage, VolumesBelowZeroGetTheirOwnTags)
{
    enter("efReserve", QStringLiteral("-10"));
    enter("efSurge", QStringLiteral("-20"));
    EXPECT_FLOAT_EQ(p.QVTankReserve, -10);
    EXPECT_FLOAT_EQ(p.QVTankSurge, -20);
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 61); // the invert less -1 inch of reserve
    EXPECT_EQ(edit("efReserve")->text(), QStringLiteral("-10"));
    EXPECT_EQ(edit("efSurge")->text(), QStringLiteral("-20"));
    EXPECT_TRUE(marked("efReserve"));
    EXPECT_EQ(edit("efReserve")->toolTip(),
              QStringLiteral("The reserve volume can not be less than zero."));
    EXPECT_TRUE(marked("efSurge"));
    EXPECT_EQ(edit("efSurge")->toolTip(),
              QStringLiteral("The dose volume can not be less than zero."));
    EXPECT_EQ(label("stTVReserve")->text(), QStringLiteral("-10"));
    EXPECT_EQ(label("stTVSurge")->text(), QStringLiteral("-20"));
}

// A daily flow below zero is timed as it stands: a negative on time, and an off time longer
// than the doses' share of the day.
TEST_F(TypedPackage, ADailyFlowBelowZeroIsTimedAsTyped)
{
    ASSERT_TRUE(resultsShown(p));
    window->control<QAbstractButton>("rbDosing", 1)->click();
    ASSERT_EQ(p.QVDosing, 1);
    const double gpm = p.ActualFlowRate; // the start-up project's zone flow
    ASSERT_GT(gpm, 0);
    typeInto(edit("efGalsPerDay"), QStringLiteral("-500"));
    EXPECT_FLOAT_EQ(p.QVGalsPerDay, -500);
    const double on = -500 / gpm / 4;
    EXPECT_EQ(label("stTimerOn")->text(), Globals::FormatDecimal(Globals::Str(float(on)), 2));
    EXPECT_EQ(label("stTimerOff")->text(),
              Globals::FormatDecimal(Globals::Str(float(6 - on / 60)), 2));
    EXPECT_TRUE(label("stTimerOn")->text().startsWith(QLatin1Char('-')));
    EXPECT_EQ(label("stTVGalsPerDay")->text(), QStringLiteral("-500"));
    EXPECT_FALSE(marked("efGalsPerDay"));
}

// "1,200" in High Water is 1200 inches in a 72-inch tank: sized as it stands, to a reserve of
// -11,400 gallons, and each figure that cannot be is marked where it shows, on the Start tab and
// on the Tank Volumes page alike, shown whole, its sign and all, and printed so.
TEST_F(TypedPackage, AFigureThatCannotBeIsMarkedOnEveryPageAndShownWhole)
{
    const QString hwaTip =
        QStringLiteral("The height of the HWA float is above the top of the tank (72 inches).");
    const QString reserveTip = QStringLiteral("The reserve volume can not be less than zero.");
    enter("efHWA", QStringLiteral("1,200"));
    EXPECT_FLOAT_EQ(p.QVFloatHWA, 1200);
    EXPECT_FLOAT_EQ(p.QVTankReserve, -11400);
    EXPECT_TRUE(marked("efHWA"));
    EXPECT_EQ(edit("efHWA")->toolTip(), hwaTip);
    EXPECT_EQ(edit("efReserve")->text(), QStringLiteral("-11400"));
    EXPECT_TRUE(showsWhole("efReserve"));

    // Leaving the Start tab checks the sized reserve too.
    openTankVolumes();
    EXPECT_TRUE(marked("efReserve"));
    EXPECT_EQ(edit("efReserve")->toolTip(), reserveTip);
    EXPECT_TRUE(showsWhole("efReserve"));
    EXPECT_EQ(label("stTVHWA")->text(), QStringLiteral("1200"));
    EXPECT_TRUE(figureMarked("stTVHWA"));
    EXPECT_EQ(label("stTVHWA")->toolTip(), hwaTip);
    EXPECT_TRUE(label("stTVReserve")->text().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(figureMarked("stTVReserve"));
    EXPECT_EQ(label("stTVReserve")->toolTip(), reserveTip);
    for (const char *figure : {"stTVOn", "stTVOff", "stTVSurge", "stTVFreeboard", "stTVTankVol"})
        EXPECT_FALSE(figureMarked(figure)) << figure;
    keepForLooking(window->grab().toImage(), QStringLiteral("figures_that_cannot_be.png"));
    const QString printed = printedPackage();
    EXPECT_TRUE(printed.contains(QRegularExpression("Reserve Volume\\s+-11400.0\\s+gals")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression("High Water \\(Y\\):\\s+1200\\s+inches")));

    // Back within the tank, the marks go on both pages at the next check, and the figures take
    // their own help tags again.
    window->tabBar()->setCurrentIndex(0);
    enter("efHWA", QStringLiteral("50"));
    enter("efPumpOn", QStringLiteral("40"));
    EXPECT_FALSE(marked("efHWA"));
    EXPECT_FALSE(marked("efReserve"));
    EXPECT_EQ(edit("efReserve")->font(), edit("efSurge")->font()); // its own type again
    for (const char *figure : {"stTVHWA", "stTVReserve"})
        EXPECT_FALSE(figureMarked(figure)) << figure;
    EXPECT_EQ(label("stTVReserve")->toolTip(),
              QStringLiteral("The volume of the tank from the High Water Alarm float to the "
                             "invert of the inlet"));
    EXPECT_TRUE(label("stTVHWA")->toolTip().isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A text typed into a float or volume field that is no number stays as typed when the field is
// left and the package is sized, marked as its field's error on the Start tab and on the Tank
// Volumes page, where its figure is blank; numbers typed over them mend them.
TEST_F(TypedPackage, ATypedTextThatIsNoNumberStaysMarked)
{
    const struct {
        const char *field, *text, *figure, *tip;
    } typed[] = {
        {"efHWA", "12abc", "stTVHWA", "The height of the HWA float is not a number."},
        {"efPumpOn", "-", "stTVOn", "The height of the On float is not a number."},
        {"efPumpOff", "1e3", "stTVOff", "The height of the Off float is not a number."},
        {"efReserve", "+5", "stTVReserve", "The reserve volume is not a number."},
        {"efSurge", "12abc", "stTVSurge", "The dose volume is not a number."},
    };
    for (const auto &t : typed)
        enter(t.field, QLatin1String(t.text));
    for (const auto &t : typed) {
        EXPECT_EQ(edit(t.field)->text(), QLatin1String(t.text)) << t.field;
        EXPECT_TRUE(marked(t.field)) << t.field;
        EXPECT_EQ(edit(t.field)->toolTip(), QLatin1String(t.tip)) << t.field;
        EXPECT_TRUE(label(t.figure)->text().isEmpty()) << t.figure;
        EXPECT_TRUE(figureMarked(t.figure)) << t.figure;
        EXPECT_EQ(label(t.figure)->toolTip(), QLatin1String(t.tip)) << t.figure;
    }
    for (float v : {p.QVFloatHWA, p.QVFloatOn, p.QVFloatOff, p.QVTankReserve, p.QVTankSurge})
        EXPECT_TRUE(std::isnan(v));

    enter("efHWA", QStringLiteral("50"));
    enter("efPumpOn", QStringLiteral("40"));
    enter("efPumpOff", QStringLiteral("30"));
    EXPECT_FLOAT_EQ(p.QVTankReserve, 100);
    EXPECT_FLOAT_EQ(p.QVTankSurge, 100);
    openTankVolumes(); // the check after the last sizing
    for (const auto &t : typed) {
        EXPECT_FALSE(marked(t.field)) << t.field;
        EXPECT_FALSE(figureMarked(t.figure)) << t.figure;
        EXPECT_EQ(label(t.figure)->text(), edit(t.field)->text()) << t.figure;
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A 1 with 39 zeros is beyond a Single: the field's error, marked on it, and nothing is worked
// out from it or shown for it: no "inf" on the Tank Volumes page nor on paper. A number typed
// over it mends it.
TEST_F(TypedPackage, ANumberBeyondASingleIsAnErrorOfItsField)
{
    const QString beyond = QStringLiteral("1") + QString(39, QLatin1Char('0'));
    enter("efHWA", beyond);
    EXPECT_EQ(p.QVFloatHWA, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(marked("efHWA"));
    EXPECT_EQ(edit("efHWA")->toolTip(),
              QStringLiteral("The height of the HWA float is too large."));
    EXPECT_TRUE(std::isnan(p.QVTankReserve)); // not worked out
    EXPECT_TRUE(edit("efReserve")->text().isEmpty());
    EXPECT_FALSE(marked("efReserve"));
    EXPECT_TRUE(label("stTVHWA")->text().isEmpty());
    EXPECT_TRUE(label("stTVReserve")->text().isEmpty());
    EXPECT_TRUE(label("stCVHWA")->text().isEmpty());

    typeInto(edit("efGalsPerDay"), beyond);
    EXPECT_TRUE(marked("efGalsPerDay"));
    EXPECT_EQ(edit("efGalsPerDay")->toolTip(), QStringLiteral("The design flow is too large."));
    EXPECT_TRUE(label("stTVGalsPerDay")->text().isEmpty());
    EXPECT_TRUE(label("stTimerOn")->text().isEmpty());
    EXPECT_TRUE(label("stTimerOff")->text().isEmpty());
    for (const QString &text : tankVolumesTexts())
        EXPECT_FALSE(showsNoNumber(text)) << text.toStdString();

    const QString printed = printedPackage();
    EXPECT_FALSE(showsNoNumber(printed)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression("Design Flow Rate\\s+gpd")));
    EXPECT_TRUE(printed.contains(QRegularExpression("High Water \\(Y\\):\\s+inches")));
    EXPECT_TRUE(printed.contains(QRegularExpression("Reserve Volume\\s+gals")));

    // Leaving the field without typing keeps the error; a number mends it.
    edit("efHWA")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit("efHWA"), Qt::Key_Tab);
    EXPECT_EQ(p.QVFloatHWA, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(marked("efHWA"));
    enter("efHWA", QStringLiteral("50"));
    EXPECT_FALSE(marked("efHWA"));
    EXPECT_FLOAT_EQ(p.QVTankReserve, 100);
    EXPECT_EQ(label("stTVReserve")->text(), QStringLiteral("100"));
    EXPECT_EQ(edit("efHWA")->toolTip(),
              QStringLiteral("Enter the height of the high water alarm float (in inches) here."));
    typeInto(edit("efGalsPerDay"), QStringLiteral("500"));
    EXPECT_FALSE(marked("efGalsPerDay"));
    EXPECT_FALSE(label("stTimerOn")->text().isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
