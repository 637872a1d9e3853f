/*
 * Tests the pump label and legend renderers. They cover the label's text size at each pen unit,
 * the layout that pumpLabelLayout returns, the pixels that drawPumpLabel paints, the text built
 * from a '|'-separated description, and the fixed legend samples. The layout and the drawing take
 * the same arguments, so a test can draw first and then ask the layout for the box to check. A
 * recording paint device stands in for an image so that the baselines of the drawn text can be
 * read back.
 */
#include "ChartTestImage.h"

#include "hydraulics/ChartRenderers.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <gtest/gtest.h>

namespace
{

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb black = 0x000000;
constexpr QRgb blue = 0x000DFF;

} // namespace

TEST(ChartPumpLabel, TextSizeGrowsWithThePenUnit)
{
    // At pen unit 1 the size is used as given. At larger units it grows by more than the plain
    // multiple: 9 at unit 2 gives 22 rather than 18, and 6 at unit 3 gives 24.
    EXPECT_EQ(ChartRenderers::pumpLabelTextSize(9, 1), 9);
    EXPECT_EQ(ChartRenderers::pumpLabelTextSize(6, 1), 6);
    EXPECT_EQ(ChartRenderers::pumpLabelTextSize(9, 2), 22);
    EXPECT_EQ(ChartRenderers::pumpLabelTextSize(6, 3), 24);
}

TEST(ChartPumpLabel, BoxFitsTheWidestLineAndEveryLine)
{
    QImage img = chartSurface(423, 581);
    QPainter g(&img);
    using ChartRenderers::pumpLabelLayout;
    const auto one = pumpLabelLayout(g, img.size(), 1200, 400, 600, 300, "QP-B", 9);
    const auto two = pumpLabelLayout(g, img.size(), 1200, 400, 600, 300, "QP-B|longer line", 9);
    EXPECT_EQ(one.font.pixelSize(), 9);
    EXPECT_EQ(one.font.family(), "Helvetica");
    EXPECT_EQ(one.margin, 5);
    // The label's top-left is the pixel of (600, 300): trunc(423/1200 × 600) = 211 and
    // trunc(581/400 × 100) = 145.
    EXPECT_EQ(one.box.topLeft(), QPoint(211, 145)); // pixel of (600, 300)
    const QFontMetricsF fm(one.font, &img);
    // The width is the widest line's advance, truncated, plus a margin of 5 on each side. So
    // "longer line" alone sets the width of the two-line box.
    EXPECT_EQ(one.box.width(), int(fm.horizontalAdvance("QP-B")) + 10);
    EXPECT_EQ(two.box.width(), int(fm.horizontalAdvance("longer line")) + 10);
    EXPECT_GE(one.descent, 2);
    EXPECT_EQ(one.box.height(), one.lineHeight + one.descent + 1);
    // The height grows by one lineHeight per '|'-separated line, plus the descent and one more
    // pixel.
    EXPECT_EQ(two.box.height(), 2 * two.lineHeight + two.descent + 1);
    // The first baseline starts one margin in from the left, at 211 + 5 = 216, and one line height
    // below the top.
    EXPECT_EQ(one.baseline, QPoint(216, 145 + one.lineHeight));

    // A print surface three pen units wide with text size 6: size 24, margin 15.
    QImage print = chartSurface(1269, 1743);
    QPainter p(&print);
    const auto big = pumpLabelLayout(p, print.size(), 1200, 400, 600, 300, "QP-B", 6);
    EXPECT_EQ(big.font.pixelSize(), 24);
    EXPECT_EQ(big.margin, 15);
}

TEST(ChartPumpLabel, DrawnAsAWhiteBoxFramedInBlueWithBlackText)
{
    QImage img = chartSurface(423, 581);
    // The grey fill sets the surroundings apart from the box's white inside and its blue frame.
    img.fill(Qt::gray);
    QPainter g(&img);
    ChartRenderers::drawPumpLabel(g, img.size(), 1200, 400, 600, 300, "QP-B|Second", 9);
    // Asking for the layout with the drawing's own arguments gives the box that was painted.
    const auto l =
        ChartRenderers::pumpLabelLayout(g, img.size(), 1200, 400, 600, 300, "QP-B|Second", 9);
    g.end();
    const QRect b = l.box;
    EXPECT_EQ(rgbAt(img, b.left(), b.center().y()), blue);
    EXPECT_EQ(rgbAt(img, b.right(), b.center().y()), blue);
    EXPECT_EQ(rgbAt(img, b.center().x(), b.bottom()), blue);
    EXPECT_EQ(rgbAt(img, b.left() + 1, b.top() + 1), white);
    // The pixel just right of the frame keeps the grey fill, which shows the box paints nothing
    // beyond its own width.
    EXPECT_EQ(rgbAt(img, b.right() + 1, b.center().y()), QColor(Qt::gray).rgb() & 0xFFFFFF);
    // Text lies inside the box, dark pixels on both lines.
    const QRect firstLine(b.left() + l.margin, b.top() + 1, b.width() - 2 * l.margin, l.lineHeight);
    const QRect secondLine = firstLine.translated(0, l.lineHeight);
    auto darkIn = [&](const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkIn(firstLine));
    EXPECT_TRUE(darkIn(secondLine));
}

