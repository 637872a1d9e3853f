/*
 * Tests how Globals::Setup_HelpMenu fills a bar's Help menu from the help folder's index, and how
 * it records one row per page item in Globals::HelpMenuFiles for HelpMenu::pageFor to look up.
 * Each test sets up a HelpFixture, which is a program folder holding a help folder and an index
 * fixture. It also sets up a ScopedPresenter, whose recorded messages show what the user would
 * have been told, and a TestBar. A bar named "MB_Help" is emptied before the items go in, while
 * other bars keep their own items. HelpMenuFiles is global and only grows between builds, so row
 * counts add up across calls.
 */
#include "HelpFixture.h"

#include "app/HelpIndex.h"
#include "app/gui/HelpMenu.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace
{

// A bar shaped like the program's: a Help menu with fixed items of its own.
struct TestBar {
    // The object name is what Setup_HelpMenu looks at to tell the help window's bar from any other
    // bar. The Help menu is parented to the bar, so the bar deletes it.
    explicit TestBar(const QString &name = QString())
    {
        bar.setObjectName(name);
        help = new QMenu(QStringLiteral("Help"), &bar);
        help->setObjectName(QStringLiteral("HelpMenu"));
        bar.addMenu(help);
        help->addAction(QStringLiteral("Check for Updates"))
            ->setObjectName(QStringLiteral("HelpCheckForUpdates"));
    }
    // With no menu given, this lists the Help menu's own actions. Tests compare these lists to
    // check both which items exist and their order.
    QStringList names(QMenu *menu = nullptr) const
    {
        QStringList out;
        for (QAction *a : (menu ? menu : help)->actions())
            out << a->objectName();
        return out;
    }
    QMenuBar bar;
    QMenu *help;
};

// Column 0 of a row is the item name and column 1 is the page path, relative to the help folder.
QStringList rowNames()
{
    QStringList out;
    for (const auto &row : Globals::HelpMenuFiles)
        out << row[0];
    return out;
}

} // namespace

// Only page items get rows, so the submenu HM9 shows as an action but adds no row: there are four
// actions but three rows.
TEST(HelpMenu, BuildsItemsSubmenusAndRowsInDocumentOrder)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    TestBar t;
    Globals::Setup_HelpMenu(&t.bar);

    // The bar's fixed item stays first, and the index's items are appended after it.
    EXPECT_EQ(t.names(), (QStringList{"HelpCheckForUpdates", "HM1", "HM2", "HM9"}));
    QList<QAction *> actions = t.help->actions();
    EXPECT_EQ(actions[1]->text(), "A");
    EXPECT_EQ(actions[2]->text(), "B");
    QMenu *more = actions[3]->menu();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->title(), "More");
    EXPECT_EQ(t.names(more), QStringList{"HM3"});
    EXPECT_EQ(more->actions()[0]->text(), "C");

    ASSERT_EQ(Globals::HelpMenuFiles.size(), 3);
    EXPECT_EQ(rowNames(), (QStringList{"HM1", "HM2", "HM3"}));
    EXPECT_EQ(Globals::HelpMenuFiles[2][1], "sub/c.html");
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// Each of the three builds on the MB_Help bar replaces the menu's contents, but each build appends
// its three rows again: 3 × 3 = 9.
TEST(HelpMenu, HelpWindowBarIsEmptiedFirstWhileRowsAccumulate)
{
    HelpFixture fx;
    ScopedPresenter presenter;
    TestBar t(QStringLiteral("MB_Help"));
    Globals::Setup_HelpMenu(&t.bar);
    Globals::Setup_HelpMenu(&t.bar);
    Globals::Setup_HelpMenu(&t.bar);
    EXPECT_EQ(t.names(), (QStringList{"HM1", "HM2", "HM9"}));
    // Emptying also removes the old submenu objects, not just their actions, so exactly one HM9
    // menu is left.
    EXPECT_EQ(t.bar.findChildren<QMenu *>(QStringLiteral("HM9")).size(), 1);
    EXPECT_EQ(Globals::HelpMenuFiles.size(), 9);

    // Any other bar keeps what it has and gets the items again after it.
    TestBar main(QStringLiteral("MB_Main"));
    Globals::Setup_HelpMenu(&main.bar);
    EXPECT_EQ(main.names(), (QStringList{"HelpCheckForUpdates", "HM1", "HM2", "HM9"}));
    // The fourth build adds three more rows: 9 + 3 = 12.
    EXPECT_EQ(Globals::HelpMenuFiles.size(), 12);
}

TEST(HelpMenu, MissingFolderOrIndexAddsNothingAndSaysNothing)
{
    // This runs twice. In the first run there is no help folder at all. In the second, the folder
    // exists but has no help.xml, because an empty fixture name skips writing the index.
    for (const bool withFolder : {false, true}) {
        HelpFixture fx{QString()};
        if (!withFolder)
            QDir(fx.helpFolder).removeRecursively();
        ScopedPresenter presenter;
        TestBar t(QStringLiteral("MB_Help"));
        Globals::Setup_HelpMenu(&t.bar);
        EXPECT_TRUE(t.names().isEmpty()) << withFolder;
        EXPECT_TRUE(Globals::HelpMenuFiles.isEmpty());
        EXPECT_TRUE(presenter->messages.isEmpty());
        EXPECT_EQ(presenter->errorReportsShown, 0);
    }
}

