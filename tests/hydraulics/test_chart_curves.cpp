/*
 * Tests for the chart's curve drawing: the system curve with its design-point circle and guides,
 * the pump curve's black and grey segments around the optimal flow range, its label and crossing
 * mark, and the metric conversions. Each draw test opens a QPainter on a fresh surface from
 * chartSurface, calls a renderer with the surface size and the chart's flow and head extents, and
 * ends the painter before reading any pixel back through rgbAt or colourBox. Pixel positions
 * follow x = trunc(width / flowExtent × flow) and y = trunc(height / headExtent × (headExtent −
 * head)), so head is measured down from the top edge.
 */
#include "ChartTestImage.h"

#include "hydraulics/ChartRenderers.h"

#include <gtest/gtest.h>

using ChartRenderers::PumpCurvePlot;

namespace
{

// rgbAt leaves out the alpha byte, so every expected colour is a plain 0xRRGGBB value.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb blue = 0x000DFF;
constexpr QRgb green = 0x8EFF8B;
constexpr QRgb black = 0x000000;
constexpr QRgb grey = 0xA1A1A1;

// A system curve whose row 10 (the design point) is 30 gpm at 25 ft.
CurveArray systemCurve()
{
    // Twenty-seven rows, with flow rising by 3 and head by 1.5 per row. Row 10 is (30, 25), which
    // the 1200 by 400 chart places at pixel (105, 217): trunc(423/1200 × 300) = 105 and
    // trunc(581/400 × 150) = 217.
    CurveArray c;
    for (int i = 0; i <= 26; ++i)
        c.push_back({float(i * 3), float(10 + i * 1.5)});
    return c;
}

} // namespace

TEST(ChartSystemCurve, DesignPointCircleAndGuides)
{
    QImage img = chartSurface(423, 581);
    QPainter g(&img);
    ChartRenderers::drawSystemCurve(g, img.size(), 1200, 400, systemCurve(), 10);
    g.end();

    // Pixel (105, 217); circle in the square left 95, top 207, 20 across, 2 wide.
    const QRect circle = colourBox(img, red, QRect(80, 190, 50, 50),
                                   [](int x, int y) { return x == 105 || y == 217; });
    // The circle is 20 across and centred on the design pixel: left 105 − 10 = 95, top 217 − 10 =
    // 207.
    EXPECT_EQ(circle, QRect(95, 207, 20, 20));
    // At pen unit 1 the vertical guide is one pixel wide, so the columns on either side of it stay
    // white.
    EXPECT_EQ(rgbAt(img, 105, 400), red); // vertical guide up from the bottom edge
    EXPECT_EQ(rgbAt(img, 104, 400), white);
    EXPECT_EQ(rgbAt(img, 106, 400), white);
    EXPECT_EQ(rgbAt(img, 105, 580), red);
    // The horizontal guide runs left from the circle, and the row below it stays white.
    EXPECT_EQ(rgbAt(img, 0, 217), red); // horizontal guide to the left edge
    EXPECT_EQ(rgbAt(img, 50, 218), white);
    // The curve itself: row 0 is (0, 10 ft), so it starts at the bottom-left at y 435.
    EXPECT_EQ(rgbAt(img, 0, 435), blue);
    EXPECT_EQ(rgbAt(img, 1, 436), blue);
}

TEST(ChartSystemCurve, WideSurfaceScalesCircleAndPens)
{
    // A width of 846 gives pen unit 2, which doubles the circle and the guides. The design column
    // is trunc(846/1200 × 300) = trunc(211.5) = 211.
    QImage img = chartSurface(846, 581);
    QPainter g(&img);
    ChartRenderers::drawSystemCurve(g, img.size(), 1200, 400, systemCurve(), 10);
    g.end();
    // x = trunc(846/1200 * 300) = 211; circle 40 across, guides 2 wide.
    const QRect circle = colourBox(img, red, QRect(170, 180, 90, 80), [](int x, int y) {
        return x == 211 || x == 212 || y == 217 || y == 218;
    });
    // The box is 40 across around (211, 217): left 211 − 20 = 191, top 217 − 20 = 197.
    EXPECT_EQ(circle, QRect(191, 197, 40, 40));
    EXPECT_EQ(rgbAt(img, 211, 400), red);
    EXPECT_EQ(rgbAt(img, 212, 400), red);
    // The two-wide guide covers columns 211 and 212 only.
    EXPECT_EQ(rgbAt(img, 213, 400), white);
}

TEST(ChartSystemCurve, NothingForZeroExtentsOrAMissingDesignRow)
{
    QImage img = chartSurface(423, 581);
    QPainter g(&img);
    // A flow extent of 0 leaves the surface untouched.
    ChartRenderers::drawSystemCurve(g, img.size(), 0, 400, systemCurve(), 10);
    // A one-row curve has no row 10, so neither the circle nor the curve is drawn.
    ChartRenderers::drawSystemCurve(g, img.size(), 1200, 400, CurveArray{{0, 0}}, 10);
    g.end();
    EXPECT_TRUE(colourBox(img, red, img.rect()).isNull());
    EXPECT_TRUE(colourBox(img, blue, img.rect()).isNull());
}

TEST(ChartPumpCurve, SegmentColourFollowsTheOptimalRange)
{
    struct Case {
        float from, to;
        bool black;
    } cases[] = {{190, 205, true},  {180, 200, false}, {595, 610, true},  {600, 615, false},
                 {100, 150, false}, {300, 400, true},  {650, 700, false}, {150, 700, true}};
    // A segment counts as inside when it overlaps the open range from 200 to 600. For example,
    // 190–205 reaches past 200 and is inside, while 180–200 only touches 200 and is outside. The
    // same holds at 600 for 595–610 and 600–615, and 150–700 spans the whole range.
    for (const Case &c : cases)
        EXPECT_EQ(ChartRenderers::inOptimalRange(c.from, c.to, 200, 600), c.black)
            << c.from << " to " << c.to;
}

