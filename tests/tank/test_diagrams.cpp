#include "tank/TankDiagram.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace Tank;

namespace
{

const QColor kGrey(128, 128, 128);

QImage greyPicture()
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(kGrey);
    return picture;
}

QImage render(const VolumesDiagram &v, const QSize &size = QSize(kVolumesWidth, kVolumesHeight))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    drawVolumesDiagram(painter, size, greyPicture(), v);
    return image;
}

VolumesDiagram sample()
{
    VolumesDiagram v;
    v.freeboard = "120";
    v.reserve = "123";
    v.surge = "100";
    v.depth = "12";
    v.invert = "60";
    v.height = "72";
    v.hwa = "50";
    v.on = "40.5";
    v.off = "30";
    return v;
}

// Whether any pixel in the rectangle is dark (text).
bool hasInk(const QImage &image, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 90)
                return true;
    return false;
}

TEST(TankDiagram, PictureFollowsTheColdWeatherControls)
{
    EXPECT_EQ(pictureFor(false, true), TankPicture::Standard);
    EXPECT_EQ(pictureFor(false, false), TankPicture::Standard);
    EXPECT_EQ(pictureFor(true, true), TankPicture::DrainBack);
    EXPECT_EQ(pictureFor(true, false), TankPicture::ColdWeatherKit);
}

TEST(TankDiagram, PictureIsStretchedOverTheCanvas)
{
    const QImage image = render(sample());
    EXPECT_EQ(QColor(image.pixel(2, 2)), kGrey);
    EXPECT_EQ(QColor(image.pixel(kVolumesWidth - 2, kVolumesHeight - 2)), kGrey);
}

TEST(TankDiagram, DemandCoversTheSurgeRow)
{
    const QImage image = render(sample());
    EXPECT_EQ(QColor(image.pixel(547, 332)), QColor(Qt::white)); // box at (545, 330)
    EXPECT_EQ(QColor(image.pixel(547, 382)), kGrey);             // no box at (545, 360)
    EXPECT_TRUE(hasInk(image, QRect(553, 362, 30, 14)));         // "Dose" on 375
    EXPECT_FALSE(hasInk(image, QRect(553, 335, 30, 14)));        // nothing on 348
}

TEST(TankDiagram, TimedCoversTheDoseRow)
{
    VolumesDiagram v = sample();
    v.timedDosing = true;
    const QImage image = render(v);
    EXPECT_EQ(QColor(image.pixel(547, 332)), kGrey);
    EXPECT_EQ(QColor(image.pixel(547, 382)), QColor(Qt::white));
    EXPECT_TRUE(hasInk(image, QRect(553, 335, 30, 14)));  // "Surge" on 348
    EXPECT_FALSE(hasInk(image, QRect(553, 362, 30, 14))); // nothing on 375
}

TEST(TankDiagram, LowestFloatOnlyWithTheDigitalTimer)
{
    VolumesDiagram v = sample();
    EXPECT_TRUE(hasInk(render(v), QRect(380, 448, 40, 14)));
    v.showOff = false;
    EXPECT_FALSE(hasInk(render(v), QRect(380, 448, 40, 14)));
}

// A float height that is no number and a volume that could not be worked out are left out,
// unit and inch mark and all, where an emptied float field still shows its inch mark.
TEST(TankDiagram, FiguresThatAreNoNumberAreLeftOut)
{
    SystemType p;
    p.QVFloatHWA = std::numeric_limits<float>::infinity();
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    p.QVTankReserve = std::numeric_limits<float>::quiet_NaN();
    p.QVTankSurge = 100;
    const VolumesDiagram v = volumesDiagram(p, "inf", "40", "30");
    EXPECT_FALSE(v.showHwa);
    EXPECT_TRUE(v.showOn);
    EXPECT_TRUE(v.reserve.isEmpty());
    const QImage image = render(v);
    EXPECT_FALSE(hasInk(image, QRect(280, 366, 50, 15))); // the high-water float on 380
    EXPECT_FALSE(hasInk(image, QRect(620, 305, 60, 15))); // the reserve on 318
    EXPECT_TRUE(hasInk(image, QRect(330, 406, 40, 15)));  // the On float on 420
    EXPECT_TRUE(hasInk(image, QRect(620, 362, 60, 15)));  // the dose on 375
}

// A long figure, such as a reserve of -31570 gallons, is drawn whole, its unit inside the
// drawing: on a surface wider than the drawing nothing lands beyond its right edge.
TEST(TankDiagram, ALongFigureKeepsItsUnitInside)
{
    VolumesDiagram v = sample();
    v.reserve = QStringLiteral("-31570");
    QImage image(kVolumesWidth + 80, kVolumesHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawVolumesDiagram(painter, QSize(kVolumesWidth, kVolumesHeight), greyPicture(), v);
    }
    EXPECT_FALSE(hasInk(image, QRect(kVolumesWidth, 300, 80, 25))); // the reserve on 318
    EXPECT_TRUE(hasInk(image, QRect(kVolumesWidth - 12, 305, 12, 15)));
    EXPECT_TRUE(hasInk(image, QRect(610, 305, 14, 15))); // the minus, moved left of 620
}

TEST(TankDiagram, EmptyFloatTextPutsTheInchMarkAtTheCentre)
{
    VolumesDiagram v = sample();
    v.hwa.clear();
    const QImage image = render(v);
    int leftmost = -1;
    for (int x = 280; x < 330 && leftmost < 0; ++x)
        if (hasInk(image, QRect(x, 366, 1, 15)))
            leftmost = x;
    EXPECT_GE(leftmost, 303);
    EXPECT_LE(leftmost, 310);
}

TEST(TankDiagram, OtherSizesAreScaled)
{
    const QImage image = render(sample(), QSize(2 * kVolumesWidth, 2 * kVolumesHeight));
    EXPECT_EQ(QColor(image.pixel(2 * 547, 2 * 332)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(2 * 547, 2 * 382)), kGrey);
}

TEST(TankDiagram, NoPictureDrawsTextsOnly)
{
    QImage image(kVolumesWidth, kVolumesHeight, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    drawVolumesDiagram(painter, image.size(), QImage(), sample());
    painter.end();
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    EXPECT_TRUE(hasInk(image, QRect(553, 225, 60, 14)));
}

} // namespace
