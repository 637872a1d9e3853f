#include "reports/ReportCommon.h"

#include <gtest/gtest.h>

namespace
{

struct NameLineCase {
    const char *curveList;
    const char *title;
    const char *line;
};

const NameLineCase kNameLines[] = {
    {"A", "Pump Curve", "for A"},
    {"A,B", "Pump Curves", "for A, and B"},
    {"A,B,C", "Pump Curves", "for A, B, and C"},
    {"A,B,C,D", "Pump Curves", "for A, B, C, and D"},
    {"A,B,C,D,E", "Pump Curves", "for A, B, C, D, and others"},
    {"A,B,C,D,E,F", "Pump Curves", "for A, B, C, D, and others"},
    // An empty selection names nothing.
    {"", "Pump Curves", "for "},
};

} // namespace

TEST(ReportTitles, PumpCurveTitleAndNameLine)
{
    for (const NameLineCase &c : kNameLines) {
        const QStringList names = ReportCommon::curveNames(QString::fromLatin1(c.curveList));
        EXPECT_EQ(ReportCommon::curveTitle(names), QLatin1String(c.title)) << c.curveList;
        EXPECT_EQ(ReportCommon::curveNameLine(names, QString()), QLatin1String(c.line))
            << c.curveList;
    }
    // Names keep their blanks; the second project name follows.
    EXPECT_EQ(ReportCommon::curveNameLine(ReportCommon::curveNames(" A,B "), "Lot 7"),
              "for  A, and B  / Lot 7");
}

TEST(ReportTitles, SelectionTitleAndProjectLine)
{
    EXPECT_EQ(ReportCommon::selectionTitle(true), "Pump Selection for a Pressurized System");
    EXPECT_EQ(ReportCommon::selectionTitle(false), "Pump Selection for a Non-Pressurized System");
    SystemType s;
    s.ProjectName = "Cabin";
    EXPECT_EQ(ReportCommon::projectLine(s), "Cabin");
    s.ProjectName2 = "Lot 7";
    EXPECT_EQ(ReportCommon::projectLine(s), "Cabin / Lot 7");
    s.ProjectName.clear();
    EXPECT_EQ(ReportCommon::projectLine(s), " / Lot 7");
}

TEST(ReportTitles, ProjectTypeSubtitles)
{
    EXPECT_EQ(ReportCommon::projectTypeSubtitle(0), " - Single Family Residence Project");
    EXPECT_EQ(ReportCommon::projectTypeSubtitle(1), " - Multiple Family Residence Project");
    EXPECT_EQ(ReportCommon::projectTypeSubtitle(2), " - Commerical Project");
    EXPECT_EQ(ReportCommon::projectTypeSubtitle(7), "");
    EXPECT_EQ(ReportCommon::flowAxisTitle(false), "Net Discharge (gpm)");
    EXPECT_EQ(ReportCommon::flowAxisTitle(true), "Net Discharge (L/s)");
}

// The paper takes the valve the calculation takes: a model of the valve table, in any letter
// case; any other text is no valve, and prints as "None" as the valve list shows it.
TEST(ReportTitles, ValveTestIgnoresLetterCase)
{
    EXPECT_FALSE(ReportCommon::hasValve("None"));
    EXPECT_FALSE(ReportCommon::hasValve("nONe"));
    EXPECT_FALSE(ReportCommon::hasValve(""));
    EXPECT_FALSE(ReportCommon::hasValve("5000"));
    EXPECT_FALSE(ReportCommon::hasValve("nan"));
    EXPECT_TRUE(ReportCommon::hasValve("VX-03"));
    EXPECT_TRUE(ReportCommon::hasValve("vx-09")); // a model only a file brings
    EXPECT_EQ(ReportCommon::valveShown("vx-09"), "vx-09");
    EXPECT_EQ(ReportCommon::valveShown("5000"), "None");
    EXPECT_EQ(ReportCommon::valveShown(""), "None");
}
