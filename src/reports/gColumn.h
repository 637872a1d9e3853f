#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

class QPainter;

// One titled table of text in pixels on a drawing surface, for the value tables and the legend
// of the exported chart picture: a title band with a rule across the whole column, then a body
// divided into side-by-side sub-columns (label, value, unit) filled one after the other. The
// column draws only inside its own rectangle, the lines only inside the body; it remembers how
// deep the deepest sub-column went.
class gColumn
{
public:
    // The surface must outlive the column; x, y, height and width are pixels of the surface.
    gColumn(int32_t x, int32_t y, int32_t height, int32_t width, QPainter &g);

    QString Title;
    int32_t Width = 0;
    int32_t Pad = 0;
    int32_t TextAlign = 0; // 0 left, 1 centred, 2 right
    int32_t CurrentLine = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Height = 0;
    QString TextFont = QStringLiteral("System");
    QColor TextColor = QColor(0, 0, 0);
    int32_t TitleLineSize = 1;
    QColor TitleLineColor = QColor(0, 0, 0);
    int32_t TextSize = 9;
    double Spacing = 1.0;
    bool TextBold = false;
    int32_t TitleDepth = 0;
    int32_t ColumnLeft = 0;
    int32_t ColumnWidth = 0;
    int32_t MaxDepth = 0;

    // The title and the rule under it across the whole column, then the body.
    void DrawTitle();
    // One line in the current sub-column at the current line; does not advance.
    void DrawText(const QString &text);
    // Moves the current line down by `factor` line heights.
    void NextLine(double factor);
    // Moves to the next sub-column, `width` wide, starting again at the body's top.
    void NextColumn(int32_t width);

    // Distance between baselines in the body's current font; 0 before the body exists.
    int32_t LineHeight() const;
    // Distance from the column's top to the current line.
    int32_t CurrentDepth() const { return TitleDepth + CurrentLine; }

protected:
    void Clip();

private:
    QFont font(bool bold) const;
    int32_t TitleHeight() const;
    int32_t TitleWidth() const;
    int32_t TitleLeft() const;

    QPainter &m_g;
    bool m_hasBody = false;
    QFont m_bodyFont; // the font the body surface holds: that of the last DrawText
    int32_t m_bodyTop = 0;
};
