#pragma once

#include "print/Graphics.h"

#include <QColor>
#include <QString>

#include <cstdint>

class Printer;

// A framed box with its title set into the top edge, on a printed page. It draws through a
// surface clipped to the box (origin at the box's corner), so nothing spills outside; Clip
// hands out a surface clipped to the inside of the frame for the box's content.
class pGroupBoxClip
{
public:
    // Made by Page::AddBox (height before width).
    pGroupBoxClip(const QString &title, int32_t x, int32_t y, int32_t height, int32_t width,
                  const Graphics &page, Printer *printer);

    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Border = 1;
    int32_t Pad = 0;
    QString Title;
    int32_t X = 0;
    int32_t Y = 0;
    QString TextFont = QStringLiteral("System");
    int32_t TextSize = 9;
    QColor TextColor = Qt::black;
    QColor BorderColor = Qt::black;
    int32_t TextAlign = 0; // 0 left, 1 centred, 2 right

    void Draw();
    // A new surface for the content: inside the frame, below the title line, less the pad.
    Graphics Clip();

    double Xinches() const;
    void setXinches(double inches);
    double YInches() const;
    void setYInches(double inches);
    double WidthInches() const;
    void setWidthInches(double inches);
    double HeightInches() const;

private:
    int32_t TitleWidth();
    int32_t TitleLeft();
    int32_t TitleHeight();
    double h() const;
    double v() const;

    Graphics g;
    Printer *mPrinter = nullptr;
};
