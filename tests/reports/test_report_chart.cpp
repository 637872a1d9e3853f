/*
 * Checks ReportChart::chooseAxes, which picks the chart's flow and head extents and steps either
 * from the far end of a system curve, when no chart is chosen, or from the widest of the chosen
 * charts. It also checks axisLabels, which turns an AxisSet into flow numbers (align 1) and head
 * numbers (align 2) placed around a chart rectangle. Each AxisSet is written in the order xsize,
 * ysize, xmajor, xminor, ymajor, yminor, as the widest-charts case shows.
 */
#include "reports/ReportChart.h"

#include <gtest/gtest.h>

using ChartAxes::AxisSet;

namespace
{

// Three points that start at zero flow with a head of 10; the cases below depend only on the last
// point.
CurveArray systemCurveEndingAt(float flow, float head)
{
    return CurveArray{{0.f, 10.f}, {flow / 2, head / 2}, {flow, head}};
}

struct AutoCase {
    float flow;
    float head;
    AxisSet axes;
};

// Extents from the far end of the system curve when no pump is selected.
const AutoCase kAutoCases[] = {
    {30, 75, {400, 1000, 50, 10, 100, 20}},
    {1500, 75, {10000, 1000, 1000, 200, 100, 20}},
    {40, 11.9f, {1000, 120, 100, 20, 30, 10}}, // ten times 40 is not above 400
    {0, 0, {120, 120, 30, 10, 30, 10}},
};

// Keeps, in their order, only the texts of the labels with the given align, so flow and head
// numbers can be checked apart.
QStringList texts(const QVector<ReportChart::AxisLabel> &labels, int align)
{
    QStringList t;
    for (const auto &l : labels)
        if (l.align == align)
            t << l.text;
    return t;
}

} // namespace

TEST(ReportChartAxes, AutomaticAxesWithoutPumps)
{
    for (const AutoCase &c : kAutoCases) {
        const AxisSet axes =
            ReportChart::chooseAxes({}, {}, false, systemCurveEndingAt(c.flow, c.head));
        EXPECT_TRUE(axes == c.axes)
            << c.flow << " " << c.head << ": " << axes.xsize << "/" << axes.xmajor << "/"
            << axes.xminor << " " << axes.ysize << "/" << axes.ymajor << "/" << axes.yminor;
    }
}

TEST(ReportChartAxes, WidestChartsGiveEachAxis)
{
    QVector<ChartDataType> charts(2);
    charts[0].Xsize = 400;
    charts[0].MajorXinc = 50;
    charts[0].MinorXinc = 10;
    charts[0].Ysize = 500;
    charts[0].MajorYinc = 100;
    charts[0].MinorYinc = 20;
    charts[1] = charts[0];
    charts[1].Xsize = 1000;
    charts[1].MajorXinc = 200;
    charts[1].MinorXinc = 40;
    charts[1].MajorYinc = 50; // same height: the first chart keeps the head steps
    charts[1].MYsize = 300;
    charts[1].MMajorYinc = 60;
    charts[1].MMinorYinc = 30;
    // Chart 1 has the larger Xsize, 1000, so its flow steps of 200 and 40 are taken; the two
    // charts have equal Ysize, so chart 0's head steps are kept.
    const AxisSet us = ReportChart::chooseAxes({0, 1}, charts, false, {});
    EXPECT_TRUE(us == (AxisSet{1000, 500, 200, 40, 100, 20}));
    // With the metric flag, the head extent and step come from the M fields, and here chart 1's
    // 300 and 60 are the ones expected.
    const AxisSet metric = ReportChart::chooseAxes({0, 1}, charts, true, {});
    EXPECT_EQ(metric.ysize, 300);
    EXPECT_EQ(metric.ymajor, 60);
}

TEST(ReportChartAxes, AxisNumbers)
{
    const QRect chart(100, 100, 600, 800);
    // Nine flow numbers to the right edge; 450 by 100 stops at 40.
    auto labels = ReportChart::axisLabels(chart, {400, 1000, 50, 10, 100, 20}, 10);
    EXPECT_EQ(texts(labels, 1).join(','), "0,5,10,15,20,25,30,35,40");
    EXPECT_EQ(texts(labels, 2).join(','), "0,10,20,30,40,50,60,70,80,90,100");
    labels = ReportChart::axisLabels(chart, {450, 1000, 100, 10, 5, 0}, 10);
    EXPECT_EQ(texts(labels, 1).join(','), "0,10,20,30,40");
    // A head step of 5 becomes 0.5, and the numbers are written without trailing zeros.
    EXPECT_EQ(texts(labels, 2).mid(0, 4).join(','), "0,0.5,1,1.5");
    // No head step: flow numbers only; no extent: nothing.
    labels = ReportChart::axisLabels(chart, {400, 1000, 50, 10, 0, 0}, 10);
    EXPECT_EQ(texts(labels, 2).size(), 0);
    EXPECT_EQ(texts(labels, 1).size(), 9);
    // With no flow extent, no labels come back at all, even though the head axis has values.
    EXPECT_TRUE(ReportChart::axisLabels(chart, {0, 0, 50, 10, 100, 20}, 10).isEmpty());

    // Both zeros stand at the bottom-left corner.
    labels = ReportChart::axisLabels(chart, {400, 1000, 50, 10, 100, 20}, 10);
    const ReportChart::AxisLabel flow0 = labels.first();
    // The flow numbers come first: the left edge 100 plus 2, with a baseline at the chart's bottom
    // of 900, plus 10, plus 2.
    EXPECT_DOUBLE_EQ(flow0.anchorX, 102);
    EXPECT_EQ(flow0.baseline, 100 + 800 + 10 + 2);
    const ReportChart::AxisLabel flow40 = labels.at(8);
    // The last flow number, 40 of 40, stands at the right edge 700 plus 2.
    EXPECT_DOUBLE_EQ(flow40.anchorX, 702);
    const ReportChart::AxisLabel head0 = labels.at(9);
    // The head numbers follow the nine flow numbers; their anchor is 2 left of the chart, and the
    // zero's baseline is the bottom of 900 plus 5.
    EXPECT_DOUBLE_EQ(head0.anchorX, 98);
    EXPECT_EQ(head0.baseline, 905);
    EXPECT_EQ(labels.last().baseline, 104); // 100 at the top edge (0.8 in single precision)
}
