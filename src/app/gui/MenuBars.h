#pragma once

#include "app/CommandLine.h"

#include <QMenuBar>
#include <QString>
#include <QVector>

class QAction;
class QMainWindow;
class QMenu;

// The two menu bars. Every item is a QAction whose objectName is the item's name ("FileSave",
// "ExportChart", ...); a menu or submenu is a QMenu with that objectName, and its menuAction()
// carries the same name, so item(name) finds menus and items alike at any depth. Windows bind
// their commands by finding items by name; the bars themselves only build the trees and serve
// the standard edit commands (Cut, Copy, Paste, Clear act on the focused text field) and Quit.

enum class MenuItemKind { Menu, Item, Submenu, Separator, Preferences, Quit, About };

struct MenuEntry {
    QString parent; // name of the menu it is appended to; empty for a top menu
    QString name;
    QString text;     // "-" for a separator
    QString shortcut; // as written in the bar's table, "Cmd+Shift+S"; empty for none
    MenuItemKind kind;
};

class MenuBar : public QMenuBar
{
public:
    // The item of that name anywhere in the bar (a menu answers its menuAction()); null if none.
    QAction *item(const QString &name) const;
    // The menu or submenu of that name; null if none.
    QMenu *menu(const QString &name) const;

protected:
    MenuBar() = default;
    void build(const QVector<MenuEntry> &entries);

private:
    void append(const MenuEntry &entry);
};

// The main window's bar, created on first use.
class MB_Main : public MenuBar
{
public:
    static MB_Main *instance();
    static QVector<MenuEntry> fileMenu();
    static QVector<MenuEntry> editMenu();
    static QVector<MenuEntry> helpMenu();

private:
    MB_Main();
    void Constructor();
    void Untitled0();
    void Untitled2();
    void Untitled3();
};

// The help window's bar, created on first use and shared by every help window.
class MB_Help : public MenuBar
{
public:
    static MB_Help *instance();
    static QVector<MenuEntry> fileMenu();
    static QVector<MenuEntry> editMenu();
    static QVector<MenuEntry> helpMenu();

private:
    MB_Help();
    void Constructor();
    void Untitled0();
    void Untitled2();
    void Untitled3();
};

// Makes MB_Main the window's menu bar. The window then owns the bar: when the window is
// destroyed the bar goes with it and MB_Main::instance() builds a fresh one.
void installMainMenuBar(QMainWindow *window);

// Releases the bars that no window holds (at the end of the run).
void releaseMenuBars();
