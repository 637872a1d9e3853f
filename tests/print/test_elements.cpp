// Page elements at 72 dots per inch: factories, text columns, positioned texts, picture
// canvases and titled boxes.
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include "print/pCanvas.h"
#include "print/pColumn.h"
#include "print/pGroupBoxClip.h"
#include "print/pText.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace
{

// A page drawn on a white picture of Letter size at 72 dots per inch, so pixels can be read.
struct PicturePage {
    PdfPrinterFixture pdf;
    QImage sheet{612, 792, QImage::Format_ARGB32};
    std::unique_ptr<Page> page;
    PicturePage()
    {
        sheet.setDotsPerMeterX(2835);
        sheet.setDotsPerMeterY(2835);
        sheet.fill(Qt::white);
        auto *painter = new QPainter(&sheet);
        page = std::make_unique<Page>(Graphics(painter, true), 792, 612, &pdf.printer());
    }
    bool dark(int x, int y) const { return qGray(sheet.pixel(x, y)) < 128; }
};

} // namespace

TEST(PageFactories, InchesAreTruncatedToDotsFromThePrintableCorner)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    page->LeftMargin = 2.0; // margins do not move elements
    auto column = page->AddColumn(QStringLiteral("t"), 1.0, 2.0, 1.5, 3.0, 0);
    EXPECT_EQ(column->X, 72);
    EXPECT_EQ(column->Y, 144);
    EXPECT_EQ(column->Width, 108);
    EXPECT_EQ(column->Height, 216);
    EXPECT_EQ(page->Column.back(), column);
    auto text = page->AddText(QStringLiteral("t"), 0.3, 0);
    EXPECT_EQ(text->X, 21); // 21.6
    EXPECT_EQ(text->Y, 0);
    auto box = page->AddBox(QStringLiteral("t"), 1.0, 2.0, 1.0, 3.0, 0.3);
    EXPECT_EQ(box->Height, 72);
    EXPECT_EQ(box->Width, 216);
    EXPECT_EQ(box->Pad, 21);
    EXPECT_DOUBLE_EQ(box->Xinches(), 1.0);
    EXPECT_DOUBLE_EQ(box->YInches(), 2.0);
    EXPECT_EQ(page->Column.size(), 2u); // boxes do not join the column table
}

TEST(TextColumn, TitleBandAndBodyLines)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    auto style = [](pColumn &c) {
        c.TextFont = QStringLiteral("Arial");
        c.TextSize = 9;
        c.TextBold = true;
    };
    auto titled = page->AddColumn(QStringLiteral("Flows"), 1, 1, 2, 2, 0);
    auto blank = page->AddColumn(QStringLiteral(" "), 3, 1, 1, 2, 0);
    auto untitled = page->AddColumn(QString(), 4, 1, 1, 2, 4.0 / 72);
    style(*titled);
    style(*blank);
    style(*untitled);
    EXPECT_DOUBLE_EQ(titled->CurrentDepth(), 0.0);
    titled->DrawTitle();
    blank->DrawTitle();
    untitled->DrawTitle();
    const int ascent = page->graphics().textAscent();
    EXPECT_EQ(titled->TitleDepth, ascent + 4 + 3 + 1);
    EXPECT_EQ(blank->TitleDepth, titled->TitleDepth);
    EXPECT_EQ(untitled->TitleDepth, 4); // the pad alone

    titled->TextSize = 7;
    titled->TextBold = false;
    titled->DrawText(QStringLiteral("Total"));
    const int lineHeight = page->graphics().textAscent() + 4;
    EXPECT_EQ(titled->CurrentLine, lineHeight);
    titled->NextLine(1.0);
    EXPECT_EQ(titled->CurrentLine, 2 * lineHeight);
    titled->NextLine(0.5);
    EXPECT_EQ(titled->CurrentLine, 2 * lineHeight + lineHeight / 2);
    EXPECT_DOUBLE_EQ(titled->CurrentDepth(), (titled->TitleDepth + titled->CurrentLine) / 72.0);

    // A NextLine before the first line sets where that line goes.
    untitled->TextSize = 7;
    untitled->NextLine(2.0);
    untitled->DrawText(QStringLiteral("x"));
    EXPECT_EQ(untitled->CurrentLine, 2 * lineHeight);
}

