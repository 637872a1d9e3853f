#pragma once

// Printing to PDF without a printer, and reading the PDF back with poppler's tools.

#include "model/Globals.h"
#include "print/Page.h"
#include "print/PdfPageSetup.h"
#include "print/Printer.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A word of a PDF page with its box in points, origin at the paper's top-left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 0; // from 1
};

// Runs a poppler tool and answers its standard output.
QString runTool(const QString &program, const QStringList &arguments);
QString pdfText(const QString &path);
QList<PdfWord> pdfWords(const QString &path);
// The first word with this text (page 0 = any page); an empty word (text "") when none.
PdfWord findWord(const QList<PdfWord> &words, const QString &text, int page = 0);
int pdfPageCount(const QString &path);
// A page of the PDF as pdftoppm renders it, at `dpi` (72: one pixel a point); the picture is
// written beside the PDF. A null picture when it cannot be rendered.
QImage pdfPageImage(const QString &path, int page = 1, int dpi = 72);
// Pixels that are not white (the paper) within a rectangle of the picture.
int inkedPixels(const QImage &image, const QRect &rect);

// A printer writing PDF files into a temporary folder, at 72 dots per inch, Letter paper
// without unprintable margins unless a test sets them.
class PdfPrinterFixture
{
public:
    PdfPrinterFixture();
    ~PdfPrinterFixture();

    QString path() const { return mFile; }
    PdfPageSetup &setup() { return *mSetup; }
    Printer &printer() { return *mPrinter; }
    // A page of a job without a dialog.
    std::unique_ptr<Page> start() { return mPrinter->StartPrinting(); }
    // Makes this printer the shared one (Globals::myPrinter) until the fixture ends.
    void share();

private:
    QTemporaryDir mDir;
    QString mFile;
    PdfPageSetup *mSetup = nullptr;
    std::unique_ptr<Printer> mPrinter;
    bool mShared = false;
};
