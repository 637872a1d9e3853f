#pragma once

#include "print/Graphics.h"

#include <QImage>

#include <cstdint>

class Printer;

// A rectangle of a printed page that reports fill with drawings (a chart, a tank diagram, a
// logo). The drawing goes into an off-screen picture with Scale pixels per point of paper in
// each direction (Scale pixels per page dot at 72 dots per inch); Draw puts the whole picture
// into the rectangle. The picture is sized by the rectangle's size on paper, not by the
// printer's dots, so it stays small at any printer resolution. Its font sizes are pixels.
class pCanvas
{
public:
    // Made by Page::AddCanvas (width before height).
    pCanvas(int32_t x, int32_t y, int32_t width, int32_t height, const Graphics &page,
            Printer *printer);

    int32_t Width = 0; // the rectangle on the page, dots
    int32_t Height = 0;
    int32_t X = 0;
    int32_t Y = 0;
    QImage p;          // the picture; white until drawn on
    Graphics g;        // the picture's surface, picture pixels (ends before the picture goes)
    int32_t Scale = 5; // picture pixels per point of paper
    Graphics GP;       // the page surface Draw puts the picture on

    // Puts the picture, as drawn so far, into the rectangle on the page.
    void Draw();
    // Pen of `dots` page dots for the picture's surface.
    void setPensize(int32_t dots);

    double Xinches() const;
    void setXinches(double inches);
    double YInches() const;
    void setYInches(double inches);
    double WidthInches() const;
    void setWidthInches(double inches);
    double HeightInches() const;

private:
    double h() const;
    double v() const;
    Printer *mPrinter = nullptr;
};
