#pragma once

// Window machinery shared by every window of the program.
//
// Declaring a new window (see the main window: mainwindow/MainWindowTables.h, wMain.cpp):
//  1. Write one control table per page: a function answering `const QList<ControlTable::Row> &`
//     (name, array index or -1, kind, parent, rectangle in content coordinates, text, tab place,
//     flags, events such as "Action" or "KeyDown TextChange LostFocus").
//  2. Describe the frame in a `WindowFrame`: content size, tab bar name and panel rectangle
//     (nullptr for a window without tabs), the pages' captions and tables, optionally the
//     creation runs and the timer's name.
//  3. In the window's constructor make a `WindowHost(this, this, frame)` and call
//     `WindowBuilder::build(host)`; place the answered content widget (setCentralWidget, or a
//     layout of a dialog). Call `host.events()->raiseOpenEvents()` when the window opens.
//  4. Write the handlers as Q_INVOKABLE methods named `<control>_<Event>` with the signatures
//     listed in window/WindowEvents.h (an array element's handler takes the index first). They
//     are found by name; the window's handler test checks that every wired event finds one.
//  5. Handlers find controls with `host.control<QLineEdit>("efName")` or
//     `host.control<QRadioButton>("rbArray", 1)`: a missing control throws a RuntimeError, which
//     the handler's catch block reports with ErrorReportingProperties::reportCurrent.
//     `host.find(name)` answers nullptr instead, for code that only asks.
// Tests build a fresh window per test (tests/common/WindowFixture.h, FreshMainWindow for the
// main window) and may build any small table with WindowBuilder (tests/window).

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/ControlTable.h"
#include "window/ListRows.h"
#include "window/WindowBuilder.h"
#include "window/WindowEvents.h"
#include "window/WindowFrame.h"
#include "window/WindowGeometry.h"
#include "window/WindowHost.h"
#include "window/WindowTimer.h"
