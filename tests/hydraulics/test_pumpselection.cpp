// The pump selection: adding and removing captions, the check state of charts, finding a
// curve's chart.
#include "PumpSelectionSample.h"
#include "TestSupport.h"

#include "hydraulics/PumpSelection.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

TEST(PumpSelection, AddingReplacesTheWholeSelection)
{
    EXPECT_EQ(PumpSelection::added(QStringLiteral("a,b,c")), QStringLiteral("a,b,c"));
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
}
