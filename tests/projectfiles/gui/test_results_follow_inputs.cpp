// Results belong to the inputs on screen: after a project whose inputs fail the checks, or a new
// project whose defaults fail them, no result of the project before is shown, printed or
// exported anywhere. What the page shows is what is worked out and printed: no result over a
// pipe the catalogue lacks, the valve the page takes, the floats the page shows.
#include "PrintTestSupport.h"
#include "ProjectWindowFixture.h"

#include "hydraulics/ChartGeometry.h"
#include "hydraulics/WarningTable.h"
#include "print/PageSetupDevice.h"
#include "reports/ReportRows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>

namespace
{

// The result fields of the Parameters page.
const char *const kResultFields[] = {"efOrificeFlowRate",
                                     "efOrificesPerZone",
                                     "efActualFlowRate",
                                     "efLinesPerZone",
                                     "efPercentDiff",
                                     "efVelocityPreV",
                                     "efVelocityPostV",
                                     "efDischHL",
                                     "efTransHLPreV",
                                     "efValveHL",
                                     "efTransHLPostV",
                                     "efManifoldHL",
                                     "efLateralHL",
                                     "efFlowmeterHL",
                                     "efAddonHL",
                                     "efManifoldLift2",
                                     "efResidualHead2",
                                     "efVolTransPreV",
                                     "efVolTransPostV",
                                     "efVolMan",
                                     "efVolLat",
                                     "efTotalVolPreV",
                                     "efTotalVolPostV",
                                     "efTotalFlowRate",
                                     "efTDH"};

class ResultsFollowInputs : public ProjectWindow
{
protected:
    static QString project(const char *name)
    {
        return testDataPath(QStringLiteral("projectfiles/%1").arg(QLatin1String(name)));
    }

    // The texts a user reads where the results stand: the Parameters page, the Chart page's two
    // labels and the package summary of the Tank Volumes page.
    QStringList resultTexts() const
    {
        QStringList texts;
        for (const char *name : kResultFields)
            texts << edit(name)->text();
        // A label its page hides is read by nobody.
        for (const char *name : {"stGPMChart", "stTDHChart", "stTVTDH", "stTVGPM", "stTVDBVol",
                                 "stTVPakName", "stTimerOn", "stTimerOff"})
            texts << (label(name)->isHidden() ? QString() : label(name)->text());
        return texts;
    }

    // A pipe run's error `error` stands, and as for any input in error, no result is shown,
    // drawn or printed, and no pump is chosen.
    void expectNoResultOverAPipeInError(int error);

    // Prints through the File menu's item, as choosing it does, to a PDF file.
    QString printToPdf(const char *item, const QString &name)
    {
        const QString pdf = path(name);
        printIntoPdf(pdf);
        if (QMenu *menu = window->FileMenu() ? window->FileMenu()->menu() : nullptr)
            emit menu->aboutToShow();
        window->menuItem(QString::fromLatin1(item))->trigger();
        return pdf;
    }

    // The chart with its values, exported through its menu item.
    QImage exportWithValues(const QString &name)
    {
        presenter->pathAnswers.push_back(path(name));
        window->ExportChartValues()->trigger();
        return QImage(path(name));
    }

    // The chart of the printed pump-selection sheet (portrait), in points of the paper.
    static QRect printedChart()
    {
        const QPointF corner = Globals::myPrinter->setup().pageLayout().paintRectPoints().topLeft();
        return QRectF(corner + QPointF(3.75 * 72, 1.25 * 72), QSizeF(4.0 * 72, 5.33 * 72))
            .toAlignedRect();
    }

    // The plot of the exported chart with values, and the column of its values.
    static QRect exportedPlot() { return QRect(500, 100, 600, 800); }
    static QRect exportedValues() { return QRect(275, 100, 50, 800); }

    // Lines of text (runs of pixel rows holding ink) within a rectangle.
    static int textLines(const QImage &image, const QRect &rect)
    {
        int lines = 0;
        bool inLine = false;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            // A rule under a section's title crosses the whole column: it is no text.
            int inked = 0;
            for (int x = rect.left(); x <= rect.right(); ++x)
                inked += qGray(image.pixel(x, y)) < 160;
            const bool ink = inked > 0 && inked < rect.width();
            lines += ink && !inLine;
            inLine = ink;
        }
        return lines;
    }

