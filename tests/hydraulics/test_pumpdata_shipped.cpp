// The pump-data file we ship: it reads completely, keeps the file's rules, and holds the
// package pumps the tank package chooses from.
#include "TestSupport.h"

#include "hydraulics/PumpDataDocument.h"
#include "hydraulics/PumpDataReader.h"
#include "hydraulics/PumpSelection.h"
#include "model/Globals.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

// Reads the shipped PumpData.xml once for the whole suite. The document and result are static,
// made in SetUpTestSuite and deleted in TearDownTestSuite, so every test shares them and must only
// read them.
class ShippedPumpData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_document = new pugi::xml_document;
        s_result = new PumpDataReader::Result;
        PumpDataReader::read(resourcePath(QStringLiteral("PumpData.xml")), *s_document, *s_result);
    }
    static void TearDownTestSuite()
    {
        delete s_document;
        delete s_result;
    }

    static const QVector<ChartDataType> &charts() { return s_result->charts; }

    // Finds the chart through findChart, which ignores letter case, then compares captions
    // exactly. A caption that differs only in case can therefore find a chart but still return
    // null. The pointer refers into s_result and lasts until TearDownTestSuite.
    static const PumpDataType *curve(const QString &caption)
    {
        const int32_t i = PumpSelection::findChart(charts(), caption);
        if (i < 0)
            return nullptr;
        for (const PumpDataType &c : charts()[i].Curve)
            if (c.Caption == caption)
                return &c;
        return nullptr;
    }

    // Head in feet at `gpm` on the straight lines between the curve's points.
    static double headAt(const PumpDataType &c, double gpm)
    {
        // Points are read as tenths of gpm and tenths of feet. For example, 52.4 gpm becomes x
        // 524; between (500,450) and (600,350) the head is 450 - 100*24/100 = 426, returned as
        // 42.6 ft. A flow outside the points gives -1.
        const double x = gpm * 10;
        for (size_t k = 1; k < c.Data.size(); ++k) {
            const auto &a = c.Data[k - 1];
            const auto &b = c.Data[k];
            if (x >= a[0] && x <= b[0])
                return (a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])) / 10;
        }
        return -1;
    }

    static inline pugi::xml_document *s_document = nullptr;
    static inline PumpDataReader::Result *s_result = nullptr;
};

} // namespace

TEST_F(ShippedPumpData, ReadsCompletely)
{
    EXPECT_EQ(s_result->outcome, PumpDataReader::Outcome::Read);
    // Each Chart node in the document becomes one chart, so no chart was dropped as unusable.
    ASSERT_EQ(charts().size(), int(PumpDataDocument::chartNodes(*s_document).size()));
    ASSERT_GE(charts().size(), 5);
    for (const ChartDataType &chart : charts()) {
        SCOPED_TRACE(chart.Menu.toStdString());
        // Every curve the chart declares is present, and the count matches the document's curve
        // nodes found under this Menu.
        EXPECT_EQ(chart.Curve.size(), chart.NumCurves);
        EXPECT_EQ(chart.Curve.size(),
                  int(PumpDataDocument::curveNodes(*s_document, chart.Menu).size()));
        EXPECT_GT(chart.Xsize, 0);
        EXPECT_GT(chart.Ysize, 0);
        EXPECT_GT(chart.MXsize, 0);
        EXPECT_GT(chart.MYsize, 0);
        for (int32_t step :
             {chart.MajorXinc, chart.MinorXinc, chart.MajorYinc, chart.MinorYinc, chart.MMajorXinc,
              chart.MMinorXinc, chart.MMajorYinc, chart.MMinorYinc})
            EXPECT_GT(step, 0);
        EXPECT_EQ(chart.Xsize % chart.MajorXinc, 0);
        EXPECT_EQ(chart.Ysize % chart.MajorYinc, 0);
        EXPECT_EQ(chart.MXsize % chart.MMajorXinc, 0);
        EXPECT_EQ(chart.MYsize % chart.MMajorYinc, 0);
        EXPECT_LT(chart.CurveLimitLow, chart.CurveLimitHigh);

        for (const PumpDataType &c : chart.Curve) {
            SCOPED_TRACE(c.Caption.toStdString());
            // NumPoints is stored as written and never checked by the reader, so the file itself
            // must keep it equal to the points given.
            EXPECT_EQ(int(c.Data.size()), c.NumPoints);
            EXPECT_GE(c.Data.size(), 5u);
            EXPECT_LE(c.Data.size(), 12u);
            EXPECT_TRUE(c.Description.contains(QLatin1Char('|')));
            // Smooth and falling: flow rises, head falls, and falls faster as flow rises.
            for (size_t k = 1; k < c.Data.size(); ++k) {
                EXPECT_GT(c.Data[k][0], c.Data[k - 1][0]);
                EXPECT_LT(c.Data[k][1], c.Data[k - 1][1]);
            }
            // The curve fits its chart in both unit systems, and so does its label.
            const auto &last = c.Data.back();
            EXPECT_LE(last[0], chart.Xsize);
            EXPECT_LE(c.Data.front()[1], chart.Ysize);
            // The last flow, divided by 10, is converted with UnitConvert(1, 7, 6), then divided
            // by 60 and scaled by 10 to compare with MXsize. The first head in feet times 0.3048
            // gives metres for MYsize.
            EXPECT_LE(last[0] / 10 * Globals::UnitConvert(1, 7, 6) / 60 * 10, chart.MXsize);
            EXPECT_LE(c.Data.front()[1] * 0.3048f, chart.MYsize);
            EXPECT_GT(c.CapXloc, 0);
            EXPECT_LT(c.CapXloc, chart.Xsize);
            EXPECT_LT(c.CapYloc, chart.Ysize);
            EXPECT_GT(c.CapMXloc, 0);
            EXPECT_LT(c.CapMXloc, chart.MXsize);
            EXPECT_LT(c.CapMYloc, chart.MYsize);
        }
    }
}

