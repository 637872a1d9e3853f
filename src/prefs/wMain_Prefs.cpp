/*
 * Reads the preferences into the global values, loads them into the main window, and writes the
 * file again when it did not parse.
 */
#include "mainwindow/wMain.h"

#include "prefs/PrefType.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

void wMain::Prefs_ReadFile()
{
    PrefsFile::ReadResult result = PrefsFile::readForMainWindow(Globals::PrefValues, this);
    Prefs_Load();
    if (result == PrefsFile::ReadResult::NotWellFormed)
        Prefs_WriteFile();
}

void wMain::Prefs_WriteFile()
{
    PrefsFile::writeFromMainWindow(Globals::PrefValues, this);
}
