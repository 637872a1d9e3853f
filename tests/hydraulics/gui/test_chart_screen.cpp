/*
 * Drives the main window's chart screen through the ChartWindow fixture. Each test first puts the
 * worked project through the operating-point calculation and picks curves by setting CurveList. It
 * then draws with Chart_DrawMain or a direct cvChart_Paint onto an image, and checks the axis
 * number labels, their positions, the description text and pixel colours. Painting leaves the
 * label and description updates to the event loop, so several tests call
 * QCoreApplication::processEvents before reading the controls. The last tests compare the kept
 * window with a freshly built one and grab the whole tab as an image.
 */
#include "ChartTestImage.h"
#include "ChartWindowFixture.h"
#include "HydraulicsFixtures.h"

#include "hydraulics/ChartAxes.h"
#include "hydraulics/OperatingPoint.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "window/Canvas.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

namespace
{

class ChartScreen : public ChartWindow
{
protected:
    // The worked project calculated, so the system curve has a meaning.
    void calculated()
    {
        // Replaces the shared project record with the worked project, so every test starts from
        // the same inputs whatever was there before.
        Globals::SysVal = workedProject();
        // Runs the operating-point calculation on that record with the fixture's diameters and US
        // pressurized settings; the system curve the chart draws is derived from these results.
        Hydraulics::calcOperatingPoint(Globals::SysVal, workedDiameters(), usPressurized());
        w().PressurizedFlag = true;
        w().CurrentCoeff = 150;
        // ChartingOK lets the paint draw the system curve's design marks; the design-point test
        // clears it and checks that the red mark goes.
        w().ChartingOK = true;
    }

    // Collects the texts of a named number array in index order until axisLabel returns null, then
    // drops trailing empty texts, because numbers beyond a shorter axis are emptied rather than
    // removed.
    QStringList texts(const char *array) const
    {
        QStringList t;
        for (int i = 0; axisLabel(array, i); ++i)
            t << axisLabel(array, i)->text();
        while (!t.isEmpty() && t.last().isEmpty())
            t.removeLast();
        return t;
    }

    // Paints the chart as the screen would onto a fresh 423 by 581 surface, the canvas size whose
    // label positions the first test checks; label updates queued by the paint wait for
    // processEvents.
    QImage painted() const
    {
        QImage image = chartSurface(423, 581);
        QPainter g(&image);
        w().cvChart_Paint(&g);
        return image;
    }

    // The user's tick on a row of the pump list; the list reports it to the tick handler.
    static void tick(QTreeWidgetItem *row, Qt::CheckState state) { row->setCheckState(0, state); }

    // Expected axis texts: count integers from first in steps of step, so numbers(0, 10, 11) gives
    // 0, 10, ..., 100.
    static QStringList numbers(int first, int step, int count)
    {
        QStringList t;
        for (int i = 0; i < count; ++i)
            t << QString::number(first + i * step);
        return t;
    }
};

} // namespace

