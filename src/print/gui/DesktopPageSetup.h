#pragma once

#include "print/PageSetupDevice.h"

#include <QPrinter>

#include <memory>

class PdfJob;

// The page setup over the desktop's printers: the print dialog offers every printer the
// system has and printing to a PDF file. The pages are drawn at 72 dots per inch, so every dot
// of the page model is a point on paper.
class DesktopPageSetup : public PageSetupDevice
{
public:
    DesktopPageSetup();
    ~DesktopPageSetup() override;

    QPageLayout pageLayout() const override { return mPrinter.pageLayout(); }
    void setOrientation(QPageLayout::Orientation orientation) override;
    int resolution() const override { return 72; }
    QString setupText() const override;
    void setSetupText(const QString &text) override;
    void pageSetupDialog(QObject *parent) override;
    QPagedPaintDevice *openJob(bool withDialog, QObject *parent, QString *problem) override;
    bool endJob(QString *problem) override;

    QPrinter &printer() { return mPrinter; }

private:
    QPrinter mPrinter;
    // A job printed to a PDF file: its pages go to memory and the file is written whole at the
    // end of the job, never cut off.
    std::unique_ptr<PdfJob> mPdfJob;
};

// Makes every later printer front use the desktop's printers, and creates the shared printer
// (Globals::myPrinter) with the default page setup when there is none yet.
void installDesktopPrinting();
