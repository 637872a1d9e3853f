#pragma once

#include "prefs/PrefType.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QObject;

namespace PrefsFile
{

enum class WriteResult {
    Written,
    Failed,    // the message was shown; the earlier file is untouched
    LeftAlone, // a file that was not read is never replaced (FileReadings::mayReplace)
};

// The main window's writer: both sets of `sets`, the current coefficient and the user's
// coefficient rows of set 0, orifice sizes as held. A failure shows
// "An error occured in section Prefs_WriteFile" with the reason; a file left alone shows
// nothing, as its reader has told the user.
WriteResult writeFromMainWindow(const std::vector<PrefType> &sets, QObject *parent = nullptr);

// The Preferences window's writer: both sets of `sets`, the current coefficient of `working`
// (record 0 of the window's working copy), the coefficient rows of the window's catalogue after
// `maxDefaultCoeffs`, orifice sizes written as numbers. A failure shows
// "There was an error while writing the Prefs file."; for a file left alone, or one the writer
// could not write, with why and what the user can do.
WriteResult writeFromPreferencesWindow(const std::vector<PrefType> &sets, const PrefType &working,
                                       const QStringList &catalogueNames,
                                       const QStringList &catalogueValues, int32_t maxDefaultCoeffs,
                                       QObject *parent = nullptr);

} // namespace PrefsFile
