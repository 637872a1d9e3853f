#pragma once

#include "app/HelpIndex.h"

#include <QAction>

#include <pugixml.hpp>

class QMenu;
class QMenuBar;

// One help page in a Help menu. The item is named "HM" + the index's id; choosing it shows the
// page that the last row of Globals::HelpMenuFiles with that name gives, in the help window.
class HelpMenu : public QAction
{
public:
    HelpMenu(const QString &name, const QString &caption, QObject *parent);

    // Help items stay enabled whichever window is in front.
    void Event_EnableMenu();
    void Event_Action();

    // The page file for a help item name: the last matching row of Globals::HelpMenuFiles
    // (names compared without regard to letter case); empty when none matches.
    static QString pageFor(const QString &itemName);
};

namespace Globals
{

// Fills the Help menu of a bar from the help index. A bar named "MB_Help" has its Help menu
// emptied first; any other bar keeps its fixed items and gets the help items after them.
// A missing help folder or index adds nothing and says nothing; an index that cannot be read
// or parsed shows one message and adds nothing, and the program goes on.
void Setup_HelpMenu(QMenuBar *bar);

// Appends the items for the children of one index node to `parent`, and one row per help item
// to Globals::HelpMenuFiles.
void Setup_HelpMenuCreate(const pugi::xml_node &node, QMenu *parent);

} // namespace Globals
