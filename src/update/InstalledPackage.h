#pragma once

#include <QString>

// Whether a folder belongs to a package of the system's package manager. The manager alone
// changes what it installed: an update written there by the program would be flagged as changed
// by the manager's checks and left behind at removal.
namespace InstalledPackage
{

// True when a package's file list (in Paths::packageListsFolder()) names `folder`, as given or
// with its links resolved.
bool ownsFolder(const QString &folder);

} // namespace InstalledPackage
