// The pump selection: adding and removing captions, the check state of charts, finding a
// curve's chart, and re-marking the pump list.
#include "TestSupport.h"

#include "hydraulics/PumpSelection.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

const char *const SelectionXml = R"(<?xml version="1.0"?>
<PumpDataFile><Charts>
  <Chart name="Three"><Name>Three</Name><NumCurves>3</NumCurves>
    <Curve name="a"><Name>a</Name></Curve>
    <Curve name="b"><Name>b</Name></Curve>
    <Curve name="c"><Name>c</Name></Curve>
  </Chart>
  <Chart name="Single"><Name>Single</Name><NumCurves>1</NumCurves>
    <Curve name="QP-C"><Name>QP-C</Name></Curve>
  </Chart>
  <Chart name="Empty"><Name>Empty</Name><NumCurves>0</NumCurves></Chart>
  <Chart name="Old - Discontinued"><Name>Old - Discontinued</Name><NumCurves>1</NumCurves>
    <Curve name="ab"><Name>ab</Name></Curve>
  </Chart>
</Charts></PumpDataFile>)";

void loadSelectionDocument(pugi::xml_document &doc)
{
    ASSERT_TRUE(doc.load_string(SelectionXml));
}

ChartDataType chartOf(const QString &menu, const QStringList &captions)
{
    ChartDataType chart;
    chart.Menu = menu;
    for (const QString &caption : captions) {
        PumpDataType curve;
        curve.Caption = caption;
        chart.Curve.append(curve);
    }
    return chart;
}

} // namespace

TEST(PumpSelection, AddingReplacesTheWholeSelection)
{
    EXPECT_EQ(PumpSelection::added(QStringLiteral("a,b,c")), QStringLiteral("a,b,c"));
    wMain &w = wMain::instance();
    w.CurveList = QStringLiteral("QP-B");
    w.Chart_PumpAdd(QStringLiteral("QP-D"));
    EXPECT_EQ(w.CurveList, QStringLiteral("QP-D"));
    w.Chart_PumpAdd(QStringLiteral("a,b,c"));
    EXPECT_EQ(w.CurveList, QStringLiteral("a,b,c"));
    w.Chart_PumpDel(QStringLiteral("b"));
    EXPECT_EQ(w.CurveList, QStringLiteral("a,c"));
    w.CurveList.clear();
}

TEST(PumpSelection, RemovingTakesOutEachCaptionOnce)
{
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
    pugi::xml_document doc;
    loadSelectionDocument(doc);
    const struct {
        const char *chart, *selection;
        int32_t expected;
    } cases[] = {
        {"Three", "a,b,c", PumpSelection::Checked},
        {"Three", "c,x,A,b", PumpSelection::Checked},
        {"Three", "b", PumpSelection::PartlyChecked},
        {"Three", "QP-C", PumpSelection::NotChecked},
        {"Three", "", PumpSelection::NotChecked},
        {"Three", "ab", PumpSelection::NotChecked}, // ab is not a
        {"Single", "QP-C", PumpSelection::Checked},
        {"Single", "qp-c,a", PumpSelection::Checked},
        {"Empty", "a,b,c", PumpSelection::NotChecked},
        {"Unknown", "a", PumpSelection::NotChecked},
        {"three", "a,b,c",
         PumpSelection::NotChecked}, // chart names are matched as the file spells them
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.chart) + ": " + c.selection);
        EXPECT_EQ(PumpSelection::chartCheckState(doc, QString::fromLatin1(c.chart),
                                                 QString::fromLatin1(c.selection)),
                  c.expected);
    }
    EXPECT_EQ(PumpSelection::chartCurveNames(doc, QStringLiteral("Three")),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(PumpSelection, FindChartAnswersTheFirstHolderOrNone)
{
    const QVector<ChartDataType> charts = {chartOf("First", {"QP-A", "QP-B"}),
                                           chartOf("Second", {"QP-C", "QP-D"}),
                                           chartOf("Third", {"QP-D"})};
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-A")), 0);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("qp-c")), 1);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-D")), 1);
    EXPECT_EQ(PumpSelection::findChart(charts, QStringLiteral("QP-X")), PumpSelection::NoChart);
    EXPECT_EQ(PumpSelection::findChart(charts, QString()), PumpSelection::NoChart);
    EXPECT_EQ(PumpSelection::findChart({}, QStringLiteral("QP-A")), PumpSelection::NoChart);

    Globals::PumpData = charts;
    EXPECT_EQ(wMain::instance().Chart_FindChart(QStringLiteral("QP-B")), 0);
    EXPECT_EQ(wMain::instance().Chart_FindChart(QStringLiteral("nothing")), -1);
    Globals::PumpData.clear();
}

