// The page stream: geometry, lines, sheets and the page range, the column table.
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include "print/pColumn.h"
#include "print/pText.h"

#include <QPageRanges>

#include <gtest/gtest.h>

namespace
{

// Builds a page-range set holding one inclusive span. For example, range(2, 3) asks for only the
// second and third sheets of a job.
QPageRanges range(int from, int to)
{
    QPageRanges r;
    r.addRange(from, to);
    return r;
}

} // namespace

// Checks a freshly started page. It is sheet 1 with one-inch margins, single spacing, no columns
// and header and footer bands of zero height, so the body fills the print area less one dot at top
// and bottom.
TEST(PageModel, NewPageDefaultsAndBandsOfHeightZero)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Number(), 1);
    EXPECT_EQ(page->CurrentLine, 0);
    EXPECT_EQ(page->TopMargin, 1.0);
    EXPECT_EQ(page->BottomMargin, 1.0);
    EXPECT_EQ(page->LeftMargin, 1.0);
    EXPECT_EQ(page->RightMargin, 1.0);
    EXPECT_EQ(page->Spacing, 1.0);
    EXPECT_FALSE(page->ColumnExists(1));
    EXPECT_EQ(page->Header.Height, 0.0);
    EXPECT_TRUE(page->Footer.TextCenter.isEmpty());

    // Letter paper, 612 x 792 points, no unprintable strip.
    EXPECT_EQ(page->PrintAreaLeft(), 72);
    // At 72 dots per inch, each one-inch margin takes 72 dots, so 612 - 144 = 468 dots of width
    // remain.
    EXPECT_EQ(page->PrintAreaWidth(), 612 - 144);
    EXPECT_EQ(page->PrintAreaTop(), 72);
    EXPECT_EQ(page->PrintAreaHeight(), 792 - 144);
    EXPECT_EQ(page->HeaderTop(), page->PrintAreaTop());
    EXPECT_EQ(page->HeaderBottom(), page->PrintAreaTop());
    EXPECT_EQ(page->BodyTop(), page->PrintAreaTop() + 1);
    EXPECT_EQ(page->BodyBottom(), page->PrintAreaBottom() - 1);
    EXPECT_EQ(page->FooterBottom(), page->PrintAreaBottom() - 1);
    EXPECT_EQ(page->FooterTop(), page->PrintAreaBottom());
    // With no header or footer height, the body's last usable line sits three dots above its
    // bottom.
    EXPECT_EQ(page->BodyLastLine(), page->BodyBottom() - 3);

    // Half an inch of header is 36 dots and a quarter inch of footer is 18 dots. The header ends
    // at 108 and the body ends at 72 + 648 - 18 - 1 = 701.
    page->Header.Height = 0.5;
    page->Footer.Height = 0.25;
    EXPECT_EQ(page->HeaderBottom(), 72 + 36);
    EXPECT_EQ(page->BodyBottom(), 72 + 648 - 18 - 1);
}

TEST(PageModel, UnprintableStripShiftsThePrintArea)
{
    PdfPrinterFixture pdf;
    // Margins of 18 and 12 points in the page layout become the printer's left and top offsets,
    // the unprintable strip.
    pdf.setup().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(18, 12, 18, 12), QPageLayout::Point));
    EXPECT_EQ(pdf.printer().LeftOffset(), 18);
    EXPECT_EQ(pdf.printer().TopOffset(), 12);
    auto page = pdf.start();
    ASSERT_TRUE(page);
    // Elements are placed from the printable corner, so the one-inch margin lands 72 - 18 = 54
    // dots across and 72 - 12 = 60 dots down, while the width stays 468.
    EXPECT_EQ(page->PrintAreaLeft(), 72 - 18);
    EXPECT_EQ(page->PrintAreaTop(), 72 - 12);
    EXPECT_EQ(page->PrintAreaWidth(), 612 - 144);
}

TEST(PageModel, LineHeightRoundsHalvesUp)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    page->setFontName(QStringLiteral("Arial"));
    page->setFontSize(9);
    // The ascent is pinned first because both expected heights are worked from it. The numbers fit
    // (ascent + 3) × spacing: (8 + 3) × 1.5 = 16.5, which is taken as 17, and (9 + 3) × 1 = 12.
    ASSERT_EQ(page->graphics().textAscent(), 8);
    page->Spacing = 1.5;
    EXPECT_EQ(page->LineHeight(), 17); // 16.5
    page->setFontSize(10);
    ASSERT_EQ(page->graphics().textAscent(), 9);
    page->Spacing = 1.0;
    EXPECT_EQ(page->LineHeight(), 12);
}

