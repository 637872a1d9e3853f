#pragma once

#include "print/Graphics.h"

#include <QColor>
#include <QString>

#include <cstdint>

class Printer;

// A titled column of text lines on a printed page: the title with a rule under it, then the
// lines one below the other. It answers how deep it has grown, in inches, so that the caller
// places the next block below it. Positions are whole dots of the page; the column draws on
// the page's shared surface and neither clips nor bounds its lines.
class pColumn
{
public:
    // Made by Page::AddColumn (height before width).
    pColumn(const QString &title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
            const Graphics &g, Printer *printer);

    QString Title;
    int32_t Width = 0;
    int32_t Pad = 0;
    int32_t TextAlign = 0;   // 0 left, 1 centred, 2 right; title and lines
    int32_t CurrentLine = 0; // baseline below the body top; 0 before the first line
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Height = 0;
    QString TextFont = QStringLiteral("System");
    QColor TextColor = Qt::black;
    int32_t TitleLineSize = 1;
    QColor TitleLineColor = Qt::black;
    int32_t TextSize = 9;
    double Spacing = 1.0;
    bool TextBold = false;
    int32_t TitleDepth = 0; // column top to body top, set by Clip

    // Draws the title and the rule under it, then fixes the body rectangle.
    void DrawTitle();
    // One line of text at the current line; does not advance.
    void DrawText(const QString &text);
    // Moves the current line down by `factor` line heights.
    void NextLine(double factor);
    // Inches from the column's top to the current line's baseline.
    double CurrentDepth() const;

protected:
    void Clip();
    int32_t LineHeight() const;

private:
    int32_t TitleHeight();
    int32_t TitleWidth();
    int32_t TitleLeft();

    Graphics g;
    Printer *mPrinter = nullptr;
    int32_t BodyLeft = 0;
    int32_t BodyTop = 0;
    int32_t BodyHeight = 0;
    int32_t BodyWidth = 0;
};
