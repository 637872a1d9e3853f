#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

// Text as the exported picture draws it: fonts sized in pixels of the picture, texts placed by
// their baseline.
namespace TextDrawing
{

// `family` at `size` pixels.
QFont font(const QString &family, int size, bool bold);

// Draws `text` with its first baseline at `baseline`; a text wider than `wrapWidth` breaks at
// blanks onto further lines, one font height apart (a word wider than the width stands alone).
// A wrap width of 0 or less never breaks.
void drawWrapped(QPainter &g, const QPoint &baseline, int wrapWidth, const QString &text);

} // namespace TextDrawing
