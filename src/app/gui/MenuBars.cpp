/*
 * Builds menu bars from tables of entries, each giving a parent menu, name, caption, shortcut and
 * kind. MenuBar::append turns one entry into a menu or an action and wires Quit and the four edit
 * commands. MB_Main and MB_Help each build File, Edit and Help once, on the first instance() call.
 * Guarded pointers let a deleted bar be rebuilt, and releaseMenuBars deletes only a bar that no
 * window owns.
 */
#include "app/gui/MenuBars.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace
{

enum class EditCommand { Cut, Copy, Paste, Clear };

// The platform's standard editing of whatever text field has the focus.
void editFocused(EditCommand command)
{
    // Combo boxes and spin boxes hold the focus themselves, so the command goes to their inner
    // line edit; a combo that is not editable has none, and then nothing happens.
    QWidget *w = QApplication::focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        w = combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        w = spin->findChild<QLineEdit *>();
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        switch (command) {
        case EditCommand::Cut:
            line->cut();
            break;
        case EditCommand::Copy:
            line->copy();
            break;
        case EditCommand::Paste:
            line->paste();
            break;
        case EditCommand::Clear:
            // Clear deletes only a selection, and never in a read-only field; with nothing
            // selected it does nothing.
            if (!line->isReadOnly() && line->hasSelectedText())
                line->del();
            break;
        }
        return;
    }
    // Serves both rich and plain editors, which share these cursor calls; the edit takes effect
    // when the changed cursor copy is set back.
    auto clearSelection = [](auto *edit) {
        if (!edit->isReadOnly()) {
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
        }
    };
    if (auto *text = qobject_cast<QTextEdit *>(w)) {
        switch (command) {
        case EditCommand::Cut:
            text->cut();
            break;
        case EditCommand::Copy:
            text->copy();
            break;
        case EditCommand::Paste:
            text->paste();
            break;
        case EditCommand::Clear:
            clearSelection(text);
            break;
        }
        return;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        switch (command) {
        case EditCommand::Cut:
            plain->cut();
            break;
        case EditCommand::Copy:
            plain->copy();
            break;
        case EditCommand::Paste:
            plain->paste();
            break;
        case EditCommand::Clear:
            clearSelection(plain);
            break;
        }
    }
}

// Only the four Edit items get a handler here; FileOpen, FileClose and every other name get no
// connection from this file.
void bindStandardAction(QAction *action, const QString &name)
{
    static const struct {
        const char *name;
        EditCommand command;
    } edits[] = {{"EditCut", EditCommand::Cut},
                 {"EditCopy", EditCommand::Copy},
                 {"EditPaste", EditCommand::Paste},
                 {"EditClear", EditCommand::Clear}};
    for (const auto &e : edits) {
        if (name == QLatin1String(e.name)) {
            const EditCommand command = e.command;
            QObject::connect(action, &QAction::triggered, action,
                             [command] { editFocused(command); });
            return;
        }
    }
}

// Names and shortcuts are read as Latin-1, captions as UTF-8.
MenuEntry entry(const char *parent, const char *name, const char *text, const char *shortcut,
                MenuItemKind kind = MenuItemKind::Item)
{
    return {QString::fromLatin1(parent), QString::fromLatin1(name), QString::fromUtf8(text),
            QString::fromLatin1(shortcut), kind};
}

// Both bars build from this table, so each gets its own Edit actions under the same names.
QVector<MenuEntry> sharedEditMenu()
{
    return {
        entry("", "EditMenu", "&Edit", "", MenuItemKind::Menu),
        entry("EditMenu", "EditCut", "Cut", "Cmd+X"),
        entry("EditMenu", "EditCopy", "Copy", "Cmd+C"),
        entry("EditMenu", "EditPaste", "Paste", "Cmd+V"),
        entry("EditMenu", "EditClear", "Clear", ""),
        entry("EditMenu", "Prefs", "Preferences...", "Cmd+,", MenuItemKind::Preferences),
    };
}

