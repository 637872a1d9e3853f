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
    const bool before = s_inProgress;
    s_inProgress = true;
    struct Restore {
        bool value;
        ~Restore() { s_inProgress = value; }
    } restore{before};
    ErrorReport_Show();
}

} // namespace ErrorReportingProperties
