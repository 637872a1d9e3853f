// Help pages the window refuses to lay out: too large, nested too deep, tables in tables, or a
// run of text with no place to break a line.
#include "HelpFixture.h"

#include "app/HelpNavigation.h"
#include "app/HelpPageLimits.h"
#include "app/gui/HelpMenu.h"
#include "app/gui/wHelp.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>

#include <gtest/gtest.h>

using HelpPageLimits::Verdict;

namespace
{

// This puts depth copies of open, one "x", then depth copies of close. For example, ("<div>",
// "</div>", 2) gives "<div><div>x</div></div>".
QByteArray nested(const char *open, const char *close, int depth)
{
    return QByteArray(open).repeated(depth) + "x" + QByteArray(close).repeated(depth);
}

// Most cases sit exactly at a limit or one step past it. 100,000 blockquotes exceed the nesting
// limit too, but the expected verdict is TooLarge, so the size verdict takes precedence. 5000
// sibling divs are each one level deep and fit. An inline tag such as <b> does not end a run:
// most/2 + most characters is too long. A <br> or a blank does end a run. most multi-byte UTF-8
// characters fit, so a run is counted in characters, not bytes.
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
    // The verdicts are cast to int so that gtest can print them when they differ.
    for (const auto &c : cases)
        EXPECT_EQ(int(HelpPageLimits::check(c.html)), int(c.verdict)) << c.what;
}

// Every .html page under the shipped help folder, subfolders included, must fit. Requiring at
// least one page keeps a wrong path from passing with nothing checked.
TEST(HelpPageLimits, TheShippedPagesFit)
{
    int pages = 0;
    QDirIterator it(resourcePath(QStringLiteral("Quorvid_Rorizu_Help")), {"*.html"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        EXPECT_EQ(int(HelpPageLimits::checkFile(page)), int(Verdict::Fits)) << page.toStdString();
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

// This flushes DeferredDelete events so that a window deleted later on close is really gone and
// wHelp::exists() is false for the next step.
void closeHelpWindow()
{
    if (wHelp::exists()) {
        wHelp::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Seven table levels, 300 nested divs and a 20,000-character run are each refused with the "F Nil"
// box. The page stays on A. run.html has no menu row and is reached only through a link.
TEST(HelpWindow, RefusesPagesBeyondTheLimitsWithItsMessage)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    closeHelpWindow();
    const QByteArray tables = nested("<table><tr><td>", "</td></tr></table>", 7);
    const QByteArray deep = nested("<div>", "</div>", 300);
    const QByteArray run = "<p>" + QByteArray(20000, 'w') + "</p>";
    for (const auto &[name, html] : {std::pair{"tables.html", tables}, std::pair{"deep.html", deep},
                                     std::pair{"run.html", run}}) {
        QFile file(fx.page(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
    Globals::HelpMenuFiles = {{"HM31", "a.html"}, {"HM32", "tables.html"}, {"HM33", "deep.html"}};

    HelpMenu("HM31", "A", nullptr).trigger();
    wHelp *w = wHelp::instance();
    const QUrl pageA = w->HTMLViewer1()->source();
    ASSERT_TRUE(w->HTMLViewer1()->toPlainText().contains("Page A"));
    HelpMenu("HM32", "Tables", nullptr).trigger();
    HelpMenu("HM33", "Deep", nullptr).trigger();
    // A link to such a page is refused the same way.
    emit w->HTMLViewer1()->anchorClicked(QUrl("run.html"));
    EXPECT_EQ(presenter->boxes, (QStringList{"F Nil", "F Nil", "F Nil"}));
    EXPECT_EQ(w->HTMLViewer1()->source(), pageA);
    EXPECT_TRUE(w->HTMLViewer1()->toPlainText().contains("Page A"));
    closeHelpWindow();
}

} // namespace
