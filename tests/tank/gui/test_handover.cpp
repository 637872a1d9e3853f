/*
 * Checks that a calculation of the operating point hands its pump choice to the window. The curve
 * list becomes the one package pump, the result labels give its model, flow and head, and the pump
 * list's check marks follow. The fixture replaces the global pipe data with a fresh one for each
 * test and restores it afterwards. It also starts every test from a worked project with the
 * current coefficient set to 150.
 */
#include "TankWindowFixture.h"

#include "HydraulicsFixtures.h"
#include "model/Paths.h"
#include "model/PipeClassType.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{

class HandOver : public TankWindowTest
{
protected:
    void SetUp() override
    {
        TankWindowTest::SetUp();
        // The saved pipe data is put back in TearDown, so the fresh one does not reach later
        // tests.
        m_savedPipes = std::move(Globals::PipeData);
        Globals::PipeData = std::make_unique<PipeClassType>();
        p = workedProject();
        w().CurrentCoeff = 150;
    }
    void TearDown() override
    {
        Globals::PipeData = std::move(m_savedPipes);
        TankWindowTest::TearDown();
    }

private:
    std::unique_ptr<PipeClassType> m_savedPipes;
};

TEST_F(HandOver, EveryCalculationMakesThePackagePumpTheSelection)
{
    // Whatever pumps were listed before, the calculation replaces the list with the single pump it
    // picks.
    w().CurveList = "QP-A,HX-150,QP-C";
    w().Calc_OperatingPoint();
    EXPECT_NEAR(p.ActualFlowRate, 52.4, 0.05);
    EXPECT_EQ(w().CurveList, "QP-D");
    EXPECT_EQ(text("stTVPakName"), "BQV44DD");
    EXPECT_EQ(text("stTVGPM"), "52.4");
    EXPECT_EQ(text("stTVTDH"), "39.3");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The check state of every pump row of the pump list, by curve name.
QMap<QString, Qt::CheckState> pumpMarks(wMain &window)
{
    // Every item of the tree is walked, children included, keeping only rows whose first column
    // starts with "QP-". A name that appears twice keeps its last mark.
    QMap<QString, Qt::CheckState> marks;
    auto *list = window.control<QTreeWidget>("lbCharts");
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->text(0).startsWith(QLatin1String("QP-")))
            marks.insert((*it)->text(0), (*it)->checkState(0));
    return marks;
}

TEST_F(HandOver, ResultsAndPumpListFollowTheCalculation)
{
    // Pump data and charts load from the built program folder, which is then cleared so later
    // steps read nothing from it.
    Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
    w().File_LoadPumpData();
    w().Chart_LoadChartList();
    Paths::setProgramFolder(QString());
    // Open every chart of the list, last first so that the rows above keep their numbers.
    const int charts =
        w().findChild<QTreeWidget *>(QStringLiteral("lbCharts"))->topLevelItemCount();
    for (int row = charts - 1; row >= 0; --row)
        w().lbCharts_ExpandRow(row);
    w().CurveList = "QP-A,QP-B";
    w().Chart_PumpCheckList();
    w().Calc_OperatingPoint();
    EXPECT_EQ(w().CurveList, "QP-D");
    const QMap<QString, Qt::CheckState> marks = pumpMarks(w());
    ASSERT_EQ(marks.size(), 4);
    EXPECT_EQ(marks.value("QP-D"), Qt::Checked);
    for (const char *name : {"QP-A", "QP-B", "QP-C"})
        EXPECT_EQ(marks.value(name), Qt::Unchecked) << name;
    EXPECT_EQ(edit("efTDH")->text().toDouble(), 39.3);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(HandOver, AfterAnEditTheNextCalculationFollows)
{
    w().Calc_OperatingPoint();
    ASSERT_EQ(w().CurveList, "QP-D");
    // The user ticks another pump: the model name follows the selection...
    w().CurveList = "qp-b";
    w().QV_DisplayInfo();
    EXPECT_EQ(text("stTVPakName"), "BQV42DD");
    // ...until an edit recalculates: two laterals per cell instead of six.
    p.LateralsPerCell = 2;
    arrayButton("rbDosing", 1)->setChecked(true);
    w().Calc_OperatingPoint();
    EXPECT_NEAR(p.ActualFlowRate, 52.4 / 3, 0.5);
    EXPECT_EQ(w().CurveList, "QP-B");
    EXPECT_EQ(text("stTVPakName"), "BQV42TDD");
    EXPECT_EQ(text("stTVGPM"), Globals::FormatDecimal(Globals::Str(p.ActualFlowRate), 1));
}

TEST_F(HandOver, MetricProjectChoosesByGpmAndShowsUsFigures)
{
    p = SystemType();
    p.ResultsValid = true; // results of a calculation of these inputs
    Globals::MetricFlag = 1;
    p.ActualFlowRate = 2.0f; // L/s, about 31.7 gpm
    p.TDH = 12;              // m
    // The choice goes by US flow: 2.0 picks QP-C and 1.5 picks QP-B.
    EXPECT_EQ(w().QV_DeterminePump(), "QP-C");
    p.ActualFlowRate = 1.5f; // about 23.8 gpm
    EXPECT_EQ(w().QV_DeterminePump(), "QP-B");
    w().CurveList = w().QV_DeterminePump();
    w().QV_DisplayInfo();
    EXPECT_EQ(text("stTVGPM"), "23.8");
    // The labels show US figures: 12 m of head as 39.4 feet, 1.5 as 23.8 gpm.
    EXPECT_EQ(text("stTVTDH"), "39.4");
}

} // namespace
