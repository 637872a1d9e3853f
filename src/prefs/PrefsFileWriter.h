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
    LeftAlone, // an existing file that cannot be opened is never replaced
};

// True when the file exists but cannot be opened for reading. Such a file may hold the user's
// settings; nothing here replaces it.
bool existsButUnreadable(const QString &path);

// A damaged preferences file that could not be copied aside before factory values replace it:
// for the rest of the run no writer replaces it. Empty `path` clears the mark (for tests).
void protectFromWriting(const QString &path);
bool isProtected(const QString &path);

// The main window's writer: both sets of `sets`, the current coefficient and the user's
// coefficient rows of set 0, orifice sizes as held. A failure shows
// "An error occured in section Prefs_WriteFile" with the reason.
WriteResult writeFromMainWindow(const std::vector<PrefType> &sets, QObject *parent = nullptr);

// The Preferences window's writer: both sets of `sets`, the current coefficient of `working`
// (record 0 of the window's working copy), the coefficient rows of the window's catalogue after
// `maxDefaultCoeffs`, orifice sizes written as numbers. A failure shows
// "There was an error while writing the Prefs file."
WriteResult writeFromPreferencesWindow(const std::vector<PrefType> &sets, const PrefType &working,
                                       const QStringList &catalogueNames,
                                       const QStringList &catalogueValues, int32_t maxDefaultCoeffs,
                                       QObject *parent = nullptr);

} // namespace PrefsFile
