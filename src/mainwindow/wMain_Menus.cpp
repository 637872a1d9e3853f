// The main window's menu items and commands.
#include "mainwindow/wMain.h"

#include "app/gui/wSplash.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "print/Printer.h"
#include "print/gui/DesktopPageSetup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace
{

// An item anywhere in the menu (submenus included), by its name or its submenu's name.
QAction *findItem(const QList<QAction *> &actions, const QString &name)
{
    // Depth-first in menu order. An item is matched by its own name or its submenu's name before
    // its submenu is searched, so the first match wins when names repeat.
    for (QAction *a : actions) {
        if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name))
            return a;
        if (a->menu())
            if (QAction *found = findItem(a->menu()->actions(), name))
                return found;
    }
    return nullptr;
}

// Appends menus parents-first in menu order, with nested submenus included.
void collectMenus(const QList<QAction *> &actions, QList<QMenu *> &menus)
{
    for (QAction *a : actions)
        if (QMenu *m = a->menu()) {
            menus.append(m);
            collectMenus(m->actions(), menus);
        }
}

using Command = bool (wMain::*)();
// Pairs a menu item's object name with the window command it triggers.
struct Binding {
    const char *item;
    Command handler;
};

// In the order they are registered.
const Binding kBindings[] = {
    {"FileNew", &wMain::_FileNew_Action},
    {"FileOpen", &wMain::_FileOpen_Action},
    {"Prefs", &wMain::_Prefs_Action},
    {"FileSave", &wMain::_FileSave_Action},
    {"FileSaveAs", &wMain::_FileSaveAs_Action},
    {"FilePageSetup", &wMain::_FilePageSetup_Action},
    {"FilePrintChart", &wMain::_FilePrintChart_Action},
    {"HelpAbout", &wMain::_HelpAbout_Action},
    {"FilePrintPumpCurve", &wMain::_FilePrintPumpCurve_Action},
    {"ExportChart", &wMain::_ExportChart_Action},
    {"ExportPumpCurve", &wMain::_ExportPumpCurve_Action},
    {"FilePrintPackage", &wMain::_FilePrintPackage_Action},
    {"HelpCheckForUpdates", &wMain::_HelpCheckForUpdates_Action},
    {"ExportChartValues", &wMain::_ExportChartValues_Action},
};

// A dynamic property marks an item as already connected. Without it, a second AddMenuHandlers call
// would connect the same command again and run it twice per click.
const char *const kBoundProperty = "qvBoundCommand";

} // namespace

// Returns null when there is no menu widget or it is not a QMenuBar, and also when no item carries
// the name.
QAction *wMain::menuItem(const QString &name) const
{
    QMenuBar *bar = qobject_cast<QMenuBar *>(menuWidget());
    return bar ? findItem(bar->actions(), name) : nullptr;
}

// Each accessor searches the whole menu tree by its own name on every call, and returns null if
// the item is absent.
#define QV_MENU_ITEM(name)                                                                         \
    QAction *wMain::name() const                                                                   \
    {                                                                                              \
        return menuItem(QStringLiteral(#name));                                                    \
    }
QV_MENU_ITEM(HelpMenu)
QV_MENU_ITEM(HelpAbout)
QV_MENU_ITEM(HelpCheckForUpdates)
QV_MENU_ITEM(EditMenu)
QV_MENU_ITEM(Prefs)
QV_MENU_ITEM(EditClear)
QV_MENU_ITEM(EditPaste)
QV_MENU_ITEM(EditCopy)
QV_MENU_ITEM(EditCut)
QV_MENU_ITEM(UntitledMenu0)
QV_MENU_ITEM(FileMenu)
QV_MENU_ITEM(FileQuit)
QV_MENU_ITEM(UntitledSeparator)
QV_MENU_ITEM(FileExport)
QV_MENU_ITEM(ExportPumpCurve)
QV_MENU_ITEM(ExportChart)
QV_MENU_ITEM(ExportChartValues)
QV_MENU_ITEM(MenuSep)
QV_MENU_ITEM(FilePrintPumpCurve)
QV_MENU_ITEM(FilePrintChart)
QV_MENU_ITEM(UntitledSeparator0)
QV_MENU_ITEM(FilePageSetup)
QV_MENU_ITEM(FilePrintPackage)
QV_MENU_ITEM(MenuSep1)
QV_MENU_ITEM(FileSaveAs)
QV_MENU_ITEM(FileSave)
QV_MENU_ITEM(FileOpenRecent)
QV_MENU_ITEM(FileOpen)
QV_MENU_ITEM(FileNew)
#undef QV_MENU_ITEM

void wMain::AddMenuHandlers(wMain *window)
{
    // Items missing from the menu are skipped without error, and already marked items are skipped
    // so their connections are not duplicated.
    for (const Binding &b : kBindings) {
        QAction *item = window->menuItem(QString::fromLatin1(b.item));
        if (!item || item->property(kBoundProperty).toBool())
            continue;
        item->setProperty(kBoundProperty, true);
        // The command's bool result is discarded by the lambda below. With window as the context
        // object, the connection ends when the window is destroyed.
        const Command handler = b.handler;
        connect(item, &QAction::triggered, window, [window, handler] { (window->*handler)(); });
    }
    // This runs on every AddMenuHandlers call; m_boundMenus keeps each menu to a single
    // aboutToShow connection.
    window->bindMenuEnabling();
}

void wMain::bindMenuEnabling()
{
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    if (!bar)
        return;
    QList<QMenu *> menus;
    collectMenus(bar->actions(), menus);
    for (QMenu *menu : menus) {
        // A menu already in the list is skipped, so repeated calls do not stack enabling passes.
        if (m_boundMenus.contains(menu))
            continue;
        m_boundMenus.append(menu);
        connect(menu, &QMenu::aboutToShow, this, [this] {
            // Items to which the window binds a command are enabled at every pass; the window's
            // own enabling then has the last word.
            for (const Binding &b : kBindings)
                if (QAction *item = menuItem(QString::fromLatin1(b.item)))
                    item->setEnabled(true);
            // This runs after the blanket enabling, so whatever it disables stays disabled for
            // that opening of the menu.
            Event_EnableMenuItems();
        });
    }
}

bool wMain::_FileNew_Action()
{
    File_New();
    return true;
}

bool wMain::_FileOpen_Action()
{
    File_Open();
    return true;
}

bool wMain::_FileSave_Action()
{
    File_Save(false);
    return true;
}

bool wMain::_FileSaveAs_Action()
{
    File_Save(true);
    return true;
}

bool wMain::_FilePageSetup_Action()
{
    // The page-setup dialog of the shared printer object, standing alone.
    if (!Globals::myPrinter)
        installDesktopPrinting();
    // The printer object exists here, since the branch above installs it whenever it is missing.
    Globals::myPrinter->PageSetup(nullptr);
    return false;
}

bool wMain::_HelpAbout_Action()
{
    wSplash::showAbout(this);
    return false;
}

bool wMain::_HelpCheckForUpdates_Action()
{
    AutoUpdate_CheckForUpdates(false);
    return false;
}
