// Values the keys cannot type (below zero, beyond a Single, no finite number) that arrive from a
// project file or from the preferences: each is an input error with its marker and message
// beside its own field, and nothing is calculated from it.
#include "PrintTestSupport.h"
#include "ProjectWindowFixture.h"

#include "hydraulics/WarningTable.h"
#include "prefs/PrefsFileFormat.h"
#include "tank/PackageChecks.h"
#include "window/ControlArray.h"
#include "window/WindowGeometry.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>

namespace
{

class ValuesFromFiles : public ProjectWindow
{
protected:
    std::set<int> raised() const
    {
        std::set<int> ids;
        for (size_t i = 0; i < window->WarningList.size(); ++i)
            if (window->WarningList[i][Warnings::RaisedLevel] != 0)
                ids.insert(int(i));
        return ids;
    }

    // The warning's marker stands at its place beside its field with the warning's text, and
    // the message list names it.
    void expectShown(int id)
    {
        const auto &row = window->WarningList[size_t(id)];
        bool markerShown = false;
        for (QWidget *marker : window->controlArray(QStringLiteral("cvAlert"))->elements())
            markerShown = markerShown ||
                          (marker->isVisible() && marker->toolTip() == window->WarningText[id] &&
                           WindowGeometry::rect(marker).topLeft() ==
                               QPoint(row[Warnings::MarkerLeft], row[Warnings::MarkerTop]));
        EXPECT_TRUE(markerShown) << id;
        EXPECT_TRUE(window->control<QTextEdit>(QStringLiteral("efMsgBox"))
                        ->toPlainText()
                        .contains(window->WarningText[id]))
            << id;
    }

    // The written project (non-pressurized) or as a pressurized system; both pass every check.
    static QString soundProject(bool pressurized)
    {
        QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
        if (pressurized)
            text.replace(QStringLiteral("<pressurizedflag>1<"),
                         QStringLiteral("<pressurizedflag>0<"));
        return text;
    }

    // The project's text with one element's value replaced.
    static QString withValue(QString text, const char *element, const QString &value)
    {
        const QString name = QString::fromLatin1(element);
        const qsizetype from = text.indexOf(QLatin1Char('<') + name + QLatin1Char('>'));
        const qsizetype to = text.indexOf(QStringLiteral("</") + name, from);
        EXPECT_GT(from, 0) << element;
        text.replace(from, to - from, QLatin1Char('<') + name + QLatin1Char('>') + value);
        return text;
    }

    // The package field carries the mark of its error: yellow, with the problem in its help tag.
    void expectMarked(const char *field, const char *tip)
    {
        EXPECT_EQ(edit(field)->palette().color(QPalette::Base), QColor(0xFF, 0xE8, 0x00)) << field;
        EXPECT_EQ(edit(field)->toolTip(), QLatin1String(tip)) << field;
    }

    // Every text of the Tank Volumes page (the package summary and the timer), and the two
    // volume fields the sizing writes.
    QStringList packageFigures() const
    {
        QStringList texts;
        for (QLabel *l : window->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("stTV")) ||
                l->objectName().startsWith(QLatin1String("stTimer")))
                texts << l->objectName() + QLatin1Char('=') + l->text();
        for (const char *name : {"efReserve", "efSurge"})
            texts << QLatin1String(name) + QLatin1Char('=') + edit(name)->text();
        return texts;
    }
    // A text that shows a value that is no number as the program writes one.
    static bool showsNoNumber(const QString &text)
    {
        return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
               text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }
};

