#include "app/gui/HelpMenu.h"

#include "app/gui/wHelp.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace
{

// Menus read "&" as the mark of a keyboard shortcut's letter: a caption is shown exactly as the
// help index gives it, so each of its ampersands is doubled.
QString shownAsWritten(const QString &caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void appendEntries(const QVector<HelpIndex::Entry> &entries, QMenu *parent)
{
    for (const HelpIndex::Entry &e : entries) {
        if (e.isSubmenu) {
            auto *submenu = new QMenu(shownAsWritten(e.caption), parent);
            submenu->setObjectName(e.name);
            submenu->menuAction()->setObjectName(e.name);
            // A submenu is appended before its own children are built.
            parent->addMenu(submenu);
            appendEntries(e.children, submenu);
        } else {
            parent->addAction(new HelpMenu(e.name, shownAsWritten(e.caption), parent));
            Globals::HelpMenuFiles.append({e.name, e.fileName});
        }
    }
}

// Removes every item of a menu, last first, with the submenus and items the menu owns.
void emptyMenu(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
        QAction *action = *it;
        menu->removeAction(action);
        if (QMenu *submenu = action->menu())
            delete submenu;
        else if (action->parent() == menu)
            delete action;
    }
}

} // namespace

HelpMenu::HelpMenu(const QString &name, const QString &caption, QObject *parent)
    : QAction(caption, parent)
{
    setObjectName(name);
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
    if (auto *menu = qobject_cast<QMenu *>(parent))
        connect(menu, &QMenu::aboutToShow, this, [this] { Event_EnableMenu(); });
}

void HelpMenu::Event_EnableMenu()
{
    setEnabled(true);
}

QString HelpMenu::pageFor(const QString &itemName)
{
    QString page;
    for (const auto &row : Globals::HelpMenuFiles) {
        if (row[0].compare(itemName, Qt::CaseInsensitive) == 0)
            page = row[1];
    }
    return page;
}

void HelpMenu::Event_Action()
{
    const QString page = pageFor(objectName());
    wHelp *window = wHelp::instance();
    window->show();
    window->raise();
    window->activateWindow();
    window->GotoURL(page);
}

namespace Globals
{

void Setup_HelpMenu(QMenuBar *bar)
{
    int32_t spot = 0;
    try {
        if (!bar)
            return;
        QMenu *help = bar->findChild<QMenu *>(QStringLiteral("HelpMenu"));
        if (!help)
            return;
        if (bar->objectName().compare(QLatin1String("MB_Help"), Qt::CaseInsensitive) == 0)
            emptyMenu(help);
        const QString path = HelpIndex::indexPath();
        spot = 2;
        if (!QFileInfo(path).isFile())
            return;
        pugi::xml_document document;
        // A damaged index must not take the program down: help is simply unavailable. Submenus
        // nested beyond any real menu count as damage too.
        if (!HelpIndex::load(document, path) || HelpIndex::tooDeep(document.first_child())) {
            DisplayMessage(
                QStringLiteral("The help index could not be read."),
                QStringLiteral("The file \"help.xml\" in the folder \"Quorvid_Rorizu_Help\" "
                               "is damaged or unreadable. Help is not available until it "
                               "is replaced with a new copy from the program installer."),
                QStringLiteral("OK"), QString(), QString(), 1);
            return;
        }
        Setup_HelpMenuCreate(document.first_child(), help);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Global-Setup-HelpMenu"));
    }
}

void Setup_HelpMenuCreate(const pugi::xml_node &node, QMenu *parent)
{
    try {
        if (!parent)
            return;
        appendEntries(HelpIndex::read(node), parent);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Global-HelpMenuCreate"));
    }
}

} // namespace Globals
