#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QPagedPaintDevice;

// The platform's page-setup object: paper, orientation and printable area, the dialogs that
// change them and the print jobs opened on them. The printer front (Printer) keeps one for the
// whole run, so what the user chooses in Page Setup lasts until the program quits.
//
// The page model needs only a paged paint device, so the core has its own setup that writes
// PDF files (PdfPageSetup, used by tests and wherever no printer system is present); the
// application installs one over the desktop's printers and print dialog.
class PageSetupDevice
{
public:
    virtual ~PageSetupDevice() = default;

    // Paper, orientation and the unprintable margins, in points.
    virtual QPageLayout pageLayout() const = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    // Dots per inch of the page graphics of a job. The page model's dot constants assume 72.
    virtual int resolution() const = 0;

    // The setup as text, and back; an unreadable text leaves the setup as it is.
    virtual QString setupText() const = 0;
    virtual void setSetupText(const QString &text) = 0;

    // The page-setup dialog, through the presenter.
    virtual void pageSetupDialog(QObject *parent) = 0;

    // Opens a job and answers the device to paint its first sheet on. Null when no job opens:
    // `problem` is then empty when the user cancelled the print dialog, and otherwise says why
    // the job could not start.
    virtual QPagedPaintDevice *openJob(bool withDialog, QObject *parent, QString *problem) = 0;
    // Called once the painting of the job that openJob opened has ended. A job that makes a
    // file writes it now; false when it could not, with the reason in `problem`. Where it was
    // written but left something the user should know of, `problem` says that.
    virtual bool endJob(QString *problem)
    {
        (void)problem;
        return true;
    }
    // Whether the user asked to cancel the job that is running.
    virtual bool cancelRequested() { return false; }
};

// Makes the platform's page-setup object for a new printer front. The application installs
// the one over the desktop's printers at start-up; without it a printer writes PDF files.
using PageSetupFactory = std::function<std::unique_ptr<PageSetupDevice>()>;
void setPageSetupFactory(PageSetupFactory factory);
std::unique_ptr<PageSetupDevice> makePageSetupDevice();
