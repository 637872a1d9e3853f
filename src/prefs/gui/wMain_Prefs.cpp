#include "mainwindow/wMain.h"

#include "model/AtomicTextFile.h"
#include "model/Paths.h"
#include "prefs/PrefType.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

void wMain::Prefs_ReadFile()
{
    // Runs at start and at File > New, before the preferences are written: new files that a
    // write cut short (in an earlier run or another copy's) are of no use to anyone.
    AtomicTextFile::removeLeftovers(Paths::prefsFolder());
    PrefsFile::ReadResult result = PrefsFile::readForMainWindow(Globals::PrefValues, this);
    Prefs_Load();
    if (result == PrefsFile::ReadResult::NotWellFormed)
        Prefs_WriteFile();
}

void wMain::Prefs_WriteFile()
{
    PrefsFile::writeFromMainWindow(Globals::PrefValues, this);
}
