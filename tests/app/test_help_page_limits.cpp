// Help pages the window refuses to lay out: too large, nested too deep, tables in tables, or a
// run of text with no place to break a line.
#include "TestSupport.h"

#include "app/HelpPageLimits.h"

#include <QDirIterator>

#include <gtest/gtest.h>

using HelpPageLimits::Verdict;

namespace
{

// With a depth of 2 and div tags this gives "<div><div>x</div></div>": each opening tag stays open
// until the single x, so the nesting reaches the count given.
QByteArray nested(const char *open, const char *close, int depth)
{
    return QByteArray(open).repeated(depth) + "x" + QByteArray(close).repeated(depth);
}

// Each limit is tried at its value and one past it. The 20,000 divs make 220,001 bytes and are
// judged too deep, while 100,000 blockquotes, also too deep, must be judged too large, so size is
// expected to be reported first. A run of U+263A takes three UTF-8 bytes per character, three
// times the limit in bytes, yet it fits, so runs are counted in characters.
TEST(HelpPageLimits, PagesBeyondTheLimitsAreToldApart)
{
    using L = HelpPageLimits::Verdict;
    const int most = HelpPageLimits::kMostUnbrokenRun;
    const struct {
        const char *what;
        QByteArray html;
        Verdict verdict;
    } cases[] = {
        {"plain page", "<html><body><h1>T</h1><p>Some <b>words</b>.</p></body></html>", L::Fits},
        {"largest page", QByteArray(HelpPageLimits::kMostBytes, ' '), L::Fits},
        {"one byte more", QByteArray(HelpPageLimits::kMostBytes + 1, ' '), L::TooLarge},
        {"deepest nesting", nested("<div>", "</div>", HelpPageLimits::kMostNesting), L::Fits},
        {"one level more", nested("<div>", "</div>", HelpPageLimits::kMostNesting + 1), L::TooDeep},
        {"100,000 nested blocks", nested("<blockquote>", "</blockquote>", 100000), L::TooLarge},
        {"20,000 nested blocks", nested("<div>", "</div>", 20000), L::TooDeep},
        {"closed blocks do not add up", QByteArray("<div>x</div>").repeated(5000), L::Fits},
        {"deepest tables", nested("<table><tr><td>", "</td></tr></table>", 6), L::Fits},
        {"tables one level more", nested("<table><tr><td>", "</td></tr></table>", 7),
         L::TablesTooDeep},
        {"unclosed paragraphs and items", QByteArray("<p>a<li>b<br><img src=x>").repeated(3000),
         L::Fits},
        {"markup in a comment", "<!--" + QByteArray("<div>").repeated(500) + "-->", L::Fits},
        {"markup in a script", "<script>" + QByteArray("<div>").repeated(500) + "</script>",
         L::Fits},
        {"longest run", QByteArray(most, 'x'), L::Fits},
        {"one character more", QByteArray(most + 1, 'x'), L::RunTooLong},
        {"a run through bold text", QByteArray(most / 2, 'x') + "<b>" + QByteArray(most, 'x'),
         L::RunTooLong},
        {"a run broken by a line break", QByteArray(most, 'x') + "<br>" + QByteArray(most, 'x'),
         L::Fits},
        {"a run broken by blanks", QByteArray("xxxxxxxxx ").repeated(20000), L::Fits},
        {"characters beyond ASCII", QString(most, QChar(0x263A)).toUtf8(), L::Fits},
    };
    // Verdicts are compared as ints so that a mismatch prints as numbers, followed by the case's
    // label.
    for (const auto &c : cases)
        EXPECT_EQ(int(HelpPageLimits::check(c.html)), int(c.verdict)) << c.what;
}

TEST(HelpPageLimits, TheShippedPagesFit)
{
    int pages = 0;
    // Every .html file in the shipped help folder, subfolders included, must fit.
    QDirIterator it(resourcePath(QStringLiteral("Quorvid_Rorizu_Help")), {"*.html"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        EXPECT_EQ(int(HelpPageLimits::checkFile(page)), int(Verdict::Fits)) << page.toStdString();
        ++pages;
    }
    // Keeps the test from passing when the folder is missing or holds no pages, in which case the
    // loop checks nothing.
    EXPECT_GT(pages, 0);
}

} // namespace
