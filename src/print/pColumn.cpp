/*
 * Draws a titled text column in page dots. DrawTitle draws the title and a rule under it, then
 * calls Clip to work out the body rectangle below. DrawText writes at the current line, and
 * NextLine advances it. The font and size are set again before each measurement, because they are
 * shared Graphics state.
 */
#include "print/pColumn.h"

#include "print/Printer.h"

#include <cmath>

namespace
{
int32_t whole(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}
} // namespace

// The height comes before the width in this parameter list.
pColumn::pColumn(const QString &title, int32_t x, int32_t y, int32_t height, int32_t width,
                 int32_t pad, const Graphics &graphics, Printer *printer)
    : Title(title), Width(width), Pad(pad), X(x), Y(y), Height(height), g(graphics),
      mPrinter(printer)
{
}

// Setting the font and size here is also a side effect on g; an empty title takes no height.
int32_t pColumn::TitleHeight()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    if (Title.isEmpty())
        return 0;
    return g.textAscent() + 4;
}

int32_t pColumn::TitleWidth()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    return whole(g.stringWidth(Title));
}

int32_t pColumn::TitleLeft()
{
    switch (TextAlign) {
    case 1:
        // Centred: a column 200 wide with a title 50 wide gives a left offset of 75.
        return whole(Width / 2.0 - TitleWidth() / 2.0);
    case 2:
        // Right-aligned titles end one dot short of the column's right edge.
        return Width - TitleWidth() - 1;
    default:
        return 0;
    }
}

int32_t pColumn::LineHeight() const
{
    // Halves away from zero.
    return static_cast<int32_t>(std::lround((g.textAscent() + 4) * Spacing));
}

void pColumn::DrawTitle()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    g.setForeColor(TextColor);
    g.setBold(TextBold);
    const int32_t titleHeight = TitleHeight();
    g.drawString(Title, X + TitleLeft(), Y + titleHeight);
    g.setPenWidth(TitleLineSize);
    g.setPenHeight(TitleLineSize);
    g.setForeColor(TitleLineColor);
    // The rule sits 3 dots below the title baseline, across the full column width.
    g.drawLine(X, Y + titleHeight + 3, X + Width, Y + titleHeight + 3);
    Clip();
}

void pColumn::Clip()
{
    const int32_t titleHeight = TitleHeight();
    // For example, with titleHeight 14, a rule of 1 and pad 0, the body starts 18 dots below Y.
    // With no title it starts Pad below Y.
    const int32_t t = titleHeight == 0 ? Pad : titleHeight + 3 + TitleLineSize + Pad;
    TitleDepth = t;
    BodyLeft = X + Pad;
    BodyTop = Y + t;
    BodyWidth = Width - 2 * Pad;
    BodyHeight = Height - t - Pad;
}

void pColumn::DrawText(const QString &text)
{
    // A BodyLeft of 0 is taken to mean not yet clipped, so DrawText also works when no title was
    // drawn.
    if (BodyLeft == 0)
        Clip();
    g.setTextSize(TextSize);
    g.setTextFont(TextFont);
    g.setForeColor(TextColor);
    g.setBold(TextBold);
    if (CurrentLine == 0)
        CurrentLine = LineHeight();
    const double w = g.stringWidth(text);
    int32_t x = BodyLeft;
    if (TextAlign == 1)
        x = whole(BodyLeft + BodyWidth / 2.0 - w / 2.0);
    else if (TextAlign == 2)
        x = whole(BodyLeft + BodyWidth - w - 2);
    g.drawString(text, x, BodyTop + CurrentLine, BodyWidth, false);
}

void pColumn::NextLine(double factor)
{
    // Truncated after scaling: 14 times 0.5 moves the line by 7.
    CurrentLine = whole(CurrentLine + LineHeight() * factor);
}

double pColumn::CurrentDepth() const
{
    const double v = mPrinter ? mPrinter->VerticalResolution() : 72;
    // For example, a title depth of 18 and a current line of 14 at 72 dpi give 32 / 72, about 0.44
    // inch.
    return (TitleDepth + CurrentLine) / v;
}
