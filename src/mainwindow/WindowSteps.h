#pragma once

#include "mainwindow/OptionalCall.h"

#include <QString>

// The methods of areas not yet part of the program that the window's closing and menu commands
// call. Each is called when its area has declared it on wMain, and skipped until then.
struct WindowSteps {
    // Menu commands.
    QV_OPTIONAL_METHOD(AutoUpdate_CheckForUpdates, (void)0)
};
