#pragma once

#include <QString>

class wMain;

// Prints the package report of the open project behind the print dialog (File > Print Package
// and the Tank Volumes tab's Print button). An error outside the report's own handling is
// reported under `location`.
void printPackageReport(wMain &window, const QString &location);
