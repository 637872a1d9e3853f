#pragma once

#include <QString>

// Whether a folder belongs to a package of the system's package manager. The manager alone
// changes what it installed: an update written there by the program would be flagged as changed
// by the manager's checks and left behind at removal.
namespace InstalledPackage
{

// The largest file list read. The largest lists of a desktop system (a cloud toolkit, a
// documentation set) hold a few megabytes; a larger one is no list of ours and is passed over.
inline constexpr qint64 kLargestPackageList = 64 * 1024 * 1024;

// True when a package's file list (in Paths::packageListsFolder()) of at most
// kLargestPackageList bytes names `folder`, as given or with its links resolved.
bool ownsFolder(const QString &folder);

} // namespace InstalledPackage
