#pragma once

#include <QString>

class QLabel;
class QWidget;
class wMain;

// The few main-window facilities the screen chart needs beyond finding a control by name.
namespace ChartWindowAccess {

// Member `index` of the label array `name` (stXaxis, stYAxis); null when there is none.
QLabel *member(wMain &window, const char *name, int index);
// A new member of the array, made like member 0, under the next free index; null when the
// array has no member 0 to copy.
QLabel *create(wMain &window, const char *name);
// Shows the program picture `pictureName` (file name without extension) as a canvas's backdrop.
void setBackdrop(QWidget &canvas, const QString &pictureName);

} // namespace ChartWindowAccess