    // Where the design point was: the design point and its guides, the crossings and the system
    // curve (blue, like the frame of a pump's label).
    struct ChartInk {
        int designPoint, crossings, blue;
    };
    static ChartInk chartInk(const QImage &image, const QRect &rect)
    {
        using namespace ChartGeometry;
        return {pixelsOf(image, rect, Colours::DesignPoint),
                pixelsOf(image, rect, Colours::Intersection),
                pixelsOf(image, rect, Colours::SystemCurve)};
    }

    static int pixelsOf(const QImage &image, const QRect &rect, const QColor &colour)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - colour.red()) <= 12 &&
                     std::abs(qGreen(p) - colour.green()) <= 12 &&
                     std::abs(qBlue(p) - colour.blue()) <= 12;
            }
        return n;
    }
};

// The results of the calculated project as its sheets print them; none may stand beside the
// inputs of the project opened after it.
const char *const kEarlierResults[] = {"52.4", "39.3",  "19.2", "17.4", "26.3",
                                       "1.73", "BQV44", "2.15", "5.96"};

} // namespace

TEST_F(ResultsFollowInputs, TheScreenShowsNoResultOfTheProjectBefore)
{
    fileOpen(project("calculated.qvk"));
    ASSERT_TRUE(window->CalculatingOK);
    const QStringList calculated = resultTexts();
    EXPECT_TRUE(calculated.contains("52.4"));
    EXPECT_TRUE(calculated.contains("39.3"));
    EXPECT_FALSE(calculated.contains(QString()));

    fileOpen(project("no_laterals.qvk"));
    ASSERT_EQ(Globals::SysVal.ProjectName, "Bare Field");
    ASSERT_FALSE(window->CalculatingOK);
    EXPECT_EQ(resultTexts(), QStringList(calculated.size(), QString()));
    // What the tank inputs alone decide stands: the floats and the tank's volumes.
    EXPECT_EQ(label("stTVHWA")->text(), "36");
    EXPECT_EQ(label("stTVOn")->text(), "28");
    EXPECT_EQ(label("stTVTankVol")->text(), "1000");
    EXPECT_EQ(label("stTVFreeboard")->text(), "285");
    EXPECT_EQ(label("stTVSurge")->text(), "142");
    EXPECT_EQ(label("stTVGalsPerDay")->text(), "450");

    // Mended inputs bring their own results.
    window->tabBar()->setCurrentIndex(1);
    typeInto(edit("efLateralsPerCell"), QStringLiteral("6"));
    ASSERT_TRUE(window->CalculatingOK);
    EXPECT_EQ(resultTexts(), calculated);
}

