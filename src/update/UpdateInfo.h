#pragma once

#include <QString>

#include <cstdint>

// One component of the update list that the check asked for, with what the check learns about
// the installed copy.
struct cUpdateInfo {
    QString AppVersion;     // newest version offered (a decimal number as text)
    QString AppName;        // file name of the installed component
    QString AppPref;        // file in the preferences folder that records folder and version
    QString AppDisplayName; // the name the check asked for; shown in offers and progress
    QString Description;
    QString DownloadURL;
    int32_t Action = 0;  // 0 page, 1 download and save, 2 page, 3 download and install
    QString FileVersion; // tag inside the component's file that holds its version
    QString AppPath;     // the program's folder, as the AppPref file records it
    QString CurrentVersion;
    bool UpdateAvailable = false;
    QString FileLocation; // folder below the program's folder ("" for the folder itself)
    QString DownloadFileSig;
    QString DownloadFileName;
};
