/*
 * Runs a report. It creates the shared printer if there is none yet, releases any page held from
 * an earlier run, starts a new page and then calls the layout events in order. `step` records how
 * far the run got, so an exception is reported with its phase.
 */
#include "print/ReportTemplate.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "print/Printer.h"

ReportTemplate::~ReportTemplate() = default;

void ReportTemplate::Run(bool showDialog, QObject *parent)
{
    // The phases are 0 while creating the printer, 1 while releasing the old page, and 2 from
    // starting the job through the events.
    int32_t step = 0;
    try {
        if (!Globals::myPrinter)
            Globals::myPrinter = new Printer(QString());
        step = 1;
        // A page held from an earlier run prints its sheet here.
        myPage.reset();
        step = 2;
        myPage = showDialog ? Globals::myPrinter->StartPrintingWithDialog(parent)
                            : Globals::myPrinter->StartPrinting();
        // A null page means the start was cancelled or failed; start has already shown any
        // message.
        if (!myPage)
            return;
        DefineMargins();
        DefineHeaders();
        DefineFooters();
        DefineColumns();
        DrawTitle();
        DrawBody();
        // This only marks the job finished; the sheet prints when myPage is released.
        Globals::myPrinter->EndPrinting();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(step, QStringLiteral("ReportTemplate-Run"));
    }
}
