/*
 * Keeps the report-in-progress flag in one file-local boolean; ErrorReport_ShowInProgress only
 * forwards to ErrorReport_Show.
 */
#include "model/ErrorReportProgress.h"

#include "model/ErrorReportingProperties.h"

namespace ErrorReportingProperties
{
namespace
{
bool s_inProgress = false;
}

bool ErrorReport_InProgress()
{
    return s_inProgress;
}
void setErrorReport_InProgress(bool inProgress)
{
    s_inProgress = inProgress;
}

void ErrorReport_ShowInProgress()
{
    ErrorReport_Show();
}

} // namespace ErrorReportingProperties