TEST(ChartPumpCurve, DrawnBlackInsideGreyOutsideWithLabelAndCrossing)
{
    QImage img = chartSurface(423, 581);
    QPainter g(&img);
    PumpCurvePlot plot;
    // A falling straight curve in tenths: flow 0..800, head 400..0.
    for (int q = 0; q <= 800; q += 50)
        plot.points.push_back({float(q), float(400 - q / 2)});
    plot.low = 200;
    plot.high = 600;
    plot.labelX = 700;
    plot.labelY = 380;
    plot.caption = "P1";
    plot.markIntersection = true;
    // The crossing uses the same (30, 25) as the system curve's design row, so its circle lands on
    // pixel (105, 217).
    plot.intersection = {30, 25};
    ChartRenderers::drawPumpCurve(g, img.size(), 1200, 400, plot);
    g.end();

    auto pixelOf = [](double q, double h) {
        return QPoint(int(float(423.0 / 1200) * q), int(float(581.0 / 400) * (400 - h)));
    };
    // Truncating q and h can put the computed pixel a row off the one-pixel line, so the lambda
    // searches two rows above and below for the first colour that is not white.
    auto colourNear = [&](QPoint p) {
        // The line is 1 wide; look along the column for its pixel.
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb c = rgbAt(img, p.x(), p.y() + dy);
            if (c != white)
                return c;
        }
        return white;
    };
    // Flow 120 lies below the lower limit of 200, flow 420 lies between the limits, and flow 720
    // lies above the upper limit of 600.
    EXPECT_EQ(colourNear(pixelOf(120, 340)), grey);
    EXPECT_EQ(colourNear(pixelOf(420, 190)), black);
    EXPECT_EQ(colourNear(pixelOf(720, 40)), grey);

    // Label box at the pixel of (700, 380), framed in the system curve's blue.
    const QPoint corner = pixelOf(700, 380);
    EXPECT_EQ(rgbAt(img, corner.x(), corner.y()), blue);
    EXPECT_EQ(rgbAt(img, corner.x() + 2, corner.y() + 2), white);

    // Crossing circle: 20 across, 1 wide, centred on (105, 217).
    const QRect circle = colourBox(img, green, QRect(80, 190, 50, 50),
                                   [](int x, int y) { return x == 105 || y == 217; });
    EXPECT_EQ(circle, QRect(95, 207, 20, 20));
    EXPECT_EQ(rgbAt(img, 105, 500), green);
    EXPECT_EQ(rgbAt(img, 10, 217), green);
}

TEST(ChartPumpCurve, NoCrossingMarkWhenAskedNotToOrWhenNoneWasFound)
{
    // Each case leaves out the mark in its own way: marking switched off, a crossing flow of 0, or
    // a crossing head of 0. Even when marking is asked for, a zero in the crossing shows no green.
    const struct {
        CurvePtType crossing;
        bool mark;
    } cases[] = {{{30, 25}, false}, {{0, 25}, true}, {{30, 0}, true}};
    for (const auto &c : cases) {
        QImage img = chartSurface(423, 581);
        QPainter g(&img);
        PumpCurvePlot plot;
        plot.points = {{0, 300}, {500, 100}};
        plot.caption = "P";
        plot.intersection = c.crossing;
        plot.markIntersection = c.mark;
        ChartRenderers::drawPumpCurve(g, img.size(), 1200, 400, plot);
        g.end();
        EXPECT_TRUE(colourBox(img, green, img.rect()).isNull());
    }
}

TEST(ChartPumpCurve, MetricChartConvertsPointsAndLimits)
{
    // Flow converts by 3.7854118 / 60 (300 × 0.0631 = 18.93) and head by 0.3048 (250 × 0.3048 =
    // 76.2). The limits 200 and 600 become 12.62 and 37.85.
    EXPECT_NEAR(ChartRenderers::metricFlow(300), 18.93, 0.01);
    EXPECT_NEAR(ChartRenderers::metricHead(250), 76.2, 0.01);
    EXPECT_NEAR(ChartRenderers::metricFlow(200), 12.62, 0.01);
    EXPECT_NEAR(ChartRenderers::metricFlow(600), 37.85, 0.01);

    // The same curve on a metric chart changes colour at the same flows.
    QImage img = chartSurface(423, 581);
    QPainter g(&img);
    PumpCurvePlot plot;
    // Every point shares head 300, so the whole curve lies on a single pixel row.
    plot.points = {{100, 300}, {150, 300}, {250, 300}, {500, 300}, {650, 300}, {700, 300}};
    plot.low = 200;
    plot.high = 600;
    plot.metric = true;
    plot.caption = "M";
    plot.labelX = 0;
    plot.labelY = 0;
    ChartRenderers::drawPumpCurve(g, img.size(), 500, 1000, plot); // 0..50 L/s, 0..100 m
    g.end();
    // Head 300 becomes 91.44 on the metric scale, which puts the row at trunc(0.581 × 908.56) =
    // 527.
    const int y = int(float(581.0 / 1000) * (1000 - 0.3048 * 300));
    const float fx = float(423.0 / 500);
    // Each flow converts before it is scaled. For example, 400 becomes 25.24, and 25.24 × 0.846
    // gives column 21.
    auto at = [&](double gpmTenths) { return rgbAt(img, int(fx * gpmTenths * 3.7854118 / 60), y); };
    EXPECT_EQ(at(120), grey);
    EXPECT_EQ(at(400), black);
    EXPECT_EQ(at(680), grey);
}
