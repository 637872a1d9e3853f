/*
 * Drives the main window's chart list: one top-level row per chart, curve rows made when a chart
 * row opens and removed when it closes, and ticks that rewrite the window's comma-separated
 * CurveList. Helpers stand in for the user by setting check states and opening rows, and the
 * window's handlers react as they would to real input. Checking the deep pump asks, through the
 * test presenter, whether to raise a low Off float, and TwinCharts checks that two charts of one
 * name keep their own curves.
 */
#include "ChartWindowFixture.h"

#include "hydraulics/PumpSelection.h"

namespace
{

class PumpList : public ChartWindow
{
protected:
    // In the test data row 0 is the small-pump chart, row 1 holds B1 and row 2 is the package
    // chart holding QP-D.
    QTreeWidgetItem *row(int i) const { return list()->topLevelItem(i); }
    QTreeWidgetItem *smallPumps() const { return row(0); }
    QTreeWidgetItem *package() const { return row(2); }

    // The user's tick: the box changes, and the list reports it to the tick handler.
    static void tick(QTreeWidgetItem *item, Qt::CheckState state) { item->setCheckState(0, state); }
};

} // namespace

TEST_F(PumpList, ChartsBecomeClosedRowsDiscontinuedOnesWithoutCheckBox)
{
    // The three live charts are checkable and show an expand arrow while still childless, since
    // curve rows are made only on opening.
    ASSERT_EQ(list()->topLevelItemCount(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(i)->data(0, Qt::UserRole).toString(), PumpSelection::ChartRowTag);
        EXPECT_TRUE(row(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(row(i)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        EXPECT_FALSE(row(i)->isExpanded());
        EXPECT_EQ(row(i)->childCount(), 0);
    }
    QTreeWidgetItem *old = row(3);
    EXPECT_EQ(old->text(0), "Old Pumps - Discontinued");
    EXPECT_FALSE(old->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(old->flags() & Qt::ItemIsUserCheckable);
    w().lbCharts_ExpandRow(3);
    EXPECT_EQ(old->childCount(), 0);
}

TEST_F(PumpList, OpeningAChartTicksItsCurvesByWholeName)
{
    // P10 alone is chosen; whole-name matching keeps P1 unticked though P10 begins with it, and
    // one of two curves leaves the chart partially checked.
    w().CurveList = "P10";
    w().Chart_PumpCheckList();
    EXPECT_EQ(smallPumps()->checkState(0), Qt::PartiallyChecked);
    smallPumps()->setExpanded(true); // the list asks the handler for the chart's curves
    ASSERT_EQ(smallPumps()->childCount(), 2);
    EXPECT_EQ(smallPumps()->child(0)->text(0), "P1");
    EXPECT_EQ(smallPumps()->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(smallPumps()->child(1)->text(0), "P10");
    EXPECT_EQ(smallPumps()->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(smallPumps()->child(1)->data(0, Qt::UserRole).toString(), PumpSelection::CurveRowTag);
    // Closed, the curve rows go; opened again, they are read anew.
    smallPumps()->setExpanded(false);
    EXPECT_EQ(smallPumps()->childCount(), 0);
    // With the curve rows gone, position 1 is again the second chart, not a curve.
    EXPECT_EQ(ListRows::itemAt(list(), 1), row(1));
    smallPumps()->setExpanded(true);
    EXPECT_EQ(smallPumps()->childCount(), 2);
    // Expanding a row that is already open adds no second set of curve rows.
    w().lbCharts_ExpandRow(0);
    EXPECT_EQ(smallPumps()->childCount(), 2);
    EXPECT_EQ(w().CurveList, "P10"); // making the rows ticked nothing
}

TEST_F(PumpList, TickingAChartSelectsItsCurvesUntickingTakesOnlyThemOut)
{
    w().CurveList = "B1";
    tick(smallPumps(), Qt::Checked);
    // Ticking a chart replaces the whole selection with its curves in chart order, and the
    // description gives each curve's text followed by a blank line.
    EXPECT_EQ(w().CurveList, "P1,P10");
    EXPECT_EQ(smallPumps()->checkState(0), Qt::Checked);
    EXPECT_EQ(row(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(description(), "P1 pump\n1/2 hp\n\nP10 pump\n\n");

    w().CurveList = "P1,B1,P10";
    w().Chart_PumpCheckList();
    // Unticking removes only this chart's curves, so B1 stays and its row is checked again.
    tick(smallPumps(), Qt::Unchecked);
    EXPECT_EQ(w().CurveList, "B1");
    EXPECT_EQ(row(1)->checkState(0), Qt::Checked);
}

TEST_F(PumpList, TickingACurveReplacesTheSelection)
{
    w().CurveList = "B1";
    w().Chart_PumpCheckList();
    smallPumps()->setExpanded(true);
    // A curve tick selects that curve alone, so B1 goes and the sibling P10 stays unticked.
    tick(smallPumps()->child(0), Qt::Checked);
    EXPECT_EQ(w().CurveList, "P1");
    EXPECT_EQ(smallPumps()->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(smallPumps()->child(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(smallPumps()->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(row(1)->checkState(0), Qt::Unchecked);
}

TEST_F(PumpList, DeepPumpAsksToRaiseALowOffFloat)
{
    const QString demand = "The QP-D pump has a minimum liquid level of 19 inches, do you want "
                           "to change the Off float to 19 inches?";
    const QString timed = "The QP-D pump has a minimum liquid level of 19\", do you want to "
                          "change the Redundant Off float to 19\"?";
    // Each case: the Off float text, the dosing mode, the presenter's answer, whether a question
    // is expected, and the CurveList and float text afterwards.
    const struct {
        const char *offFloat;
        int32_t dosing;
        int answer;
        bool asked;
        const char *selection;
        const char *offAfter;
    } cases[] = {
        {"18", 0, 0, true, "B1", "18"},    // "No": the previous selection stays
        {"18", 1, 1, true, "QP-D", "19"},  // "Yes": the float goes to 19
        {"", 0, 1, true, "QP-D", "19"},    // an empty field reads 0
        {"19", 0, 0, false, "QP-D", "19"}, // high enough: no question
        {"24.5", 1, 0, false, "QP-D", "24.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offFloat);
        // Each case starts with B1 chosen so a No answer has a previous selection to go back to.
        w().CurveList = "B1";
        w().Chart_PumpCheckList();
        Globals::SysVal.QVDosing = c.dosing;
        control<QLineEdit>("efPumpOff")->setText(c.offFloat);
        // One answer is queued per case and the log emptied, so the count below belongs to this
        // tick alone.
        presenter->messages.clear();
        presenter->messageAnswers = {c.answer};
        tick(package(), Qt::Checked);
        EXPECT_EQ(w().CurveList, c.selection);
        EXPECT_EQ(control<QLineEdit>("efPumpOff")->text(), c.offAfter);
        // The field's own change handler stores what "Yes" wrote into it in the project.
        EXPECT_FLOAT_EQ(Globals::SysVal.QVFloatOff, float(Globals::Val(c.offAfter)));
        ASSERT_EQ(presenter->messages.size(), c.asked ? 1 : 0);
        if (c.asked) {
            const Dialogs::MessageRequest &m = presenter->messages.first();
            // Dosing 0 asks in inches about the Off float; dosing 1 uses the inch mark and names
            // the Redundant Off float.
            EXPECT_EQ(m.message, c.dosing == 0 ? demand : timed);
            EXPECT_EQ(m.explanation,
                      "If you select \"No\", then the pump will revert to the previous selection");
            EXPECT_EQ(m.actionCaption, "Yes");
            EXPECT_EQ(m.cancelCaption, "No");
            EXPECT_EQ(m.alternateCaption, "");
            EXPECT_EQ(m.icon, 1);
        }
        EXPECT_EQ(package()->checkState(0),
                  QString(c.selection) == "QP-D" ? Qt::Checked : Qt::Unchecked);
    }
    presenter->messageAnswers.clear();
}

TEST_F(PumpList, DoubleClickOpensAndClosesChartRows)
{
    list()->clearSelection();
    list()->setCurrentItem(nullptr);
    w().lbCharts_DoubleClick();
    EXPECT_FALSE(smallPumps()->isExpanded());

    list()->setCurrentItem(smallPumps());
    w().lbCharts_DoubleClick();
    EXPECT_TRUE(smallPumps()->isExpanded());
    EXPECT_EQ(smallPumps()->childCount(), 2);
    w().lbCharts_DoubleClick();
    EXPECT_FALSE(smallPumps()->isExpanded());
    EXPECT_EQ(smallPumps()->childCount(), 0);

    // A discontinued row has no curves to show, so double-click leaves it closed.
    list()->setCurrentItem(row(3));
    w().lbCharts_DoubleClick();
    EXPECT_FALSE(row(3)->isExpanded());
}

TEST_F(PumpList, MarksSetByTheProgramAreNotTicks)
{
    w().CurveList = "B1";
    // While Chart_LoadChecks is set, the handler takes check changes as the program's own marks
    // and leaves CurveList alone.
    w().Chart_LoadChecks = true;
    tick(smallPumps(), Qt::Checked);
    w().Chart_LoadChecks = false;
    EXPECT_EQ(w().CurveList, "B1");
}

TEST_F(PumpList, NoPumpDataLeavesTheListEmpty)
{
    Globals::PumpData.clear();
    Globals::PumpDataXML.reset();
    w().Chart_LoadChartList();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    // Each handler is called with row 0 of an empty list; none may raise an error report.
    w().lbCharts_ExpandRow(0);
    w().lbCharts_CellAction(0, 0);
    w().lbCharts_DoubleClick();
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

namespace
{

// The program's pump data holds two charts of one name, each with curves of its own.
class TwinCharts : public FreshMainWindow
{
protected:
    // Runs before the window opens, so the program reads this file as its PumpData.xml.
    void beforeOpening() override
    {
        folders.addData(QStringLiteral("pumpdata/two_charts_one_name.xml"),
                        QStringLiteral("PumpData.xml"));
    }
    QTreeWidget *list() const { return window->control<QTreeWidget>("lbCharts"); }
    QStringList curveRows(QTreeWidgetItem *chart) const
    {
        QStringList out;
        for (int i = 0; i < chart->childCount(); ++i)
            out << chart->child(i)->text(0);
        return out;
    }
};

} // namespace

TEST_F(TwinCharts, EachChartRowOpensTicksAndMarksItsOwnCurves)
{
    openAsProgram();
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    QTreeWidgetItem *first = list()->topLevelItem(0);
    QTreeWidgetItem *second = list()->topLevelItem(1);
    EXPECT_EQ(first->text(0), "Twins");
    EXPECT_EQ(second->text(0), "Twins");

    // The second row is opened first, so its curves cannot come from the first chart's rows.
    second->setExpanded(true);
    EXPECT_EQ(curveRows(second), QStringList{"T3"});
    first->setExpanded(true);
    EXPECT_EQ(curveRows(first), (QStringList{"T1", "T2"}));

    // The user's tick on the second chart selects the curve it draws, and only its row shows it.
    second->setCheckState(0, Qt::Checked);
    // Rows are tied to charts by position, not name: the other row of the same name stays
    // unticked.
    EXPECT_EQ(window->CurveList, "T3");
    EXPECT_EQ(first->checkState(0), Qt::Unchecked);
    EXPECT_EQ(second->checkState(0), Qt::Checked);
    EXPECT_EQ(first->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(window->control<QTextEdit>("efPumpDesc")->toPlainText(), "T3 pump\n\n");

    first->setCheckState(0, Qt::Checked);
    EXPECT_EQ(window->CurveList, "T1,T2");
    EXPECT_EQ(second->checkState(0), Qt::Unchecked);
}
