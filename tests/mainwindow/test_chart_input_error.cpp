// The chart of a project whose inputs are in error: no system curve, so no operating point.
#include "ParamsFixture.h"

#include "hydraulics/ChartGeometry.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace
{

class ChartWithInputError : public ParamsWindow
{
protected:
    void SetUp() override
    {
        QFile::copy(resourcePath("PumpData.xml"), folders.program() + "/PumpData.xml");
        ParamsWindow::SetUp();
    }

    QImage paintedChart() const
    {
        QWidget *canvas = widget("cvChart");
        QImage image(canvas->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        window->cvChart_Paint(&g);
        return image;
    }

    static int crossingPixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (ChartGeometry::Colours::Intersection.rgb() & 0xFFFFFF);
        return n;
    }
};

} // namespace

TEST_F(ChartWithInputError, CrossingIsMarkedOnlyWithItsSystemCurve)
{
    ASSERT_FALSE(window->CurveList.isEmpty());
    ASSERT_TRUE(window->ChartingOK);
    EXPECT_GT(crossingPixels(paintedChart()), 0);

    // No laterals per cell puts the inputs in error.
    typeInto(edit("efLateralsPerCell"), QStringLiteral("0"));
    leave(edit("efLateralsPerCell"));
    ASSERT_FALSE(window->ChartingOK);
    ASSERT_FALSE(window->CurveList.isEmpty());
    EXPECT_EQ(crossingPixels(paintedChart()), 0);
}
