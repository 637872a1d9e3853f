// The printer front and the report template, printing to PDF.
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "print/ReportTemplate.h"
#include "print/ValueSection.h"
#include "print/pCanvas.h"
#include "print/pText.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>

#include <gtest/gtest.h>

// A fresh PDF printer is idle, at 72 dots per inch, with no unprintable strip. Starting a page
// opens a job and EndPrinting closes it.
TEST(PrinterFront, JobStartsEndsAndSetupTextRoundTrips)
{
    PdfPrinterFixture pdf;
    EXPECT_FALSE(pdf.printer().isPrinting());
    EXPECT_EQ(pdf.printer().HorizontalResolution(), 72);
    EXPECT_EQ(pdf.printer().LeftOffset(), 0);
    auto page = pdf.start();
    ASSERT_TRUE(page);
    EXPECT_TRUE(pdf.printer().isPrinting());
    pdf.printer().EndPrinting();
    EXPECT_FALSE(pdf.printer().isPrinting());

    pdf.printer().setLandscape(true);
    pdf.setup().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 20, 10, 20), QPageLayout::Point));
    // The setup text carries orientation, paper and margins. A new Printer built from it restores
    // landscape, A4 and the 20-point top offset, while an empty text gives portrait Letter.
    const QString text = pdf.printer().SetupString();
    Printer restored(std::make_unique<PdfPageSetup>(), text);
    EXPECT_TRUE(restored.Landscape());
    EXPECT_EQ(restored.TopOffset(), 20);
    EXPECT_EQ(restored.setup().pageLayout().pageSize().id(), QPageSize::A4);
    Printer plain(std::make_unique<PdfPageSetup>(), QString());
    EXPECT_FALSE(plain.Landscape());
    EXPECT_EQ(plain.setup().pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST(PrinterFront, PageSetupChoiceLastsForLaterJobs)
{
    ScopedPresenter presenter;
    // The scripted dialog turns the device to landscape. The printer keeps that choice, so a job
    // started later gets a page wider than tall.
    presenter->onPageSetupDialog = [](QPagedPaintDevice *device) {
        device->setPageOrientation(QPageLayout::Landscape);
    };
    PdfPrinterFixture pdf;
    pdf.printer().PageSetup(nullptr);
    EXPECT_EQ(presenter->pageSetupDialogs, 1);
    EXPECT_TRUE(pdf.printer().Landscape());
    auto page = pdf.start();
    ASSERT_TRUE(page);
    EXPECT_GT(page->PrintAreaWidth(), page->PrintAreaHeight());
}

// Mend: a job that cannot start says so and prints nothing.
TEST(PrinterFront, JobThatCannotStartSaysWhy)
{
    ScopedPresenter presenter;
    PdfPrinterFixture pdf;
    // An empty file name is reported as no printer, and a path into a missing folder is reported
    // as a PDF file problem. Each failure adds one message, shows no error report and leaves no
    // job running.
    pdf.setup().setFileName(QString());
    EXPECT_FALSE(pdf.printer().StartPrinting());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.contains(QLatin1String("No printer")));

    pdf.setup().setFileName(QDir::tempPath() + QStringLiteral("/no/such/folder/out.pdf"));
    EXPECT_FALSE(pdf.printer().StartPrinting());
    ASSERT_EQ(presenter->messages.size(), 2);
    EXPECT_TRUE(presenter->messages[1].explanation.contains(QLatin1String("PDF file")));
    EXPECT_FALSE(pdf.printer().isPrinting());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

namespace
{

// Records the events it sees; optionally lays out a small report.
class ProbeReport : public ReportTemplate
{
public:
    // Names of the template's events, in the order Run calls them.
    QStringList events;
    // When set, DrawBody lays out a title, a value section and a canvas.
    bool layOut = false;
    // Depth in inches returned by drawValueSection, kept so the test can compare it with the PDF.
    double sectionDepth = 0;

protected:
    void DefineMargins() override
    {
        events << QStringLiteral("DefineMargins");
        // Set here so that DrawTitle can check that margins changed in DefineMargins are already
        // on the page.
        myPage->TopMargin = 0.5;
    }
    void DefineHeaders() override { events << QStringLiteral("DefineHeaders"); }
    void DefineFooters() override { events << QStringLiteral("DefineFooters"); }
    void DefineColumns() override { events << QStringLiteral("DefineColumns"); }
    void DrawTitle() override
    {
        events << QStringLiteral("DrawTitle");
        EXPECT_EQ(myPage->TopMargin, 0.5);
    }
    void DrawBody() override
    {
        events << QStringLiteral("DrawBody");
        if (!layOut)
            return;
        auto title = myPage->AddText(QStringLiteral("Report Title"), 0.5, 0.5);
        title->TextFont = QStringLiteral("Arial");
        title->TextSize = 12;
        title->TextBold = true;
        title->Draw();
        sectionDepth = drawValueSection(
            *myPage, QStringLiteral("Flows"), 1.0, 1.5, 1.5, 1.6, 0.4, 0.4,
            {{QStringLiteral("Head"), QStringLiteral("12.5"), QStringLiteral("feet")},
             {QStringLiteral("Rate"), QStringLiteral("30.0"), QStringLiteral("gpm")}},
            ValueSectionStyle{2});
        // Canvas sizes and positions are multiplied by Scale so they are given in page dots. The
        // text becomes part of the picture, not page text.
        auto canvas = myPage->AddCanvas(1.0, 3.0, 2.0, 1.0);
        canvas->g.setTextFont(QStringLiteral("Arial"));
        canvas->g.setTextSize(10 * canvas->Scale);
        canvas->g.drawString(QStringLiteral("Inside"), 10 * canvas->Scale, 20 * canvas->Scale);
        canvas->Draw();
    }
};

// Overrides no event, so Run uses the template's own defaults.
class EmptyReport : public ReportTemplate
{
};

} // namespace

TEST(ReportTemplate, EventsComeInOrderAndCancelRaisesNone)
{
    ScopedPresenter presenter;
    PdfPrinterFixture pdf;
    pdf.share();
    {
        ProbeReport report;
        // The scripted print dialog answers cancel, so Run stops before any event and leaves no
        // page or job.
        presenter->printAnswer = false;
        report.Run(true, nullptr);
        EXPECT_TRUE(report.events.isEmpty());
        EXPECT_FALSE(report.page());
        EXPECT_FALSE(pdf.printer().isPrinting());
    }
    // A cancelled run may leave no file or an empty one; either passes.
    EXPECT_FALSE(QFile::exists(pdf.path()) && pdfPageCount(pdf.path()) > 0);
    presenter->printAnswer = true;
    ProbeReport report;
    report.Run(true, nullptr);
    // Each Run(true, …) shows the print dialog once, whether it was cancelled or not.
    EXPECT_EQ(presenter->printDialogs, 2);
    EXPECT_EQ(report.events, QStringList({"DefineMargins", "DefineHeaders", "DefineFooters",
                                          "DefineColumns", "DrawTitle", "DrawBody"}));
    EXPECT_FALSE(pdf.printer().isPrinting()); // EndPrinting after the layout
    // The page outlives EndPrinting and stays with the report.
    EXPECT_TRUE(report.page());
}

TEST(ReportTemplate, ReportWithoutEventsPrintsOneEmptySheet)
{
    PdfPrinterFixture pdf;
    pdf.share();
    {
        EmptyReport report;
        // Run(false, …) prints without a dialog. With no event overridden, the job still yields
        // one blank sheet.
        report.Run(false, nullptr);
    }
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);
}