class PumpCheckList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadSelectionDocument(Globals::PumpDataXML);
        // The window's own pump list, filled with rows of the test's own.
        list = wMain::instance().control<QTreeWidget>(QStringLiteral("lbCharts"));
        list->clear();
        three = chartRow(QStringLiteral("Three"));
        for (const char *name : {"a", "b", "c"})
            curveRow(three, QString::fromLatin1(name));
        single = chartRow(QStringLiteral("Single"));
        qpc = curveRow(single, QStringLiteral("QP-C"));
        empty = chartRow(QStringLiteral("Empty"));
        plain = new QTreeWidgetItem(list, {QStringLiteral("Old - Discontinued")});
        watch = QObject::connect(list, &QTreeWidget::itemChanged, [this] { ++changesSeen; });
    }
    void TearDown() override
    {
        QObject::disconnect(watch);
        list->clear();
        Globals::PumpDataXML.reset();
        wMain::instance().CurveList.clear();
    }

    QTreeWidgetItem *chartRow(const QString &name)
    {
        auto *row = new QTreeWidgetItem(list, {name});
        row->setData(0, Qt::UserRole, PumpSelection::ChartRowTag);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        return row;
    }
    QTreeWidgetItem *curveRow(QTreeWidgetItem *chart, const QString &name)
    {
        auto *row = new QTreeWidgetItem(chart, {name});
        row->setData(0, Qt::UserRole, PumpSelection::CurveRowTag);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        return row;
    }
    Qt::CheckState state(QTreeWidgetItem *row) { return row->checkState(0); }

    QTreeWidget *list = nullptr;
    QMetaObject::Connection watch;
    QTreeWidgetItem *three = nullptr, *single = nullptr, *qpc = nullptr, *empty = nullptr,
                    *plain = nullptr;
    int changesSeen = 0;
};

TEST_F(PumpCheckList, MarksFollowTheSelection)
{
    wMain &w = wMain::instance();
    w.CurveList = QStringLiteral("b,qp-c");
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three), Qt::PartiallyChecked);
    EXPECT_EQ(state(three->child(0)), Qt::Unchecked);
    EXPECT_EQ(state(three->child(1)), Qt::Checked);
    EXPECT_EQ(state(single), Qt::Checked);
    EXPECT_EQ(state(qpc), Qt::Checked);
    EXPECT_EQ(state(empty), Qt::Unchecked);
    // The discontinued row keeps having no check box.
    EXPECT_FALSE(plain->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(w.Chart_LoadChecks);
    // Program-made marks never reach the tick handler.
    EXPECT_EQ(changesSeen, 0);

    w.Chart_PumpAdd(QStringLiteral("a,b,c"));
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three), Qt::Checked);
    EXPECT_EQ(state(single), Qt::Unchecked);
    EXPECT_EQ(state(qpc), Qt::Unchecked);

    w.Chart_PumpDel(QStringLiteral("a,b,c"));
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three), Qt::Unchecked);
    EXPECT_EQ(w.Chart_PumpChartCheck(QStringLiteral("Three")), 0);
}

TEST_F(PumpCheckList, WholeCaptionsOnly)
{
    wMain &w = wMain::instance();
    w.CurveList = QStringLiteral("ab");
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three->child(0)), Qt::Unchecked);
    EXPECT_EQ(state(three), Qt::Unchecked);
}

TEST(PumpCheckListWithoutList, DoesNothing)
{
    wMain &w = wMain::instance();
    if (w.findChild<QTreeWidget *>(QStringLiteral("lbCharts")))
        GTEST_SKIP() << "the window has its pump list";
    w.CurveList = QStringLiteral("QP-C");
    w.Chart_PumpCheckList();
    EXPECT_EQ(w.CurveList, QStringLiteral("QP-C"));
    EXPECT_FALSE(w.Chart_LoadChecks);
    w.CurveList.clear();
}
