/*
 * Prints to a PDF file through PdfJob. It holds the layout, file name and page ranges between
 * jobs. openJob creates a job on those settings and returns the job's writer for painting. endJob
 * writes the file. Setup texts go through PageLayoutText in both directions.
 */
#include "print/PdfPageSetup.h"

#include "model/Presenter.h"
#include "print/PageLayoutText.h"
#include "print/PdfJob.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

PdfPageSetup::PdfPageSetup(const QString &fileName)
    : mFileName(fileName),
      mLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)
{
}

PdfPageSetup::~PdfPageSetup() = default;

void PdfPageSetup::setOrientation(QPageLayout::Orientation orientation)
{
    mLayout.setOrientation(orientation);
}

QString PdfPageSetup::setupText() const
{
    return PageLayoutText::toText(mLayout);
}

void PdfPageSetup::setSetupText(const QString &text)
{
    PageLayoutText::fromText(text, mLayout);
}

void PdfPageSetup::pageSetupDialog(QObject *parent)
{
    // The dialog edits a scratch writer's layout; what it leaves there is the new setup.
    QBuffer scratch;
    // A scratch writer on a throwaway buffer lets the dialog edit a layout without any job being
    // open.
    QPdfWriter writer(&scratch);
    writer.setResolution(resolution());
    writer.setPageLayout(mLayout);
    Dialogs::presenter().pageSetupDialog(&writer, parent);
    mLayout = writer.pageLayout();
}

QPagedPaintDevice *PdfPageSetup::openJob(bool withDialog, QObject *parent, QString *problem)
{
    if (problem)
        problem->clear();
    // An earlier job that never reached endJob is dropped here, and its file is not written.
    mJob.reset();
    if (mFileName.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("No printer is available.");
        return nullptr;
    }
    mJob = std::make_unique<PdfJob>(mFileName, mLayout, resolution(), mRanges);
    // The job exists before the dialog, so the dialog edits the job's own writer. A cancelled
    // dialog leaves `problem` empty, which the caller takes as silence.
    if (withDialog && !Dialogs::presenter().printDialog(mJob->writer(), parent)) {
        mJob.reset();
        return nullptr;
    }
    const QString notWritable = PdfJob::whyNotWritable(mFileName);
    if (!notWritable.isEmpty()) {
        mJob.reset();
        if (problem)
            *problem = notWritable;
        return nullptr;
    }
    return mJob->writer();
}

bool PdfPageSetup::endJob(QString *problem)
{
    // Moving the job out means a second endJob finds nothing and answers true; the job is
    // destroyed after its file is written.
    const std::unique_ptr<PdfJob> job = std::move(mJob);
    return !job || job->writeFile(problem);
}
