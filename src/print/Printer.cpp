/*
 * Turns a page setup into printable pages. start asks the setup to open a job, begins a QPainter
 * on the device it returns, and wraps the painter in Graphics and a Page sized to the paper.
 * mFinished is false while a job runs; EndPrinting or a cancel request sets it back. jobEnded,
 * called once the Page lets go of its graphics, asks the setup to finish the job and reports the
 * outcome.
 */
#include "print/Printer.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "print/Graphics.h"
#include "print/Page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace PrinterSetupExtensions
{

int32_t TopMargin(const PageSetupDevice &setup)
{
    const QPageLayout layout = setup.pageLayout();
    // Points are turned into dots and truncated: a 36 pt margin gives 36 dots at 72 dpi and 300 at
    // 600 dpi.
    return static_cast<int32_t>(
        std::trunc(layout.margins(QPageLayout::Point).top() * setup.resolution() / 72.0));
}

int32_t LeftMargin(const PageSetupDevice &setup)
{
    const QPageLayout layout = setup.pageLayout();
    return static_cast<int32_t>(
        std::trunc(layout.margins(QPageLayout::Point).left() * setup.resolution() / 72.0));
}

} // namespace PrinterSetupExtensions

namespace
{

void cannotPrint(const QString &why)
{
    Globals::DisplayMessage(QStringLiteral("The report could not be printed."), why,
                            QStringLiteral("OK"), QString(), QString(), 2);
}

} // namespace

Printer::Printer(const QString &setupString) : Printer(nullptr, setupString) {}

Printer::Printer(std::unique_ptr<PageSetupDevice> setup, const QString &setupString)
{
    try {
        // Without a given setup the factory's default is used. If this throws, the error is
        // reported and mPrinterSetup may stay null, which start and the getters test for.
        mPrinterSetup = setup ? std::move(setup) : makePageSetupDevice();
        if (!setupString.isEmpty())
            mPrinterSetup->setSetupText(setupString);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral(" Printer-Constructor"));
    }
}

Printer::~Printer() = default;

std::unique_ptr<Page> Printer::start(bool withDialog, QObject *parent, const QString &module)
{
    try {
        if (!mPrinterSetup)
            return nullptr;
        QString problem;
        QPagedPaintDevice *device = mPrinterSetup->openJob(withDialog, parent, &problem);
        // An empty problem means the dialog was cancelled, so nothing is shown.
        if (!device) {
            if (!problem.isEmpty())
                cannotPrint(problem);
            return nullptr;
        }
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(device)) {
            // The device type only chooses which message the user sees.
            const auto *pdf = dynamic_cast<QPdfWriter *>(device);
            cannotPrint(pdf ? QStringLiteral("The PDF file cannot be written. Choose another "
                                             "folder or file name.")
                            : QStringLiteral("The printer did not accept the job. Check that it "
                                             "is available, or print to a PDF file."));
            return nullptr;
        }
        // The paper in dots at the setup's resolution, for example 612 by 792 for portrait Letter
        // at 72 dpi; Page takes the height first.
        const QRect paper = mPrinterSetup->pageLayout().fullRectPixels(mPrinterSetup->resolution());
        // The painter is released from the unique_ptr and handed to Graphics as a raw pointer.
        Graphics g(painter.release(), true);
        auto page = std::make_unique<Page>(g, paper.height(), paper.width(), this);
        // Set only once a page exists, so a failed start leaves the printer not printing.
        mFinished = false;
        return page;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, module);
        return nullptr;
    }
}

std::unique_ptr<Page> Printer::StartPrinting()
{
    return start(false, nullptr, QStringLiteral(" Printer-StartPrinting"));
}

std::unique_ptr<Page> Printer::StartPrintingWithDialog(QObject *parent)
{
    return start(true, parent, QStringLiteral(" Printer-StartPrintingWithDialog"));
}

void Printer::PageSetup(QObject *parent)
{
    mPrinterSetup->pageSetupDialog(parent);
}

void Printer::EndPrinting()
{
    mFinished = true;
}

void Printer::jobEnded()
{
    QString problem;
    // A failed endJob shows an error message. Success with a problem text shows it as a notice
    // with the lower level, 1 instead of 2.
    if (mPrinterSetup && !mPrinterSetup->endJob(&problem))
        cannotPrint(problem);
    else if (!problem.isEmpty())
        Globals::DisplayMessage(QStringLiteral("The report was printed."), problem,
                                QStringLiteral("OK"), QString(), QString(), 1);
}

bool Printer::isPrinting()
{
    // A cancel request is acted on only when printing is polled here.
    if (!mFinished && mPrinterSetup && mPrinterSetup->cancelRequested())
        EndPrinting();
    return !mFinished;
}

int32_t Printer::HorizontalResolution() const
{
    // Without a setup, 72 dpi is answered, matching the 72 that pCanvas falls back on.
    return mPrinterSetup ? mPrinterSetup->resolution() : 72;
}

int32_t Printer::VerticalResolution() const
{
    return mPrinterSetup ? mPrinterSetup->resolution() : 72;
}

int32_t Printer::LeftOffset() const
{
    return mPrinterSetup ? PrinterSetupExtensions::LeftMargin(*mPrinterSetup) : 0;
}

int32_t Printer::TopOffset() const
{
    return mPrinterSetup ? PrinterSetupExtensions::TopMargin(*mPrinterSetup) : 0;
}

bool Printer::Landscape() const
{
    return mPrinterSetup && mPrinterSetup->pageLayout().orientation() == QPageLayout::Landscape;
}

void Printer::setLandscape(bool landscape)
{
    mPrinterSetup->setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString Printer::SetupString() const
{
    return mPrinterSetup ? mPrinterSetup->setupText() : QString();
}
