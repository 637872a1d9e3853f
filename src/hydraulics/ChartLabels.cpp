/*
 * Lays out and draws the pump labels, draws the fixed legend, and builds the text the description
 * panel shows for a curve. pumpLabelLayout measures the label's font and text on the painter's own
 * device and places its box from chart coordinates through Scale. drawPumpLabel builds the same
 * Scale and that layout, then paints the box, its frame and the lines. Both functions split the
 * text on "|", so the box holds one row for each line that is drawn.
 */
#include "hydraulics/ChartGeometry.h"
#include "hydraulics/ChartRenderers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ChartRenderers
{

using namespace ChartGeometry;

int pumpLabelTextSize(int size, int pw)
{
    // For example, size 9 gives 9 when pw is 1 and (9 + 2) * 2 = 22 when pw is 2.
    return pw == 1 ? size : (size + 2) * pw;
}

// Sizes are in surface units (pixel size, not points) so that a label keeps its proportion to
// the chart on a printed page or a large exported picture.
PumpLabelLayout pumpLabelLayout(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize,
                                float x, float y, const QString &text, int size)
{
    const Scale s(surface, xsize, ysize);
    PumpLabelLayout l;
    l.font = QFont(QStringLiteral("Helvetica"));
    l.font.setStyleHint(QFont::Helvetica);
    // Keeps the pixel size at least 1, so a size of -5 on a pw of 1 still yields a font of 1
    // pixel.
    l.font.setPixelSize(std::max(1, pumpLabelTextSize(size, s.pw)));
    const float m = float(5 * s.pw);
    l.margin = int(m);

    // Measuring on g.device() takes that device's resolution into account, so the box fits the
    // text as printed or exported and not only as shown on screen.
    const QFontMetricsF fm(l.font, g.device());
    const QStringList fields = text.split(QLatin1Char('|'));
    l.lines = int(fields.size());
    int w = 0;
    for (const QString &field : fields)
        w = std::max(w, int(std::trunc(fm.horizontalAdvance(field))));

    const QFontMetrics fmi(l.font, g.device());
    l.lineHeight = fmi.height();
    // The extra room for a shallow descent goes into the box, not between the lines.
    l.lineStep = l.lineHeight;
    // For example, a height of 11 and an ascent of 10 give a descent of 1. That becomes 2 and
    // lineHeight becomes 13, while lineStep stays 11.
    l.descent = l.lineHeight - fmi.ascent();
    if (l.descent < 2) {
        l.descent = 2;
        l.lineHeight += 2;
    }

    int left = 0, top = 0, baseX = 0, baseY = 0;
    toPixel(double(s.fx) * x, left);
    // The vertical position is taken from the chart's top as ysize - y.
    toPixel(double(s.fy) * (double(s.ysize) - y), top);
    toPixel(double(s.fx) * x + m, baseX);
    toPixel(double(s.fy) * (double(s.ysize) - y) + l.lineHeight, baseY);
    // The width is the widest line plus a margin on each side. For example, two lines with
    // lineHeight 13 and descent 2 give a height of 13 * 2 + 2 + 1 = 29.
    l.box = QRect(left, top, int(std::trunc(w + 2.0 * m)), l.lineHeight * l.lines + l.descent + 1);
    l.baseline = QPoint(baseX, baseY);
    return l;
}

void drawPumpLabel(QPainter &g, const QSize &surface, int32_t xsize, int32_t ysize, float x,
                   float y, const QString &text, int size)
{
    const Scale s(surface, xsize, ysize);
    if (!s.valid())
        return;
    // Saving and restoring leave the caller's font, pen and render hints as they were.
    g.save();
    const PumpLabelLayout l = pumpLabelLayout(g, surface, xsize, ysize, x, y, text, size);
    g.fillRect(l.box, Colours::Background);
    penFrame(g, l.box.left(), l.box.top(), l.box.width(), l.box.height(), s.pw,
             Colours::LabelFrame);
    g.setFont(l.font);
    g.setPen(Colours::Text);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    const QStringList lines = text.split(QLatin1Char('|'));
    int baseline = l.baseline.y();
    for (const QString &line : lines) {
        g.drawText(QPoint(l.baseline.x(), baseline), line);
        // Lines advance by lineStep and not by lineHeight, so the extra 2 pixels stay at the
        // bottom of the box.
        baseline += l.lineStep;
    }
    g.restore();
}

QString pumpDescriptionText(const QString &description)
{
    QString text = description;
    text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    // The first "\n" ends the last part and the second adds the empty line.
    return text + QStringLiteral("\n\n");
}

void drawLegend(QPainter &g, const QSize &surface)
{
    const int W = surface.width();
    const int H = surface.height();
    g.save();
    g.fillRect(QRect(0, 0, W, H), Colours::Background);
    penLine(g, 0, 0, W - 1, 0, 1, Colours::MajorGrid);
    penLine(g, W - 1, 0, W - 1, H - 1, 1, Colours::MajorGrid);
    penLine(g, W - 1, H - 1, 0, H - 1, 1, Colours::MajorGrid);
    penLine(g, 0, 0, 0, H - 1, 1, Colours::MajorGrid);

    // Samples are 8 units long and 2 thick, centred on rows 20 apart from y = 10, like the
    // circles below; they are not scaled.
    const int x = 12;
    int y = 10;
    const QColor lines[] = {Colours::SystemCurve, Colours::PumpOutOfRange, Colours::PumpInRange};
    for (const QColor &c : lines) {
        // Each sample is 20 - x = 8 wide and 2 high, from y - 1, so it is centred on y.
        g.fillRect(QRect(x, y - 1, 20 - x, 2), c);
        y += 20;
    }
    // After the three samples y is 70, so this circle spans 65 to 75.
    penOval(g, x + 1, y - 5, 10, 10, 2, Colours::LegendIntersection);
    y += 20;
    penOval(g, x + 1, y - 5, 10, 10, 2, Colours::DesignPoint);
    g.restore();
}

} // namespace ChartRenderers
