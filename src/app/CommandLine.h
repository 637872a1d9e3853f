#pragma once

#include <QString>
#include <QStringList>

// Texts the desktop hands the program, and the program hands the desktop's menus.
namespace Startup
{

// The documents among the program's arguments (those after the program itself): every argument
// that is not an option, and every argument after "--".
QStringList documentArguments(const QStringList &arguments);

} // namespace Startup

// The shortcut text Qt understands: the Command key of the menu tables is Ctrl here.
QString menuShortcutText(const QString &shortcut);
