// The chart of a project whose inputs are in error: no system curve, so no operating point.
#include "ParamsFixture.h"

#include "hydraulics/ChartGeometry.h"

#include <QFile>
#include <QFontMetrics>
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
                n += (image.pixel(x, y) & 0xFFFFFF) ==
                     (ChartGeometry::Colours::Intersection.rgb() & 0xFFFFFF);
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

namespace
{

// Whether a number text is shown whole in its control's width.
bool showsWhole(const QLineEdit *field)
{
    const QFontMetrics metrics(field->font());
    return field->cursorPosition() == 0 &&
           metrics.horizontalAdvance(field->text()) <= field->width() - 4;
}

bool showsWhole(const QLabel *label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
           label->contentsRect().width();
}

} // namespace

TEST_F(ChartWithInputError, HugeResultsAreFittedToTheirFieldsNeverCut)
{
    typeInto(edit("efTransLenPreV"), QStringLiteral("99999999"));
    leave(edit("efTransLenPreV"));
    ASSERT_GT(Globals::SysVal.TDH, 1e6f);
    // Millions of feet: the leading digits and a power of ten, never the last digits alone.
    for (const char *name : {"efTDH", "efTransHLPreV", "efVolTransPreV", "efTotalVolPreV"}) {
        const QLineEdit *field = edit(name);
        EXPECT_TRUE(showsWhole(field)) << name << " " << field->text().toStdString();
        EXPECT_TRUE(field->text().contains('E') || field->text().startsWith('#'))
            << name << " " << field->text().toStdString();
    }
    // Its leading digits read as the value, to the places shown.
    const double tdh = Globals::SysVal.TDH;
    EXPECT_NEAR(edit("efTDH")->text().toDouble(), tdh, tdh * 1e-3)
        << edit("efTDH")->text().toStdString();
    EXPECT_TRUE(showsWhole(label("stTDHChart"))) << label("stTDHChart")->text().toStdString();
    EXPECT_NEAR(label("stTDHChart")->text().toDouble(), tdh, tdh * 1e-2);
    EXPECT_TRUE(showsWhole(label("stTVTDH"))) << label("stTVTDH")->text().toStdString();

    // An ordinary result keeps its mask.
    typeInto(edit("efTransLenPreV"), QStringLiteral("100"));
    leave(edit("efTransLenPreV"));
    EXPECT_FALSE(edit("efTDH")->text().contains('E'));
    EXPECT_TRUE(edit("efTDH")->text().contains('.'));
}
