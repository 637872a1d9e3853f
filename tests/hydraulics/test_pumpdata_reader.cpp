// The pump-data reader on small files: broken files, short charts, letter case, odd points,
// and names that must be compared, not interpreted.
#include "TestSupport.h"

#include "hydraulics/PumpDataReader.h"
#include "model/XmlText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using PumpDataReader::Outcome;

namespace
{

// Pairs the document the reader fills with the result it reports, so each test gets both from one
// call and checks the outcome, the charts and the document together.
struct Read {
    pugi::xml_document document;
    PumpDataReader::Result result;
};

// Calls the reader once on any path, including a missing or empty one. The outcome is left in
// result for the test to check, so a failed read still returns a Read.
std::unique_ptr<Read> readPath(const QString &path)
{
    auto r = std::make_unique<Read>();
    PumpDataReader::read(path, r->document, r->result);
    return r;
}

// Reads an XML text given inline, written to a temporary file first.
std::unique_ptr<Read> readXml(const QString &xml)
{
    // The directory and the file written into it are removed when dir goes out of scope at the
    // return. The reader must therefore finish inside readPath, and the Read handed back holds
    // only what was parsed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PumpData.xml"));
    writeText(path, xml);
    return readPath(path);
}

// Wraps chart elements in the PumpDataFile, Version and Charts elements around them, so each case
// writes only Chart bodies. An empty body gives a file with a Charts element and no chart.
QString charts(const QString &body)
{
    return QStringLiteral("<PumpDataFile><Version>1</Version><Charts>") + body +
           QStringLiteral("</Charts></PumpDataFile>");
}

} // namespace

// A path to a file that does not exist and an empty path are told apart only by the outcome. In
// both cases the chart list stays empty, and for the missing file the document is left with no
// child.
TEST(PumpDataReader, MissingFileAndNoPathReadNothing)
{
    QTemporaryDir dir;
    auto missing = readPath(dir.filePath(QStringLiteral("PumpData.xml")));
    EXPECT_EQ(missing->result.outcome, Outcome::FileMissing);
    EXPECT_TRUE(missing->result.charts.isEmpty());
    EXPECT_FALSE(missing->document.first_child());

    auto noName = readPath(QString());
    EXPECT_EQ(noName->result.outcome, Outcome::NoFileName);
    EXPECT_TRUE(noName->result.charts.isEmpty());
}

TEST(PumpDataReader, MalformedFileIsAnXmlErrorWithNoCharts)
{
    auto r = readPath(testDataPath(QStringLiteral("pumpdata/malformed.xml")));
    EXPECT_EQ(r->result.outcome, Outcome::XmlError);
    EXPECT_FALSE(r->result.xmlError.isEmpty());
    EXPECT_TRUE(r->result.charts.isEmpty());
    // The failure is recorded at step 2, below the 3 fixed steps counted in
    // ProgressCountsEveryChartCurveAndPoint, so no chart or curve step was reached.
    EXPECT_EQ(r->result.progress.step, 2);
}

TEST(PumpDataReader, ChartShortOfItsDeclaredCurvesKeepsWhatIsThere)
{
    auto r = readPath(testDataPath(QStringLiteral("pumpdata/too_many_curves.xml")));
    // The first chart declares more curves than it holds. The outcome reports that and shortChart
    // names the chart, yet its curves and the chart after it are still returned.
    EXPECT_EQ(r->result.outcome, Outcome::CurvesMissing);
    EXPECT_EQ(r->result.shortChart, QStringLiteral("Short Chart"));
    ASSERT_EQ(r->result.charts.size(), 2);

    const ChartDataType &shortChart = r->result.charts[0];
    // NumCurves keeps the declared 3 while Curve holds only the 2 curves found, so the two can
    // differ after a CurvesMissing read.
    EXPECT_EQ(shortChart.NumCurves, 3);
    ASSERT_EQ(shortChart.Curve.size(), 2);
    EXPECT_EQ(shortChart.Curve[1].Caption, QStringLiteral("S-2"));
    ASSERT_EQ(shortChart.Curve[1].Data.size(), 2u);
    EXPECT_FLOAT_EQ(shortChart.Curve[1].Data[1][0], 250.f);

    // The chart after the short one is read in full.
    const ChartDataType &full = r->result.charts[1];
    EXPECT_EQ(full.Menu, QStringLiteral("Full Chart"));
    EXPECT_EQ(full.Xsize, 600);
    ASSERT_EQ(full.Curve.size(), 1);
    EXPECT_EQ(full.Curve[0].Data.size(), 3u);
}