TEST_F(ResultsFollowInputs, PrintChartPrintsNoResultOfTheProjectBefore)
{
    fileOpen(project("calculated.qvk"));
    const QString calculated = printToPdf("FilePrintChart", "calculated.pdf");
    for (const char *text : {"52.4", "39.3", "19.2", "26.3", "1.73"})
        EXPECT_TRUE(pdfText(calculated).contains(QLatin1String(text))) << text;
    const ChartInk before = chartInk(pdfPageImage(calculated), printedChart());
    ASSERT_GT(before.designPoint, 20);
    ASSERT_GT(before.crossings, 5);

    fileOpen(project("no_laterals.qvk"));
    const QString pdf = printToPdf("FilePrintChart", "no_laterals.pdf");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Bare Field / Lot 13"));
    EXPECT_TRUE(text.contains(QRegularExpression("Number of Laterals per Cell\\s+0\\s")));
    for (const char *earlier : kEarlierResults)
        EXPECT_FALSE(text.contains(QLatin1String(earlier))) << earlier;
    // Each result row stands with its unit and no number.
    EXPECT_TRUE(text.contains(QRegularExpression("Total Dynamic Head\\s+feet")));
    EXPECT_TRUE(text.contains(QRegularExpression("Number of Orifices per Zone\\s*\\n")));
    // The add-on loss among the losses is blank too, as on screen; the input stands with the
    // parameters.
    EXPECT_EQ(edit("efAddonHL")->text(), QString());
    EXPECT_EQ(text.count(QRegularExpression("Add-on\\s+\\.0\\s+feet")), 0);
    EXPECT_EQ(text.count(QRegularExpression("Add-on\\s+0\\s+feet")), 1);
    EXPECT_EQ(text.count(QRegularExpression("Add-on\\s+feet")), 1);

    const ChartInk after = chartInk(pdfPageImage(pdf), printedChart());
    EXPECT_EQ(after.designPoint, 0);
    EXPECT_EQ(after.crossings, 0);
    EXPECT_LT(after.blue * 4, before.blue); // the pump label's frame alone
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ResultsFollowInputs, PrintPackagePrintsNoResultOfTheProjectBefore)
{
    fileOpen(project("calculated.qvk"));
    const QString calculated = pdfText(printToPdf("FilePrintPackage", "calculated.pdf"));
    for (const char *text : {"BQV44TDD-DB", "39.3", "52.4", "17.4", "2.15", "5.96"})
        EXPECT_TRUE(calculated.contains(QLatin1String(text))) << text;

    fileOpen(project("no_laterals.qvk"));
    const QString text = pdfText(printToPdf("FilePrintPackage", "no_laterals.pdf"));
    EXPECT_TRUE(text.contains("Bare Field / Lot 13"));
    for (const char *earlier : kEarlierResults)
        EXPECT_FALSE(text.contains(QLatin1String(earlier))) << earlier;
    EXPECT_TRUE(text.contains(QRegularExpression("Pump Flow Rate\\s+gpm")));
    EXPECT_TRUE(text.contains(QRegularExpression("On Time:\\s+min")));
    // The tank's own figures and the floats stand.
    EXPECT_TRUE(text.contains(QRegularExpression("Freeboard\\s+284.8\\s+gals")));
    EXPECT_TRUE(text.contains(QRegularExpression("Design Flow Rate\\s+450\\s+gpd")));
    EXPECT_TRUE(text.contains(QRegularExpression("Timer Off \\(R\\):\\s+28\\s+inches")));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ResultsFollowInputs, TheExportedChartShowsNoResultOfTheProjectBefore)
{
    fileOpen(project("calculated.qvk"));
    const QImage calculated = exportWithValues(QStringLiteral("calculated.png"));
    ASSERT_FALSE(calculated.isNull());
    const ChartInk before = chartInk(calculated, exportedPlot());
    ASSERT_GT(before.designPoint, 20);
    ASSERT_GT(before.crossings, 5);

    fileOpen(project("no_laterals.qvk"));
    const QImage picture = exportWithValues(QStringLiteral("no_laterals.png"));
    ASSERT_FALSE(picture.isNull());
    const ChartInk after = chartInk(picture, exportedPlot());
    EXPECT_EQ(after.designPoint, 0);
    EXPECT_EQ(after.crossings, 0);
    EXPECT_LT(after.blue * 4, before.blue);
    // The value column holds the inputs of the Parameters section, and not one result: the
    // add-on loss among the losses is blank with them.
    const int inputs = ReportRows::parameters(Globals::SysVal, {true, false}).rows();
    EXPECT_EQ(textLines(picture, exportedValues()), inputs);
    EXPECT_GT(textLines(calculated, exportedValues()), 30);
}

// File > New whose starting values fail the checks, after a calculated project.
TEST_F(ResultsFollowInputs, ANewProjectWhoseDefaultsFailTheChecksShowsNoEarlierResult)
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    sets[0].MetricFlag = QStringLiteral("0");
    sets[0].PressurizedFlag = QStringLiteral("0");
    sets[0].LateralsPerCell = QStringLiteral("0");
    ASSERT_EQ(PrefsFile::writeFromMainWindow(sets), PrefsFile::WriteResult::Written);

    fileOpen(project("calculated.qvk"));
    ASSERT_TRUE(window->CalculatingOK);
    const QStringList calculated = resultTexts();

    fileNew();
    ASSERT_EQ(Globals::SysVal.LateralsPerCell, 0);
    ASSERT_FALSE(window->CalculatingOK);
    EXPECT_EQ(resultTexts(), QStringList(calculated.size(), QString()));
    const QString text = pdfText(printToPdf("FilePrintChart", "new.pdf"));
    EXPECT_TRUE(text.contains("Size Pump For"));
    for (const char *earlier : kEarlierResults)
        EXPECT_FALSE(text.contains(QLatin1String(earlier))) << earlier;
}

