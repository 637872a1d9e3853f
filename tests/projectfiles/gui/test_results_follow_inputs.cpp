// Results belong to the inputs on screen: after a project whose inputs fail the checks, or a new
// project whose defaults fail them, no result of the project before is shown, printed or
// exported anywhere.
#include "PrintTestSupport.h"
#include "ProjectWindowFixture.h"

#include "hydraulics/ChartGeometry.h"
#include "print/PageSetupDevice.h"
#include "reports/ReportRows.h"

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
    // The user's own add-on loss is an input, and stays.
    EXPECT_TRUE(text.contains(QRegularExpression("Add-on\\s+\\.0\\s+feet")));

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
    // The value column holds the inputs of the Parameters section and the add-on loss the user
    // entered, and not one result.
    const int inputs = ReportRows::parameters(Globals::SysVal, {true, false}).rows();
    EXPECT_EQ(textLines(picture, exportedValues()), inputs + 1);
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