TEST(PumpDataReader, ValueTagsIgnoreLetterCaseButContainersDoNot)
{
    auto r = readPath(testDataPath(QStringLiteral("pumpdata/letter_case.xml")));
    // Letter case in value tags is not a fault: the outcome stays Read even though one chart's
    // curves are not found.
    EXPECT_EQ(r->result.outcome, Outcome::Read);
    // The lower-case <chart> element is not a chart of the file.
    ASSERT_EQ(r->result.charts.size(), 2);

    const ChartDataType &mixed = r->result.charts[0];
    EXPECT_EQ(mixed.Menu, QStringLiteral("Mixed Case"));
    // Xsize, Ysize and CurveLimitLow come from value elements whose tags differ in case from the
    // usual spelling, yet all are read.
    EXPECT_EQ(mixed.Xsize, 800);
    EXPECT_EQ(mixed.Ysize, 600);
    EXPECT_FLOAT_EQ(mixed.CurveLimitLow, 150.5f);
    ASSERT_EQ(mixed.Curve.size(), 1);
    EXPECT_EQ(mixed.Curve[0].Caption, QStringLiteral("Mc-1"));
    EXPECT_FLOAT_EQ(mixed.Curve[0].CapXloc, 120.f);
    EXPECT_EQ(mixed.Curve[0].Description, QStringLiteral("Upper|lower"));
    // Only DataPoint elements spelt exactly are points.
    ASSERT_EQ(mixed.Curve[0].Data.size(), 2u);
    EXPECT_FLOAT_EQ(mixed.Curve[0].Data[1][0], 300.f);
    EXPECT_FLOAT_EQ(mixed.Curve[0].Data[1][1], 260.f);

    // A name attribute that differs in case from the Name text finds no curves.
    EXPECT_EQ(r->result.charts[1].Menu, QStringLiteral("Attribute Case"));
    EXPECT_TRUE(r->result.charts[1].Curve.isEmpty());
}

TEST(PumpDataReader, PointsTakeTwoNumbersAndDefaultToZero)
{
    // Five points trace each rule. A lone 120 gives y 0, a third number 7 is dropped, an empty
    // point is 0,0, and -3 keeps its sign. In abc,7x the x half reads 0 and 7x reads 7, so each
    // half is read on its own.
    auto r = readXml(charts(QStringLiteral(
        "<Chart name=\"P\"><Name>P</Name><NumCurves>1</NumCurves>"
        "<Curve name=\"p1\"><Name>p1</Name><NumPoints>9</NumPoints><Data>"
        "<DataPoint>120</DataPoint><DataPoint>120,45,7</DataPoint><DataPoint></DataPoint>"
        "<DataPoint>12.5,-3</DataPoint><DataPoint>abc,7x</DataPoint>"
        "</Data></Curve></Chart>")));
    ASSERT_EQ(r->result.charts.size(), 1);
    ASSERT_EQ(r->result.charts[0].Curve.size(), 1);
    const PumpDataType &c = r->result.charts[0].Curve[0];
    EXPECT_EQ(c.NumPoints, 9); // stored as written, never compared with the points
    const CurveArray expected = {{120, 0}, {120, 45}, {0, 0}, {12.5f, -3}, {0, 7}};
    EXPECT_EQ(c.Data, expected);
}

