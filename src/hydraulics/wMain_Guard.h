#pragma once

#include "model/ErrorReportingProperties.h"

#include <QString>

namespace Hydraulics
{

// Runs one calculation step of the main window; an error ends in the error report under the
// method's name (step 0), and the caller gets an empty answer, the report window having set
// the program on its way to quitting by then.
template <typename Result, typename Work> Result guarded(const char *module, Work work)
{
    try {
        return work();
    } catch (...) {
        ErrorReportingProperties::capture(0, QString::fromLatin1(module));
        ErrorReportingProperties::ErrorReport_Show();
        return Result{};
    }
}

} // namespace Hydraulics
