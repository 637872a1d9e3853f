#pragma once

#include "print/Graphics.h"
#include "print/HeaderFooter.h"
#include "print/pCanvas.h"
#include "print/pColumn.h"
#include "print/pGroupBoxClip.h"
#include "print/pText.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Printer;

// The page stream of one print job. It holds the job's page graphics, the margins and the
// header and footer bands, the current line and a table of text columns, and makes the page
// elements from positions in inches. Positions in dots are measured from the top-left corner
// of the printable area; the factories take inches from that same corner, so the margins only
// bound the page's own line drawing and bands.
//
// Destroying the page finishes the job: the current sheet gets its header and footer and the
// graphics are released. A sheet before the first requested page is laid out but never
// reaches the paper; once the last requested page is finished, nothing more is drawn.
class Page
{
public:
    Page(const Graphics &g, int32_t height, int32_t width, Printer *printer);
    ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // ---- stored members ----
    int32_t CurrentLine = 0; // baseline of the line being drawn; 0 before anything was drawn
    double Spacing = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0; // inches from the paper's edges
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    // Columns are numbered from 1 in the order they were added; element 0 is never used.
    std::vector<std::shared_ptr<pColumn>> Column;
    int32_t CurrentCol = 0;

    // ---- computed geometry, in dots ----
    int32_t BodyLastLine() const;
    int32_t Number() const { return mPageNum; }
    int32_t BodyFirstLine() const;
    int32_t FooterTop() const;
    int32_t FooterBottom() const;
    int32_t HeaderTop() const;
    int32_t HeaderBottom() const;
    int32_t BodyTop() const;
    int32_t BodyBottom() const;
    int32_t PrintAreaWidth() const;
    int32_t PrintAreaLeft() const;
    int32_t PrintAreaTop() const;
    int32_t PrintAreaHeight() const;
    int32_t PrintAreaRight() const;
    int32_t PrintAreaBottom() const;
    int32_t LineHeight() const;

    // The page graphics' current font.
    QString FontName() const { return g.textFont(); }
    void setFontName(const QString &name) { g.setTextFont(name); }
    int32_t FontSize() const { return static_cast<int32_t>(g.textSize()); }
    void setFontSize(int32_t points) { g.setTextSize(points); }

    // ---- line drawing on the current line ----
    void DrawRight(const QString &text);
    void DrawCenter(const QString &text);
    void DrawLeft(const QString &text);
    // A text inside column `index` of the table; an index no column has draws nothing.
    void DrawColumn(int32_t index, const QString &text);
    // A vertical rule at the right edge of column `index`, from the body's first to its last
    // line; an index no column has draws nothing.
    void DrawColumnLine(int32_t index, int32_t penSize);
    void NextLine(double factor);
    void NextPage();
    void Print();
    void Erase();

    // ---- column table ----
    void RemoveColumn(int32_t index);
    bool ColumnExists(int32_t index) const;
    int32_t ColumnLeft(int32_t index) const;

    // ---- element factories: inches from the printable area's corner ----
    std::shared_ptr<pColumn> AddColumn(const QString &title, double x, double y, double width,
                                       double height, double pad);
    std::unique_ptr<pGroupBoxClip> AddBox(const QString &title, double x, double y, double height,
                                          double width, double pad);
    std::unique_ptr<pCanvas> AddCanvas(double x, double y, double width, double height);
    std::unique_ptr<pText> AddText(const QString &text, double x, double y);

    // Whether the page still draws (its graphics were not released).
    bool isOpen() const { return g.isLive(); }
    Graphics &graphics() { return g; }
    Printer *printer() const { return mPrinter; }

private:
    void Draw(const QString &text, int32_t x, int32_t width, bool condense);
    void DrawHeaderAndFooter();
    QString ReplaceConstants(const QString &text) const;
    void releaseGraphics();
    int32_t firstRequestedPage() const;
    int32_t lastRequestedPage() const;
    int32_t dotsH(double inches) const;
    int32_t dotsV(double inches) const;

    Graphics g;
    Printer *mPrinter = nullptr;
    int32_t mPageNum = 1;
    int32_t mHeight = 0;
    int32_t mWidth = 0;
};
