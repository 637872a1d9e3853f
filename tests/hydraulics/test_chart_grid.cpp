#include "ChartTestImage.h"

#include "hydraulics/ChartGeometry.h"
#include "hydraulics/ChartRenderers.h"

#include <gtest/gtest.h>

namespace
{

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb black = 0x000000;
constexpr QRgb minor = 0x646464;

QImage drawnGrid(int width, int height, const ChartAxes::AxisSet &axes)
{
    QImage image = chartSurface(width, height);
    image.fill(Qt::red); // the grid must cover the whole surface
    QPainter g(&image);
    ChartRenderers::drawGrid(g, image.size(), axes);
    return image;
}

} // namespace

TEST(ChartPen, UnitGrowsWithTheSurfaceWidth)
{
    const int cases[][2] = {{1, 1}, {400, 1}, {423, 1}, {845, 1}, {846, 2}, {1268, 2}, {1269, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(ChartGeometry::penUnit(c[0]), c[1]) << c[0];
}

TEST(ChartGrid, ScreenChartLinesLieWhereTheLayoutSays)
{
    const QImage img = drawnGrid(423, 581, {1000, 400, 100, 20, 50, 10});

    // Row 5 crosses only vertical lines: minor lines 1 wide, major lines 2 wide.
    const int minorColumns[] = {8, 16, 25, 33};
    for (int x : minorColumns) {
        EXPECT_EQ(rgbAt(img, x, 5), minor) << x;
        EXPECT_EQ(rgbAt(img, x + 1, 5), white) << x;
    }
    const int majorColumns[] = {42, 84, 126, 169, 211, 253, 296, 338, 380};
    for (int x : majorColumns) {
        EXPECT_EQ(rgbAt(img, x - 1, 5), white) << x;
        EXPECT_EQ(rgbAt(img, x, 5), black) << x;
        EXPECT_EQ(rgbAt(img, x + 1, 5), black) << x;
        EXPECT_EQ(rgbAt(img, x + 2, 5), white) << x;
    }
    // The last major line is pulled inside: columns 421 and 422, which the frame covers too.
    EXPECT_EQ(rgbAt(img, 420, 5), white);
    EXPECT_EQ(rgbAt(img, 421, 5), black);
    EXPECT_EQ(rgbAt(img, 422, 5), black);

    // Column 200 crosses only horizontal lines.
    const int majorRows[] = {72, 145, 217, 290, 363, 435, 508};
    for (int y : majorRows) {
        EXPECT_EQ(rgbAt(img, 200, y - 1), white) << y;
        EXPECT_EQ(rgbAt(img, 200, y), black) << y;
        EXPECT_EQ(rgbAt(img, 200, y + 1), black) << y;
        EXPECT_EQ(rgbAt(img, 200, y + 2), white) << y;
    }
    EXPECT_EQ(rgbAt(img, 200, 14), minor);
    EXPECT_EQ(rgbAt(img, 200, 58), minor);
    EXPECT_EQ(rgbAt(img, 200, 578), white);
    EXPECT_EQ(rgbAt(img, 200, 579), black);
    EXPECT_EQ(rgbAt(img, 200, 580), black);

    // Frame two wide on every side.
    EXPECT_EQ(rgbAt(img, 0, 300), black);
    EXPECT_EQ(rgbAt(img, 1, 300), black);
    EXPECT_EQ(rgbAt(img, 2, 300), white);
    EXPECT_EQ(rgbAt(img, 100, 0), black);
    EXPECT_EQ(rgbAt(img, 100, 1), black);
    EXPECT_EQ(rgbAt(img, 100, 2), white);
}

TEST(ChartGrid, DoubleWidthSurfaceDoublesThePens)
{
    const QImage img = drawnGrid(846, 581, {1000, 400, 100, 20, 50, 10});
    // fx = 0.846: minor line at x = 16 is 2 wide, major at 84 is 4 wide, frame 4 wide.
    EXPECT_EQ(rgbAt(img, 16, 5), minor);
    EXPECT_EQ(rgbAt(img, 17, 5), minor);
    EXPECT_EQ(rgbAt(img, 18, 5), white);
    for (int x = 84; x < 88; ++x)
        EXPECT_EQ(rgbAt(img, x, 5), black) << x;
    EXPECT_EQ(rgbAt(img, 88, 5), white);
    EXPECT_EQ(rgbAt(img, 3, 300), black);
    EXPECT_EQ(rgbAt(img, 4, 300), white);
}

TEST(ChartGrid, ExtentNotAMultipleHasNoMajorLineAtTheExtent)
{
    // Flow 0..100 with numbers every 30: majors at 0, 30, 60, 90 only.
    const QImage img = drawnGrid(423, 581, {1000, 400, 300, 0, 50, 0});
    EXPECT_EQ(rgbAt(img, 126, 5), black);
    EXPECT_EQ(rgbAt(img, 380, 5), black);
    EXPECT_EQ(rgbAt(img, 419, 5), white);
    EXPECT_EQ(rgbAt(img, 420, 5), white);
    EXPECT_EQ(rgbAt(img, 421, 5), black); // the frame closes the chart
    EXPECT_EQ(rgbAt(img, 42, 5), white);  // no minor lines
}

TEST(ChartGrid, HeadLinesMeetTheirNumbersOnAnOddExtent)
{
    // Head 0..12.5 with numbers every 5: the line of 5 lies 5 units above the bottom edge.
    const ChartAxes::AxisSet axes{1000, 125, 100, 0, 50, 0};
    const QImage img = drawnGrid(423, 581, axes);
    const float fy = float(581.0 / 125);
    const int row5 = int((125 - 50) * double(fy));
    EXPECT_EQ(rgbAt(img, 200, row5), black);
    const auto numbers = ChartAxes::axisNumbers(img.size(), axes);
    ASSERT_EQ(numbers.head.size(), 3);
    EXPECT_NEAR(581 - numbers.head[1].position, row5, 1.0);
}

TEST(ChartGrid, ZeroExtentsDrawBackgroundAndFrameOnly)
{
    const QImage img = drawnGrid(423, 581, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rgbAt(img, 200, 300), white);
    EXPECT_EQ(rgbAt(img, 0, 300), black);
    EXPECT_EQ(rgbAt(img, 422, 580), black);
    const QImage minorOnly = drawnGrid(423, 581, {1000, 0, 100, 20, 0, 10});
    EXPECT_EQ(rgbAt(minorOnly, 8, 5), white);
}
