/*
 * Prints through a QPrinter for the desktop. Setup texts store the printer name followed by the
 * layout text. openJob runs the print dialog if asked and keeps the resolution at 72. Output to a
 * PDF file is routed through a PdfJob. A physical printer is only used if it is valid.
 * installDesktopPrinting registers this setup as the factory default.
 */
#include "print/gui/DesktopPageSetup.h"

#include "model/Globals.h"
#include "model/Presenter.h"
#include "print/PageLayoutText.h"
#include "print/PdfJob.h"
#include "print/Printer.h"

#include <QPdfWriter>
#include <QPrinterInfo>

DesktopPageSetup::DesktopPageSetup() : mPrinter(QPrinter::HighResolution)
{
    // setFullPage(false) puts the page origin at the printable area's corner, the origin the page
    // model's offsets assume.
    mPrinter.setResolution(resolution());
    mPrinter.setFullPage(false);
}

DesktopPageSetup::~DesktopPageSetup() = default;

void DesktopPageSetup::setOrientation(QPageLayout::Orientation orientation)
{
    mPrinter.setPageOrientation(orientation);
}

QString DesktopPageSetup::setupText() const
{
    // For example, "printer=NAME;" is followed by whatever PageLayoutText writes.
    return QStringLiteral("printer=%1;").arg(mPrinter.printerName()) +
           PageLayoutText::toText(mPrinter.pageLayout());
}

void DesktopPageSetup::setSetupText(const QString &text)
{
    for (const QString &part : text.split(QLatin1Char(';'))) {
        if (part.startsWith(QLatin1String("printer="))) {
            // 8 is the length of "printer=". Only names the system knows are applied, so a stale
            // name keeps the current printer.
            const QString name = part.mid(8);
            if (!name.isEmpty() && QPrinterInfo::printerInfo(name).isNull() == false)
                mPrinter.setPrinterName(name);
        }
    }
    QPageLayout layout = mPrinter.pageLayout();
    // Only the page size and orientation are taken from the text, and only when it parses.
    if (PageLayoutText::fromText(text, layout)) {
        mPrinter.setPageSize(layout.pageSize());
        mPrinter.setPageOrientation(layout.orientation());
    }
    // Reset after the printer name may have changed, so the page model stays at 72 dots per inch.
    mPrinter.setResolution(resolution());
}

void DesktopPageSetup::pageSetupDialog(QObject *parent)
{
    Dialogs::presenter().pageSetupDialog(&mPrinter, parent);
    mPrinter.setResolution(resolution());
}

QPagedPaintDevice *DesktopPageSetup::openJob(bool withDialog, QObject *parent, QString *problem)
{
    if (problem)
        problem->clear();
    // An unfinished PDF job from before is dropped without its file being written.
    mPdfJob.reset();
    mPrinter.setResolution(resolution());
    // A cancelled dialog returns null with `problem` still empty, so nothing is reported.
    if (withDialog && !Dialogs::presenter().printDialog(&mPrinter, parent))
        return nullptr;
    // The dialog may have chosen another printer; the page model keeps its 72 dots per inch.
    mPrinter.setResolution(resolution());
    // The document is drawn into a PdfJob instead of QPrinter's own file output, so the file is
    // written whole when endJob runs.
    if (mPrinter.outputFormat() == QPrinter::PdfFormat) {
        const QString file = mPrinter.outputFileName();
        if (file.isEmpty()) {
            if (problem)
                *problem = QStringLiteral("No printer is available. Choose a printer, or "
                                          "print to a PDF file and give its name.");
            return nullptr;
        }
        // Writability is checked before any job is made, so an unwritable name never opens a job.
        const QString notWritable = PdfJob::whyNotWritable(file);
        if (!notWritable.isEmpty()) {
            if (problem)
                *problem = notWritable;
            return nullptr;
        }
        mPdfJob = std::make_unique<PdfJob>(file, mPrinter.pageLayout(), resolution(),
                                           mPrinter.pageRanges());
        return mPdfJob->writer();
    } else if (!mPrinter.isValid()) {
        if (problem)
            *problem =
                QStringLiteral("The printer \"%1\" is not available.").arg(mPrinter.printerName());
        return nullptr;
    }
    // A valid physical printer is painted on directly, and endJob then has no file to write.
    return &mPrinter;
}

bool DesktopPageSetup::endJob(QString *problem)
{
    const std::unique_ptr<PdfJob> job = std::move(mPdfJob);
    // With no PDF job, as for a physical printer, ending answers true.
    return !job || job->writeFile(problem);
}

void installDesktopPrinting()
{
    // The factory is set before the shared printer is made, so that printer gets this setup; a
    // printer that already exists keeps its own setup.
    setPageSetupFactory([] { return std::make_unique<DesktopPageSetup>(); });
    if (!Globals::myPrinter)
        Globals::myPrinter = new Printer(QString());
}