TEST(ReportTemplate, RunMakesTheSharedPrinterWhenMissing)
{
    // Requires that no earlier test left a shared printer behind.
    ASSERT_EQ(Globals::myPrinter, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("made.pdf"));
    // Run builds the shared printer from this factory's setup, which writes to the temporary
    // folder's file.
    setPageSetupFactory([file] { return std::make_unique<PdfPageSetup>(file); });
    {
        EmptyReport report;
        report.Run(false, nullptr);
    }
    ASSERT_NE(Globals::myPrinter, nullptr);
    EXPECT_FALSE(Globals::myPrinter->Landscape());
    EXPECT_EQ(pdfPageCount(file), 1);
    // The test deletes the made printer and clears the factory so later tests start with none.
    delete Globals::myPrinter;
    Globals::myPrinter = nullptr;
    setPageSetupFactory({});
}

TEST(ReportTemplate, RunningAgainPrintsTheFirstSheet)
{
    PdfPrinterFixture pdf;
    pdf.share();
    ProbeReport report;
    report.layOut = true;
    report.Run(false, nullptr);
    const QString first = pdf.path();
    // Pointing the setup at a new file before the second run lets the first file be read on its
    // own.
    pdf.setup().setFileName(first + QStringLiteral(".second.pdf"));
    // The report still holds the first run's page here; this second run is expected to finish it.
    report.Run(false, nullptr);
    // The first sheet is complete while the second run's page is still open.
    EXPECT_EQ(pdfPageCount(first), 1);
    EXPECT_TRUE(pdfText(first).contains(QLatin1String("Report Title")));
}

