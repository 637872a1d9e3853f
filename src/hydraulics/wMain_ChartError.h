#pragma once

#include "model/ErrorReportingProperties.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTimer>

#include <cstdint>

namespace ChartErrors
{

// Stores the error being handled (call inside a catch block) and opens the error report. While
// a window is painting, a modal window must not open inside the paint: the report then opens as
// soon as the paint has finished.
inline void report(int32_t spot, const QString &module, QPainter *g)
{
    ErrorReportingProperties::capture(spot, module);
    const bool painting = g && g->device() && g->device()->devType() == QInternal::Widget;
    if (painting && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [] { ErrorReportingProperties::ErrorReport_Show(); });
    else
        ErrorReportingProperties::ErrorReport_Show();
}

} // namespace ChartErrors
