#pragma once

#include "mainwindow/OptionalCall.h"

#include <QString>

// The methods of other areas that the window's opening, closing and menu commands call. Each is
// called when its area has declared it on wMain, and skipped until then.
struct WindowSteps {
    // Start-up sequence.
    QV_OPTIONAL_METHOD(Setup_Help, (void)0)
    QV_OPTIONAL_METHOD(File_LoadTanks, (void)0)
    QV_OPTIONAL_METHOD(Prefs_ReadFile, (void)0)
    QV_OPTIONAL_METHOD(Prefs_WriteFile, (void)0)
    QV_OPTIONAL_METHOD(Params_Load, (void)0)
    QV_OPTIONAL_METHOD(File_LoadPumpData, (void)0)
    QV_OPTIONAL_METHOD(Chart_LoadChartList, (void)0)
    QV_OPTIONAL_METHOD(Chart_DrawMain, (void)0)
    QV_OPTIONAL_METHOD(Check_Parameters, (void)0)
    QV_OPTIONAL_METHOD(Calc_OperatingPoint, (void)0)
    // Closing: without the project files there is nothing that could be saved.
    QV_OPTIONAL_METHOD(File_SaveCheck, true)
    // Menu commands.
    QV_OPTIONAL_METHOD(File_New, (void)0)
    QV_OPTIONAL_METHOD(File_Open, (void)0)
    QV_OPTIONAL_METHOD(File_Save, false)
    QV_OPTIONAL_METHOD(Print_Main, (void)0)
    QV_OPTIONAL_METHOD(Export_Chart, (void)0)
    QV_OPTIONAL_METHOD(Export_ChartAndValues, (void)0)
    QV_OPTIONAL_METHOD(AutoUpdate_CheckForUpdates, (void)0)
};
