// The window's pump selection: adding and removing curves, finding a curve's chart, and
// re-marking the pump list.
#include "PumpSelectionSample.h"
#include "WindowFixture.h"

#include "hydraulics/PumpSelection.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

// A plain fresh window; its tests call the selection methods directly, without the pump list.
class WindowPumpSelection : public FreshMainWindow
{
};

// The window's own pump list, filled with rows of the test's own.
class PumpCheckList : public FreshMainWindow
{
protected:
    // Replaces the window's list rows with a known tree: chart Three with curves a, b and c, chart
    // Single with QP-C, chart Empty with no curves, and an untagged row with no check box.
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        Globals::PumpData = selectionCharts();
        list = window->control<QTreeWidget>(QStringLiteral("lbCharts"));
        list->clear();
        three = chartRow(QStringLiteral("Three"));
        for (const char *name : {"a", "b", "c"})
            curveRow(three, QString::fromLatin1(name));
        single = chartRow(QStringLiteral("Single"));
        qpc = curveRow(single, QStringLiteral("QP-C"));
        empty = chartRow(QStringLiteral("Empty"));
        plain = new QTreeWidgetItem(list, {QStringLiteral("Old - Discontinued")});
        // Counts itemChanged signals. It is connected after the rows are built, so building them
        // adds nothing to the count.
        QObject::connect(list, &QTreeWidget::itemChanged, list, [this] { ++changesSeen; });
    }

    QTreeWidgetItem *chartRow(const QString &name)
    {
        auto *row = new QTreeWidgetItem(list, {name});
        // The UserRole tag is what lets the window tell a chart row from a curve row; the
        // discontinued row carries neither tag.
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
    QTreeWidgetItem *three = nullptr, *single = nullptr, *qpc = nullptr, *empty = nullptr,
                    *plain = nullptr;
    int changesSeen = 0;
};

} // namespace

TEST_F(WindowPumpSelection, AddingReplacesTheWholeSelection)
{
    wMain &w = *window;
    w.CurveList = QStringLiteral("QP-B");
    // Chart_PumpAdd replaces CurveList rather than appending, so QP-B is gone.
    w.Chart_PumpAdd(QStringLiteral("QP-D"));
    EXPECT_EQ(w.CurveList, QStringLiteral("QP-D"));
    w.Chart_PumpAdd(QStringLiteral("a,b,c"));
    EXPECT_EQ(w.CurveList, QStringLiteral("a,b,c"));
    // Removing b from a,b,c leaves a,c, with the separator kept between the two.
    w.Chart_PumpDel(QStringLiteral("b"));
    EXPECT_EQ(w.CurveList, QStringLiteral("a,c"));
}

TEST_F(WindowPumpSelection, FindChartAnswersTheFirstHolderOrNone)
{
    // QP-B is held by both charts, and the answer is index 0, the first; a name no chart holds
    // gives -1.
    Globals::PumpData = {chartOf("First", {"QP-A", "QP-B"}), chartOf("Second", {"QP-B"})};
    EXPECT_EQ(window->Chart_FindChart(QStringLiteral("QP-B")), 0);
    EXPECT_EQ(window->Chart_FindChart(QStringLiteral("nothing")), -1);
}

TEST_F(PumpCheckList, MarksFollowTheSelection)
{
    wMain &w = *window;
    // Matching ignores case: qp-c marks the QP-C row.
    w.CurveList = QStringLiteral("b,qp-c");
    w.Chart_PumpCheckList();
    // Three has one of its three curves ticked, so it is partly checked; Single's only curve is
    // ticked, so it is fully checked.
    EXPECT_EQ(state(three), Qt::PartiallyChecked);
    EXPECT_EQ(state(three->child(0)), Qt::Unchecked);
    EXPECT_EQ(state(three->child(1)), Qt::Checked);
    EXPECT_EQ(state(single), Qt::Checked);
    EXPECT_EQ(state(qpc), Qt::Checked);
    // A chart row with no curves stays unchecked.
    EXPECT_EQ(state(empty), Qt::Unchecked);
    // The discontinued row keeps having no check box.
    EXPECT_FALSE(plain->data(0, Qt::CheckStateRole).isValid());
    // The loading flag is cleared again once the marks are set.
    EXPECT_FALSE(w.Chart_LoadChecks);
    // Program-made marks never reach the tick handler.
    EXPECT_EQ(changesSeen, 0);

    // After the selection is replaced with all of Three's curves, Three is fully checked and QP-C
    // loses its mark.
    w.Chart_PumpAdd(QStringLiteral("a,b,c"));
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three), Qt::Checked);
    EXPECT_EQ(state(single), Qt::Unchecked);
    EXPECT_EQ(state(qpc), Qt::Unchecked);

    w.Chart_PumpDel(QStringLiteral("a,b,c"));
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three), Qt::Unchecked);
    // Chart_PumpChartCheck reports 0 for a chart with no ticked curve.
    EXPECT_EQ(w.Chart_PumpChartCheck(QStringLiteral("Three")), 0);
}

TEST_F(PumpCheckList, WholeCaptionsOnly)
{
    wMain &w = *window;
    // The name ab is neither a nor b: names in CurveList match whole captions, not their
    // beginnings.
    w.CurveList = QStringLiteral("ab");
    w.Chart_PumpCheckList();
    EXPECT_EQ(state(three->child(0)), Qt::Unchecked);
    EXPECT_EQ(state(three), Qt::Unchecked);
}
