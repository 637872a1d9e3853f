/*
 * Checks how gColumn lays out a titled table column on a QPainter over a 400 by 300 white image:
 * the title and its rule, rows advanced by NextLine, sub-columns opened by NextColumn, text
 * alignment, and rows cut at the body's edges. Each test reads back the drawn pixels or the depth
 * fields TitleDepth and MaxDepth; inkSpan finds the dark pixels and styleAsTable gives a title.
 */
#include "reports/gColumn.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// A white background means any pixel with qGray below 128 can only be ink the column drew.
QImage whitePicture()
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Left and right x of the dark pixels in a band of rows; -1 when there are none.
std::pair<int, int> inkSpan(const QImage &image, int top, int bottom)
{
    // Both ends start at -1, so a band with no ink returns {-1, -1}; left takes the smallest x
    // found and right the largest.
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0 || x < left)
                    left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

void styleAsTable(gColumn &c)
{
    c.Title = QStringLiteral("Parameters");
    c.TextBold = true;
    c.TitleLineSize = 1;
    c.TextSize = 14;
    c.TextFont = QStringLiteral("Arial");
}

} // namespace

TEST(gColumn, SubColumnsAndDepth)
{
    QImage image = whitePicture();
    QPainter g(&image);
    gColumn c(10, 10, 280, 300, g);
    // LineHeight is 0 until body text has been drawn, and a NextLine before any text leaves
    // CurrentLine at 0.
    EXPECT_EQ(c.LineHeight(), 0); // no body yet
    c.NextLine(1.0);
    EXPECT_EQ(c.CurrentLine, 0);
    styleAsTable(c);
    c.DrawTitle();
    EXPECT_GT(c.TitleDepth, 0);
    c.ColumnWidth = 200;
    c.TextSize = 12;
    c.TextBold = false;
    for (int i = 0; i < 3; ++i) {
        c.DrawText(QStringLiteral("row"));
        c.NextLine(1.0);
    }
    EXPECT_EQ(c.ColumnLeft, 0);
    // NextColumn moves ColumnLeft past the previous ColumnWidth of 200 and sets CurrentLine back
    // to 0; the next NextColumn then moves it past the width of 50 given here, to 250.
    c.NextColumn(50);
    EXPECT_EQ(c.ColumnLeft, 200);
    EXPECT_EQ(c.CurrentLine, 0);
    for (int i = 0; i < 5; ++i) {
        c.DrawText(QStringLiteral("v"));
        c.NextLine(1.0);
    }
    c.NextColumn(50);
    EXPECT_EQ(c.ColumnLeft, 250);
    // MaxDepth comes from the deeper of the two sub-columns, five rows against three, and is
    // expected at six line heights below the title.
    EXPECT_EQ(c.MaxDepth, c.TitleDepth + 6 * c.LineHeight());
}

TEST(gColumn, TitleRuleAcrossTheColumn)
{
    QImage image = whitePicture();
    QPainter g(&image);
    gColumn c(20, 30, 200, 300, g);
    styleAsTable(c);
    c.DrawTitle();
    g.end();
    const int ruleY = 30 + c.TitleDepth - 1; // the title band, then 3 pixels
    // The rule reaches both edges of the column and nothing outside it.
    EXPECT_LT(qGray(image.pixel(20, ruleY)), 128);
    // The column starts at x 20 and is 300 wide, so x 319 is its last pixel and the rule must
    // reach it, while x 320 and x 19 must stay white.
    EXPECT_LT(qGray(image.pixel(319, ruleY)), 128);
    EXPECT_EQ(qGray(image.pixel(320, ruleY)), 255);
    EXPECT_EQ(qGray(image.pixel(19, ruleY)), 255);
}

TEST(gColumn, EmptyTitleStartsTheBodyAtThePad)
{
    QImage image = whitePicture();
    QPainter g(&image);
    gColumn c(0, 0, 100, 100, g);
    c.Pad = 5;
    c.DrawTitle();
    // With no Title set, TitleDepth is just the Pad, yet DrawTitle still draws the rule.
    EXPECT_EQ(c.TitleDepth, 5);
    g.end();
    EXPECT_LT(qGray(image.pixel(50, 3)), 128); // the rule still stands at y 3
}

TEST(gColumn, AlignmentInASubColumn)
{
    QImage image = whitePicture();
    QPainter g(&image);
    gColumn c(0, 0, 280, 300, g);
    c.TextFont = QStringLiteral("Arial");
    c.TextSize = 12;
    c.ColumnLeft = 200;
    c.ColumnWidth = 50;
    // TextAlign 1 centres the text in the sub-column and 2 sets it against the sub-column's right
    // edge, as the two spans below check.
    c.TextAlign = 1;
    c.DrawText(QStringLiteral("MMM"));
    c.NextLine(1.0);
    c.TextAlign = 2;
    c.DrawText(QStringLiteral("MMM"));
    g.end();
    const int line = c.LineHeight();
    const auto centred = inkSpan(image, 0, line + 2);
    // The sub-column runs from x 200 to 250, so centred ink has its middle at 225.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 225, 2.0);
    const auto right = inkSpan(image, line + 3, 2 * line + 2);
    EXPECT_NEAR(right.second, 247, 2);
}

TEST(gColumn, RowsAreCutAtTheBody)
{
    QImage image = whitePicture();
    QPainter g(&image);
    gColumn c(0, 0, 60, 100, g);
    c.TextFont = QStringLiteral("Arial");
    c.TextSize = 12;
    // A ten-letter string cannot fit in 40 pixels starting at x 60; the ink must still end at x
    // 99, the column's right edge.
    c.ColumnLeft = 60;
    c.ColumnWidth = 40;
    c.DrawText(QStringLiteral("MMMMMMMMMM"));
    for (int i = 0; i < 10; ++i) {
        c.NextLine(1.0);
        c.DrawText(QStringLiteral("M"));
    }
    g.end();
    EXPECT_LE(inkSpan(image, 0, 300).second, 99);
    // Eleven rows are drawn, but with a third argument of 60 nothing may be inked at or below y
    // 60.
    EXPECT_EQ(inkSpan(image, 60, 300).first, -1);
    // The depth still counts the rows that were cut off.
    EXPECT_GT(c.MaxDepth, 60);
}
