#pragma once

#include "hydraulics/ChartAxes.h"

class QWidget;
class wMain;

// The controls around the screen chart: the axis numbers under and left of the canvas, the
// axis titles and the pump-description panel. Only the screen chart sets them.
namespace ChartControls
{

// Empties the text of every axis number made so far.
void clearAxisNumbers(wMain &window);
// Places, labels and where needed creates the axis numbers round `canvas`.
void placeAxisNumbers(wMain &window, const QWidget &canvas, const ChartAxes::AxisNumbers &numbers);
// "Net Discharge (gpm)" or "(L/s)" under the chart, and the head-axis title picture beside it.
void setAxisTitles(wMain &window, bool metric);
// The text of the pump-description panel; left alone when it already reads so.
void setPumpDescriptions(wMain &window, const QString &text);

} // namespace ChartControls
