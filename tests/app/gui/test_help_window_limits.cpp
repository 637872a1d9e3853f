// The help window refuses pages beyond the limits it can lay out, from its menu and from a link.
#include "HelpFixture.h"

#include "app/HelpNavigation.h"
#include "app/gui/HelpMenu.h"
#include "app/gui/wHelp.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace
{

// This nests depth copies of open and close around a single "x".
QByteArray nested(const char *open, const char *close, int depth)
{
    return QByteArray(open).repeated(depth) + "x" + QByteArray(close).repeated(depth);
}

// Flushing DeferredDelete makes a closed window really gone before the next test step.
void closeHelpWindow()
{
    if (wHelp::exists()) {
        wHelp::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Over-deep tables, over-deep divs and an over-long run each get refused. The first two are
// reached from menu rows, and run.html only from a link in page A.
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
    // There is one "F Nil" box per refused page. The viewer still shows page A at its original
    // source.
    EXPECT_EQ(presenter->boxes, (QStringList{"F Nil", "F Nil", "F Nil"}));
    EXPECT_EQ(w->HTMLViewer1()->source(), pageA);
    EXPECT_TRUE(w->HTMLViewer1()->toPlainText().contains("Page A"));
    closeHelpWindow();
}

} // namespace
