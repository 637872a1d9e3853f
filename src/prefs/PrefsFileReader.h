#pragma once

#include "prefs/PrefType.h"

#include <QString>

#include <pugixml.hpp>

#include <vector>

class QObject;

namespace PrefsFile
{

// What became of the file is also recorded for the writers (FileReadings): a file that was not
// read is never written over unless a copy of it was kept.
enum class ReadResult {
    Read,          // the sets hold the file's values
    Missing,       // no file: factory defaults taken
    Unopenable,    // not a regular file, or one that cannot be opened: message shown, factory
                   // defaults taken, the file left as it is
    NotWellFormed, // message shown, factory defaults taken, a copy kept; the caller rewrites it
    Failed,        // message shown, factory defaults taken; a file far too large is left as it
                   // is, any other one is copied aside before it may be written
};

// Reads a parsed preferences document into `sets` (index 0 US with the single-valued settings,
// index 1 metric). Every value read is the decoded text found, or empty when the key is absent;
// keys are found without regard to letter case. With `emptyListsFirst` the user's pipe classes
// and coefficient rows are replaced, otherwise appended to. Throws std::exception on failure.
void readDocument(const pugi::xml_document &doc, std::vector<PrefType> &sets, bool emptyListsFirst);

// Settings a damaged file could make unusable are put back to safe values: a unit system,
// system type or project type outside its range reads as "0"; a current coefficient that is
// missing, not a number or outside the coefficients' range (InputLimits) becomes "Default" with
// 150.
void repairSettings(PrefType &set0);

// The main window's reading: fills `sets` from the preferences file or with the factory
// defaults, showing the messages of a damaged file. The caller then loads the defaults into the
// project and, after NotWellFormed, rewrites the file.
ReadResult readForMainWindow(std::vector<PrefType> &sets, QObject *parent = nullptr);

// The Preferences window's reading into its working copy (new, empty records): the same
// reading, with the window's messages. Factory defaults are those of Setup_PrefDefaults(-1, -1).
ReadResult readForPreferencesWindow(std::vector<PrefType> &working, QObject *parent = nullptr);

} // namespace PrefsFile