namespace
{

// A project's text with the value of each element named replaced.
QString withValues(QString text, std::initializer_list<std::pair<const char *, QString>> values)
{
    for (const auto &[element, value] : values) {
        const QString name = QString::fromLatin1(element);
        const qsizetype from = text.indexOf(QLatin1Char('<') + name + QLatin1Char('>'));
        const qsizetype to = text.indexOf(QStringLiteral("</") + name, from);
        EXPECT_GE(from, 0) << element;
        text.replace(from, to - from, QLatin1Char('<') + name + QLatin1Char('>') + value);
    }
    return text;
}

// The number a printed row shows between its label and its unit, or "" when it shows none.
QString printedValue(const QString &text, const QString &label, const QString &unit)
{
    const QRegularExpression row(QRegularExpression::escape(label) +
                                 QStringLiteral("\\s+(\\S*)\\s*") +
                                 QRegularExpression::escape(unit) + QStringLiteral("\\b"));
    const QRegularExpressionMatch m = row.match(text);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("(no row)");
}

void ResultsFollowInputs::expectNoResultOverAPipeInError(int error)
{
    EXPECT_EQ(window->WarningList[size_t(error)][Warnings::RaisedLevel], Warnings::Error);
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_FALSE(window->ChartingOK);
    EXPECT_FALSE(resultsShown(Globals::SysVal));
    EXPECT_EQ(resultTexts(), QStringList(resultTexts().size(), QString()));
    EXPECT_EQ(window->CurveList, QString());

    const QString pdf = printToPdf("FilePrintChart", "chart.pdf");
    const QString chart = pdfText(pdf);
    EXPECT_TRUE(chart.contains("Size Pump For"));
    EXPECT_EQ(printedValue(chart, "Total Dynamic Head", "feet"), QString());
    EXPECT_EQ(printedValue(chart, "Total Flow Rate per Zone", "gpm"), QString());
    for (const char *earlier : kEarlierResults)
        EXPECT_FALSE(chart.contains(QLatin1String(earlier))) << earlier;
    for (const char *pump : {"QP-A", "QP-B", "QP-C", "QP-D"})
        EXPECT_FALSE(chart.contains(QLatin1String(pump))) << pump;
    EXPECT_EQ(chartInk(pdfPageImage(pdf), printedChart()).designPoint, 0);

    const QString package = pdfText(printToPdf("FilePrintPackage", "package.pdf"));
    EXPECT_FALSE(package.contains("BQV"));
    EXPECT_EQ(printedValue(package, "Pump Flow Rate", "gpm"), QString());
    EXPECT_EQ(printedValue(package, "Total Dynamic Head", "feet"), QString());
    EXPECT_TRUE(package.contains(QRegularExpression("On Time:\\s+min")));
}

} // namespace

