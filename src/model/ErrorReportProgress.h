#pragma once

// Whether an error report is being shown right now. A stored error alone (ErrorReport_Err) does
// not mean that: some captures only show a message and let the program go on, and closing the
// main window must still ask about unsaved changes after them. Only while a report is actually
// in progress (the program is on its way out) does the window close without the question.
namespace ErrorReportingProperties
{

bool ErrorReport_InProgress();
void setErrorReport_InProgress(bool inProgress);

// Same as ErrorReport_Show, which sets the in-progress flag while the report is up.
void ErrorReport_ShowInProgress();

} // namespace ErrorReportingProperties