// Guarded pointers turn null when a bar is deleted, for instance along with the window that owned
// it, so instance() then builds a fresh one.
QPointer<MB_Main> g_main;
QPointer<MB_Help> g_help;

} // namespace

QAction *MenuBar::item(const QString &name) const
{
    // findChild with an empty name matches any object of the type, so an empty name must answer
    // nullptr rather than an arbitrary item.
    if (name.isEmpty())
        return nullptr;
    return findChild<QAction *>(name);
}

QMenu *MenuBar::menu(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return findChild<QMenu *>(name);
}

void MenuBar::build(const QVector<MenuEntry> &entries)
{
    for (const MenuEntry &e : entries)
        append(e);
}

void MenuBar::append(const MenuEntry &e)
{
    // The parent is looked up by name for every entry, as the tables name it.
    QWidget *parentWidget = this;
    QMenu *parentMenu = nullptr;
    // An entry whose parent menu does not exist yet is dropped without a word, so each table must
    // list a menu before its items.
    if (!e.parent.isEmpty()) {
        parentMenu = menu(e.parent);
        if (!parentMenu)
            return;
        parentWidget = parentMenu;
    }

    // The name goes on both the QMenu and its menu action, so menu() and item() both find it.
    if (e.kind == MenuItemKind::Menu || e.kind == MenuItemKind::Submenu) {
        auto *m = new QMenu(e.text, parentWidget);
        m->setObjectName(e.name);
        m->menuAction()->setObjectName(e.name);
        if (parentMenu)
            parentMenu->addMenu(m);
        else
            addMenu(m);
        return;
    }

    auto *action = new QAction(parentWidget);
    action->setObjectName(e.name);
    // A caption of "-" also makes a separator, whatever the kind; a separator gets no text or
    // shortcut.
    if (e.kind == MenuItemKind::Separator || e.text == QLatin1String("-")) {
        action->setSeparator(true);
    } else {
        action->setText(e.text);
        if (!e.shortcut.isEmpty())
            action->setShortcut(
                QKeySequence(menuShortcutText(e.shortcut), QKeySequence::PortableText));
    }
    // The roles let the platform move Preferences, About and Quit to its own place, as macOS does;
    // NoRole keeps every other item where its table puts it, even one whose caption would
    // otherwise be matched to a role.
    switch (e.kind) {
    case MenuItemKind::Preferences:
        action->setMenuRole(QAction::PreferencesRole);
        break;
    case MenuItemKind::About:
        action->setMenuRole(QAction::AboutRole);
        break;
    case MenuItemKind::Quit:
        // Queued, so the windows close only after the menu has finished handling the click.
        action->setMenuRole(QAction::QuitRole);
        // Closing the windows lets the main window ask about unsaved changes before the end.
        QObject::connect(
            action, &QAction::triggered, action, [] { QApplication::closeAllWindows(); },
            Qt::QueuedConnection);
        break;
    default:
        action->setMenuRole(QAction::NoRole);
        break;
    }
    bindStandardAction(action, e.name);
    if (parentMenu)
        parentMenu->addAction(action);
    else
        addAction(action);
}

// ---- MB_Main ----

MB_Main *MB_Main::instance()
{
    // Built once and filled by Constructor; later calls return the same bar for as long as it
    // lives.
    if (!g_main) {
        g_main = new MB_Main;
        g_main->Constructor();
    }
    return g_main;
}

MB_Main::MB_Main() = default;

void MB_Main::Constructor()
{
    // File, Edit, Help: the order in which the menus appear on the bar.
    Untitled0();
    Untitled2();
    Untitled3();
}

