// The screen chart's kept grid pictures: what they copy is what the grid renderer draws, and a
// grid is drawn anew for any surface, axes or pixel ratio none of the last three had.
#include "hydraulics/ChartGridPicture.h"
#include "hydraulics/ChartRenderers.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace
{

struct Surface {
    Surface(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied,
            qreal pixelRatio = 1, QTransform world = QTransform())
        : size(size), format(format), pixelRatio(pixelRatio), world(world)
    {
    }
    QSize size;
    QImage::Format format;
    qreal pixelRatio;
    QTransform world;
};

// A surface painted red first, so a grid that leaves a pixel out shows.
QImage blank(const Surface &s)
{
    // The image holds size × ratio pixels, and the device pixel ratio lets painters keep working
    // in the logical size.
    QImage image(s.size * s.pixelRatio, s.format);
    image.setDevicePixelRatio(s.pixelRatio);
    image.fill(Qt::red);
    return image;
}

// Draws the grid straight through the renderer, giving the reference image for each paint.
QImage drawnDirectly(const Surface &s, const ChartAxes::AxisSet &axes)
{
    QImage image = blank(s);
    QPainter g(&image);
    g.setWorldTransform(s.world);
    ChartRenderers::drawGrid(g, s.size, axes);
    return image;
}

// Draws the same grid through the kept picture, which may copy a grid it drew before.
QImage drawnThrough(ChartGridPicture &picture, const Surface &s, const ChartAxes::AxisSet &axes)
{
    QImage image = blank(s);
    QPainter g(&image);
    g.setWorldTransform(s.world);
    picture.draw(g, s.size, axes);
    return image;
}

} // namespace

TEST(ChartGridPicture, CopiesWhatTheRendererDrawsAndRedrawsForAnyChange)
{
    const QSize screen(423, 581);
    const ChartAxes::AxisSet pumpAxes{1000, 400, 100, 20, 50, 10};
    const ChartAxes::AxisSet metricAxes{630, 1220, 100, 20, 200, 40};
    const struct {
        const char *name;
        Surface surface;
        ChartAxes::AxisSet axes;
        bool reused;
    } paints[] = {
        {"first paint", {screen}, pumpAxes, false},
        {"same canvas and axes", {screen}, pumpAxes, true},
        {"onto an opaque surface", {screen, QImage::Format_RGB32}, pumpAxes, true},
        {"other axes", {screen}, metricAxes, false},
        {"the first axes again", {screen}, pumpAxes, true},
        {"the other axes again", {screen}, metricAxes, true},
        {"other canvas size", {QSize(423, 400)}, metricAxes, false},
        {"double pixel ratio", {QSize(423, 400), QImage::Format_RGB32, 2}, metricAxes, false},
        {"shifted painter",
         {screen, QImage::Format_RGB32, 1, QTransform::fromTranslate(7, 3)},
         pumpAxes,
         false},
        {"scaled painter",
         {screen, QImage::Format_RGB32, 1, QTransform::fromScale(0.5, 0.5)},
         pumpAxes,
         false},
        {"back to the screen, drawn three grids ago", {screen}, pumpAxes, false},
        {"and again", {screen}, pumpAxes, true},
    };
    // One picture serves every row in order, so whether a row is reused depends on the rows above
    // it. A new format alone reuses a grid, while a change of axes, size, pixel ratio or world
    // transform draws a new one. After the four grids drawn from "other canvas size" on, the first
    // screen grid is no longer kept.
    ChartGridPicture picture;
    for (const auto &p : paints) {
        const QImage through = drawnThrough(picture, p.surface, p.axes);
        EXPECT_EQ(picture.lastDrawReused(), p.reused) << p.name;
        // QImage equality compares format, size and every pixel, so even a copied grid must match
        // the direct drawing exactly.
        EXPECT_TRUE(through == drawnDirectly(p.surface, p.axes)) << p.name;
    }
}
