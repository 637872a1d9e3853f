/*
 * Ends the event loop with exit status 1; no window is shown.
 */
#include "errorreport/ErrorReportWindow.h"

#include <QApplication>

namespace ErrorReportWindow {

void showModal()
{
    QCoreApplication::exit(1);
}

} // namespace ErrorReportWindow