TEST(ChartPumpDescription, PartsBecomeLinesFollowedByAnEmptyLine)
{
    // Each '|' becomes a newline, and one more blank line follows the text, so an empty
    // description gives two newlines.
    EXPECT_EQ(ChartRenderers::pumpDescriptionText("QP-A|1/2 hp|115 V"), "QP-A\n1/2 hp\n115 V\n\n");
    EXPECT_EQ(ChartRenderers::pumpDescriptionText(""), "\n\n");
}

TEST(ChartLegend, FixedSamplesOnTheirRows)
{
    // The red fill would show through any pixel the legend fails to paint.
    QImage img = chartSurface(36, 105);
    img.fill(Qt::red);
    QPainter g(&img);
    ChartRenderers::drawLegend(g, img.size());
    g.end();

    // One-pixel border on all four sides.
    EXPECT_EQ(rgbAt(img, 0, 50), black);
    EXPECT_EQ(rgbAt(img, 35, 50), black);
    EXPECT_EQ(rgbAt(img, 18, 0), black);
    EXPECT_EQ(rgbAt(img, 18, 104), black);
    EXPECT_EQ(rgbAt(img, 1, 50), white);
    EXPECT_EQ(rgbAt(img, 34, 50), white);

    // Lines 8 long (x 12..19) and 2 thick, centred on rows 10, 30 and 50.
    const struct {
        int row;
        QRgb colour;
    } lines[] = {{10, 0x000DFF}, {30, 0xA1A1A1}, {50, 0x000000}};
    for (const auto &l : lines) {
        EXPECT_EQ(colourBox(img, l.colour, QRect(2, l.row - 8, 30, 16)), QRect(12, l.row - 1, 8, 2))
            << l.row;
    }
    // Circles 10 across centred at (18, 70) and (18, 90).
    EXPECT_EQ(colourBox(img, 0x00FF41, QRect(2, 60, 30, 20)), QRect(13, 65, 10, 10));
    EXPECT_EQ(colourBox(img, 0xFF0000, QRect(2, 80, 30, 20)), QRect(13, 85, 10, 10));
    // The centre stays white, so the circles are outlines only.
    EXPECT_EQ(rgbAt(img, 18, 70), white);
}

namespace
{

// A surface that keeps where each text is drawn (its baseline) instead of drawing it.
class BaselineRecorder : public QPaintEngine
{
public:
    // Receives one point for each text item, the baseline position that QPainter hands to the
    // engine.
    QVector<QPointF> baselines;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    // Records where the text would go and draws nothing.
    void drawTextItem(const QPointF &p, const QTextItem &) override { baselines.append(p); }
    Type type() const override { return User; }
};

// A paint device whose engine is the recorder, so a QPainter opened on it records text instead of
// drawing pixels.
class RecordingSurface : public QPaintDevice
{
public:
    explicit RecordingSurface(const QSize &size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    BaselineRecorder &engine() { return m_engine; }

protected:
    // Sizes come from the given size, and depth and DPI come from a one-pixel image, so fonts
    // measure the same as on a chartSurface image.
    int metric(PaintDeviceMetric m) const override
    {
        // Measured like an image of the same size, so fonts get the same metrics.
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
        case PdmHeightMM:
            return m_reference.widthMM();
        case PdmNumColors:
            return m_reference.colorCount();
        case PdmDepth:
            return m_reference.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_reference.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_reference.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    QImage m_reference{1, 1, QImage::Format_RGB32};
    // Mutable because paintEngine() is const yet must return a usable engine.
    mutable BaselineRecorder m_engine;
};

} // namespace

// A font whose descent is below 2 gets 2 more units of line height for the box and the first
// baseline, while its lines stay the font's own height apart.
TEST(ChartPumpLabel, ShallowDescentWidensTheBoxNotTheLineSpacing)
{
    RecordingSurface surface(QSize(423, 581));
    int size = 0;
    // The loop looks for the first Helvetica pixel size from 1 to 8 whose descent (height −
    // ascent) is below 2. The loop stops as soon as one is found.
    for (int s = 1; s <= 8 && size == 0; ++s) {
        QFont font(QStringLiteral("Helvetica"));
        font.setStyleHint(QFont::Helvetica);
        font.setPixelSize(s);
        const QFontMetrics fm(font, &surface);
        if (fm.height() - fm.ascent() < 2)
            size = s;
    }
    if (size == 0)
        GTEST_SKIP() << "no small font with a descent below 2 here";

    QPainter g(&surface);
    const auto l =
        ChartRenderers::pumpLabelLayout(g, QSize(423, 581), 1200, 400, 600, 300, "A|B|C", size);
    ChartRenderers::drawPumpLabel(g, QSize(423, 581), 1200, 400, 600, 300, "A|B|C", size);
    g.end();

    const QFontMetrics fm(l.font, &surface);
    // The descent is raised to 2 and the line height grows by 2. With three lines the box is 3 ×
    // (h + 2) + 2 + 1 high, where h is the font's height.
    EXPECT_EQ(l.descent, 2);
    EXPECT_EQ(l.lineHeight, fm.height() + 2);
    EXPECT_EQ(l.box.height(), 3 * (fm.height() + 2) + 2 + 1);
    const auto &b = surface.engine().baselines;
    // The three '|'-separated parts give exactly three text items.
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0].y(), l.box.top() + fm.height() + 2);
    EXPECT_EQ(b[1].y() - b[0].y(), fm.height());
    EXPECT_EQ(b[2].y() - b[1].y(), fm.height());
}