TEST_F(ValuesFromFiles, AProjectValueBelowZeroIsAnInputErrorOfItsField)
{
    // The written project as a pressurized system, which passes every check.
    QString sound = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    sound.replace(QStringLiteral("<pressurizedflag>1<"), QStringLiteral("<pressurizedflag>0<"));
    // The orifice size typed as a decimal: the number beside it is then the size the field shows.
    sound.replace(QStringLiteral("<osizestr>1/8<"), QStringLiteral("<osizestr>0.125<"));
    const struct {
        const char *element;
        const char *value;
        int id;
    } cases[] = {
        {"ospace", "-5", Warnings::OrificeSpacingUnusable},
        {"translenprev", "-5", Warnings::TransportPreVLengthNegative},
        {"translenpostv", "-1", Warnings::TransportPostVLengthNegative},
        {"manlen", "-30.25", Warnings::ManifoldLengthNegative},
        {"latlen", "-48", Warnings::LateralLengthNegative},
        {"osize", "-0.125", Warnings::OrificeSizeNegative},
        {"rhead", "-5", Warnings::ResidualHeadNegative},
        {"addon", "-1.5", Warnings::AddonNegative},
    };
    window->tabBar()->setCurrentIndex(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        // The sound project first, so that each case starts from calculated results.
        writeText(path("site.qvk"), sound);
        fileOpen(path("site.qvk"));
        ASSERT_TRUE(window->CalculatingOK);

        QString text = sound;
        const QString element = QString::fromLatin1(c.element);
        const qsizetype from = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
        const qsizetype to = text.indexOf(QStringLiteral("</") + element, from);
        ASSERT_GT(from, 0);
        text.replace(from, to - from,
                     QLatin1Char('<') + element + QLatin1Char('>') + QLatin1String(c.value));
        writeText(path("site.qvk"), text);
        fileOpen(path("site.qvk"));
        EXPECT_TRUE(raised().count(c.id));
        EXPECT_FALSE(window->CalculatingOK);
        EXPECT_FALSE(window->ChartingOK);
        expectShown(c.id);
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A number beyond a Single (written in a project file as 1e39, as forty digits or, by the
// program itself, as "inf") opens as the infinity it is: the field's error with its marker and
// message, no result anywhere, and saved and opened again it is still in error, never 0.
TEST_F(ValuesFromFiles, AProjectValueBeyondASingleIsAnInputErrorOfItsFieldSavedOrNot)
{
    const QString forty = QStringLiteral("1") + QString(39, QLatin1Char('0'));
    const struct {
        bool pressurized;
        const char *element;
        QString value;
        int id;
        const char *field;
        const char *alsoIn = nullptr; // another element given the same value
    } cases[] = {
        {true, "translenprev", QStringLiteral("1e39"), Warnings::TransportPreVLengthTooLarge,
         "efTransLenPreV"},
        {true, "translenpostv", forty, Warnings::TransportPostVLengthTooLarge, "efTransLenPostV"},
        {true, "manlift", QStringLiteral("-1e39"), Warnings::LiftTooLarge, "efManifoldLift"},
        {true, "manlen", QStringLiteral("1e39"), Warnings::ManifoldLengthTooLarge,
         "efManifoldLength"},
        {true, "latlen", QStringLiteral("1e39"), Warnings::LateralLengthInvalid, "efLateralLength"},
        // The size's text too: the file's fraction would otherwise be shown.
        {true, "osize", QStringLiteral("1e39"), Warnings::OrificeSizeInvalid, "cboOrificeSize",
         "osizestr"},
        {true, "ospace", QStringLiteral("1e39"), Warnings::OrificeSpacingInvalid,
         "cboOrificeSpacing"},
        // No number at all, as the program writes one that is none or as a hand may spell it:
        // an error of its own.
        {true, "latlen", QStringLiteral("NaN"), Warnings::LateralLengthNotANumber,
         "efLateralLength"},
        {true, "manlen", QStringLiteral("-Infinity"), Warnings::ManifoldLengthNegative,
         "efManifoldLength"},
        {true, "ospace", QStringLiteral("nan"), Warnings::OrificeSpacingNotANumber,
         "cboOrificeSpacing"},
        {true, "rhead", QStringLiteral("nan"), Warnings::ResidualHeadNotANumber, "cboResidualHead"},
        {true, "translenprev", QStringLiteral("nan"), Warnings::TransportPreVLengthNotANumber,
         "efTransLenPreV"},
        {false, "designflow", QStringLiteral("nan"), Warnings::DesignFlowNotANumber,
         "efDesignFlowRate"},
        {true, "rhead", QStringLiteral("1e39"), Warnings::ResidualHeadTooLarge, "cboResidualHead"},
        {true, "addon", QStringLiteral("1e39"), Warnings::AddonTooLarge, "efAddon"},
        {true, "addon", QStringLiteral("-inf"), Warnings::AddonNegative, "efAddon"},
        {false, "designflow", QStringLiteral("1e39"), Warnings::DesignFlowTooLarge,
         "efDesignFlowRate"},
        {false, "dischlift", QStringLiteral("inf"), Warnings::LiftTooLarge, "efManifoldLift"},
        // Another platform's spellings: no number, never the 1 or -1 they start with.
        {false, "dischlift", QStringLiteral("1.#INF"), Warnings::LiftNotANumber, "efManifoldLift"},
        {true, "manlift", QStringLiteral("-1.#IND"), Warnings::LiftNotANumber, "efManifoldLift"},
        {true, "latlen", QStringLiteral("nan(ind)"), Warnings::LateralLengthNotANumber,
         "efLateralLength"},
    };
    window->tabBar()->setCurrentIndex(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.value.left(8).toStdString());
        const QString sound = soundProject(c.pressurized);
        writeText(path("sound.qvk"), sound);
        fileOpen(path("sound.qvk"));
        ASSERT_TRUE(window->CalculatingOK);
        ASSERT_FALSE(edit("efTDH")->text().isEmpty());

        QString text = withValue(sound, c.element, c.value);
        if (c.alsoIn)
            text = withValue(text, c.alsoIn, c.value);
        writeText(path("site.qvk"), text);
        fileOpen(path("site.qvk"));
        // The field shows the value as the program writes it.
        QWidget *field = window->control<QWidget>(QLatin1String(c.field));
        const char *shownAs = qobject_cast<QComboBox *>(field) ? "currentText" : "text";
        const QString infinity = std::isnan(Globals::InputSingleVal(c.value))
                                     ? QStringLiteral("nan")
                                 : c.value.startsWith(QLatin1Char('-')) ? QStringLiteral("-inf")
                                                                        : QStringLiteral("inf");
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(field->property(shownAs).toString(), infinity) << pass;
            EXPECT_TRUE(raised().count(c.id)) << pass;
            EXPECT_FALSE(window->CalculatingOK) << pass;
            EXPECT_FALSE(window->ChartingOK) << pass;
            expectShown(c.id);
            // No result on the Parameters page nor in the package summary.
            EXPECT_FALSE(resultsShown(Globals::SysVal)) << pass;
            for (const char *result : {"efTDH", "efActualFlowRate", "efAddonHL"})
                EXPECT_TRUE(edit(result)->text().isEmpty()) << result << " " << pass;
            for (const char *result : {"stTVTDH", "stTVGPM", "stTVPakName"})
                EXPECT_TRUE(label(result)->text().isEmpty()) << result << " " << pass;
            if (pass == 1)
                break;
            // File > Save writes the value as the program writes it; opened again after
            // another project, the value is still the field's error.
            fileSave();
            const QString saved = readText(path("site.qvk"));
            EXPECT_TRUE(saved.contains(QRegularExpression(
                QStringLiteral("<%1>(-?inf|nan)<").arg(QLatin1String(c.element)))));
            fileOpen(path("sound.qvk"));
            ASSERT_TRUE(window->CalculatingOK);
            fileOpen(path("site.qvk"));
        }
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The package's float heights, daily flow and burial depth beyond a Single or no number at all:
// the field shows the value as the program writes it (nothing for no number) and carries the
// mark of its error, and no volume or time is worked out from it: the Tank Volumes page and the
// printed package show nothing for it, never "inf". The hydraulic results do not follow from the
// package and stand.
TEST_F(ValuesFromFiles, APackageValueThatIsNoNumberIsMarkedAndSizesNothing)
{
    const QString sound = soundProject(true);
    writeText(path("sound.qvk"), sound);
    const struct {
        const char *element;
        const char *value;
        const char *field;
        const char *shown;
        const char *saved;
        const char *tip;
    } cases[] = {
        {"qvfloathwa", "1e39", "efHWA", "inf", "inf", "The height of the HWA float is too large."},
        {"qvfloaton", "-1e39", "efPumpOn", "-inf", "-inf",
         "The height of the On float is too far below zero."},
        {"qvfloatoff", "nan", "efPumpOff", "", "nan",
         "The height of the Off float is not a number."},
        {"qvgpd", "inf", "efGalsPerDay", "inf", "inf", "The design flow is too large."},
        {"qvtankdepth", "1e39", "efTankDepth", "inf", "inf", "The burial depth is too large."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        writeText(path("site.qvk"), withValue(sound, c.element, QLatin1String(c.value)));
        fileOpen(path("site.qvk"));
        for (int pass = 0; pass < 2; ++pass) {
            expectMarked(c.field, c.tip);
            EXPECT_EQ(edit(c.field)->text(), QLatin1String(c.shown));
            for (const QString &figure : packageFigures())
                EXPECT_FALSE(showsNoNumber(figure)) << figure.toStdString();
            EXPECT_TRUE(window->CalculatingOK);
            if (pass == 1)
                break;
            fileSave();
            EXPECT_TRUE(readText(path("site.qvk"))
                            .contains(QStringLiteral("<%1>%2<").arg(QLatin1String(c.element),
                                                                    QLatin1String(c.saved))));
            fileOpen(path("sound.qvk"));
            EXPECT_EQ(edit(c.field)->palette().color(QPalette::Base), QColor(Qt::white));
            fileOpen(path("site.qvk"));
        }
    }
    // No timer time from a daily flow that is no number, where a sound one gives both.
    fileOpen(path("sound.qvk"));
    EXPECT_FALSE(label("stTimerOn")->text().isEmpty());
    EXPECT_FALSE(label("stTimerOff")->text().isEmpty());
    writeText(path("site.qvk"), withValue(sound, "qvgpd", QStringLiteral("inf")));
    fileOpen(path("site.qvk"));
    EXPECT_TRUE(label("stTimerOn")->text().isEmpty());
    EXPECT_TRUE(label("stTimerOff")->text().isEmpty());
    EXPECT_TRUE(label("stTVGalsPerDay")->text().isEmpty());

    // Print Package prints nothing for the height and for the volume worked out from it.
    writeText(path("site.qvk"), withValue(sound, "qvfloathwa", QStringLiteral("1e39")));
    fileOpen(path("site.qvk"));
    printIntoPdf(path("package.pdf"));
    emit window->FileMenu()->menu()->aboutToShow();
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    const QString printed = pdfText(path("package.pdf"));
    EXPECT_FALSE(showsNoNumber(printed)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression("HWA/Override \\(YG\\):\\s+inches")));
    EXPECT_TRUE(printed.contains(QRegularExpression("Reserve Volume\\s+gals")));
    EXPECT_TRUE(printed.contains(QRegularExpression("Surge Volume\\s+gals")));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Leaving a field that shows a file's infinity keeps the value and its error; typing a number
// over it mends it.
TEST_F(ValuesFromFiles, LeavingAFieldShowingAFilesInfinityKeepsIt)
{
    QString text = withValue(soundProject(true), "translenprev", QStringLiteral("1e39"));
    text = withValue(text, "qvfloathwa", QStringLiteral("1e39"));
    writeText(path("site.qvk"), text);
    fileOpen(path("site.qvk"));

    window->tabBar()->setCurrentIndex(1);
    QLineEdit *length = edit("efTransLenPreV");
    length->setFocus(Qt::MouseFocusReason);
    leave(length);
    EXPECT_EQ(length->text(), QStringLiteral("inf"));
    EXPECT_EQ(Globals::SysVal.TransLengthPreV, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(raised().count(Warnings::TransportPreVLengthTooLarge));
    EXPECT_FALSE(window->CalculatingOK);

    window->tabBar()->setCurrentIndex(0);
    QLineEdit *hwa = edit("efHWA");
    hwa->setFocus(Qt::MouseFocusReason);
    leave(hwa);
    EXPECT_EQ(hwa->text(), QStringLiteral("inf"));
    EXPECT_EQ(Globals::SysVal.QVFloatHWA, std::numeric_limits<float>::infinity());
    expectMarked("efHWA", "The height of the HWA float is too large.");

    window->tabBar()->setCurrentIndex(1);
    typeInto(length, QStringLiteral("250"));
    leave(length);
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 250);
    EXPECT_FALSE(raised().count(Warnings::TransportPreVLengthTooLarge));
    EXPECT_TRUE(window->CalculatingOK);
}

// A field that shows what the file held stays a field the user can mend, and still refuses what
// its keys would not let through.
TEST_F(ValuesFromFiles, AFieldHoldingAFilesValueStillRefusesAStrayPaste)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    text.replace(QStringLiteral("<pressurizedflag>1<"), QStringLiteral("<pressurizedflag>0<"));
    text.replace(QStringLiteral("<ospace>2.5<"), QStringLiteral("<ospace>-5<"));
    writeText(path("site.qvk"), text);
    fileOpen(path("site.qvk"));
    window->tabBar()->setCurrentIndex(1);
    auto *spacing = window->control<QComboBox>(QStringLiteral("cboOrificeSpacing"));
    ASSERT_EQ(spacing->currentText(), QStringLiteral("-5"));

    paste(spacing->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(spacing->currentText(), QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, -5);
    EXPECT_EQ(presenter->notices.size(), 1);

    // The user takes the sign away and the spacing is sound again.
    spacing->lineEdit()->setFocus();
    spacing->lineEdit()->home(false);
    QTest::keyClick(spacing->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(spacing->currentText(), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, 5);
    EXPECT_FALSE(raised().count(Warnings::OrificeSpacingUnusable));
    EXPECT_TRUE(window->CalculatingOK);
}

// A project whose own tank cannot hold a package: the tank choice says so and no volume of the
// package comes out negative.
TEST_F(ValuesFromFiles, AProjectsTankThatCannotHoldAPackageGivesNoNegativeVolume)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    const qsizetype from = text.indexOf(QStringLiteral("<qvtankname>"));
    const qsizetype to = text.indexOf(QStringLiteral("<qvtankgpi>"));
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    text.replace(from, to - from,
                 QStringLiteral("<qvtankname>Odd</qvtankname>\n\t<qvtankmanuf></qvtankmanuf>\n"
                                "\t<qvtanksize>500</qvtanksize>\n\t<qvtanktype></qvtanktype>\n"
                                "\t<qvtankheight>5</qvtankheight>\n"
                                "\t<qvtankinvert>100</qvtankinvert>\n\t"));
    writeText(path("site.qvk"), text);
    fileOpen(path("site.qvk"));
    ASSERT_EQ(Globals::SysVal.QVTank, QStringLiteral("Odd"));
    ASSERT_FLOAT_EQ(Globals::SysVal.QVTankInvertHeight, 100);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVTankFreeboard, 0);
    EXPECT_GE(Globals::SysVal.QVTankReserve, 0);
    EXPECT_TRUE(window->control<QComboBox>(QStringLiteral("pmTanks"))
                    ->toolTip()
                    .startsWith(QLatin1String("The tank \"Odd\" cannot hold a package.")));
}

// File > Print Chart prints an input that is no finite number as nothing beside its unit, as
// the package report does, never "inf" or "nan".
TEST_F(ValuesFromFiles, ThePrintedParametersLeaveAValueThatIsNoNumberBlank)
{
    for (bool pressurized : {true, false}) {
        SCOPED_TRACE(pressurized);
        QString text = withValue(soundProject(pressurized), "latlen", QStringLiteral("1e39"));
        text = withValue(text, "designflow", QStringLiteral("nan"));
        writeText(path("site.qvk"), text);
        fileOpen(path("site.qvk"));
        printIntoPdf(path("chart.pdf"));
        emit window->FileMenu()->menu()->aboutToShow();
        window->menuItem(QStringLiteral("FilePrintChart"))->trigger();
        const QString printed = pdfText(path("chart.pdf"));
        EXPECT_FALSE(showsNoNumber(printed)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(
            QRegularExpression(pressurized ? QStringLiteral("Lateral Length\\s+feet")
                                           : QStringLiteral("Design Flow Rate\\s+gpm"))))
            << printed.toStdString();
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A tank measured outside the tanks' range (no number in any spelling, 0, below zero, beyond the
// largest tank) works out nothing: freeboard, reserve and dose are blank on the Tank Volumes
// page, in the volume fields and on the printed package, never "0", and the tank choice and the
// Tank Volumes page's figures say why.
TEST_F(ValuesFromFiles, AProjectsTankMeasuredByNoNumberWorksOutNoVolume)
{
    const QString sound = soundProject(true);
    const struct {
        const char *element;
        const char *value;
    } cases[] = {
        {"qvtankgpi", "nan"},    {"qvtankgpi", "-3"},           {"qvtankgpi", "0"},
        {"qvtankgpi", "1e30"},   {"qvtankgpi", "1000001"},      {"qvtankgpi", "1.#QNAN"},
        {"qvtankinvert", "inf"}, {"qvtankinvert", "-Infinity"}, {"qvtankheight", "nan(ind)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        writeText(path("site.qvk"), withValue(sound, c.element, QLatin1String(c.value)));
        fileOpen(path("site.qvk"));
        const QString tip = window->control<QComboBox>(QStringLiteral("pmTanks"))->toolTip();
        EXPECT_TRUE(tip.contains(QLatin1String("cannot hold a package")));
        for (const char *name : {"stTVFreeboard", "stTVReserve", "stTVSurge"}) {
            EXPECT_TRUE(label(name)->text().isEmpty()) << name;
            EXPECT_EQ(label(name)->toolTip(), tip) << name;
            EXPECT_EQ(label(name)->palette().color(QPalette::Window), QColor(0xFF, 0xE8, 0x00))
                << name;
        }
        for (const char *name : {"efReserve", "efSurge"})
            EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
    }
    printIntoPdf(path("package.pdf"));
    emit window->FileMenu()->menu()->aboutToShow();
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    const QString printed = pdfText(path("package.pdf"));
    for (const char *row : {"Freeboard", "Reserve Volume", "Surge Volume"})
        EXPECT_TRUE(printed.contains(QRegularExpression(QLatin1String(row) + "\\s+gals")))
            << row << "\n"
            << printed.toStdString();
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The pipe coefficient a project file gives, when no calculation may use it (at or below zero,
// above 1,000, no number, a text that is none, empty among them): the project opens with the
// preferences' coefficient, says so, and calculates as it does with that one. 0 or none is the
// preferences' coefficient without a word; a coefficient within the range is the project's own.
TEST_F(ValuesFromFiles, APipeCoefficientOutsideItsRangeIsNeverCalculatedWith)
{
    // With a lateral class and a tank of the lists, which opens without a word.
    const QString sound = withValue(withValue(soundProject(true), "latpc", QStringLiteral("40")),
                                    "qvtankname", QStringLiteral("Stonevale SV-1000"));
    writeText(path("sound.qvk"), sound);
    fileOpen(path("sound.qvk"));
    ASSERT_TRUE(window->CalculatingOK);
    ASSERT_EQ(window->CurrentCoeff, 150);
    const QString tdh = edit("efTDH")->text();
    const QString flow = edit("efActualFlowRate")->text();
    ASSERT_FALSE(tdh.isEmpty());

    for (const char *value : {"-5", "5000", "1e30", "1000.5", "nan", "-inf", "abc", "", "0abc"}) {
        SCOPED_TRACE(value);
        presenter->messages.clear();
        writeText(path("site.qvk"), withValue(sound, "currentcoeffvalue", QLatin1String(value)));
        fileOpen(path("site.qvk"));
        EXPECT_EQ(window->CurrentCoeff, 150);
        EXPECT_TRUE(window->CalculatingOK);
        EXPECT_EQ(edit("efTDH")->text(), tdh);
        EXPECT_EQ(edit("efActualFlowRate")->text(), flow);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message,
                  QStringLiteral("The project's pipe coefficient cannot be used."));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the pipe coefficient as \"%1\"; a pipe "
                                 "coefficient must be a number above 0 and at most 1,000.  The "
                                 "coefficient of the preferences, 150, is used instead.")
                      .arg(QLatin1String(value)));
    }
    for (const auto &[value, used] :
         {std::make_pair("0", 150.f), std::make_pair(" 0.0 ", 150.f), std::make_pair("120", 120.f),
          std::make_pair("1000", 1000.f)}) {
        SCOPED_TRACE(value);
        presenter->messages.clear();
        writeText(path("site.qvk"), withValue(sound, "currentcoeffvalue", QLatin1String(value)));
        fileOpen(path("site.qvk"));
        EXPECT_EQ(window->CurrentCoeff, used);
        EXPECT_TRUE(presenter->messages.isEmpty());
    }
    // A file that saves no coefficient at all.
    presenter->messages.clear();
    QString none = sound;
    none.remove(
        QRegularExpression(QStringLiteral("\t<currentcoeffvalue>[^<]*</currentcoeffvalue>\n")));
    ASSERT_FALSE(none.contains(QLatin1String("currentcoeffvalue")));
    writeText(path("site.qvk"), none);
    fileOpen(path("site.qvk"));
    EXPECT_EQ(window->CurrentCoeff, 150);
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Every number default the preferences file holds, written as no number (as this program or
// another platform spells it) or as an infinity by a hand: the project File > New makes from it
// refuses it, as an input error or its package field's mark, in the system type that uses it.
// Walks the file's own element tables.
TEST_F(ValuesFromFiles, EveryDefaultThatIsNoNumberIsRefusedByTheNewProject)
{
    auto marked = [this] {
        for (const QString &field : Tank::inputFields())
            if (edit(field.toLatin1().constData())->palette().color(QPalette::Base) ==
                QColor(0xFF, 0xE8, 0x00))
                return true;
        return false;
    };
    std::vector<PrefsFile::SetKey> rows(std::begin(PrefsFile::kSetKeys),
                                        std::end(PrefsFile::kSetKeys));
    rows.insert(rows.end(), std::begin(PrefsFile::kTankKeys), std::end(PrefsFile::kTankKeys));
    int probed = 0;
    for (const PrefsFile::SetKey &row : rows) {
        if (row.unranged)
            continue;
        ++probed;
        for (const char *value : {"nan", "-Infinity", "-1.#IND"}) {
            SCOPED_TRACE(std::string(row.element) + " " + value);
            bool refused = false;
            for (bool pressurized : {true, false}) {
                std::vector<PrefType> sets(2);
                Globals::Setup_PrefDefaults(sets, -1, -1);
                sets[0].PressurizedFlag = pressurized ? QStringLiteral("0") : QStringLiteral("1");
                sets[0].*row.field = QLatin1String(value);
                // Beside a fraction of the list the orifice size's number is not the size; typed
                // alike, it is.
                if (row.field == &PrefType::OrificeSize)
                    sets[0].OrificeSizeStr = QLatin1String(value);
                PrefsFile::writeFromMainWindow(sets);
                fileNew();
                refused = refused || !window->CalculatingOK || marked();
            }
            EXPECT_TRUE(refused);
        }
    }
    EXPECT_EQ(probed, 20);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A preferences file of the factory defaults of a pressurized system with some of the US set
// changed, written before the program starts.
class DefaultsFromPreferences : public ValuesFromFiles
{
protected:
    virtual void changeDefaults(PrefType &us) = 0;
    void beforeStart() override
    {
        std::vector<PrefType> sets(2);
        Globals::Setup_PrefDefaults(sets, -1, -1);
        sets[0].PressurizedFlag = QStringLiteral("0");
        changeDefaults(sets[0]);
        PrefsFile::writeFromMainWindow(sets);
    }
};

// The preferences bring a default below zero: the new project opens with it as an input error.
class ValuesFromPreferences : public DefaultsFromPreferences
{
protected:
    void changeDefaults(PrefType &us) override { us.OrificeSpacing = QStringLiteral("-5"); }
};

// The preferences, edited by hand, bring defaults beyond a Single: the new project opens with
// them as the errors of their fields, at start-up and at File > New, rather than with 0.
class ValuesBeyondASingleFromPreferences : public DefaultsFromPreferences
{
protected:
    void changeDefaults(PrefType &us) override
    {
        us.TransLenPreV = QStringLiteral("1e39");
        us.QVFloatHWA = QStringLiteral("1e39");
    }
};

TEST_F(ValuesBeyondASingleFromPreferences, ADefaultBeyondASingleIsAnInputErrorOfTheNewProject)
{
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "start-up" : "File > New");
        window->tabBar()->setCurrentIndex(1);
        ASSERT_TRUE(window->PressurizedFlag);
        EXPECT_EQ(Globals::SysVal.TransLengthPreV, std::numeric_limits<float>::infinity());
        EXPECT_EQ(edit("efTransLenPreV")->text(), QStringLiteral("inf"));
        EXPECT_EQ(raised(), std::set<int>{Warnings::TransportPreVLengthTooLarge});
        EXPECT_FALSE(window->CalculatingOK);
        expectShown(Warnings::TransportPreVLengthTooLarge);
        EXPECT_TRUE(edit("efTDH")->text().isEmpty());
        expectMarked("efHWA", "The height of the HWA float is too large.");
        fileNew();
    }
}

TEST_F(ValuesFromPreferences, ADefaultBelowZeroIsAnInputErrorOfTheNewProject)
{
    window->tabBar()->setCurrentIndex(1);
    ASSERT_TRUE(window->PressurizedFlag);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, -5);
    EXPECT_EQ(raised(), std::set<int>{Warnings::OrificeSpacingUnusable});
    EXPECT_FALSE(window->CalculatingOK);
    expectShown(Warnings::OrificeSpacingUnusable);

    fileNew();
    EXPECT_TRUE(raised().count(Warnings::OrificeSpacingUnusable));
    EXPECT_FALSE(window->CalculatingOK);
}

} // namespace