TEST(PageModel, LinesDrawOnTheCurrentLineAndBreakTheSheetAtTheBodysEnd)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    page->setFontName(QStringLiteral("Arial"));
    page->setFontSize(10);
    // DrawLeft does not advance the current line, so the second text is drawn over the first on
    // the same line.
    page->DrawLeft(QStringLiteral("first"));
    EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());
    page->DrawLeft(QStringLiteral("over"));
    EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());

    // Starting one dot above the last body line, a one-line step runs past it. That finishes the
    // sheet and starts the next one at the body's first line.
    page->CurrentLine = page->BodyLastLine() - 1;
    page->NextLine(1.0);
    EXPECT_EQ(page->Number(), 2);
    EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());

    // Once EndPrinting has run, NextLine leaves both the sheet number and the current line as they
    // were.
    pdf.printer().EndPrinting();
    page->CurrentLine = page->BodyLastLine() - 1;
    page->NextLine(1.0);
    EXPECT_EQ(page->Number(), 2);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine() - 1);
    // Releasing the page closes the output so the PDF can be read. Two sheets were started before
    // the job ended.
    page.reset();
    EXPECT_EQ(pdfPageCount(pdf.path()), 2);
    const PdfWord first = findWord(pdfWords(pdf.path()), QStringLiteral("first"));
    EXPECT_EQ(first.page, 1);
    EXPECT_NEAR(first.xMin, 72, 1.0);
}

TEST(PageModel, UserCancelEndsTheJob)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    EXPECT_TRUE(pdf.printer().isPrinting());
    // Setting the cancel flag ends the job, and clearing it afterwards does not restart it.
    pdf.setup().setCancelRequested(true);
    EXPECT_FALSE(pdf.printer().isPrinting());
    pdf.setup().setCancelRequested(false);
    EXPECT_FALSE(pdf.printer().isPrinting());
}

// Lays out `sheets` sheets with "sheetN" on each and a footer with the page number.
static void layOutSheets(Page &page, int sheets)
{
    page.setFontName(QStringLiteral("Arial"));
    page.setFontSize(10);
    page.Footer.FontName = QStringLiteral("Arial");
    page.Footer.FontSize = 8;
    page.Footer.Height = 0.3;
    // The *PAGENUMBER* marker is replaced by each sheet's number, so sheet 3 shows folio-3.
    page.Footer.TextRight = QStringLiteral("folio-*PAGENUMBER*");
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        page.DrawLeft(QStringLiteral("sheet%1").arg(sheet));
        // Every sheet but the last is pushed to its end by putting the current line on the body's
        // last line and stepping once, which starts the next sheet. The last sheet is left for the
        // caller to finish by releasing the page.
        if (sheet < sheets) {
            page.CurrentLine = page.BodyLastLine();
            page.NextLine(1.0);
        }
    }
}

TEST(PageModel, PageRangeSkipsSheetsBeforeItAndEndsTheJobAfterIt)
{
    PdfPrinterFixture pdf;
    pdf.setup().setPageRanges(range(2, 3));
    auto page = pdf.start();
    ASSERT_TRUE(page);
    layOutSheets(*page, 4);
    EXPECT_FALSE(page->isOpen()); // finishing sheet 3 released the graphics
    page.reset();

    // Sheet 1 falls before the range and is laid out but not written. Sheet 4 comes after the job
    // ended, so the file holds two pages.
    EXPECT_EQ(pdfPageCount(pdf.path()), 2);
    const QString text = pdfText(pdf.path());
    EXPECT_FALSE(text.contains(QLatin1String("sheet1")));
    EXPECT_TRUE(text.contains(QLatin1String("sheet2")));
    EXPECT_TRUE(text.contains(QLatin1String("sheet3")));
    EXPECT_FALSE(text.contains(QLatin1String("sheet4")));
    const QList<PdfWord> words = pdfWords(pdf.path());
    // Footer numbers count laid-out sheets, not written pages: folio-2 is on the file's first
    // page.
    EXPECT_EQ(findWord(words, QStringLiteral("folio-2")).page, 1);
    EXPECT_EQ(findWord(words, QStringLiteral("folio-3")).page, 2);
}

TEST(PageModel, PageNumberMarkerFollowsTheSheet)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    // Twelve sheets make the marker take a two-digit number.
    layOutSheets(*page, 12);
    page.reset();
    const QList<PdfWord> words = pdfWords(pdf.path());
    EXPECT_EQ(findWord(words, QStringLiteral("folio-3")).page, 3);
    EXPECT_EQ(findWord(words, QStringLiteral("folio-12")).page, 12);
}

TEST(PageModel, OneSheetJobPrintsWhateverTheRange)
{
    PdfPrinterFixture pdf;
    // The range starts at sheet 2, yet the job never reaches a second sheet; its only sheet is
    // still expected in the file.
    pdf.setup().setPageRanges(range(2, 3));
    {
        auto page = pdf.start();
        ASSERT_TRUE(page);
        page->setFontName(QStringLiteral("Arial"));
        page->DrawLeft(QStringLiteral("only"));
    }
    EXPECT_TRUE(pdfText(pdf.path()).contains(QLatin1String("only")));
}

