/*
 * Builds fonts sized in pixels and draws text from a baseline, wrapping greedily at blanks when it
 * is wider than the given width.
 */
#include "reports/TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace TextDrawing
{

QFont font(const QString &family, int size, bool bold)
{
    QFont f(family);
    // Sizes of 0 or less become 1 pixel.
    f.setPixelSize(size > 0 ? size : 1);
    f.setBold(bold);
    return f;
}

void drawWrapped(QPainter &g, const QPoint &baseline, int wrapWidth, const QString &text)
{
    const QFontMetricsF metrics(g.font(), g.device());
    // A text that fits is drawn once, without splitting.
    if (wrapWidth <= 0 || metrics.horizontalAdvance(text) <= wrapWidth) {
        g.drawText(baseline, text);
        return;
    }
    const QStringList words = text.split(QLatin1Char(' '));
    QString line;
    int y = baseline.y();
    // The line step is the font height rounded: 13.6 gives 14.
    const int step = int(metrics.height() + 0.5);
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // Words join the line while it fits; a word that alone exceeds the width still goes on an
        // empty line, so it stands alone.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > wrapWidth) {
            g.drawText(QPoint(baseline.x(), y), line);
            y += step;
            line = word;
        } else {
            line = candidate;
        }
    }
    g.drawText(QPoint(baseline.x(), y), line);
}

} // namespace TextDrawing