TEST(PumpDataReader, OddlyShapedChartsReadAsTheFileSays)
{
    // Each case gives a whole file, the Menu of each chart in the order read, the curve count of
    // each, and the outcome expected.
    struct Case {
        const char *what;
        QString xml;
        QStringList menus;
        QList<int> curveCounts;
        Outcome outcome;
    };
    const QString curve = QStringLiteral(
        "<Curve name=\"c1\"><Name>c1</Name><Data><DataPoint>1,2</DataPoint></Data></Curve>");
    // Traced from the cases below. A root other than PumpDataFile yields no charts yet still Read.
    // A missing NumCurves, or one carrying an attribute, reads as 0 curves, while NumCurves 1 over
    // two curves keeps only the first. A name attribute unlike the Name text finds none and
    // reports CurvesMissing. A Name placed after the curves leaves c1 as the Menu.
    const std::vector<Case> cases = {
        {"another root element",
         QStringLiteral("<Pumps><Charts><Chart name=\"A\"><Name>A</Name></Chart>"
                        "</Charts></Pumps>"),
         {},
         {},
         Outcome::Read},
        {"no charts", charts(QString()), {}, {}, Outcome::Read},
        {"no NumCurves",
         charts("<Chart name=\"A\"><Name>A</Name>" + curve + "</Chart>"),
         {"A"},
         {0},
         Outcome::Read},
        {"fewer declared than present",
         charts("<Chart name=\"A\"><Name>A</Name><NumCurves>1</NumCurves>" + curve +
                "<Curve name=\"c2\"><Name>c2</Name></Curve></Chart>"),
         {"A"},
         {1},
         Outcome::Read},
        {"NumCurves with an attribute reads as absent",
         charts("<Chart name=\"A\"><Name>A</Name><NumCurves n=\"1\">1</NumCurves>" + curve +
                "</Chart>"),
         {"A"},
         {0},
         Outcome::Read},
        {"name attribute differs from Name",
         charts("<Chart name=\"B\"><Name>A</Name><NumCurves>1</NumCurves>" + curve + "</Chart>"),
         {"A"},
         {0},
         Outcome::CurvesMissing},
        {"Name after the curves takes the first curve's name",
         charts("<Chart name=\"A\"><NumCurves>1</NumCurves>" + curve + "<Name>A</Name></Chart>"),
         {"c1"},
         {0},
         Outcome::CurvesMissing},
        {"an empty Name is an empty name, not the next one",
         charts("<Chart name=\"\"><Name></Name><NumCurves>1</NumCurves>" + curve + "</Chart>"),
         {""},
         {1},
         Outcome::Read},
        {"two charts of one name each keep their own curves",
         charts("<Chart name=\"A\"><Name>A</Name><NumCurves>1</NumCurves>" + curve +
                "</Chart><Chart name=\"A\"><Name>A</Name><NumCurves>2</NumCurves>"
                "<Curve name=\"c2\"><Name>c2</Name></Curve></Chart>"),
         {"A", "A"},
         {1, 1},
         Outcome::CurvesMissing},
    };
    // Each case writes and reads its own temporary file. SCOPED_TRACE tags any failure with the
    // case's what text.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = readXml(c.xml);
        EXPECT_EQ(r->result.outcome, c.outcome);
        QStringList menus;
        QList<int> counts;
        for (const ChartDataType &chart : r->result.charts) {
            menus << chart.Menu;
            // Curve.size() is the count actually read, not NumCurves.
            counts << chart.Curve.size();
        }
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(counts, c.curveCounts);
    }
}

TEST(PumpDataReader, NamesWithQuotesSelectOnlyTheirOwnCurves)
{
    // Names are matched in code: a quote cannot break or widen the selection.
    auto r = readXml(charts(QStringLiteral(
        "<Chart name=\"Bob's Pumps\"><Name>Bob's Pumps</Name><NumCurves>1</NumCurves>"
        "<Curve "
        "name=\"B'1\"><Name>B'1</Name><Data><DataPoint>10,20</DataPoint></Data></Curve></Chart>"
        "<Chart name=\"x' or '1'='1\"><Name>x' or '1'='1</Name><NumCurves>1</NumCurves></Chart>"
        "<Chart name=\"Other\"><Name>Other</Name><NumCurves>1</NumCurves>"
        "<Curve "
        "name=\"O1\"><Name>O1</Name><Data><DataPoint>30,40</DataPoint></Data></Curve></Chart>")));
    // All three charts come back even though two names hold quotes. The middle chart declares 1
    // curve and finds none, and that shortfall alone sets CurvesMissing.
    ASSERT_EQ(r->result.charts.size(), 3);
    ASSERT_EQ(r->result.charts[0].Curve.size(), 1);
    EXPECT_EQ(r->result.charts[0].Curve[0].Caption, QStringLiteral("B'1"));
    EXPECT_EQ(r->result.charts[0].Curve[0].Data.size(), 1u);
    EXPECT_TRUE(r->result.charts[1].Curve.isEmpty());
    EXPECT_EQ(r->result.outcome, Outcome::CurvesMissing);
    ASSERT_EQ(r->result.charts[2].Curve.size(), 1);
    EXPECT_EQ(r->result.charts[2].Curve[0].Caption, QStringLiteral("O1"));
}

TEST(PumpDataReader, TextsComeBackAsWrittenWithReferencesDecoded)
{
    // The &amp;, &lt;, decimal and hex character references are decoded. The spaces before and
    // after the Description text survive, so texts are not trimmed.
    auto r = readXml(charts(QStringLiteral(
        "<Chart name=\"A &amp; B\"><Name>A &amp; B</Name><NumCurves>1</NumCurves>"
        "<Curve name=\"c\"><Name>c</Name><Description> 1 &lt; 2 |&#233;t&#xE9; </Description>"
        "</Curve></Chart>")));
    ASSERT_EQ(r->result.charts.size(), 1);
    EXPECT_EQ(r->result.charts[0].Menu, QStringLiteral("A & B"));
    ASSERT_EQ(r->result.charts[0].Curve.size(), 1);
    EXPECT_EQ(r->result.charts[0].Curve[0].Description,
              QString::fromUtf8(" 1 < 2 |\u00e9t\u00e9 "));
    // Blank values are values, kept as they stand.
    auto blank = readXml(charts(QStringLiteral(
        "<Chart name=\"b\"><Name>b</Name><NumCurves>1</NumCurves>"
        "<Curve name=\" \"><Name> </Name><Description>  </Description></Curve></Chart>")));
    // A single-space name still matches the Name text exactly, so its curve is found.
    ASSERT_EQ(blank->result.charts.size(), 1);
    ASSERT_EQ(blank->result.charts[0].Curve.size(), 1);
    EXPECT_EQ(blank->result.charts[0].Curve[0].Caption, QStringLiteral(" "));
    EXPECT_EQ(blank->result.charts[0].Curve[0].Description, QStringLiteral("  "));
}

