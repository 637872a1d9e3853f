#pragma once

#include "model/SystemType.h"
#include "print/ValueSection.h"
#include "tank/TankDiagram.h"

#include <QString>
#include <QVector>

// What the package report prints, worked out from the project and the main window's package
// texts without a page, so tests read every row directly.
namespace TankReport
{

// The main window's values the report prints as they stand.
struct WindowValues {
    bool pressurized = true;
    QString packageName; // stTVPakName
    QString dosesPerDay; // pmTimerDose
    QString timerOn;     // stTimerOn, minutes
    QString timerOff;    // stTimerOff, hours
};

QString titleText();
// The first project name, then " / " and the second when the second is not empty.
QString projectLine(const SystemType &project);

// Rows of the five sections. Every row carries its label, value and unit together, so a label
// always has its value beside it. Head, flow and the drain-back volume of a metric project are
// printed in the feet, gpm and gallons their captions name, as the package summary shows them;
// while the project's results belong to other inputs (resultsShown) those three are left blank,
// as are the timer times and the model name, which the summary then shows empty.
QVector<ValueRow> packageRows(const SystemType &project, const WindowValues &window);
QVector<ValueRow> flowsRows(const SystemType &project, int32_t metricFlag);
QVector<ValueRow> floatsRows(const SystemType &project);
QVector<ValueRow> timerRows(const WindowValues &window);
QVector<ValueRow> volumesRows(const SystemType &project, int32_t metricFlag);

// The tank diagram of the printed page: the tank picture by the cold-weather option and the
// float heights, dimensions and volumes at their places on a 6.5 x 5-inch drawing (positions in
// its points, 468 x 360).
constexpr int kDiagramWidth = 468;
constexpr int kDiagramHeight = 360;
Tank::TankPicture diagramPicture(const SystemType &project);
Tank::DiagramLayout diagramLayout(const SystemType &project);

} // namespace TankReport