QVector<MenuEntry> MB_Main::fileMenu()
{
    // FileOpenRecent and FileExport are created empty; only FileExport gets items from this table.
    return {
        entry("", "FileMenu", "&File", "", MenuItemKind::Menu),
        entry("FileMenu", "FileNew", "New", "Cmd+N"),
        entry("FileMenu", "FileOpen", "Open", "Cmd+O"),
        entry("FileMenu", "FileOpenRecent", "Open Recent", "", MenuItemKind::Submenu),
        entry("FileMenu", "FileSave", "Save", "Cmd+S"),
        entry("FileMenu", "FileSaveAs", "Save As...", "Cmd+Shift+S"),
        entry("FileMenu", "MenuSep1", "-", "", MenuItemKind::Separator),
        entry("FileMenu", "FilePrintPackage", "Print Package", "Cmd+P"),
        entry("FileMenu", "FilePageSetup", "Page Setup", "Cmd+Shift+P"),
        entry("FileMenu", "UntitledSeparator0", "-", "", MenuItemKind::Separator),
        entry("FileMenu", "FilePrintChart", "Print Chart", ""),
        entry("FileMenu", "FilePrintPumpCurve", "Print Pump Curve", ""),
        entry("FileMenu", "MenuSep", "-", "", MenuItemKind::Separator),
        entry("FileMenu", "FileExport", "Export", "", MenuItemKind::Submenu),
        entry("FileExport", "ExportChartValues", "Chart w/Values", ""),
        entry("FileExport", "ExportChart", "Chart", ""),
        entry("FileExport", "ExportPumpCurve", "Pump Curve", ""),
        entry("FileMenu", "UntitledSeparator", "-", "", MenuItemKind::Separator),
        entry("FileMenu", "FileQuit", "Quit", "Cmd+Q", MenuItemKind::Quit),
    };
}

QVector<MenuEntry> MB_Main::editMenu()
{
    return sharedEditMenu();
}

QVector<MenuEntry> MB_Main::helpMenu()
{
    // Setup_HelpMenu keeps these fixed items and appends the help pages after them on any bar not
    // named "MB_Help".
    return {
        entry("", "HelpMenu", "Help", "", MenuItemKind::Menu),
        entry("HelpMenu", "HelpCheckForUpdates", "Check for Updates", ""),
        entry("HelpMenu", "HelpAbout", "About Quorvid Zidodu...", "", MenuItemKind::About),
    };
}

void MB_Main::Untitled0()
{
    build(fileMenu());
}
void MB_Main::Untitled2()
{
    build(editMenu());
}
void MB_Main::Untitled3()
{
    build(helpMenu());
}

// ---- MB_Help ----

MB_Help *MB_Help::instance()
{
    if (!g_help) {
        g_help = new MB_Help;
        g_help->Constructor();
    }
    return g_help;
}

MB_Help::MB_Help() = default;

void MB_Help::Constructor()
{
    Untitled0();
    Untitled2();
    Untitled3();
}

QVector<MenuEntry> MB_Help::fileMenu()
{
    // The help window's bar offers only Close under File.
    return {
        entry("", "FileMenu", "&File", "", MenuItemKind::Menu),
        entry("FileMenu", "FileClose", "Close", "Cmd+W"),
    };
}

QVector<MenuEntry> MB_Help::editMenu()
{
    return sharedEditMenu();
}

QVector<MenuEntry> MB_Help::helpMenu()
{
    // An empty Help menu, for Setup_HelpMenu to fill from the help index.
    return {entry("", "HelpMenu", "Help", "", MenuItemKind::Menu)};
}

void MB_Help::Untitled0()
{
    build(fileMenu());
}
void MB_Help::Untitled2()
{
    build(editMenu());
}
void MB_Help::Untitled3()
{
    build(helpMenu());
}

void installMainMenuBar(QMainWindow *window)
{
    // setMenuBar gives the window ownership of the bar; a null window is ignored.
    if (window)
        window->setMenuBar(MB_Main::instance());
}

void releaseMenuBars()
{
    // A bar that a window owns is left for the window to delete; only an unowned one is deleted
    // here, and its guarded pointer then turns null.
    if (g_main && !g_main->parentWidget())
        delete g_main.data();
    if (g_help && !g_help->parentWidget())
        delete g_help.data();
}
