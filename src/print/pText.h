#pragma once

#include "print/Graphics.h"

#include <QColor>
#include <QString>

#include <cstdint>

class Printer;

// One text placed at a point of a printed page: titles, axis labels and similar single lines.
// The anchor is kept in dots (X by TextAlign, Y the baseline) and offered in inches too, so a
// report can centre a text or move the same object and draw it again with another text.
class pText
{
public:
    // Made by Page::AddText.
    pText(const QString &text, int32_t x, int32_t y, const Graphics &g, Printer *printer);

    QString Text;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t TextAlign = 0; // 0 starts at X, 1 centred on X, 2 ends at X
    QColor TextColor = Qt::black;
    QString TextFont = QStringLiteral("System");
    int32_t TextSize = 9;
    int32_t Width = 0; // wrap width; 0 for none
    bool Condensed = false;
    bool TextBold = false;

    void Draw();

    int32_t TextWidth();
    double TextWidthInches();
    int32_t TextAscent();
    double Xinches() const;
    void setXinches(double inches);
    double YInches() const;
    void setYInches(double inches);
    double WidthInches() const;
    void setWidthInches(double inches);

private:
    double measure();
    double h() const;
    double v() const;

    Graphics g;
    Printer *mPrinter = nullptr;
};
