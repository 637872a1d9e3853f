#pragma once

#include "window/EventBinding.h"
#include "window/WindowFrame.h"

class wMain;

// The main window's frame description, its pages' control tables, each in order of creation, and
// its binding table.
// Page numbers: 1 Start, 2 Parameters, 3 Chart, 4 Tank Volumes.
namespace MainWindowTables
{
using namespace ControlTable;

const QList<Row> &startPage();
const QList<Row> &parametersPage();
const QList<Row> &chartPage();
const QList<Row> &tankPage();

// Content 1024 x 719, the tab panel `tabMain` with the four pages, the creation runs and `Timer1`.
const WindowFrame &frame();

// The handlers of the events the pages' controls and the timer wire.
const QList<ControlEvent<wMain>> &events();

} // namespace MainWindowTables
