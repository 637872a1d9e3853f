/*
 * Turns the page's inch margins and band heights into dot geometry, draws text and column rules on
 * the current line, and steps the print job from sheet to sheet. NextLine moves CurrentLine down
 * by LineHeight. When the next baseline would pass BodyLastLine, it calls Print to finish the
 * sheet and NextPage to start the next one. Sheets numbered before the first requested page are
 * drawn into held-back graphics and then dropped. Finishing the last requested page releases the
 * graphics, after which every drawing call returns early. Without a printer every conversion
 * assumes 72 dots per inch.
 */
#include "print/Page.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "print/Printer.h"
#include "print/pCanvas.h"
#include "print/pColumn.h"
#include "print/pGroupBoxClip.h"
#include "print/pText.h"

#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace
{

// Truncates toward zero, so fractional dots are dropped: 2.7 gives 2 and -2.7 gives -2.
int32_t trunc32(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

} // namespace

Page::Page(const Graphics &graphics, int32_t height, int32_t width, Printer *printer)
{
    try {
        g = graphics;
        mHeight = height;
        mWidth = width;
        mPrinter = printer;
        // Element 0 is a placeholder so that columns are numbered from 1.
        Column.resize(1);
        // A first sheet outside the requested range is kept aside until the job knows whether
        // it is the only one.
        if (firstRequestedPage() > mPageNum)
            g.holdBack();
    } catch (const std::exception &e) {
        Globals::DisplayMessage(QStringLiteral("An error occured in section Page-Constructor"),
                                QString::fromUtf8(e.what()), QStringLiteral("OK"), QString(),
                                QString(), 2);
    }
}

Page::~Page()
{
    // The graphics are already released when Print finished the last requested page, so nothing is
    // drawn twice.
    if (!g.isLive())
        return;
    DrawHeaderAndFooter();
    // A job of one sheet is printed whatever range was asked for.
    g.playHeldBack();
    releaseGraphics();
}

void Page::releaseGraphics()
{
    // The graphics are released before the printer is told, so the painter has ended when jobEnded
    // runs.
    g.release();
    if (mPrinter)
        mPrinter->jobEnded();
}

int32_t Page::dotsH(double inches) const
{
    // For example, 1.5 inches at 300 dots per inch is 450 dots; 0.3 inches without a printer is
    // 21.6, truncated to 21.
    return trunc32(inches * (mPrinter ? mPrinter->HorizontalResolution() : 72));
}

int32_t Page::dotsV(double inches) const
{
    return trunc32(inches * (mPrinter ? mPrinter->VerticalResolution() : 72));
}

int32_t Page::firstRequestedPage() const
{
    const QPagedPaintDevice *device = g.pagedDevice();
    // A picture, a released page or an empty range set means every page is requested, from 1 here
    // to INT_MAX in lastRequestedPage.
    if (!device || device->pageRanges().isEmpty())
        return 1;
    return device->pageRanges().firstPage();
}

int32_t Page::lastRequestedPage() const
{
    const QPagedPaintDevice *device = g.pagedDevice();
    if (!device || device->pageRanges().isEmpty())
        return INT_MAX;
    return device->pageRanges().lastPage();
}

// ---- geometry ----

int32_t Page::PrintAreaLeft() const
{
    const double h = mPrinter ? mPrinter->HorizontalResolution() : 72;
    // The margin in dots less the printer's left offset: 1 inch at 300 dots per inch with an
    // offset of 75 gives 225.
    return trunc32(LeftMargin * h - (mPrinter ? mPrinter->LeftOffset() : 0));
}

int32_t Page::PrintAreaTop() const
{
    const double v = mPrinter ? mPrinter->VerticalResolution() : 72;
    return trunc32(TopMargin * v - (mPrinter ? mPrinter->TopOffset() : 0));
}

int32_t Page::PrintAreaWidth() const
{
    const double h = mPrinter ? mPrinter->HorizontalResolution() : 72;
    // No offset is taken here, only the width less both margins: 2550 dots with two 1-inch margins
    // at 300 dots per inch gives 1950.
    return trunc32(mWidth - LeftMargin * h - RightMargin * h);
}

int32_t Page::PrintAreaHeight() const
{
    const double v = mPrinter ? mPrinter->VerticalResolution() : 72;
    return trunc32(mHeight - TopMargin * v - BottomMargin * v);
}

int32_t Page::PrintAreaRight() const
{
    return PrintAreaLeft() + PrintAreaWidth();
}

int32_t Page::PrintAreaBottom() const
{
    return PrintAreaTop() + PrintAreaHeight();
}

int32_t Page::HeaderTop() const
{
    return PrintAreaTop();
}

int32_t Page::HeaderBottom() const
{
    // The header band starts at the print area's top; a 0.5-inch header at 300 dots per inch below
    // a top of 225 ends at 375.
    return trunc32(PrintAreaTop() +
                   Header.Height * (mPrinter ? mPrinter->VerticalResolution() : 72));
}

int32_t Page::BodyTop() const
{
    return HeaderBottom() + 1;
}

int32_t Page::BodyBottom() const
{
    const double v = mPrinter ? mPrinter->VerticalResolution() : 72;
    // The body's last row sits just above the footer band: top 225, height 2700 and a 0.5-inch
    // footer at 300 give 225 + 2700 - 150 - 1 = 2774, so FooterTop is 2775.
    return trunc32(PrintAreaTop() + PrintAreaHeight() - Footer.Height * v - 1);
}

int32_t Page::FooterTop() const
{
    return BodyBottom() + 1;
}

int32_t Page::FooterBottom() const
{
    return PrintAreaTop() + PrintAreaHeight() - 1;
}

// The ascent plus a 3-dot gap, times Spacing: an ascent of 12 at spacing 1.5 gives 22.5, rounded
// to 23.
int32_t Page::LineHeight() const
{
    // Halves round up.
    return static_cast<int32_t>(std::floor((g.textAscent() + 3) * Spacing + 0.5));
}

int32_t Page::BodyFirstLine() const
{
    // The first baseline lies one line height below the body's top, so that the line's ascent
    // stays inside the body.
    return BodyTop() + LineHeight();
}

int32_t Page::BodyLastLine() const
{
    return BodyBottom() - 3;
}

// ---- drawing ----

void Page::Draw(const QString &text, int32_t x, int32_t width, bool condense)
{
    if (!g.isLive())
        return;
    // A CurrentLine of 0 means nothing was placed yet, so the first text goes on the body's first
    // line.
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    g.drawString(text, x, CurrentLine, width, condense);
}

void Page::DrawLeft(const QString &text)
{
    Draw(text, PrintAreaLeft(), PrintAreaWidth(), true);
}

void Page::DrawCenter(const QString &text)
{
    // The text is centred on the print area, with the wrap width running to its right edge: left
    // 225, width 1950 and a 300-dot text give x = 225 + 975 - 150 = 1050 and a width of 1170.
    const int32_t w = trunc32(g.stringWidth(text));
    const int32_t x = PrintAreaLeft() + PrintAreaWidth() / 2 - w / 2;
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawRight(const QString &text)
{
    // Right-aligned 2 dots inside the print area's right edge.
    const int32_t x = trunc32(PrintAreaRight() - g.stringWidth(text) - 2);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawColumn(int32_t index, const QString &text)
{
    if (!ColumnExists(index))
        return;
    const pColumn &c = *Column[index];
    // The text sits between the column's edges inset by Pad: ColumnLeft 225, Width 300 and Pad 10
    // give 235 to 515, 280 dots wide. TextAlign 1 centres, 2 right-aligns 2 dots inside, and any
    // other value aligns left.
    const int32_t left = ColumnLeft(index) + c.Pad;
    const int32_t right = ColumnLeft(index) + c.Width - c.Pad;
    const int32_t width = right - left;
    int32_t x = left;
    if (c.TextAlign == 1)
        x = left + width / 2 - trunc32(g.stringWidth(text)) / 2;
    else if (c.TextAlign == 2)
        x = trunc32(right - g.stringWidth(text) - 2);
    Draw(text, x, width, true);
}

void Page::DrawColumnLine(int32_t index, int32_t penSize)
{
    if (!ColumnExists(index) || !g.isLive())
        return;
    const int32_t x = ColumnLeft(index) + Column[index]->Width;
    // The pen size is set on the shared graphics and stays in force for later drawing.
    g.setPenWidth(penSize);
    g.setPenHeight(penSize);
    g.drawLine(x, BodyFirstLine(), x, BodyLastLine());
}

void Page::NextLine(double factor)
{
    if (!g.isLive())
        return;
    // The factor scales the step: from 400 with a line height of 23, a factor of 2 gives 446. A
    // step past BodyLastLine finishes the sheet instead, and the next sheet starts on its first
    // body line.
    const int32_t n = trunc32(CurrentLine + LineHeight() * factor);
    if (n <= BodyLastLine()) {
        CurrentLine = n;
        return;
    }
    Print();
    NextPage();
}

void Page::Print()
{
    // Nothing happens for a picture surface or when no job is printing. Before the requested
    // range, the sheet stays held back for NextPage to drop. Inside the range, the sheet is played
    // and the paper advanced. At or after the last requested page, the job is released, so later
    // calls stop here.
    if (!g.isLive() || !mPrinter || !mPrinter->isPrinting())
        return;
    DrawHeaderAndFooter();
    if (mPageNum < lastRequestedPage()) {
        if (firstRequestedPage() <= mPageNum) {
            g.playHeldBack();
            g.nextSheet();
        }
    } else {
        g.playHeldBack();
        releaseGraphics();
    }
}

void Page::NextPage()
{
    if (!g.isLive() || !mPrinter || !mPrinter->isPrinting())
        return;
    // Clears the whole surface white for the new sheet. Drawing held back for a sheet before the
    // range is then thrown away and the number moves on. The new sheet is held back again while it
    // is still before the range.
    Erase();
    // What was drawn on a sheet before the requested range never reaches the paper.
    g.dropHeldBack();
    ++mPageNum;
    if (firstRequestedPage() > mPageNum)
        g.holdBack();
    CurrentLine = BodyFirstLine();
}

void Page::Erase()
{
    g.clearRect(0, 0, g.width(), g.height());
}

void Page::DrawHeaderAndFooter()
{
    if (!g.isLive())
        return;
    // The current line and text style are saved because each band sets its own font; restoring
    // them lets body drawing carry on unchanged. Colour and pen size are not saved.
    const int32_t line = CurrentLine;
    const QString name = g.textFont();
    const double size = g.textSize();
    const bool bold = g.bold(), italic = g.italic(), underline = g.underline();

    auto band = [this](const HeaderFooter &b) {
        g.setTextFont(b.FontName);
        g.setTextSize(b.FontSize);
        g.setBold(b.FontBold);
        g.setItalic(b.FontItalic);
        g.setUnderline(b.FontUnderline);
    };
    band(Header);
    // The header's baseline is one ascent of its font below the band's top; the footer's baseline
    // is 3 dots above the footer's bottom.
    CurrentLine = HeaderTop() + g.textAscent();
    DrawLeft(ReplaceConstants(Header.TextLeft));
    DrawCenter(ReplaceConstants(Header.TextCenter));
    DrawRight(ReplaceConstants(Header.TextRight));
    band(Footer);
    CurrentLine = FooterBottom() - 3;
    DrawLeft(ReplaceConstants(Footer.TextLeft));
    DrawCenter(ReplaceConstants(Footer.TextCenter));
    DrawRight(ReplaceConstants(Footer.TextRight));

    CurrentLine = line;
    g.setTextFont(name);
    g.setTextSize(size);
    g.setBold(bold);
    g.setItalic(italic);
    g.setUnderline(underline);
}

QString Page::ReplaceConstants(const QString &text) const
{
    QString out = text;
    // The match is case-insensitive, so "*pagenumber*" matches too; on page 3, "Page *PageNumber*"
    // becomes "Page 3".
    static const QRegularExpression marker(QStringLiteral("\\*PageNumber\\*"),
                                           QRegularExpression::CaseInsensitiveOption);
    return out.replace(marker, QString::number(mPageNum));
}

// ---- column table ----

bool Page::ColumnExists(int32_t index) const
{
    // Rejects index 0, indices past the table and null entries.
    return index >= 1 && index < static_cast<int32_t>(Column.size()) && Column[index];
}

int32_t Page::ColumnLeft(int32_t index) const
{
    int32_t left = PrintAreaLeft();
    // Adds the widths of the columns before this one, skipping null entries: widths 300 and 200
    // put column 3 at PrintAreaLeft + 500. An index past the table sums every column.
    for (int32_t i = 1; i < index && i < static_cast<int32_t>(Column.size()); ++i)
        if (Column[i])
            left += Column[i]->Width;
    return left;
}

void Page::RemoveColumn(int32_t index)
{
    // Erasing renumbers every later column down by one and moves it left by the removed width.
    if (ColumnExists(index))
        Column.erase(Column.begin() + index);
}

// ---- factories ----

std::shared_ptr<pColumn> Page::AddColumn(const QString &title, double x, double y, double width,
                                         double height, double pad)
{
    try {
        // The column goes into the table and to the caller as one shared object, numbered
        // Column.size() - 1 after the push; any exception is reported and null returned.
        auto column = std::make_shared<pColumn>(title, dotsH(x), dotsV(y), dotsV(height),
                                                dotsH(width), dotsH(pad), g, mPrinter);
        Column.push_back(column);
        return column;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Page-AddColumn"));
        return nullptr;
    }
}

std::unique_ptr<pGroupBoxClip> Page::AddBox(const QString &title, double x, double y, double height,
                                            double width, double pad)
{
    try {
        // Each element gets a copy of the page graphics, which shares its painter, so it draws on
        // the current sheet and goes inert once the job is released.
        auto box = std::make_unique<pGroupBoxClip>(title, dotsH(x), dotsV(y), dotsV(height),
                                                   dotsH(width), g, mPrinter);
        // Pad is set after construction, converted with the horizontal resolution.
        box->Pad = dotsH(pad);
        return box;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Page-AddBox"));
        return nullptr;
    }
}

std::unique_ptr<pCanvas> Page::AddCanvas(double x, double y, double width, double height)
{
    try {
        return std::make_unique<pCanvas>(dotsH(x), dotsV(y), dotsH(width), dotsV(height), g,
                                         mPrinter);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Page-AddCanvas"));
        return nullptr;
    }
}

std::unique_ptr<pText> Page::AddText(const QString &text, double x, double y)
{
    try {
        return std::make_unique<pText>(text, dotsH(x), dotsV(y), g, mPrinter);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Page-AddText"));
        return nullptr;
    }
}