TEST(TextColumn, RowsOfSideBySideColumnsShareTheirBaselinesOnPaper)
{
    PdfPrinterFixture pdf;
    {
        auto page = pdf.start();
        ASSERT_TRUE(page);
        auto left = page->AddColumn(QStringLiteral("Labels"), 1, 1, 2, 2, 0);
        auto right = page->AddColumn(QStringLiteral(" "), 3, 1, 300.0 / 72, 2, 2.0 / 72);
        for (auto *c : {left.get(), right.get()}) {
            c->TextFont = QStringLiteral("Arial");
            c->TextSize = 9;
            c->TextBold = true;
            c->DrawTitle();
            c->TextSize = 7;
            c->TextBold = false;
        }
        right->TextAlign = 2;
        for (const char *row : {"alpha", "beta"}) {
            left->DrawText(QString::fromLatin1(row));
            left->NextLine(1.0);
            right->DrawText(QString::fromLatin1(row).toUpper());
            right->NextLine(1.0);
        }
    }
    const QList<PdfWord> words = pdfWords(pdf.path());
    const PdfWord title = findWord(words, QStringLiteral("Labels"));
    const PdfWord alpha = findWord(words, QStringLiteral("alpha"));
    const PdfWord alphaRight = findWord(words, QStringLiteral("ALPHA"));
    const PdfWord beta = findWord(words, QStringLiteral("beta"));
    EXPECT_NEAR(title.xMin, 72, 1.0);
    EXPECT_NEAR(alpha.xMin, 72, 1.0);
    EXPECT_NEAR(alphaRight.yMax - alpha.yMax, 2, 0.01); // the right column's pad
    EXPECT_GT(beta.yMax, alpha.yMax);
    // Right-aligned with a pad of 2 on a 300-dot column: ends 4 dots inside its right edge.
    EXPECT_NEAR(alphaRight.xMax, 216 + 300 - 4, 1.0);
}

TEST(PositionedText, AnchorsAndInches)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    auto text = page->AddText(QStringLiteral("Anchor"), 0, 0);
    text->TextFont = QStringLiteral("Arial");
    text->TextSize = 10;
    text->setXinches(0.7);
    EXPECT_EQ(text->X, 50);
    EXPECT_DOUBLE_EQ(text->Xinches(), 50.0 / 72);
    text->setYInches(2.0);
    EXPECT_EQ(text->Y, 144);

    const double plain = text->TextWidthInches();
    text->TextBold = true;
    text->Draw();
    EXPECT_GT(text->TextWidthInches(), plain); // measured bold after a bold draw
    text->TextBold = false;
    text->Draw();
    EXPECT_DOUBLE_EQ(text->TextWidthInches(), plain);

    text->Text.clear();
    EXPECT_EQ(text->TextWidth(), 0);
}

TEST(PositionedText, AlignmentPlacesTheTextOnPaper)
{
    PdfPrinterFixture pdf;
    int centredWidth = 0;
    int rightWidth = 0;
    {
        auto page = pdf.start();
        ASSERT_TRUE(page);
        auto text = page->AddText(QStringLiteral("Centred"), 0, 0);
        text->TextFont = QStringLiteral("Arial");
        text->TextSize = 12;
        text->X = 300;
        text->Y = 200;
        text->TextAlign = 1;
        centredWidth = text->TextWidth();
        text->Draw();
        text->Text = QStringLiteral("Ending");
        text->TextAlign = 2;
        text->Y = 300;
        rightWidth = text->TextWidth();
        text->Draw();
    }
    const QList<PdfWord> words = pdfWords(pdf.path());
    const PdfWord centred = findWord(words, QStringLiteral("Centred"));
    const PdfWord ending = findWord(words, QStringLiteral("Ending"));
    EXPECT_NEAR(centred.xMin, static_cast<int>(300 - centredWidth / 2.0), 1.0);
    EXPECT_NEAR(ending.xMin, 300 - rightWidth, 1.0);
    EXPECT_NEAR(ending.xMax, 300, 1.5);
    // The baseline lies inside the word's box, nearer its bottom.
    EXPECT_LT(centred.yMin, 200);
    EXPECT_GT(centred.yMax, 200);
    EXPECT_LT(centred.yMax - 200, 4);
}

