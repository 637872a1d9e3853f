#pragma once

// Window machinery shared by every window of the program.
//
// Declaring a new window (see the main window: mainwindow/MainWindowTables.h, wMain.cpp):
//  1. Write one control table per page: a function answering `const QList<ControlTable::Row> &`
//     (name, array index or -1, kind, parent, rectangle in content coordinates, text, tab place,
//     flags, events such as "Action" or "KeyDown TextChange LostFocus").
//  2. Describe the frame in a `WindowFrame`: content size, tab bar name and panel rectangle
//     (nullptr for a window without tabs), the pages' captions and tables, optionally the
//     creation runs, the timer's name and the controls beside the pages.
//  3. Write the window's binding table, a `QList<ControlEvent<Window>>` of
//     {control, event, &Window::Handler} (window/EventBinding.h lists the events and the form
//     of handler each takes; an array element's handler takes the index first). The compiler
//     checks each handler's name and form.
//  4. In the window's constructor make a `WindowHost(this, frame, bindEvents(*this, table))` and
//     call `WindowBuilder::build(host)`; place the answered content widget (setCentralWidget, or
//     a layout of a dialog). Building throws a BindingError when a row wires an event the table
//     does not bind, or the table binds an event no row wires, and a FrameError when the frame's
//     creation runs leave a control of a page out or take it twice. Call
//     `host.events()->raiseOpenEvents()` when the window opens.
//  5. Handlers find controls with `host.control<QLineEdit>("efName")` or
//     `host.control<QRadioButton>("rbArray", 1)`: a missing control, or one of another kind,
//     throws a RuntimeError, which the handler's catch block reports with
//     ErrorReportingProperties::reportCurrent.
// Tests build a fresh window per test (tests/common/WindowFixture.h, FreshMainWindow for the
// main window) and may build any small table with WindowBuilder (tests/window).

#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/ControlTable.h"
#include "window/EventBinding.h"
#include "window/ListRows.h"
#include "window/WindowBuilder.h"
#include "window/WindowEvents.h"
#include "window/WindowFrame.h"
#include "window/WindowGeometry.h"
#include "window/WindowHost.h"
#include "window/WindowTimer.h"
