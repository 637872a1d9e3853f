#pragma once

// The error-report window: shows the captured error and ends the program.
namespace ErrorReportWindow
{
// Opens the window modally and returns when it closes; by then the program is quitting.
void showModal();
} // namespace ErrorReportWindow
