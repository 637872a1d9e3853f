/*
 * Checks the chart-axis rules. automaticAxes picks flow and head extents with their steps from the
 * far end of the system curve, and takeChartAxes merges pump charts' axes into one set.
 * axisNumbers turns an axis set and a canvas size into number texts and positions, which
 * flowNumberPlace and headNumberPlace map to label corners. The automatic cases run from a
 * parameter table, and the chart helper fills both the US and the metric fields.
 */
#include "hydraulics/ChartAxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ChartAxes::AxisSet;

namespace
{

// One table row: the far-end flow and head, and the six axis values automaticAxes must give for
// them.
struct AutoCase {
    double flow;
    double head;
    int32_t xsize, xmajor, xminor;
    int32_t ysize, ymajor, yminor;
};

class AutomaticAxes : public ::testing::TestWithParam<AutoCase>
{
};

TEST_P(AutomaticAxes, FirstExtentAboveTheFarEndOfTheSystemCurve)
{
    const AutoCase c = GetParam();
    const AxisSet a = ChartAxes::automaticAxes(c.flow, c.head);
    EXPECT_EQ(a.xsize, c.xsize);
    EXPECT_EQ(a.xmajor, c.xmajor);
    EXPECT_EQ(a.xminor, c.xminor);
    EXPECT_EQ(a.ysize, c.ysize);
    EXPECT_EQ(a.ymajor, c.ymajor);
    EXPECT_EQ(a.yminor, c.yminor);
}

const double nan = std::numeric_limits<double>::quiet_NaN();

// Extents are in tenths: flow 30 gives 400, while flow 40, equal to that entry, moves on to 1000.
// A head of 1200, beyond the table, gets the largest extent, 10000; a NaN flow also gets the
// largest, and a negative head the smallest.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomaticAxes,
    ::testing::Values(AutoCase{118, 152, 2000, 200, 50, 2000, 200, 50},     // US example
                      AutoCase{7.4f, 46.3f, 120, 30, 10, 1000, 100, 20},    // metric example
                      AutoCase{40, 0, 1000, 100, 20, 120, 30, 10},          // equal is not above
                      AutoCase{11.99, 1200, 120, 30, 10, 10000, 1000, 200}, // beyond the table
                      AutoCase{30, 75, 400, 50, 10, 1000, 100, 20},
                      AutoCase{nan, -5, 10000, 1000, 200, 120, 30, 10})); // no result yet

// Builds a chart whose metric fields are the US values divided by ten (integer division), so a
// test can tell which set was read.
ChartDataType chart(int32_t xs, int32_t xmaj, int32_t xmin, int32_t ys, int32_t ymaj, int32_t ymin)
{
    ChartDataType c;
    c.Xsize = xs;
    c.MajorXinc = xmaj;
    c.MinorXinc = xmin;
    c.Ysize = ys;
    c.MajorYinc = ymaj;
    c.MinorYinc = ymin;
    c.MXsize = xs / 10;
    c.MMajorXinc = xmaj / 10;
    c.MMinorXinc = xmin / 10;
    c.MYsize = ys / 10;
    c.MMajorYinc = ymaj / 10;
    c.MMinorYinc = ymin / 10;
    return c;
}

} // namespace

TEST(ChartAxesFromCharts, WidestGivesFlowTallestGivesHeadFirstOfEqualKeepsSteps)
{
    AxisSet a;
    // The first chart sets both axes and the second, wider at 2000, takes the flow steps 200/50.
    // The third is no wider than 2000 and no taller than 4000, so neither axis changes and the
    // earlier steps stay.
    ChartAxes::takeChartAxes(a, chart(1000, 100, 20, 4000, 500, 100), false);
    ChartAxes::takeChartAxes(a, chart(2000, 200, 50, 2000, 200, 50), false);
    ChartAxes::takeChartAxes(a, chart(2000, 250, 10, 4000, 1000, 200), false);
    EXPECT_EQ(a.xsize, 2000);
    EXPECT_EQ(a.xmajor, 200);
    EXPECT_EQ(a.xminor, 50);
    EXPECT_EQ(a.ysize, 4000);
    EXPECT_EQ(a.ymajor, 500);
    EXPECT_EQ(a.yminor, 100);
}

TEST(ChartAxesFromCharts, MetricChartReadsItsOwnFields)
{
    AxisSet a;
    // Passing true reads the metric fields: 1000/10 gives 100, and so on.
    ChartAxes::takeChartAxes(a, chart(1000, 100, 20, 4000, 500, 100), true);
    EXPECT_EQ(a.xsize, 100);
    EXPECT_EQ(a.xmajor, 10);
    EXPECT_EQ(a.ysize, 400);
    EXPECT_EQ(a.yminor, 10);
}

TEST(ChartAxisNumbers, ScreenChartPositionsAndTexts)
{
    // The fields give flow 0..100 by 10 and head 0..40 by 5, all in tenths.
    AxisSet a{1000, 400, 100, 20, 50, 10};
    const ChartAxes::AxisNumbers n = ChartAxes::axisNumbers(QSize(423, 581), a);
    ASSERT_EQ(n.flow.size(), 11);
    ASSERT_EQ(n.head.size(), 9);

    // A canvas of the screen's size placed at (331, 68) in its parent, with 30 by 20 labels.
    const QRect canvas(331, 68, 423, 581);
    const QSize label(30, 20);
    const int flowLefts[] = {318, 360, 402, 444, 487, 529, 571, 614, 656, 698, 741};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(n.flow[i].text, QString::number(i * 10));
        const QPoint at = ChartAxes::flowNumberPlace(canvas, n.flow[i].position, label);
        EXPECT_EQ(at, QPoint(flowLefts[i], 649)) << "flow number " << i;
    }
    // Head tops step about 72.6 pixels upward from 639, which is 581 pixels over 8 steps.
    const int headTops[] = {639, 566, 493, 421, 348, 275, 203, 130, 58};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(n.head[i].text, QString::number(i * 5));
        const QPoint at = ChartAxes::headNumberPlace(canvas, n.head[i].position, label);
        EXPECT_EQ(at, QPoint(296, headTops[i])) << "head number " << i;
    }
}

TEST(ChartAxisNumbers, ExtentNotAMultipleStopsAtTheLastMultiple)
{
    // A flow extent of 1000 with step 300 stops at 900, shown as 90, because 1200 would pass the
    // end; a head step of 25 gives halves, shown as 2.5 and 7.5.
    const ChartAxes::AxisNumbers n =
        ChartAxes::axisNumbers(QSize(423, 581), AxisSet{1000, 120, 300, 0, 25, 0});
    QStringList flow, head;
    for (const auto &x : n.flow)
        flow << x.text;
    for (const auto &y : n.head)
        head << y.text;
    EXPECT_EQ(flow, QStringList({"0", "30", "60", "90"}));
    EXPECT_EQ(head, QStringList({"0", "2.5", "5", "7.5", "10"}));
}

TEST(ChartAxisNumbers, NoNumbersForAnAxisBelowOne)
{
    // A zero flow extent or a zero flow step gives no flow numbers, and the head axis still gets
    // its nine.
    EXPECT_TRUE(
        ChartAxes::axisNumbers(QSize(423, 581), AxisSet{0, 400, 100, 20, 50, 10}).flow.isEmpty());
    const auto n = ChartAxes::axisNumbers(QSize(423, 581), AxisSet{1000, 400, 0, 20, 50, 10});
    EXPECT_TRUE(n.flow.isEmpty());
    EXPECT_EQ(n.head.size(), 9);
}
