/*
 * Places one string at an anchor point, shifted left by its measured width when right-aligned or
 * centred. Widths and the anchor are in dots, converted to inches through the printer's
 * resolution.
 */
#include "print/pText.h"

#include "print/Printer.h"

#include <cmath>

namespace
{
int32_t whole(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}
} // namespace

pText::pText(const QString &text, int32_t x, int32_t y, const Graphics &graphics, Printer *printer)
    : Text(text), X(x), Y(y), g(graphics), mPrinter(printer)
{
}

double pText::h() const
{
    // Without a printer, 72 dots make an inch.
    return mPrinter ? mPrinter->HorizontalResolution() : 72;
}

double pText::v() const
{
    return mPrinter ? mPrinter->VerticalResolution() : 72;
}

double pText::measure()
{
    // Measures with whatever bold setting the surface holds, as the page does.
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    return g.stringWidth(Text);
}

int32_t pText::TextWidth()
{
    // Truncated, so this can fall up to one dot short of the measured width.
    return whole(measure());
}

double pText::TextWidthInches()
{
    return measure() / h();
}

int32_t pText::TextAscent()
{
    g.setTextFont(TextFont);
    g.setTextSize(TextSize);
    return g.textAscent();
}

double pText::Xinches() const
{
    return X / h();
}
void pText::setXinches(double inches)
{
    X = whole(inches * h());
}
double pText::YInches() const
{
    return Y / v();
}
void pText::setYInches(double inches)
{
    Y = whole(inches * v());
}
double pText::WidthInches() const
{
    return Width / h();
}
void pText::setWidthInches(double inches)
{
    Width = whole(inches * h());
}

void pText::Draw()
{
    g.setTextSize(TextSize);
    g.setTextFont(TextFont);
    g.setBold(TextBold);
    g.setForeColor(TextColor);
    // TextWidth runs after setBold above, so a bold text is placed by its bold width.
    int32_t x = X;
    if (TextAlign == 2)
        x = X - TextWidth();
    else if (TextAlign == 1)
        x = whole(X - TextWidth() / 2.0);
    g.drawString(Text, x, Y, Width, Condensed);
}
