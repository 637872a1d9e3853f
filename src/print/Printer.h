#pragma once

#include "print/PageSetupDevice.h"

#include <QString>

#include <cstdint>
#include <memory>

class Page;
class QObject;

// The functions on the page-setup object that give the unprintable strips as positive dots.
namespace PrinterSetupExtensions
{
int32_t TopMargin(const PageSetupDevice &setup);
int32_t LeftMargin(const PageSetupDevice &setup);
} // namespace PrinterSetupExtensions

// The program's printing front: one per run (Globals::myPrinter). It owns the page setup,
// opens print jobs with or without the print dialog and wraps each job's page graphics in a
// Page. Every Int32 it answers is in dots of the page graphics, whose origin is the top-left
// corner of the printable area.
class Printer
{
public:
    // The platform's page setup (see setPageSetupFactory); a setup text written earlier by
    // SetupString restores that setup.
    explicit Printer(const QString &setupString);
    Printer(std::unique_ptr<PageSetupDevice> setup, const QString &setupString);
    ~Printer();

    // Opens a job without a dialog; null when none opens. A job that cannot start (no
    // printer, a file that cannot be written) says why in a message and answers null.
    std::unique_ptr<Page> StartPrinting();
    // The same behind the print dialog; a cancelled dialog answers null and says nothing.
    std::unique_ptr<Page> StartPrintingWithDialog(QObject *parent);
    // The page-setup dialog; what it leaves applies to every later job of the run.
    void PageSetup(QObject *parent);
    // Marks the job finished; the Page ends the job when it releases its graphics.
    void EndPrinting();
    // The Page has released the job's graphics: a job that makes a file writes it now, and a
    // file that cannot be written is reported.
    void jobEnded();

    bool isPrinting();
    int32_t HorizontalResolution() const;
    int32_t VerticalResolution() const;
    int32_t LeftOffset() const;
    int32_t TopOffset() const;
    bool Landscape() const;
    void setLandscape(bool landscape);
    QString SetupString() const;

    PageSetupDevice &setup() { return *mPrinterSetup; }

private:
    std::unique_ptr<Page> start(bool withDialog, QObject *parent, const QString &module);

    std::unique_ptr<PageSetupDevice> mPrinterSetup;
    bool mFinished = true;
};
