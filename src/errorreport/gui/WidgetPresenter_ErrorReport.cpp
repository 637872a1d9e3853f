// The running program's presenter shows the error-report window modally.
#include "app/gui/WidgetPresenter.h"
#include "errorreport/gui/wErrorReporting.h"

void WidgetPresenter::showErrorReport()
{
    wErrorReporting::showModal();
}
