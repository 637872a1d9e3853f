#pragma once

#include <QString>

// Names and places of the files the preferences store keeps. Every reader and writer of these
// files, in any part of the program, takes the names from here.
namespace PrefFiles
{

// The preferences file in the user's preferences folder (XML despite its extension).
inline constexpr char PrefsFileName[] = "com.quorvid.rorizu.plist";
// The user's tank list, beside the preferences file.
inline constexpr char UserTanksFileName[] = "com.quorvid.rorizu-tanks.tankdata.xml";
// The factory tank list in the program's own folder; read only, never written.
inline constexpr char FactoryTanksFileName[] = "TankData.xml";

// Full paths; empty when the folder they live in is not available. Where that folder could not
// be made, `why` (where given) says why: a writer says so rather than that the file's folder is
// missing.
QString prefsFilePath(QString *why = nullptr);
QString userTanksFilePath(QString *why = nullptr);
QString factoryTanksFilePath();

} // namespace PrefFiles