TEST_F(ChartScreen, SelectionGivesAxesNumbersTitleAndDescriptions)
{
    calculated();
    w().CurveList = "P1";
    w().Chart_DrawMain();

    // P1 alone sets the axes: flow 0 to 100 by 10 gives 11 numbers, and head 0 to 40 by 5 gives 9.
    EXPECT_EQ(texts("stXaxis"), numbers(0, 10, 11));
    EXPECT_EQ(texts("stYAxis"), numbers(0, 5, 9));
    // Left edges of the flow numbers, 42 or 43 pixels apart: 423 canvas pixels over 10 steps is
    // 42.3 each.
    const int lefts[] = {318, 360, 402, 444, 487, 529, 571, 614, 656, 698, 741};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(axisLabel("stXaxis", i)->pos(), QPoint(lefts[i], 649)) << i;
    // Head numbers run bottom to top: number 0 sits lowest, at y 639, and number 8 highest, at y
    // 58.
    EXPECT_EQ(axisLabel("stYAxis", 0)->pos(), QPoint(296, 639));
    EXPECT_EQ(axisLabel("stYAxis", 8)->pos(), QPoint(296, 58));
    EXPECT_EQ(axisLabel("stXaxis", 3)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(axisLabel("stYAxis", 3)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(control<QLabel>("stNetDisch")->text(), "Net Discharge (gpm)");
    EXPECT_EQ(description(), "P1 pump\n1/2 hp\n\n");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ChartScreen, WidestAndTallestChartsGiveTheAxesDescriptionsFollowTheSelection)
{
    calculated();
    // In US units the widest of P1 and B1 gives flow 0..200 by 20, and the tallest gives head
    // 0..100 by 10.
    Globals::MetricFlag = 0;
    w().CurveList = "P1,B1";
    w().Chart_DrawMain();
    EXPECT_EQ(texts("stXaxis"), numbers(0, 20, 11));
    EXPECT_EQ(texts("stYAxis"), numbers(0, 10, 11));
    // Descriptions follow the CurveList order, and each pump's block ends with a blank line.
    EXPECT_EQ(description(), "P1 pump\n1/2 hp\n\nB1 pump\n\n");

    // Switching to metric without reselecting: the same charts' metric fields give 0..12 L/s by 2,
    // which is seven numbers, and the flow title changes its unit.
    Globals::MetricFlag = 1;
    w().Chart_DrawMain();
    EXPECT_EQ(control<QLabel>("stNetDisch")->text(), "Net Discharge (L/s)");
    EXPECT_EQ(texts("stXaxis"), numbers(0, 2, 7));
}

TEST_F(ChartScreen, SurplusNumbersAreEmptiedNotRemoved)
{
    calculated();
    // B1 fills all eleven flow numbers, up to label 10.
    w().CurveList = "B1";
    w().Chart_DrawMain();
    ASSERT_NE(axisLabel("stXaxis", 10), nullptr);
    // QP-D has a shorter axis of nine numbers (0 to 40 by 5); the two surplus labels stay in the
    // array with empty text.
    w().CurveList = "QP-D";
    w().Chart_DrawMain();
    EXPECT_EQ(texts("stXaxis"), numbers(0, 5, 9));
    ASSERT_NE(axisLabel("stXaxis", 10), nullptr);
    EXPECT_EQ(axisLabel("stXaxis", 9)->text(), "");
    EXPECT_EQ(axisLabel("stXaxis", 10)->text(), "");
}

TEST_F(ChartScreen, WithoutPumpDataTheChartDrawsWhatItCan)
{
    calculated();
    // Clearing both the chart list and the parsed XML leaves P1 unknown, so the axes must come
    // from the system curve.
    Globals::PumpData.clear();
    Globals::PumpDataXML.reset();
    w().CurveList = "P1";
    w().Chart_DrawMain();
    const QImage image = painted();

    EXPECT_EQ(presenter->errorReportsShown, 0);
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    const auto &last = w().SystemCurve.back();
    // The automatic axes come from the last system-curve row, its far end; the count of flow
    // numbers is the extent over the major step, plus one for zero.
    const ChartAxes::AxisSet automatic = ChartAxes::automaticAxes(last[0], last[1]);
    EXPECT_EQ(texts("stXaxis").size(), automatic.xsize / automatic.xmajor + 1);
    EXPECT_EQ(description(), "");
    // The system curve is there.
    EXPECT_FALSE(colourBox(image, 0x000DFF, image.rect()).isNull());
}

TEST_F(ChartScreen, CaptionNoChartHoldsDrawsNothingForIt)
{
    calculated();
    // An empty CurveList is painted without Chart_DrawMain. An unknown caption after
    // Chart_DrawMain must give the same image, so a name matching no chart adds nothing and raises
    // nothing.
    w().CurveList = "";
    const QImage none = painted();
    w().CurveList = "Nope";
    w().Chart_DrawMain();
    const QImage unknown = painted();
    EXPECT_EQ(description(), "");
    EXPECT_TRUE(none == unknown);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(ChartScreen, PrintingAndExportChangeNothingOnScreen)
{
    calculated();
    w().CurveList = "P1";
    w().Chart_DrawMain();
    // The screen state is taken before drawing to a print-sized page, to compare afterwards.
    const QStringList flow = texts("stXaxis");
    const QPoint lastFlow = axisLabel("stXaxis", 10)->pos();
    const QString descriptions = description();

    // The page is twice the screen size. These draw calls get the page size and the extents (2000
    // flow, 1000 head) as arguments rather than from the window's controls.
    QImage page = chartSurface(846, 1162);
    QPainter g(&page);
    w().Chart_DrawLines(&g, page.size(), 2000, 1000, 200, 50, 100, 20);
    w().Chart_DrawPumpCurves(&g, page.size(), 2000, 1000, "B1", 6, true);
    w().Chart_DrawSystemCurve(&g, page.size(), 2000, 1000);
    g.end();

    // None of the page drawing may touch the screen's labels or descriptions.
    EXPECT_EQ(texts("stXaxis"), flow);
    EXPECT_EQ(axisLabel("stXaxis", 10)->pos(), lastFlow);
    EXPECT_EQ(description(), descriptions);
    EXPECT_EQ(rgbAt(page, 2, 2), 0x000000u); // drawn: the frame is 4 wide on this surface
    EXPECT_EQ(rgbAt(page, 3, 300), 0x000000u);
}

TEST_F(ChartScreen, PaintSetsTheControlsOnlyAfterThePaint)
{
    calculated();
    w().CurveList = "P1";
    w().Chart_DrawMain();
    // The selection changes and the chart is painted; the paint posts the new labels, so P1's
    // texts (last flow number 100) remain until the event loop runs.
    w().CurveList = "B1";
    painted();
    EXPECT_EQ(axisLabel("stXaxis", 10)->text(), "100");
    EXPECT_EQ(description(), "P1 pump\n1/2 hp\n\n");
    // Once the queued updates run, B1's axis ends at 200 and its description replaces P1's.
    QCoreApplication::processEvents();
    EXPECT_EQ(axisLabel("stXaxis", 10)->text(), "200");
    EXPECT_EQ(description(), "B1 pump\n\n");
}

TEST_F(ChartScreen, PaintedChartShowsDesignPointAndCurves)
{
    calculated();
    w().CurveList = "B1";
    const QImage image = painted();
    // Design point: row 10 of the system curve on the Big Pumps axes (0..200 gpm, 0..100 ft).
    const float fx = float(423.0 / 2000);
    const float fy = float(581.0 / 1000);
    const auto &d = w().SystemCurve[10];
    // The design row is multiplied by 10 to reach tenths and scaled to pixels; y counts from the
    // top, hence 1000 minus the head.
    const int x = int(double(fx) * d[0] * 10);
    const int y = int(double(fy) * (1000 - d[1] * 10.0));
    // A red pixel in the design flow's column near the bottom edge, at y 575 of 581.
    EXPECT_EQ(rgbAt(image, x, 575), 0xFF0000u);
    // Only pixels on the row and column through the design point count, so the box is the circle's
    // extent along those lines, 20 pixels across.
    const QRect circle = colourBox(image, 0xFF0000, QRect(x - 15, y - 15, 31, 31),
                                   [&](int px, int py) { return px == x || py == y; });
    EXPECT_EQ(circle, QRect(x - 10, y - 10, 20, 20));
    // B1's label box sits at the pixel of (1200, 900).
    EXPECT_EQ(rgbAt(image, int(fx * 1200), int(fy * 100)), 0x000DFFu);
    // B1 crosses the system curve: a light green mark.
    EXPECT_FALSE(colourBox(image, 0x8EFF8B, image.rect()).isNull());

    // With ChartingOK off, that red pixel is gone.
    w().ChartingOK = false;
    const QImage withoutSystem = painted();
    EXPECT_NE(rgbAt(withoutSystem, x, 575), 0xFF0000u);
}

TEST_F(ChartScreen, AfterEveryChangeTheChartIsWhatAFreshWindowDraws)
{
    // The screen keeps its grid and axis numbers between paints; each change below must reach
    // them. A window built for the state at hand, with nothing kept, is the reference.
    calculated();
    w().CurveList = "P1";
    painted();
    QCoreApplication::processEvents();

    // Reads an array's label texts from any window given, so the kept window and the fresh window
    // can be compared alike.
    auto numberTexts = [](const wMain &window, const char *array) {
        std::vector<std::string> texts;
        if (const ControlArray *numbers = window.controlArray(QLatin1String(array)))
            for (const QWidget *number : numbers->elements())
                texts.push_back(static_cast<const QLabel *>(number)->text().toStdString());
        // Numbers beyond the axes are emptied, not removed: a window that has shown longer
        // axes holds more of them.
        while (!texts.empty() && texts.back().empty())
            texts.pop_back();
        return texts;
    };
    // Paints the given window onto a surface of the given size, so both windows are drawn the same
    // way.
    auto paintedBy = [](wMain &window, const QSize &size) {
        QImage image = chartSurface(size.width(), size.height());
        QPainter g(&image);
        window.cvChart_Paint(&g);
        return image;
    };
    // The changes apply in order, each building on those before; the canvas size lets one entry
    // check a smaller surface.
    const struct {
        const char *name;
        std::function<void()> change;
        QSize canvas;
    } changes[] = {
        {"another pump chosen", [&] { tick(list()->topLevelItem(1), Qt::Checked); },
         QSize(423, 581)},
        {"a chart of two pumps", [&] { tick(list()->topLevelItem(0), Qt::Checked); },
         QSize(423, 581)},
        {"metric units", [] { Globals::MetricFlag = 1; }, QSize(423, 581)},
        {"back to US units", [] { Globals::MetricFlag = 0; }, QSize(423, 581)},
        {"a smaller canvas", [] {}, QSize(300, 400)},
        {"no pump, axes from the system curve",
         [&] { tick(list()->topLevelItem(0), Qt::Unchecked); }, QSize(423, 581)},
        {"a longer transport line",
         [&] {
             // Lengthens the transport line and recalculates, which moves the system curve without
             // touching the pump selection.
             Globals::SysVal.TransLengthPreV = 2000;
             Hydraulics::calcOperatingPoint(Globals::SysVal, workedDiameters(), usPressurized());
         },
         QSize(423, 581)},
        {"another project opened",
         [&] {
             // Resets the project to the worked one and sets CurveList directly, bypassing the
             // list ticks.
             calculated();
             w().CurveList = "P1";
         },
         QSize(423, 581)},
    };
    for (const auto &c : changes) {
        c.change();
        // The fixture's window, carrying the state of all earlier changes, is painted first.
        const QImage kept = paintedBy(w(), c.canvas);
        QCoreApplication::processEvents();

        // A new window gets only the four settings the chart reads; the project and pump data come
        // from the shared globals.
        wMain fresh;
        fresh.CurveList = w().CurveList;
        fresh.PressurizedFlag = w().PressurizedFlag;
        fresh.CurrentCoeff = w().CurrentCoeff;
        fresh.ChartingOK = w().ChartingOK;
        // The two images must match pixel for pixel.
        EXPECT_TRUE(kept == paintedBy(fresh, c.canvas)) << c.name;
        // Lets the fresh window's posted label updates land before its numbers are compared.
        QCoreApplication::processEvents();
        for (const char *array : {"stXaxis", "stYAxis"})
            EXPECT_EQ(numberTexts(w(), array), numberTexts(fresh, array)) << c.name << " " << array;
    }
}

// The Chart tab of the worked project with a shipped pump selected, as the window shows it: the
// system curve and the pump's curve drawn on the tab, the pump's row ticked.
TEST_F(ChartScreen, TheChartTabShowsTheSelectedPumpOverTheSystemCurve)
{
    // The runnable tree's pictures, for the head-axis title and the logo.
    const QString programFolder = Paths::programFolder();
    // Points the program folder at the build's binary directory and empties the picture cache, so
    // the pictures load from there; both are put back once the image is taken.
    Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
    Pictures::clearCache();
    // Reads the shipped pump data into the parsed XML and a fresh chart list, then
    // Chart_LoadChartList fills the window's pump list from them.
    PumpDataReader::Result result;
    Globals::PumpData.clear();
    PumpDataReader::read(resourcePath("PumpData.xml"), Globals::PumpDataXML, result);
    Globals::PumpData = result.charts;
    w().Chart_LoadChartList();
    calculated();
    w().Params_DisplayCalculations();
    // Row 1 holds QP-D among its children; expanding it makes the ticked row visible in the grab.
    QTreeWidgetItem *package = list()->topLevelItem(1);
    package->setExpanded(true);
    QTreeWidgetItem *qpd = nullptr;
    for (int i = 0; i < package->childCount(); ++i)
        if (package->child(i)->text(0) == QLatin1String("QP-D"))
            qpd = package->child(i);
    ASSERT_NE(qpd, nullptr);
    // The tick goes through the list's handler, which must leave exactly QP-D in CurveList.
    tick(qpd, Qt::Checked);
    ASSERT_EQ(w().CurveList, "QP-D");
    // Switches to the chart tab, index 2, before drawing, so the grab shows it.
    w().tabBar()->setCurrentIndex(2);
    w().Chart_DrawMain();
    // Several event-loop passes let the queued label updates and the tab change repaint before the
    // grab.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QImage tab = w().grab().toImage();
    keepForLooking(tab, QStringLiteral("chart_tab.png"));
    Paths::setProgramFolder(programFolder);
    Pictures::clearCache();

    EXPECT_EQ(tab.size(), w().size());
    auto *chart = w().findChild<Canvas *>(QStringLiteral("cvChart"));
    ASSERT_NE(chart, nullptr);
    // The chart canvas's rectangle in window coordinates, so colours are searched only inside the
    // chart.
    const QRect area(chart->mapTo(&w(), QPoint(0, 0)), chart->size());
    // The system curve in red and the pump's curve in a colour of its own, inside the chart.
    const QRect system = colourBox(tab, 0xFF0000, area);
    EXPECT_FALSE(system.isNull());
    EXPECT_TRUE(area.contains(system));
    // Only the first line of the description, the pump's title, is checked.
    EXPECT_EQ(description().section(QLatin1Char('\n'), 0, 0), "QP-D Package Effluent Pump");
    QTreeWidgetItem *shipped = list()->topLevelItem(1);
    bool ticked = false;
    for (int i = 0; i < shipped->childCount(); ++i)
        ticked |=
            shipped->child(i)->text(0) == "QP-D" && shipped->child(i)->checkState(0) == Qt::Checked;
    EXPECT_TRUE(ticked);
}
