#include "print/PdfJob.h"

#include "model/AtomicTextFile.h"

#include <QDir>
#include <QPdfWriter>

PdfJob::PdfJob(const QString &fileName, const QPageLayout &layout, int resolution,
               const QPageRanges &ranges)
    : mFileName(fileName)
{
    mBuffer.open(QIODevice::WriteOnly);
    mWriter = std::make_unique<QPdfWriter>(&mBuffer);
    mWriter->setResolution(resolution);
    mWriter->setPageLayout(layout);
    mWriter->setPageRanges(ranges);
    mWriter->setCreator(QStringLiteral("Quorvid Zidodu"));
}

PdfJob::~PdfJob() = default;

QString PdfJob::whyNotWritable(const QString &fileName)
{
    // Where the job will write: a link's target, in its own folder.
    if (AtomicTextFile::destination(fileName).obstacle == AtomicTextFile::Obstacle::None)
        return QString();
    return QStringLiteral("The PDF file \"%1\" cannot be written. Choose another folder or file "
                          "name.")
        .arg(QDir::toNativeSeparators(fileName));
}

bool PdfJob::writeFile(QString *error)
{
    QString reason;
    if (!AtomicTextFile::writeBytes(mFileName, mBuffer.data(), &reason)) {
        if (error)
            *error = QStringLiteral("The PDF file \"%1\" could not be written: %2")
                         .arg(QDir::toNativeSeparators(mFileName), reason);
        return false;
    }
    return true;
}
