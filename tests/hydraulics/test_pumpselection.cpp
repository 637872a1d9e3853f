// The pump selection: adding and removing captions, the check state of charts, finding a
// curve's chart.
#include "PumpSelectionSample.h"
#include "TestSupport.h"

#include "hydraulics/PumpDataReader.h"
#include "hydraulics/PumpSelection.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

TEST(PumpSelection, AddingReplacesTheWholeSelection)
{
    // added keeps nothing of an earlier selection: the result is exactly the captions passed in.
    EXPECT_EQ(PumpSelection::added(QStringLiteral("a,b,c")), QStringLiteral("a,b,c"));
}

TEST(PumpSelection, RemovingTakesOutEachCaptionOnce)
{
    // Each case removes the comma-separated names from the selection and joins the rest with
    // commas. A removal at either end leaves no stray comma, as the two QP-B cases show.
    const struct {
        const char *selection, *names, *expected;
    } cases[] = {
        {"QP-B,a,b,c", "a,b,c", "QP-B"},
        {"a,b,c,QP-B", "a,b,c", "QP-B"},
        {"a,b,c", "a,b,c", ""},
        {"QP-B", "QP-A", "QP-B"},      // not selected: unchanged
        {"", "QP-A", ""},              // empty stays empty
        {"a,b,a", "a", "b,a"},         // the first occurrence only
        {"QP-C,qp-d", "QP-D", "QP-C"}, // letter case ignored
        {"ab,a", "a", "ab"},           // whole captions only
        {"a,b", "", "a,b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " - " + c.names);
        EXPECT_EQ(
            PumpSelection::removed(QString::fromLatin1(c.selection), QString::fromLatin1(c.names)),
            QString::fromLatin1(c.expected));
    }
}

TEST(PumpSelection, ChartCheckStateFollowsItsSelectedCurves)
{
    // From the cases, chart 0's curves are a, b and c. All of them gives Checked, some gives
    // PartlyChecked, and none gives NotChecked. Extra captions such as x, and differences of case,
    // do not change the state.
    const QVector<ChartDataType> charts = selectionCharts();
    const struct {
        int chart;
        const char *selection;
        int32_t expected;
    } cases[] = {
        {0, "a,b,c", PumpSelection::Checked},
        {0, "c,x,A,b", PumpSelection::Checked},
        {0, "b", PumpSelection::PartlyChecked},
        {0, "QP-C", PumpSelection::NotChecked},
        {0, "", PumpSelection::NotChecked},
        {0, "ab", PumpSelection::NotChecked}, // ab is not a
        {1, "QP-C", PumpSelection::Checked},
        {1, "qp-c,a", PumpSelection::Checked},
        {2, "a,b,c", PumpSelection::NotChecked},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(charts[c.chart].Menu.toStdString() + ": " + c.selection);
        EXPECT_EQ(PumpSelection::chartCheckState(charts[c.chart], QString::fromLatin1(c.selection)),
                  c.expected);
    }
    EXPECT_EQ(PumpSelection::chartCurveNames(charts[0]),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // A row of no chart is never checked; other rows go by their own caption.
    EXPECT_EQ(PumpSelection::rowCheckState(PumpSelection::ChartRowTag, "Three", nullptr, "a,b,c"),
              PumpSelection::NotChecked);
    // A curve row goes by its own caption. B matches b in a,b without regard to case, whatever
    // chart is passed.
    EXPECT_EQ(PumpSelection::rowCheckState(PumpSelection::CurveRowTag, "B", &charts[1], "a,b"),
              PumpSelection::Checked);
}

// Two charts of one name in the pump data: each shows and selects the curves it draws.
TEST(PumpSelection, TwoChartsOfOneNameEachKeepTheirOwnCurveNames)
{
    // chartCurveNames must list the curves a chart itself holds, not every curve under its name. A
    // T3 selection therefore checks only the second chart.
    pugi::xml_document document;
    PumpDataReader::Result result;
    PumpDataReader::read(testDataPath(QStringLiteral("pumpdata/two_charts_one_name.xml")),
                         document, result);
    ASSERT_EQ(result.outcome, PumpDataReader::Outcome::Read);
    ASSERT_EQ(result.charts.size(), 2);
    for (const ChartDataType &chart : result.charts) {
        QStringList drawn;
        for (const PumpDataType &curve : chart.Curve)
            drawn << curve.Caption;
        EXPECT_EQ(PumpSelection::chartCurveNames(chart), drawn);
    }
    EXPECT_EQ(PumpSelection::chartCurveNames(result.charts[0]), (QStringList{"T1", "T2"}));
    EXPECT_EQ(PumpSelection::chartCurveNames(result.charts[1]), QStringList{"T3"});
    EXPECT_EQ(PumpSelection::chartCheckState(result.charts[1], "T3"), PumpSelection::Checked);
    EXPECT_EQ(PumpSelection::chartCheckState(result.charts[0], "T3"), PumpSelection::NotChecked);
}

TEST(PumpSelection, FindChartAnswersTheFirstHolderOrNone)
{
    // QP-D sits in two charts, and findChart answers the first holder, index 1. Matching ignores
    // letter case, and an empty caption or an empty chart list gives NoChart.
    const QVector<ChartDataType> charts = {chartOf("First", {"QP-A", "QP-B"}),
                                           chartOf("Second", {"QP-C", "QP-D"}),
                                           chartOf("Third", {"QP-D"})};
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-A")), 0);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("qp-c")), 1);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-D")), 1);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-X")), PumpSelection::NoChart);
    EXPECT_EQ(PumpSelection::findChart(charts, QString()), PumpSelection::NoChart);
    EXPECT_EQ(PumpSelection::findChart({}, QStringLiteral("QP-A")), PumpSelection::NoChart);
}