TEST(PictureCanvas, SizesAndReadBackInches)
{
    PdfPrinterFixture pdf;
    auto page = pdf.start();
    ASSERT_TRUE(page);
    auto canvas = page->AddCanvas(3.75, 1.25, 4.0, 5.33);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Width, 288);
    EXPECT_EQ(canvas->Height, 383);
    EXPECT_EQ(canvas->p.size(), QSize(1440, 1915));
    EXPECT_EQ(canvas->g.width(), 1440);
    EXPECT_DOUBLE_EQ(canvas->HeightInches(), 383.0 / 72);
    EXPECT_DOUBLE_EQ(canvas->Xinches(), 270.0 / 72);
    canvas->setWidthInches(2.0);
    EXPECT_EQ(canvas->Width, 144);
    EXPECT_EQ(canvas->p.size(), QSize(1440, 1915));
}

TEST(PictureCanvas, ScaledPenIsOneDotOnThePageAndWidthMovesOnlyThePlacement)
{
    PicturePage sheet;
    auto canvas = sheet.page->AddCanvas(1.0, 1.0, 2.0, 1.0);
    ASSERT_TRUE(canvas);
    canvas->setPensize(1);
    EXPECT_EQ(canvas->g.penWidth(), 5);
    canvas->g.setForeColor(Qt::black);
    // A horizontal line 5 pixels thick through the picture's middle row band.
    canvas->g.drawLine(0, 175, canvas->g.width(), 175);
    canvas->setWidthInches(1.0);
    canvas->Draw();
    // Rows 72 + 35 on the page: one dark row; the line stops at the new right edge.
    int darkRows = 0;
    for (int y = 100; y < 115; ++y)
        darkRows += sheet.dark(100, y) ? 1 : 0;
    EXPECT_EQ(darkRows, 1);
    EXPECT_TRUE(sheet.dark(72 + 70, 72 + 35));
    EXPECT_FALSE(sheet.dark(72 + 100, 72 + 35));
}

TEST(TitledBox, FrameAndTitleGap)
{
    PicturePage sheet;
    auto box = sheet.page->AddBox(QStringLiteral("Box"), 100.0 / 72, 100.0 / 72, 100.0 / 72,
                                  200.0 / 72, 0);
    ASSERT_TRUE(box);
    box->TextFont = QStringLiteral("Arial");
    box->TextSize = 12;
    box->Draw();
    // With no pad the content surface is the whole box below the title line.
    Graphics inner = box->Clip();
    EXPECT_EQ(inner.width(), 200);
    const int t = 100 - inner.height(); // the title's height
    EXPECT_GT(t, 8);
    // Right edge at x 199, bottom edge at y 99 of the box; nothing outside it.
    EXPECT_TRUE(sheet.dark(100 + 199, 100 + 50));
    EXPECT_TRUE(sheet.dark(100 + 100, 100 + 99));
    EXPECT_FALSE(sheet.dark(100 + 200, 100 + 50));
    EXPECT_FALSE(sheet.dark(100 + 100, 100 + 100));
    // The top edge at the title's baseline, from x 0 to 1 and again after the title's gap.
    EXPECT_TRUE(sheet.dark(100 + 0, 100 + t));
    EXPECT_TRUE(sheet.dark(100 + 1, 100 + t));
    EXPECT_FALSE(sheet.dark(100 + 3, 100 + t));
    EXPECT_TRUE(sheet.dark(100 + 150, 100 + t));

    // Content drawn through the clip stays inside the box.
    inner.setForeColor(Qt::black);
    inner.fillRect(-50, -50, 400, 400);
    EXPECT_TRUE(sheet.dark(100 + 100, 100 + t + 5));
    EXPECT_FALSE(sheet.dark(100 + 100, 100 + t - 1));
    EXPECT_FALSE(sheet.dark(99, 150));
    EXPECT_FALSE(sheet.dark(301, 150));

    box->setWidthInches(5.0);
    EXPECT_EQ(box->Width, 360);
}

TEST(TitledBox, RightAlignedTitleEndsFiveDotsInside)
{
    PicturePage sheet;
    auto box = sheet.page->AddBox(QStringLiteral("Box"), 100.0 / 72, 100.0 / 72, 100.0 / 72,
                                  200.0 / 72, 0);
    box->TextFont = QStringLiteral("Arial");
    box->TextSize = 12;
    box->TextAlign = 2;
    box->Draw();
    // The rule runs from x 0 up to 3 dots before the title, which ends 5 dots inside the edge.
    int lastDark = -1;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 12; ++y)
            if (sheet.dark(100 + x, 100 + y) && x < 190)
                lastDark = std::max(lastDark, x);
    EXPECT_GE(lastDark, 170);
}