// A pipe the catalogue lacks, in use: an older file's class or size (older files rebuild
// nothing), or a current file's class or size given as no text (no pipe is rebuilt without a
// name). Its error stands, and as for any input in error, no result is shown, drawn or printed
// and no pump is chosen; an older file opened after the worked project keeps no pump of it.
TEST_F(ResultsFollowInputs, APipeTheCatalogueLacksGivesNoResultAndChoosesNoPump)
{
    const QString older = readText(project("older_calculated.qvk"));
    // The current file names no pump, so that the one a calculation chose would show.
    const QString current =
        withValues(readText(project("calculated.qvk")), {{"pumpselections", QString()}});
    const struct {
        const char *name;
        QString text;
        int error;
    } cases[] = {
        {"older file, lateral size", withValues(older, {{"latsize", "1.10"}}),
         Warnings::LateralPipeUnknown},
        {"older file, transport class", withValues(older, {{"transpc", "Odd"}}),
         Warnings::TransportPreVPipeUnknown},
        {"transport class", withValues(current, {{"transpcprev", QString()}}),
         Warnings::TransportPreVPipeUnknown},
        {"manifold class", withValues(current, {{"manpc", QString()}}),
         Warnings::ManifoldPipeUnknown},
        {"lateral size", withValues(current, {{"latsize", QString()}}),
         Warnings::LateralPipeUnknown},
        {"class after the valve",
         withValues(current,
                    {{"valve", "VX-12"}, {"translenpostv", "50"}, {"transpcpostv", QString()}}),
         Warnings::TransportPostVPipeUnknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fileOpen(project("calculated.qvk"));
        ASSERT_TRUE(window->ChartingOK);
        ASSERT_EQ(window->CurveList, "QP-D");
        writeText(path("pipe.qvk"), c.text);
        fileOpen(path("pipe.qvk"));
        ASSERT_EQ(Globals::OpenSaveFileName, "pipe.qvk");

        expectNoResultOverAPipeInError(c.error);
    }
    // The older file whose pipes the catalogue holds is worked out and chooses its own pump.
    fileOpen(project("older_calculated.qvk"));
    EXPECT_TRUE(window->ChartingOK);
    EXPECT_EQ(edit("efTDH")->text(), "39.3");
    EXPECT_EQ(window->CurveList, "QP-D");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A class of the user's without sizes: its size list has no row to choose, and the size the
// project keeps is one the catalogue lacks. Its error stands, and as for any input in error, no
// result is shown, drawn or printed and no pump is chosen; an older file opened after the worked
// project keeps no pump of it.
TEST_F(ResultsFollowInputs, APipeClassWithoutSizesGivesNoResultAndChoosesNoPump)
{
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    sets[0].MetricFlag = QStringLiteral("0");
    sets[0].PressurizedFlag = QStringLiteral("0");
    PipeType bare;
    bare.Name = QStringLiteral("Bare");
    sets[0].PipeType = {bare};
    PrefsFile::writeFromMainWindow(sets);
    fileNew(); // reads the preferences

    const QString older = readText(project("older_calculated.qvk"));
    const QString current =
        withValues(readText(project("calculated.qvk")), {{"pumpselections", QString()}});
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"older file", withValues(older, {{"latpc", "Bare"}})},
        {"current file", withValues(current, {{"latpc", "Bare"}, {"latid", "-1"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fileOpen(project("calculated.qvk"));
        ASSERT_TRUE(window->ChartingOK);
        ASSERT_EQ(window->CurveList, "QP-D");
        writeText(path("pipe.qvk"), c.text);
        fileOpen(path("pipe.qvk"));
        ASSERT_EQ(Globals::OpenSaveFileName, "pipe.qvk");
        ASSERT_EQ(combo("pmLateralPC")->currentText(), "Bare");
        ASSERT_EQ(combo("pmLateralSize")->count(), 0);

        expectNoResultOverAPipeInError(Warnings::LateralPipeUnknown);
    }
    // The older file whose pipes the catalogue holds is worked out and chooses its own pump.
    fileOpen(project("older_calculated.qvk"));
    EXPECT_TRUE(window->ChartingOK);
    EXPECT_EQ(edit("efTDH")->text(), "39.3");
    EXPECT_EQ(window->CurveList, "QP-D");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The valve the page shows is the one worked out and printed. A text that names no valve (the
// list shows "None" for any text it lacks) has no line after it: its rows are disabled, no
// length of it counts, and the paper prints "None" and the layout without a valve. A model
// only a file brings (the list lacks it too) is a valve on the page, in the sums and on paper.
TEST_F(ResultsFollowInputs, ThePageTheSumsAndThePaperTakeTheSameValve)
{
    // The worked project with 50 ft of line after the valve.
    const QString worked =
        withValues(readText(project("calculated.qvk")), {{"translenpostv", "50"}});
    const struct {
        QString valve;
        const char *listShows;
        bool valveFitted;
    } cases[] = {
        {"None", "None", false},
        {"5000", "None", false},
        {"nan", "None", false},
        {"", "None", false},
        {QString(300, 'V'), "None", false},
        {"VX-04", "None", true},
        {"vx-12", "VX-12", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.valve.left(12).toStdString());
        writeText(path("valve.qvk"), withValues(worked, {{"valve", c.valve}}));
        fileOpen(path("valve.qvk"));
        ASSERT_EQ(Globals::OpenSaveFileName, "valve.qvk");
        ASSERT_TRUE(window->ChartingOK);
        EXPECT_EQ(combo("pmValveModel")->currentText(), QLatin1String(c.listShows));
        EXPECT_EQ(edit("efTransLenPostV")->isEnabled(), c.valveFitted);
        EXPECT_EQ(combo("pmTransPCPostV")->isEnabled(), c.valveFitted);

        const QString text = pdfText(printToPdf("FilePrintChart", "valve.pdf"));
        // The printed rows are the page's.
        EXPECT_EQ(printedValue(text, "Total Dynamic Head", "feet"), edit("efTDH")->text());
        EXPECT_EQ(printedValue(text, "Loss through Valve", "feet"), edit("efValveHL")->text());
        const QRegularExpression model("Distributing Valve Model\\s+(\\S+)");
        const QString printedModel = model.match(text).captured(1);
        if (!c.valveFitted) {
            // Worked out as the project without a line after the valve.
            EXPECT_EQ(edit("efTDH")->text(), "39.3");
            EXPECT_EQ(edit("efTransHLPostV")->text(), ".0");
            EXPECT_EQ(edit("efVolTransPostV")->text(), ".0");
            EXPECT_EQ(edit("efVelocityPostV")->text(), ".0");
            EXPECT_EQ(edit("efTotalVolPostV")->text(), "8.9");
            EXPECT_EQ(window->CurveList, "QP-D");
            EXPECT_EQ(printedModel, "None");
            EXPECT_FALSE(text.contains("After Valve", Qt::CaseInsensitive));
            EXPECT_EQ(printedValue(text, "Total Volume", "gals"), "26.3");
        } else {
            EXPECT_EQ(printedModel, c.valve);
            EXPECT_EQ(printedValue(text, "Transport Length After Valve", "feet"), "50");
            EXPECT_EQ(printedValue(text, "Loss in Transport after Valve", "feet"),
                      edit("efTransHLPostV")->text());
            EXPECT_NE(edit("efTransHLPostV")->text(), ".0");
            EXPECT_EQ(printedValue(text, "Vol of Transport Line After Valve", "gals"),
                      edit("efVolTransPostV")->text());
            EXPECT_EQ(printedValue(text, "Total Vol After Valve", "gals"),
                      edit("efTotalVolPostV")->text());
        }
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Pump Off (the redundant off of timed dosing) is printed, in the Floats rows and on the tank
// picture, exactly where the page shows it: a file with the analog timer set hides it on the
// page in either dosing type, and then on paper too.
TEST_F(ResultsFollowInputs, TheLowestFloatIsPrintedWhereThePageShowsIt)
{
    const QString worked = readText(project("calculated.qvk"));
    const struct {
        const char *name, *dosing, *analog, *row;
    } cases[] = {
        {"demand, analog timer", "0", "1", "Pump Off (R):"},
        {"timed, analog timer", "1", "1", "LWA/Redundant Off (W):"},
        {"demand", "0", "0", "Pump Off (R):"},
        {"timed", "1", "0", "LWA/Redundant Off (W):"},
    };
    int hidden = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path("floats.qvk"),
                  withValues(worked, {{"qvdosing", c.dosing}, {"qvanalogtimer", c.analog}}));
        fileOpen(path("floats.qvk"));
        ASSERT_EQ(Globals::OpenSaveFileName, "floats.qvk");
        const bool pageShows = !edit("efPumpOff")->isHidden();
        EXPECT_EQ(label("stTVOff")->isHidden(), !pageShows);
        EXPECT_EQ(label("stCVOff")->isHidden(), !pageShows);
        hidden += !pageShows;

        const QString pdf = printToPdf("FilePrintPackage", "floats.pdf");
        EXPECT_EQ(pdfText(pdf).contains(QLatin1String(c.row)), pageShows);
        // The height beside the lowest float on the printed tank picture, which stands just
        // above the tank's name, centred on it: 6.5 by 5 inches, a point a unit of its layout.
        const QList<PdfWord> words = pdfWords(pdf);
        const PdfWord first = findWord(words, QStringLiteral("Stonevale"));
        const PdfWord last = findWord(words, QStringLiteral("SV-1000"));
        ASSERT_FALSE(first.text.isEmpty());
        const QPointF corner((first.xMin + last.xMax) / 2 - 3.25 * 72, first.yMin - 4 - 5.0 * 72);
        const QRect label =
            QRectF(corner + QPointF(271 - 14, 315 - 7), QSizeF(28, 14)).toAlignedRect();
        int dark = 0;
        const QImage page = pdfPageImage(pdf);
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                dark += qGray(page.pixel(x, y)) < 180;
        EXPECT_EQ(dark > 10, pageShows) << dark;
    }
    // Both files with the analog timer hide it on the page.
    EXPECT_EQ(hidden, 2);

    // A demand-dosing file with the analog timer opens alike after any project: after one whose
    // box was ticked as after one whose box was clear, and twice in a row.
    const QString demandAnalog =
        withValues(worked, {{"qvdosing", "0"}, {"qvanalogtimer", "1"}});
    const QString timedAnalog = withValues(worked, {{"qvanalogtimer", "1"}});
    for (const QString &before : {timedAnalog, worked, demandAnalog, demandAnalog}) {
        writeText(path("before.qvk"), before);
        fileOpen(path("before.qvk"));
        writeText(path("demand.qvk"), demandAnalog);
        fileOpen(path("demand.qvk"));
        ASSERT_EQ(Globals::OpenSaveFileName, "demand.qvk");
        EXPECT_TRUE(window->control<QCheckBox>("cbAnalogTimer")->isChecked());
        EXPECT_TRUE(edit("efPumpOff")->isHidden());
        EXPECT_EQ(Globals::SysVal.QVAnalogTimer, 1);
        EXPECT_FALSE(pdfText(printToPdf("FilePrintPackage", "demand.pdf"))
                         .contains(QLatin1String("Pump Off (R):")));
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}