TEST(PageModel, ColumnTableLiesSideBySideFromThePrintAreasLeft)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    // Columns in the table sit side by side from the print area's left whatever x and y are given.
    // Column A's 2 inches put B's left at 72 + 144.
    auto a = page->AddColumn(QStringLiteral("A"), 3.0, 3.0, 2.0, 1.0, 0);
    auto b = page->AddColumn(QStringLiteral("B"), 0, 0, 1.5, 1.0, 0);
    EXPECT_EQ(page->ColumnLeft(1), page->PrintAreaLeft());
    EXPECT_EQ(page->ColumnLeft(2), page->PrintAreaLeft() + 144);
    EXPECT_TRUE(page->ColumnExists(2));
    EXPECT_FALSE(page->ColumnExists(3));
    // The table keeps an unused slot 0, so index 0 is no column and Column[1] is the first one.
    EXPECT_FALSE(page->ColumnExists(0));
    // Removing column 1 shifts B down into index 1, and its left returns to the print area's edge.
    page->RemoveColumn(1);
    EXPECT_EQ(page->Column[1], b);
    EXPECT_FALSE(page->ColumnExists(2));
    EXPECT_EQ(page->ColumnLeft(1), page->PrintAreaLeft());
}

TEST(PageModel, ColumnTextsAlignInsideTheColumn)
{
    PdfPrinterFixture pdf;
    {
        auto page = pdf.start();
        ASSERT_TRUE(page);
        page->setFontName(QStringLiteral("Arial"));
        page->setFontSize(10);
        // A pad of 0.1 inch is 7.2 dots, truncated to 7.
        auto first = page->AddColumn(QStringLiteral("A"), 0, 0, 2.0, 1.0, 0.1);
        auto second = page->AddColumn(QStringLiteral("B"), 0, 0, 2.0, 1.0, 0.1);
        second->TextAlign = 2;
        page->DrawColumn(1, QStringLiteral("leftword"));
        page->DrawColumn(2, QStringLiteral("rightword"));
        page->DrawColumnLine(1, 1);
    }
    const QList<PdfWord> words = pdfWords(pdf.path());
    const PdfWord left = findWord(words, QStringLiteral("leftword"));
    const PdfWord right = findWord(words, QStringLiteral("rightword"));
    // Print area from 72; pad 7 dots; the second column's inner right edge at 72 + 288 - 7.
    EXPECT_NEAR(left.xMin, 72 + 7, 1.0);
    EXPECT_NEAR(right.xMax, 72 + 288 - 7 - 2, 1.0);
    // Both texts are drawn on the page's current line, so they share one baseline.
    EXPECT_NEAR(left.yMax, right.yMax, 0.01);
}

// Mends: an index no column has, and drawing after the range released the page, draw nothing.
TEST(PageModel, MissingColumnsAndReleasedPagesDrawNothing)
{
    PdfPrinterFixture pdf;
    // With a range of 1 to 1, finishing sheet 1 ends the job and releases the page's graphics.
    pdf.setup().setPageRanges(range(1, 1));
    auto page = pdf.start();
    ASSERT_TRUE(page);
    page->setFontName(QStringLiteral("Arial"));
    // Indexes 7 and -1 name no column; these calls are expected to draw nothing while the page is
    // still open.
    page->DrawColumn(7, QStringLiteral("nowhere"));
    page->DrawColumnLine(7, 2);
    page->DrawColumn(-1, QStringLiteral("nowhere"));
    // The column and text are made before the release, and the canvas and box after it. None of
    // them may draw once the job has ended.
    auto column = page->AddColumn(QStringLiteral("Col"), 1.0, 1.0, 2.0, 1.0, 0);
    auto text = page->AddText(QStringLiteral("late"), 1.0, 5.0);
    page->DrawLeft(QStringLiteral("kept"));
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1.0); // the last requested sheet is finished: the job ends
    EXPECT_FALSE(page->isOpen());

    // Every drawing and paging call from here on is expected to add neither text nor a sheet, as
    // the page-count check below shows.
    page->DrawLeft(QStringLiteral("late"));
    page->DrawCenter(QStringLiteral("late"));
    page->DrawRight(QStringLiteral("late"));
    page->DrawColumn(1, QStringLiteral("late"));
    page->DrawColumnLine(1, 1);
    page->NextLine(1.0);
    page->Print();
    page->NextPage();
    page->Erase();
    column->DrawTitle();
    column->DrawText(QStringLiteral("late"));
    column->NextLine(1.0);
    text->Draw();
    // The factories still return objects after the release; only their drawing is suppressed.
    auto canvas = page->AddCanvas(1, 1, 1, 1);
    ASSERT_TRUE(canvas);
    canvas->Draw();
    auto box = page->AddBox(QStringLiteral("late"), 1, 1, 1, 1, 0);
    ASSERT_TRUE(box);
    box->Draw();
    page.reset();

    const QString out = pdfText(pdf.path());
    EXPECT_TRUE(out.contains(QLatin1String("kept")));
    EXPECT_FALSE(out.contains(QLatin1String("late")));
    EXPECT_FALSE(out.contains(QLatin1String("nowhere")));
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);
}
