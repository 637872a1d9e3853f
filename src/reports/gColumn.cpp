/*
 * Draws a titled column of text through a shared QPainter, and each drawing step restores the
 * painter's state when it ends. DrawTitle draws the title and its rule, then sets up the body
 * through Clip. DrawText places text by TextAlign in the current sub-column at CurrentLine.
 * NextLine and NextColumn move that position and keep MaxDepth. LineHeight reads the font of the
 * last DrawText, so spacing follows the last font drawn.
 */
#include "reports/gColumn.h"

#include "reports/TextDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace
{

// Restricts the painter to a rectangle of its current coordinates and moves the origin to the
// rectangle's corner, for the lifetime of the object.
class ClippedSurface
{
public:
    ClippedSurface(QPainter &g, const QRect &rect) : m_g(g)
    {
        m_g.save();
        // Intersecting with an existing clip keeps a nested surface inside the outer one; the
        // translations add up as well.
        m_g.setClipRect(rect, m_g.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        m_g.translate(rect.topLeft());
    }
    ~ClippedSurface() { m_g.restore(); }

private:
    QPainter &m_g;
};

} // namespace

gColumn::gColumn(int32_t x, int32_t y, int32_t height, int32_t width, QPainter &g)
    : Width(width), X(x), Y(y), Height(height), ColumnWidth(width - 2 * 0), m_g(g)
{
}

QFont gColumn::font(bool bold) const
{
    return TextDrawing::font(TextFont, TextSize, bold);
}

int32_t gColumn::TitleHeight() const
{
    if (Title.isEmpty())
        return 0;
    // Title band height is the ascent plus 4; an empty title takes none.
    return QFontMetrics(font(false), m_g.device()).ascent() + 4;
}

int32_t gColumn::TitleWidth() const
{
    return int32_t(std::trunc(QFontMetricsF(font(false), m_g.device()).horizontalAdvance(Title)));
}

int32_t gColumn::TitleLeft() const
{
    switch (TextAlign) {
    case 1:
        // Centred: a width of 100 and a title 40 wide give 30.
        return int32_t(std::trunc(Width / 2.0 - TitleWidth() / 2.0));
    case 2:
        return Width - TitleWidth() - 1;
    default:
        return 0;
    }
}

void gColumn::DrawTitle()
{
    const int32_t titleHeight = TitleHeight();
    const int32_t left = TitleLeft();
    {
        ClippedSurface g(m_g, QRect(X, Y, Width, Height));
        m_g.setFont(font(TextBold));
        m_g.setPen(TextColor);
        m_g.drawText(QPoint(left, titleHeight), Title);
        // A rule of no width draws nothing.
        if (TitleLineSize > 0) {
            QPen pen(TitleLineColor);
            pen.setWidth(TitleLineSize);
            pen.setCapStyle(Qt::FlatCap);
            m_g.setPen(pen);
            // The rule sits 3 below the title's baseline and spans the whole column.
            m_g.drawLine(0, titleHeight + 3, Width, titleHeight + 3);
        }
    }
    Clip();
}

void gColumn::Clip()
{
    const int32_t titleHeight = TitleHeight();
    // Body top: Pad without a title; otherwise a 15 band, a 1-pixel rule and a Pad of 2 give 15 +
    // 3 + 1 + 2 = 21.
    const int32_t t = titleHeight == 0 ? Pad : titleHeight + 3 + TitleLineSize + Pad;
    m_bodyTop = t;
    TitleDepth = t;
    if (!m_hasBody)
        m_bodyFont = font(TextBold);
    m_hasBody = true;
}

int32_t gColumn::LineHeight() const
{
    if (!m_hasBody)
        return 0;
    const int ascent = QFontMetrics(m_bodyFont, m_g.device()).ascent();
    // An ascent of 11 at Spacing 1.5 gives (11 + 4) × 1.5 = 22.5, rounded to 23.
    return int32_t(std::lround((ascent + 4) * Spacing));
}

void gColumn::DrawText(const QString &text)
{
    if (!m_hasBody)
        Clip();
    m_bodyFont = font(TextBold);
    // The first line's baseline is one line height below the body's top.
    if (CurrentLine == 0)
        CurrentLine = LineHeight();
    const double w = QFontMetricsF(m_bodyFont, m_g.device()).horizontalAdvance(text);
    int32_t x = ColumnLeft;
    if (TextAlign == 1)
        x = int32_t(std::trunc(ColumnLeft + ColumnWidth / 2.0 - w / 2.0));
    else if (TextAlign == 2)
        x = int32_t(std::trunc(ColumnLeft + ColumnWidth - w - 2));
    ClippedSurface column(m_g, QRect(X, Y, Width, Height));
    // Nested in the column surface, so x and CurrentLine count from the body's corner.
    ClippedSurface body(m_g, QRect(Pad, m_bodyTop, Width - 2 * Pad, Height - m_bodyTop - Pad));
    m_g.setFont(m_bodyFont);
    m_g.setPen(TextColor);
    TextDrawing::drawWrapped(m_g, QPoint(x, CurrentLine), Width, text);
}

void gColumn::NextLine(double factor)
{
    CurrentLine = int32_t(std::trunc(CurrentLine + LineHeight() * factor));
    // MaxDepth follows CurrentDepth only when NextLine runs.
    if (MaxDepth < CurrentDepth())
        MaxDepth = CurrentDepth();
}

void gColumn::NextColumn(int32_t width)
{
    // The new sub-column starts at the previous one's right edge; CurrentLine 0 makes the next
    // DrawText start one line height down again.
    ColumnLeft += ColumnWidth;
    ColumnWidth = width;
    CurrentLine = 0;
}
