/*
 * Tests the two menu bars, MB_Main and MB_Help, both reached through instance(). It checks each
 * menu's items by object name, caption, shortcut and separator, and the platform menu roles. It
 * also checks lookup by name with item() and menu(), that the main bar is installed on a window
 * and built again after that window is gone, and that Edit items act on the focused field.
 */
#include "TestSupport.h"

#include "app/gui/MenuBars.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// One expected row: the object name, the caption, and the shortcut in portable text.
struct Item {
    const char *name;
    const char *text; // "-" for a separator
    const char *keys; // as Qt writes the shortcut; empty for none
};

// Items are compared in order. A size mismatch stops the check, because indexing would otherwise
// run past the end. A separator is checked only by its name. PortableText writes "Ctrl" on every
// platform. Passing allEnabled as false skips the enabled check.
void expectMenu(QMenu *menu, const std::vector<Item> &items, bool allEnabled = true)
{
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> actions = menu->actions();
    ASSERT_EQ(actions.size(), int(items.size())) << menu->objectName().toStdString();
    for (int i = 0; i < actions.size(); ++i) {
        const Item &want = items[size_t(i)];
        QAction *a = actions[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(a->objectName(), want.name);
        if (QString(want.text) == "-") {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_FALSE(a->isSeparator());
        EXPECT_EQ(a->text(), want.text);
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), want.keys);
        if (allEnabled) {
            EXPECT_TRUE(a->isEnabled());
        }
    }
}

// Both bars expect this same Edit menu.
const std::vector<Item> kEditMenu = {
    {"EditCut", "Cut", "Ctrl+X"},          {"EditCopy", "Copy", "Ctrl+C"},
    {"EditPaste", "Paste", "Ctrl+V"},      {"EditClear", "Clear", ""},
    {"Prefs", "Preferences...", "Ctrl+,"},
};

} // namespace

// File and Edit carry mnemonic ampersands but Help does not. The Preferences, About and Quit roles
// let Qt move those items to the application menu on macOS. An empty object name makes the bar
// count as one that Setup_HelpMenu appends to rather than empties.
TEST(MenuBars, MainBarHoldsEveryItemInOrder)
{
    MB_Main *bar = MB_Main::instance();
    QStringList top;
    for (QAction *a : bar->actions())
        top << a->objectName() + "=" + a->text();
    EXPECT_EQ(top, (QStringList{"FileMenu=&File", "EditMenu=&Edit", "HelpMenu=Help"}));

    expectMenu(bar->menu("FileMenu"), {{"FileNew", "New", "Ctrl+N"},
                                       {"FileOpen", "Open", "Ctrl+O"},
                                       {"FileOpenRecent", "Open Recent", ""},
                                       {"FileSave", "Save", "Ctrl+S"},
                                       {"FileSaveAs", "Save As...", "Ctrl+Shift+S"},
                                       {"MenuSep1", "-", ""},
                                       {"FilePrintPackage", "Print Package", "Ctrl+P"},
                                       {"FilePageSetup", "Page Setup", "Ctrl+Shift+P"},
                                       {"UntitledSeparator0", "-", ""},
                                       {"FilePrintChart", "Print Chart", ""},
                                       {"FilePrintPumpCurve", "Print Pump Curve", ""},
                                       {"MenuSep", "-", ""},
                                       {"FileExport", "Export", ""},
                                       {"UntitledSeparator", "-", ""},
                                       {"FileQuit", "Quit", "Ctrl+Q"}});
    expectMenu(bar->menu("FileExport"), {{"ExportChartValues", "Chart w/Values", ""},
                                         {"ExportChart", "Chart", ""},
                                         {"ExportPumpCurve", "Pump Curve", ""}});
    expectMenu(bar->menu("EditMenu"), kEditMenu);
    expectMenu(bar->menu("HelpMenu"), {{"HelpCheckForUpdates", "Check for Updates", ""},
                                       {"HelpAbout", "About Quorvid Zidodu...", ""}});
    // Open Recent is a submenu that starts with no entries.
    ASSERT_NE(bar->menu("FileOpenRecent"), nullptr);
    EXPECT_TRUE(bar->menu("FileOpenRecent")->actions().isEmpty());
    EXPECT_EQ(bar->item("Prefs")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar->item("HelpAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_TRUE(bar->objectName().isEmpty());
}

// The Help menu starts empty here. Setup_HelpMenu fills it when a help window is built.
TEST(MenuBars, HelpBarHoldsCloseEditAndAnEmptyHelpMenu)
{
    MB_Help *bar = MB_Help::instance();
    expectMenu(bar->menu("FileMenu"), {{"FileClose", "Close", "Ctrl+W"}});
    // The help window binds no Preferences command, so it switches that item off.
    expectMenu(bar->menu("EditMenu"), kEditMenu, false);
    ASSERT_NE(bar->menu("HelpMenu"), nullptr);
    EXPECT_EQ(bar->menu("HelpMenu")->title(), "Help");
    EXPECT_EQ(bar->item("UntitledMenu0"), nullptr);
}

// instance() returns the same bar each time. item() finds actions inside nested submenus. A
// submenu's name gives its menuAction. An unknown name or an empty name gives nullptr.
TEST(MenuBars, ItemsAreFoundByNameAtAnyDepth)
{
    MB_Main *bar = MB_Main::instance();
    EXPECT_EQ(MB_Main::instance(), bar);
    QAction *chart = bar->item("ExportChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(bar->menu("FileExport")->actions().contains(chart));
    EXPECT_EQ(bar->item("FileExport"), bar->menu("FileExport")->menuAction());
    EXPECT_EQ(bar->item("NoSuchItem"), nullptr);
    EXPECT_EQ(bar->item(""), nullptr);
}

// The window owns the installed bar, so the bar is destroyed with the window and QPointer goes
// null. instance() then builds a new bar. Because the bar is a child of the window, findChild
// reaches the bar's actions through the window.
TEST(MenuBars, InstalledOnTheMainWindowAndRebuiltAfterIt)
{
    QPointer<MB_Main> bar;
    {
        QMainWindow window;
        installMainMenuBar(&window);
        bar = MB_Main::instance();
        EXPECT_EQ(window.menuWidget(), bar.data());
        EXPECT_EQ(window.findChild<QAction *>("FileSave"), bar->item("FileSave"));
    }
    EXPECT_TRUE(bar.isNull());
    EXPECT_NE(MB_Main::instance()->item("FileSave"), nullptr);
}

// The window must be active for the line edit to be the focus widget that Edit items act on.
TEST(MenuBars, EditItemsActOnTheFocusedField)
{
    QMainWindow window;
    installMainMenuBar(&window);
    auto *edit = new QLineEdit("hello world", &window);
    window.setCentralWidget(edit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // Selecting the first 6 characters, "hello ", and clearing them leaves "world". On a read-only
    // field, Clear changes nothing.
    edit->setSelection(0, 6);
    MB_Main::instance()->item("EditClear")->trigger();
    EXPECT_EQ(edit->text(), "world");
    edit->setReadOnly(true);
    edit->selectAll();
    MB_Main::instance()->item("EditClear")->trigger();
    EXPECT_EQ(edit->text(), "world");
}