TEST(PumpDataReader, ProgressCountsEveryChartCurveAndPoint)
{
    // Step adds one per chart, curve and point on top of the 3 fixed steps. Chart 1 and point 2
    // match the 0-based index of the second chart and of the third point of its single curve.
    auto r = readPath(testDataPath(QStringLiteral("pumpdata/too_many_curves.xml")));
    // 3 fixed steps, 2 charts, 3 curves, 7 points.
    EXPECT_EQ(r->result.progress.step, 3 + 2 + 3 + 7);
    EXPECT_EQ(r->result.progress.chart, 1);
    EXPECT_EQ(r->result.progress.point, 2);
}

TEST(PumpDataReader, CurvesOfOneNameKeepTheirOwnPoints)
{
    // Twins under one name used to gather each other's points, which made reading grow with the
    // square of their number.
    QString body = QStringLiteral("<Chart name=\"T\"><Name>T</Name><NumCurves>3</NumCurves>");
    // Three curves share the name twin, with points 10,10, then 20,20, then 30,30. Each must come
    // back with only its own point, in file order.
    for (int i = 1; i <= 3; ++i)
        body += QStringLiteral("<Curve name=\"twin\"><Name>twin</Name><Data>"
                               "<DataPoint>%1,%1</DataPoint></Data></Curve>")
                    .arg(i * 10);
    auto r = readXml(charts(body + QStringLiteral("</Chart>")));
    ASSERT_EQ(r->result.charts.size(), 1);
    ASSERT_EQ(r->result.charts[0].Curve.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const CurveArray expected = {{float((i + 1) * 10), float((i + 1) * 10)}};
        EXPECT_EQ(r->result.charts[0].Curve[i].Data, expected);
    }
}

TEST(PumpDataReader, HostileValuesGiveBoundedCharts)
{
    // An axis extent that would need millions of grid lines leaves its chart out, with the
    // damaged-file outcome; the charts around it stay.
    const QString good =
        QStringLiteral("<Chart name=\"G\"><Name>G</Name><Xaxis>1000</Xaxis><Xmajor>100</Xmajor>"
                       "<Xminor>20</Xminor><NumCurves>0</NumCurves></Chart>");
    auto r = readXml(charts(good +
                            QStringLiteral("<Chart name=\"H\"><Name>H</Name>"
                                           "<MYaxis>2000000000</MYaxis><MYminor>1</MYminor>"
                                           "<NumCurves>0</NumCurves></Chart>") +
                            good +
                            // An extent beyond every number is held to the largest one, too
                            // large to draw as well.
                            QStringLiteral("<Chart name=\"I\"><Name>I</Name>"
                                           "<Xaxis>1e400</Xaxis><Xminor>1</Xminor>"
                                           "<NumCurves>0</NumCurves></Chart>")));
    EXPECT_EQ(r->result.outcome, Outcome::ChartUnusable);
    EXPECT_EQ(r->result.shortChart, QStringLiteral("H"));
    ASSERT_EQ(r->result.charts.size(), 2);
    EXPECT_EQ(r->result.charts[1].Menu, QStringLiteral("G"));

    // A description no one could read is held to a readable length; numbers beyond a Single
    // are refused and read as 0.
    const QString longText(200000, QLatin1Char('w'));
    auto t = readXml(charts(QStringLiteral("<Chart name=\"L\"><Name>L</Name><NumCurves>1"
                                           "</NumCurves><CurveLimitHigh>1e39</CurveLimitHigh>"
                                           "<Curve name=\"l\"><Name>l</Name><Description>") +
                            longText +
                            QStringLiteral("</Description><TagX>-1e400</TagX><Data><DataPoint>"
                                           "1e999,5</DataPoint></Data></Curve></Chart>")));
    ASSERT_EQ(t->result.charts.size(), 1);
    const ChartDataType &c = t->result.charts[0];
    EXPECT_EQ(c.CurveLimitHigh, 0.f);
    ASSERT_EQ(c.Curve.size(), 1);
    EXPECT_EQ(c.Curve[0].Description.size(), XmlText::kMostTextLength);
    EXPECT_EQ(c.Curve[0].CapXloc, 0.f);
    const CurveArray expected = {{0.f, 5.f}};
    EXPECT_EQ(c.Curve[0].Data, expected);
}