TEST(HelpMenu, MalformedIndexGivesOneMessageAndAnEmptyMenu)
{
    HelpFixture fx(QStringLiteral("app/help_malformed.xml"));
    ScopedPresenter presenter;
    TestBar t;
    Globals::Setup_HelpMenu(&t.bar);
    EXPECT_EQ(t.names(), QStringList{"HelpCheckForUpdates"});
    EXPECT_TRUE(Globals::HelpMenuFiles.isEmpty());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].message.contains("help index"));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// 5000 levels is above kMostMenuDepth, so the index is refused with one message. Exactly
// kMostMenuDepth levels still builds and gives the single row for item x.
TEST(HelpMenu, SubmenusNestedBeyondAnyRealMenuAreADamagedIndex)
{
    // Nested a few thousand levels deep, the index is refused as damaged instead of building a
    // menu per level; the deepest nesting a menu may have still reads.
    const auto nested = [](int depth) {
        QString xml = QStringLiteral("<Help>");
        for (int i = 0; i < depth; ++i)
            xml += QStringLiteral("<HelpMenu id=\"%1\" name=\"M\">").arg(i);
        xml += QStringLiteral("<HelpItem id=\"x\"><MenuText>X</MenuText></HelpItem>");
        for (int i = 0; i < depth; ++i)
            xml += QStringLiteral("</HelpMenu>");
        return xml + QStringLiteral("</Help>");
    };
    for (const int depth : {5000, HelpIndex::kMostMenuDepth}) {
        SCOPED_TRACE(depth);
        HelpFixture fx{QString()};
        writeText(fx.page(QStringLiteral("help.xml")), nested(depth));
        ScopedPresenter presenter;
        TestBar t;
        Globals::Setup_HelpMenu(&t.bar);
        // In neither case does an error report appear; refusing the index goes through an ordinary
        // message.
        EXPECT_EQ(presenter->errorReportsShown, 0);
        if (depth > HelpIndex::kMostMenuDepth) {
            EXPECT_EQ(t.names(), QStringList{"HelpCheckForUpdates"});
            ASSERT_EQ(presenter->messages.size(), 1);
            EXPECT_TRUE(presenter->messages[0].message.contains("help index"));
        } else {
            EXPECT_TRUE(presenter->messages.isEmpty());
            EXPECT_EQ(Globals::HelpMenuFiles.size(), 1);
        }
    }
}

// The bar is named MB_Help, so it is emptied, and then nothing is added to it. No message is shown
// either.
TEST(HelpMenu, CommentBeforeTheRootLeavesTheMenuEmpty)
{
    HelpFixture fx(QStringLiteral("app/help_comment_first.xml"));
    ScopedPresenter presenter;
    TestBar t(QStringLiteral("MB_Help"));
    Globals::Setup_HelpMenu(&t.bar);
    EXPECT_TRUE(t.names().isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// The last row with a matching name wins, and names match regardless of case. "hmx" matches both
// "HMx" and "HMX", so the later row, x2.html, is returned. An unknown name gives an empty string.
// No fixture clears the table here, so the test clears it itself.
TEST(HelpMenu, LastRowOfANameGivesThePage)
{
    Globals::HelpMenuFiles = {
        {"HM1", "old.html"}, {"HMx", "x1.html"}, {"HM1", "new.html"}, {"HMX", "x2.html"}};
    EXPECT_EQ(HelpMenu::pageFor("HM1"), "new.html");
    EXPECT_EQ(HelpMenu::pageFor("hmx"), "x2.html");
    EXPECT_EQ(HelpMenu::pageFor("HM2"), "");
    Globals::HelpMenuFiles.clear();
}

// An ampersand in a caption is shown as it stands: it neither disappears nor makes the next
// letter a keyboard shortcut.
TEST(HelpMenu, CaptionsWithAmpersandsShowAsTheIndexWritesThem)
{
    HelpFixture fx(QStringLiteral("app/help_ampersand.xml"));
    ScopedPresenter presenter;
    TestBar t;
    Globals::Setup_HelpMenu(&t.bar);

    const QList<QAction *> actions = t.help->actions();
    ASSERT_EQ(t.names(), (QStringList{"HelpCheckForUpdates", "HM1", "HM2"}));
    QMenu *tips = actions[2]->menu();
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->actions().size(), 1);
    const struct {
        QAction *item;
        const char *shown;
    } cases[] = {
        {actions[1], "Pumps & Curves"},
        {tips->menuAction(), "Tips & Tricks"},
        {tips->actions()[0], "A&&B &Co"},
    };
    // iconText drops mnemonic marks. An empty mnemonic for text() shows that no single ampersand
    // is left to turn the next letter into a shortcut.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        // What a menu draws: the text with its mnemonic marks taken out.
        EXPECT_EQ(c.item->iconText(), c.shown);
        EXPECT_TRUE(QKeySequence::mnemonic(c.item->text()).isEmpty());
    }
    // Choosing an item still finds its page.
    EXPECT_EQ(HelpMenu::pageFor(QStringLiteral("HM3")), "b.html");
}
