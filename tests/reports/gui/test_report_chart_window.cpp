// The report chart of the open project: its axes from the window's pump selection and system
// curve.
#include "ReportFixture.h"

#include "reports/ReportChart.h"

using ChartAxes::AxisSet;

class ReportChartWindow : public ReportWindow
{
};

TEST_F(ReportChartWindow, SelectionWithoutAChartIsSkipped)
{
    // A caption that no chart holds adds no axes and no curve.
    w().CurveList = QStringLiteral("P1,NoSuchPump");
    EXPECT_EQ(w().Report_SelectedCurves(), QStringList{"P1"});
    EXPECT_TRUE(w().Report_ChartAxes() == (AxisSet{1000, 400, 100, 20, 50, 10}));
    // Nothing found at all: the axes come from the system curve.
    w().CurveList = QStringLiteral("NoSuchPump");
    const AxisSet axes = w().Report_ChartAxes();
    const auto &last = w().SystemCurve.back();
    EXPECT_TRUE(axes == ChartAxes::automaticAxes(last[0], last[1]));
    w().CurveList.clear();
    EXPECT_TRUE(w().Report_ChartAxes() == axes);
}

TEST_F(ReportChartWindow, SystemCurveFollowsTheProjectBeforeDrawing)
{
    w().SystemCurve = CurveArray(27, {1.f, 1.f}); // left over from an earlier project
    w().Report_ChartAxes();
    const CurveArray drawn = w().SystemCurve;
    w().Chart_CalcSystemCurve();
    EXPECT_EQ(drawn, w().SystemCurve);
    EXPECT_NE(drawn, CurveArray(27, {1.f, 1.f}));
}
