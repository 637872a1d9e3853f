#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>

#include <memory>

class QPdfWriter;

// A print job that makes a PDF file. The pages are drawn into memory; the file is written once
// the job has ended, through the atomic writer, so a job that fails part-way (a full disk, a
// folder that has gone) leaves any earlier file of that name whole and never a cut-off one.
class PdfJob
{
public:
    PdfJob(const QString &fileName, const QPageLayout &layout, int resolution,
           const QPageRanges &ranges);
    ~PdfJob();
    PdfJob(const PdfJob &) = delete;
    PdfJob &operator=(const PdfJob &) = delete;

    // Why no file can be written at `fileName` (no such folder, no permission), where the job
    // will write (a link's target, in its own folder): what cannotWrite() says, then the reason;
    // empty when one can. A job is not started for a file it could never write.
    static QString whyNotWritable(const QString &fileName);
    // That the file `fileName` cannot be written, and what to do.
    static QString cannotWrite(const QString &fileName);

    QString fileName() const { return mFileName; }
    // The device the job's sheets are painted on (and the print dialog edits).
    QPdfWriter *writer() const { return mWriter.get(); }
    // Writes the finished document to the file; call once the job's painting has ended. False
    // with the reason in `error` when the file could not be written; where it was written but
    // left something the user should know of (AtomicTextFile::Stream::remark()), `error` says
    // that.
    bool writeFile(QString *error);

private:
    QString mFileName;
    QBuffer mBuffer;
    std::unique_ptr<QPdfWriter> mWriter;
};
