// The two tank canvases show the picture the cold-weather controls call for, as the user clicks
// them on the Start tab.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "tank/TankDiagram.h"

#include <QAbstractButton>
#include <QImage>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// With the runnable tree's pictures, as the program shows them.
class TankPictures : public FreshMainWindow
{
protected:
    // The folder is set and the cache emptied before the window opens, so its canvases draw from
    // the built pictures rather than from a cache left by an earlier test.
    void beforeOpening() override
    {
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        Pictures::clearCache();
    }
    void TearDown() override
    {
        FreshMainWindow::TearDown();
        Pictures::clearCache();
    }

    QAbstractButton *button(const char *name, int index = -1) const
    {
        // With no index, the named control itself is returned; with an index, the control at that
        // place of a control array.
        return index < 0 ? window->control<QAbstractButton>(QLatin1String(name))
                         : window->control<QAbstractButton>(QLatin1String(name), index);
    }
    void click(QAbstractButton *b) const
    {
        // The click lands near the button's left edge at half its height.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

    // What the canvas shows on its tab.
    QImage shown(int tab, const char *canvas) const
    {
        // The tab is made current and events are processed so the canvas is painted before it is
        // grabbed.
        window->tabBar()->setCurrentIndex(tab);
        QApplication::processEvents();
        return window->control(QLatin1String(canvas))
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The tank picture closest to what the canvas shows: the texts written over it differ from
    // every picture alike.
    static Tank::TankPicture closest(const QImage &canvas, bool filled)
    {
        // Each picture is scaled to the canvas size and compared in grey levels on every second
        // pixel both ways. The picture with the smallest summed difference wins, and on a tie the
        // earlier one is kept.
        const Tank::TankPicture all[] = {Tank::TankPicture::Standard,
                                         Tank::TankPicture::DrainBack,
                                         Tank::TankPicture::ColdWeatherKit};
        Tank::TankPicture best = all[0];
        // -1 means no picture has been measured yet, so the first one always becomes the best.
        qint64 bestDistance = -1;
        for (Tank::TankPicture p : all) {
            const QImage picture = Tank::tankPicture(p, filled)
                                       .scaled(canvas.size(), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)
                                       .convertToFormat(QImage::Format_RGB32);
            qint64 distance = 0;
            for (int y = 0; y < canvas.height(); y += 2)
                for (int x = 0; x < canvas.width(); x += 2)
                    distance += std::abs(qGray(canvas.pixel(x, y)) - qGray(picture.pixel(x, y)));
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = p;
            }
        }
        return best;
    }

    void expectPictures(Tank::TankPicture expected, const char *step)
    {
        SCOPED_TRACE(step);
        // Tab 0's canvas shows the empty tank and tab 3's the filled one, and both must show the
        // same kind of picture.
        EXPECT_EQ(closest(shown(0, "cvTank"), false), expected);
        EXPECT_EQ(closest(shown(3, "cvTank2"), true), expected);
        // The Start tab is made current again so the next clicks reach its controls.
        window->tabBar()->setCurrentIndex(0);
        QApplication::processEvents();
    }
};

TEST_F(TankPictures, TheCanvasesFollowTheColdWeatherControls)
{
    openAsProgram();
    // The three pictures differ, so the canvas can tell them apart.
    ASSERT_FALSE(Tank::tankPicture(Tank::TankPicture::Standard, false).isNull());
    ASSERT_NE(Tank::tankPicture(Tank::TankPicture::Standard, false),
              Tank::tankPicture(Tank::TankPicture::DrainBack, false));
    window->tabBar()->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_FALSE(button("cbColdWeather")->isChecked());
    expectPictures(Tank::TankPicture::Standard, "no cold-weather option");

    // Ticking the option with the first radio button already chosen gives the drain-back picture.
    click(button("cbColdWeather"));
    ASSERT_TRUE(button("cbColdWeather")->isChecked());
    ASSERT_TRUE(button("rbColdWeather", 0)->isChecked());
    expectPictures(Tank::TankPicture::DrainBack, "drain-back");

    click(button("rbColdWeather", 1));
    ASSERT_TRUE(button("rbColdWeather", 1)->isChecked());
    expectPictures(Tank::TankPicture::ColdWeatherKit, "cold weather kit");

    click(button("rbColdWeather", 0));
    expectPictures(Tank::TankPicture::DrainBack, "drain-back again");

    // Unticking the option returns both canvases to the standard picture, whichever radio button
    // is chosen.
    click(button("cbColdWeather"));
    ASSERT_FALSE(button("cbColdWeather")->isChecked());
    expectPictures(Tank::TankPicture::Standard, "option taken off");
}

} // namespace
