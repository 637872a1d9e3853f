#include "mainwindow/wMain.h"

#include "prefs/PrefType.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

#include <QMetaObject>
#include <QtDebug>

void wMain::Prefs_ReadFile()
{
    PrefsFile::ReadResult result = PrefsFile::readForMainWindow(Globals::PrefValues, this);
    // The loading of the defaults into the project belongs to the parameter entry; it is
    // reached by name so this file does not depend on that part of the window.
    if (!QMetaObject::invokeMethod(this, "Prefs_Load", Qt::DirectConnection))
        qWarning("wMain::Prefs_Load is not available; the defaults were not loaded");
    if (result == PrefsFile::ReadResult::NotWellFormed)
        Prefs_WriteFile();
}

void wMain::Prefs_WriteFile()
{
    PrefsFile::writeFromMainWindow(Globals::PrefValues, this);
}
