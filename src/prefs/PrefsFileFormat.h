#pragma once

#include "model/CountedTable.h"
#include "prefs/PrefType.h"

#include <QString>
#include <QStringList>

// The preferences file: one element per line, TAB-indented, under the root QuorvidRorizuPrefs.
namespace PrefsFile
{

// A value element of a defaults set and the field it holds. `unranged` says why the element
// holds no number with a range (a text, a choice); for every other element a number field of
// the Preferences window edits the default with its range (PrefsEntryRules::numberFields).
struct SetKey {
    const char *element;
    QString PrefType::*field;
    const char *unranged = nullptr;
};
// A value element of the single-valued settings (set 0 only).
using GeneralKey = SetKey;

// The value elements of one defaults set, in the order they are written.
extern const CountedTable<SetKey> kSetKeys;
// The general settings written after the head, then the tank-package elements.
extern const CountedTable<GeneralKey> kGeneralKeys;
extern const CountedTable<GeneralKey> kTankKeys;

// What one writing of the file holds. Both writers fill it from their own sources.
struct Content {
    const PrefType *us = nullptr;     // set 0: also the single-valued settings
    const PrefType *metric = nullptr; // set 1
    QString currentCoeffName;
    QString currentCoeffValue;
    QStringList coeffNames; // the user's own coefficient rows, written in order
    QStringList coeffValues;
    bool orificeSizeAsNumber = false; // write osize as the number of its (fraction) text
    QString version;
    QString appPath; // empty when the program's folder is unknown
};

// The lines of the file, without line terminators. Throws std::runtime_error when the content
// is inconsistent (a missing set, a pipe class with fewer inner diameters than sizes, a
// coefficient name without its value).
QStringList lines(const Content &content);

// The program's folder in the form the shell writes it, empty when it is unknown or missing.
QString applicationFolderText();

} // namespace PrefsFile
