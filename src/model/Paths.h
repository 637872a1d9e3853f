#pragma once

#include <QString>

// Where the program finds its own files and keeps the user's. Tests point these at temporary
// folders; the program itself never sets them.
namespace Paths
{

// The program's own folder (holds PumpData.xml, TankData.xml and the help folder).
QString programFolder();
// The pictures folder: "Resources" beside the program's folder.
QString resourcesFolder();
// The user's preferences folder, created when missing. Where it could not be made, `why` (where
// given) says why; it is left as it was otherwise.
QString prefsFolder(QString *why = nullptr);
// The user's desktop folder.
QString desktopFolder();
// Where the system's package manager lists the files of each installed package
// (/var/lib/dpkg/info).
QString packageListsFolder();

void setProgramFolder(const QString &path);
void setPrefsFolder(const QString &path);
void setDesktopFolder(const QString &path);
void setPackageListsFolder(const QString &path);

} // namespace Paths
