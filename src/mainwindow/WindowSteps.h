#pragma once

#include "mainwindow/OptionalCall.h"

#include <QString>

// The methods of areas not yet part of the program that the window's closing and menu commands
// call. Each is called when its area has declared it on wMain, and skipped until then.
struct WindowSteps {
    // Closing: without the project files there is nothing that could be saved.
    QV_OPTIONAL_METHOD(File_SaveCheck, true)
    // Menu commands.
    QV_OPTIONAL_METHOD(File_New, (void)0)
    QV_OPTIONAL_METHOD(File_Open, (void)0)
    QV_OPTIONAL_METHOD(File_Save, false)
    QV_OPTIONAL_METHOD(AutoUpdate_CheckForUpdates, (void)0)
};
