/*
 * Tests the help window wHelp. It covers opening the window on a page from a HelpMenu item, the
 * gate that decides which pages, links and loads it follows, handing web and mail links to the
 * system, rebuilding the help bar's Help menu for each new window, and the view's margins. wHelp
 * is one shared instance, so each test first closes any window left over from an earlier test,
 * then closes its own at the end. UrlCatcher stands in for the system's browser.
 */
#include "HelpFixture.h"

#include "app/gui/HelpMenu.h"
#include "app/gui/MenuBars.h"
#include "app/gui/wHelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Catches what the window hands to the system instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Registering this object as the handler for these schemes makes QDesktopServices::openUrl
    // call the open slot instead of starting a browser. ftp is deliberately not registered.
    UrlCatcher()
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Unregistering the handlers keeps later tests from calling a destroyed object.
    ~UrlCatcher() override
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

void closeHelpWindow()
{
    if (wHelp::exists()) {
        wHelp::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// The rows use names that the index does not use, so the rows the window appends when it is built
// cannot shadow them.
TEST(HelpWindow, HelpItemOpensTheWindowOnItsPage)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    closeHelpWindow();
    // Names the index does not use: opening the window appends the index's own rows.
    Globals::HelpMenuFiles = {
        {"HM21", "a.html"}, {"HM22", "missing.html"}, {"HM23", "../outside.html"}};

    HelpMenu item("HM21", "A", nullptr);
    item.trigger();
    ASSERT_TRUE(wHelp::exists());
    wHelp *w = wHelp::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_EQ(w->size(), QSize(763, 583));
    // The expected source is the canonical path, with symbolic links resolved, because the window
    // loads pages by that path.
    const QUrl pageA = QUrl::fromLocalFile(QFileInfo(fx.page("a.html")).canonicalFilePath());
    EXPECT_EQ(w->HTMLViewer1()->source(), pageA);
    EXPECT_TRUE(w->HTMLViewer1()->toPlainText().contains("Page A"));

    // A page that is not there, or not inside the folder: a message, and the page stays.
    HelpMenu missing("HM22", "Missing", nullptr);
    missing.trigger();
    HelpMenu outside("HM23", "Outside", nullptr);
    outside.trigger();
    // The order matches the triggers: a missing file gives "F no exists", and a page outside the
    // help folder gives "F Nil".
    EXPECT_EQ(presenter->boxes, (QStringList{"F no exists", "F Nil"}));
    EXPECT_EQ(w->HTMLViewer1()->source(), pageA);

    // The window's build appended the index's rows; its items now find their pages.
    EXPECT_EQ(HelpMenu::pageFor("HM2"), "b.html");
    closeHelpWindow();
}

// Links outside the help folder are refused and the page stays put. https goes to the system. A
// relative link, with or without a fragment, loads inside the folder.
TEST(HelpWindow, LinksFollowTheRules)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    UrlCatcher catcher;
    closeHelpWindow();
    wHelp *w = wHelp::instance();
    w->GotoURL("a.html");
    HelpView *view = w->HTMLViewer1();
    const QUrl pageA = QUrl::fromLocalFile(QFileInfo(fx.page("a.html")).canonicalFilePath());
    ASSERT_EQ(view->source(), pageA);

    emit view->anchorClicked(QUrl("../outside.html"));
    EXPECT_EQ(view->source(), pageA);
    emit view->anchorClicked(QUrl("https://example.org/x"));
    EXPECT_EQ(view->source(), pageA);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl("https://example.org/x"));

    emit view->anchorClicked(QUrl("b.html"));
    EXPECT_TRUE(view->toPlainText().contains("Page B"));
    emit view->anchorClicked(QUrl("a.html#top"));
    EXPECT_TRUE(view->toPlainText().contains("Page A"));

    // The view's own navigation passes the same gate.
    view->setSource(QUrl::fromLocalFile(QDir(fx.folders.program()).filePath("outside.html")));
    EXPECT_TRUE(view->toPlainText().contains("Page A"));
    EXPECT_FALSE(
        view->loadResource(QTextDocument::HtmlResource,
                           QUrl::fromLocalFile(QDir(fx.folders.program()).filePath("outside.html")))
            .isValid());
    EXPECT_TRUE(view->loadResource(QTextDocument::HtmlResource, QUrl("b.html")).isValid());

    // CancelLoad returns false for a page inside the folder, which lets it load, and true for
    // anything else. mailto is handed on, but ftp has no handler, so the count goes from 1 to 2
    // only.
    EXPECT_FALSE(w->HTMLViewer1_CancelLoad(QUrl::fromLocalFile(fx.page("b.html")).toString()));
    EXPECT_TRUE(w->HTMLViewer1_CancelLoad("mailto:someone@example.org"));
    EXPECT_TRUE(w->HTMLViewer1_CancelLoad("ftp://example.org/"));
    EXPECT_EQ(catcher.opened.size(), 2);
    closeHelpWindow();
}

// Each new window rebuilds the Help menu once with the index's three items, and adds three rows
// each time: 3, 6, then 9.
TEST(HelpWindow, EachNewWindowRebuildsItsHelpMenuOnce)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    closeHelpWindow();
    for (int round = 1; round <= 3; ++round) {
        wHelp *w = wHelp::instance();
        EXPECT_EQ(w->menuWidget(), MB_Help::instance());
        QMenu *help = MB_Help::instance()->menu("HelpMenu");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->actions().size(), 3) << round;
        EXPECT_EQ(Globals::HelpMenuFiles.size(), 3 * round);
        // File > Close closes the window; the bar survives for the next one.
        MB_Help::instance()->item("FileClose")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(wHelp::exists());
        EXPECT_NE(MB_Help::instance()->item("FileClose"), nullptr);
    }
}

// The view keeps 20 pixels left and right, 14 on top and 20 below, since 14 + 20 = 34. A
// 400-pixel-wide content area gives a 360-pixel-wide view.
TEST(HelpWindow, ViewKeepsItsMarginsWhenResized)
{
    HelpFixture fx;
    closeHelpWindow();
    wHelp *w = wHelp::instance();
    w->resize(400, 300);
    QApplication::processEvents();
    const QRect view = w->HTMLViewer1()->geometry();
    const QRect content = w->centralWidget()->rect();
    EXPECT_EQ(view, QRect(20, 14, content.width() - 40, content.height() - 34));
    EXPECT_EQ(view.width(), 360);
    closeHelpWindow();
}

#include "test_help_window.moc"
