#pragma once

#include <QIcon>
#include <QString>

// The program's icon, which every one of its windows shows. The desktop's icon theme holds it
// when the program is installed (the desktop entry names the same icon); the program's own copy
// in Resources/icons serves where the theme lacks it: a build tree, an install under a prefix the
// desktop does not search.
namespace ProgramIcon
{

// The icon's name in the icon theme, and the stem of the program's own files.
QString name();

// The icon from the theme, or else from the program's own files; a null icon when neither has
// it.
QIcon icon();

// The icon from the program's own files in `folder` (name() + "_<size>.png", one file per size);
// a null icon when there are none.
QIcon fromFolder(const QString &folder);

} // namespace ProgramIcon