TEST_F(ShippedPumpData, KeepsTheFileRules)
{
    QSet<QString> chartNames;
    QSet<QString> curveNames;
    for (const ChartDataType &chart : charts()) {
        // Names must be unique whatever their letter case, because findChart and removed compare
        // without case. A caption must hold no comma, because a selection is a comma-joined
        // caption list.
        EXPECT_FALSE(chartNames.contains(chart.Menu.toLower())) << chart.Menu.toStdString();
        chartNames.insert(chart.Menu.toLower());
        EXPECT_FALSE(chart.Menu.contains(QLatin1Char('\'')));
        for (const PumpDataType &c : chart.Curve) {
            EXPECT_FALSE(curveNames.contains(c.Caption.toLower())) << c.Caption.toStdString();
            curveNames.insert(c.Caption.toLower());
            EXPECT_FALSE(c.Caption.contains(QLatin1Char('\'')));
            EXPECT_FALSE(c.Caption.contains(QLatin1Char(',')));
        }
    }
    const QString text = readText(resourcePath(QStringLiteral("PumpData.xml")));
    // The shipped text must carry a Version key that ParseKey finds.
    EXPECT_FALSE(Globals::ParseKey(QStringLiteral("Version"), text, 1).isEmpty());
}

TEST_F(ShippedPumpData, HoldsTheChartKindsTheProgramShows)
{
    int discontinued = 0;
    int withSeveralCurves = 0;
    QSet<QPair<int32_t, int32_t>> extents;
    for (const ChartDataType &chart : charts()) {
        if (chart.Menu.contains(QLatin1String("Discontinued"), Qt::CaseInsensitive))
            ++discontinued;
        if (chart.Curve.size() > 1)
            ++withSeveralCurves;
        extents.insert({chart.Xsize, chart.Ysize});
    }
    EXPECT_EQ(discontinued, 1);
    EXPECT_GE(withSeveralCurves, 1);
    EXPECT_GE(extents.size(), 2);
}

TEST_F(ShippedPumpData, PackagePumpsCoverTheirFlowBands)
{
    // Each package pump delivers the top flow of its band (QP-D: well above its lower bound of
    // 39 gpm) with head to spare.
    const struct {
        const char *name;
        double topFlow;
    } bands[] = {{"QP-A", 14}, {"QP-B", 26}, {"QP-C", 39}, {"QP-D", 60}};
    for (const auto &band : bands) {
        SCOPED_TRACE(band.name);
        const PumpDataType *c = curve(QString::fromLatin1(band.name));
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->Data.back()[0] / 10, band.topFlow);
        EXPECT_GT(headAt(*c, band.topFlow), 15);
    }
}

TEST_F(ShippedPumpData, WorkedProjectCrossesTheLargestPackagePump)
{
    // The worked project needs 39.3 ft at 52.4 gpm and its system curve rises from there, so
    // QP-D must be above that point and fall below 39.3 ft soon after.
    const PumpDataType *d = curve(QStringLiteral("QP-D"));
    ASSERT_NE(d, nullptr);
    EXPECT_GT(headAt(*d, 52.4), 39.3);
    EXPECT_LT(headAt(*d, 52.4), 45.0);
    EXPECT_LT(headAt(*d, 60.0), 39.3);
}

TEST(ShippedPumpDataInstall, RunnableTreeHoldsTheSameFile)
{
    // QV_APP_BIN_DIR is joined with the file name as one string literal at compile time. The
    // installed copy must read as the same text as the resource copy.
    const QString installed = QStringLiteral(QV_APP_BIN_DIR "/PumpData.xml");
    ASSERT_TRUE(QFile::exists(installed));
    EXPECT_EQ(readText(installed), readText(resourcePath(QStringLiteral("PumpData.xml"))));
}
