/*
 * Builds a PDF in memory and writes it to disk in one piece. The constructor opens a write-only
 * buffer and points a QPdfWriter at it, set to the given resolution, layout and page ranges.
 * Painting then goes through writer(). After painting has ended, writeFile hands the whole buffer
 * to AtomicTextFile::writeBytes.
 */
#include "print/PdfJob.h"

#include "model/AtomicTextFile.h"

#include <QDir>
#include <QPdfWriter>

PdfJob::PdfJob(const QString &fileName, const QPageLayout &layout, int resolution,
               const QPageRanges &ranges)
    : mFileName(fileName)
{
    // The buffer is opened before the writer is made on it, so everything the writer produces
    // lands in mBuffer.
    mBuffer.open(QIODevice::WriteOnly);
    mWriter = std::make_unique<QPdfWriter>(&mBuffer);
    mWriter->setResolution(resolution);
    mWriter->setPageLayout(layout);
    mWriter->setPageRanges(ranges);
    mWriter->setCreator(QStringLiteral("Quorvid Zidodu"));
}

PdfJob::~PdfJob() = default;

QString PdfJob::cannotWrite(const QString &fileName)
{
    return QStringLiteral("The PDF file \"%1\" cannot be written. Choose another folder or file "
                          "name.")
        .arg(QDir::toNativeSeparators(fileName));
}

QString PdfJob::whyNotWritable(const QString &fileName)
{
    // Where the job will write: a link's target, in its own folder.
    const AtomicTextFile::Destination to = AtomicTextFile::destination(fileName);
    // No obstacle means the destination can be written; the empty string is the signal callers
    // test for.
    if (to.obstacle == AtomicTextFile::Obstacle::None)
        return QString();
    return cannotWrite(fileName) + QLatin1Char('\n') + to.reason;
}

bool PdfJob::writeFile(QString *error)
{
    QString reason, remark;
    // The buffer holds the whole document at this point; the remark is only used when the write
    // succeeds.
    if (!AtomicTextFile::writeBytes(mFileName, mBuffer.data(), &reason,
                                    AtomicTextFile::Naming::User, &remark)) {
        if (error)
            *error = QStringLiteral("The PDF file \"%1\" could not be written: %2")
                         .arg(QDir::toNativeSeparators(mFileName), reason);
        return false;
    }
    // On success `error` gets the remark, which may be empty; callers treat a non-empty text as a
    // notice, not a failure.
    if (error)
        *error = remark;
    return true;
}
