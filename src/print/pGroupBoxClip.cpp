/*
 * Draws a framed box whose title sits in a gap of its top edge, on a surface clipped to the box,
 * with the box's corner as origin. Clip hands out a smaller surface inside the frame and below the
 * title. The inch accessors convert dot fields through the printer's resolution.
 */
#include "print/pGroupBoxClip.h"

#include "print/Printer.h"

#include <cmath>

namespace
{
// Truncates toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
int32_t whole(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}
} // namespace

pGroupBoxClip::pGroupBoxClip(const QString &title, int32_t x, int32_t y, int32_t height,
                             int32_t width, const Graphics &page, Printer *printer)
    : Width(width), Height(height), Title(title), X(x), Y(y), g(page.clipped(x, y, width, height)),
      mPrinter(printer)
{
}

double pGroupBoxClip::h() const
{
    // Without a printer, 72 dots make an inch.
    return mPrinter ? mPrinter->HorizontalResolution() : 72;
}

double pGroupBoxClip::v() const
{
    return mPrinter ? mPrinter->VerticalResolution() : 72;
}

int32_t pGroupBoxClip::TitleWidth()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    return whole(g.stringWidth(Title));
}

int32_t pGroupBoxClip::TitleHeight()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    // Measured at a wrap width twice the title's own width.
    return whole(g.stringHeight(Title, 2.0 * TitleWidth()));
}

int32_t pGroupBoxClip::TitleLeft()
{
    switch (TextAlign) {
    case 1:
        // For example, a 200-dot surface and a 51-dot title give 100 - 25.5 = 74.5, truncated to
        // 74.
        return whole(g.width() / 2.0 - TitleWidth() / 2.0);
    case 2:
        return g.width() - TitleWidth() - 5;
    default:
        return 4;
    }
}

void pGroupBoxClip::Draw()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    g.setForeColor(TextColor);
    const int32_t left = TitleLeft();
    const int32_t width = TitleWidth();
    // The title height serves both as the title's baseline and as the top rule's y, so the rule
    // runs level with the title.
    const int32_t t = TitleHeight();
    g.drawString(Title, left, t);
    const int32_t r = g.width() - 1;
    const int32_t b = g.height() - 1;
    g.setPenWidth(Border);
    g.setPenHeight(Border);
    g.setForeColor(BorderColor);
    // The top edge leaves 3 dots clear on each side of the title.
    g.drawLine(0, t, left - 3, t);
    g.drawLine(left + width + 3, t, r, t);
    g.drawLine(r, t, r, b);
    g.drawLine(r, b, 0, b);
    g.drawLine(0, b, 0, t);
}

Graphics pGroupBoxClip::Clip()
{
    const int32_t t = TitleHeight();
    // For example, a 200×100 box with pad 4 and a 12-dot title gives a 192×76 surface at (4, 16).
    return g.clipped(Pad, Pad + t, g.width() - 2 * Pad, g.height() - 2 * Pad - t);
}

double pGroupBoxClip::Xinches() const
{
    return X / h();
}
void pGroupBoxClip::setXinches(double inches)
{
    X = whole(inches * h());
}
double pGroupBoxClip::YInches() const
{
    return Y / v();
}
void pGroupBoxClip::setYInches(double inches)
{
    Y = whole(inches * v());
}
double pGroupBoxClip::WidthInches() const
{
    return Width / h();
}
void pGroupBoxClip::setWidthInches(double inches)
{
    Width = whole(inches * h());
}
double pGroupBoxClip::HeightInches() const
{
    return Height / v();
}