// A small report read back from the PDF: texts where the layout put them.
TEST(ReportTemplate, SmallReportPrintsItsTextsWhereTheyWerePlaced)
{
    PdfPrinterFixture pdf;
    pdf.share();
    double depth = 0;
    {
        ProbeReport report;
        report.layOut = true;
        report.Run(false, nullptr);
        depth = report.sectionDepth;
    }
    const QList<PdfWord> words = pdfWords(pdf.path());
    const PdfWord title = findWord(words, QStringLiteral("Report"));
    ASSERT_FALSE(title.text.isEmpty());
    // The title was placed 0.5 inch, 36 dots, from the printable corner across and down. Its
    // baseline at 36 falls inside the word's box.
    EXPECT_NEAR(title.xMin, 36, 1.0);
    EXPECT_LT(title.yMin, 36);
    EXPECT_GT(title.yMax, 36);

    const PdfWord section = findWord(words, QStringLiteral("Flows"));
    // One inch across is 72 dots.
    EXPECT_NEAR(section.xMin, 72, 1.0);
    const PdfWord head = findWord(words, QStringLiteral("Head"));
    const PdfWord value = findWord(words, QStringLiteral("12.5"));
    const PdfWord unit = findWord(words, QStringLiteral("feet"));
    const PdfWord rate = findWord(words, QStringLiteral("Rate"));
    EXPECT_NEAR(head.xMin, 72, 1.0);
    // Label, value and unit of a row share one baseline.
    EXPECT_NEAR(head.yMax, value.yMax, 0.01);
    EXPECT_NEAR(head.yMax, unit.yMax, 0.01);
    // The value column is right-aligned: it ends 2 dots inside its right edge (1.0 + 1.6 - 0.02
    // + 0.4 inches); the unit column starts 0.02 inch before that edge.
    EXPECT_NEAR(value.xMax, static_cast<int>(72 * 2.58) + static_cast<int>(72 * 0.4) - 2, 1.5);
    EXPECT_NEAR(unit.xMin, static_cast<int>(72 * 2.96), 1.0);
    // Each later row lies lower on the page.
    EXPECT_GT(rate.yMax, head.yMax);
    // The depth reaches one row below the last row's baseline.
    EXPECT_GT(depth * 72 + 108, rate.yMax);
    EXPECT_LT(depth * 72 + 108, rate.yMax + 14);
    // The canvas's text is part of its picture, not of the page's text.
    EXPECT_TRUE(findWord(words, QStringLiteral("Inside")).text.isEmpty());
}
