#pragma once

#include "print/PageSetupDevice.h"

#include <QPageRanges>

#include <memory>

class PdfJob;

// A page setup that prints to a PDF file at 72 dots per inch. The print dialog is the
// presenter's, which may change the layout or cancel; without a file name the job cannot start.
// The file is written when the job ends (PdfJob).
class PdfPageSetup : public PageSetupDevice
{
public:
    explicit PdfPageSetup(const QString &fileName = QString());
    ~PdfPageSetup() override;

    QString fileName() const { return mFileName; }
    void setFileName(const QString &fileName) { mFileName = fileName; }
    void setPageLayout(const QPageLayout &layout) { mLayout = layout; }
    // The sheets the job is asked for (empty: all).
    void setPageRanges(const QPageRanges &ranges) { mRanges = ranges; }
    // Simulates the user's cancel request during a job.
    void setCancelRequested(bool on) { mCancel = on; }

    QPageLayout pageLayout() const override { return mLayout; }
    void setOrientation(QPageLayout::Orientation orientation) override;
    int resolution() const override { return 72; }
    QString setupText() const override;
    void setSetupText(const QString &text) override;
    void pageSetupDialog(QObject *parent) override;
    QPagedPaintDevice *openJob(bool withDialog, QObject *parent, QString *problem) override;
    bool endJob(QString *problem) override;
    bool cancelRequested() override { return mCancel; }

private:
    QString mFileName;
    QPageLayout mLayout;
    QPageRanges mRanges;
    bool mCancel = false;
    std::unique_ptr<PdfJob> mJob;
};
