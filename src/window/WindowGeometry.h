#pragma once

#include <QRect>

class QWidget;

// Control positions of the main window are given in the coordinates of the window's content
// area, whatever a control's parent (page, group box or canvas). These helpers convert, so a
// control placed inside a group box keeps its offset when the group moves.
namespace WindowGeometry
{

// Marks the widget whose origin is the content origin (the window's central widget).
void setContentRoot(QWidget *root);

// The control's rectangle in content coordinates.
QRect rect(const QWidget *control);
int left(const QWidget *control);
int top(const QWidget *control);

// Places the control at a rectangle in content coordinates.
void setRect(QWidget *control, const QRect &r);
void setRect(QWidget *control, int left, int top, int width, int height);
void setWidth(QWidget *control, int width);
void setHeight(QWidget *control, int height);

} // namespace WindowGeometry
