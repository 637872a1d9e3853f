#include "print/pCanvas.h"

#include "model/ErrorReportingProperties.h"
#include "print/Printer.h"

#include <cmath>

namespace
{
int32_t whole(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}
// Pictures keep whole dots per metre; 2835 reads back as 72 dots per inch.
constexpr int kDotsPerMetre72 = 2835;
// However large a canvas is asked for, its picture stays within this many pixels a side.
constexpr int kLargestSide = 12000;
} // namespace

pCanvas::pCanvas(int32_t x, int32_t y, int32_t width, int32_t height, const Graphics &page,
                 Printer *printer)
    : Width(width), Height(height), X(x), Y(y), GP(page), mPrinter(printer)
{
    try {
        // Points of paper: dots at the printer's resolution brought back to 72 per inch.
        const int w =
            std::clamp(static_cast<int>(std::lround(width * 72.0 / h())) * Scale, 1, kLargestSide);
        const int hgt =
            std::clamp(static_cast<int>(std::lround(height * 72.0 / v())) * Scale, 1, kLargestSide);
        p = QImage(w, hgt, QImage::Format_ARGB32_Premultiplied);
        p.setDotsPerMeterX(kDotsPerMetre72);
        p.setDotsPerMeterY(kDotsPerMetre72);
        p.fill(Qt::white);
        g = Graphics(&p);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("pCanvas-Constructor"));
    }
}

double pCanvas::h() const
{
    return mPrinter ? mPrinter->HorizontalResolution() : 72;
}

double pCanvas::v() const
{
    return mPrinter ? mPrinter->VerticalResolution() : 72;
}

void pCanvas::Draw()
{
    if (p.isNull())
        return;
    // The picture's painter stays open for further drawing; the page gets a copy of it now.
    GP.drawPicture(p.copy(), QRect(X, Y, Width, Height), p.rect());
}

void pCanvas::setPensize(int32_t dots)
{
    g.setPenWidth(dots * Scale);
    g.setPenHeight(dots * Scale);
}

double pCanvas::Xinches() const
{
    return X / h();
}
void pCanvas::setXinches(double inches)
{
    X = whole(inches * h());
}
double pCanvas::YInches() const
{
    return Y / v();
}
void pCanvas::setYInches(double inches)
{
    Y = whole(inches * v());
}
double pCanvas::WidthInches() const
{
    return Width / h();
}
void pCanvas::setWidthInches(double inches)
{
    Width = whole(inches * h());
}
double pCanvas::HeightInches() const
{
    return Height / v();
}
