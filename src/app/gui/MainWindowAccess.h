#pragma once

#include <QString>

#include <functional>

class QMainWindow;

// How the shell reaches the main window without knowing its class: through the default factory
// that main installs (wMain's accessor, which builds the window and runs its whole start-up
// sequence on first use), or a factory a test installs.
namespace MainWindowAccess
{

// Answers the main window, creating it when needed. The first time a main window is answered,
// MB_Main is its menu bar (named "MB_Main" before the window is built, so the window finds it).
QMainWindow *mainWindow();
// Shows the main window (creating it when needed) and brings it to the front.
QMainWindow *showMainWindow();
// Hands a document to the main window's project opener (wMain::File_Open, called by name).
// Answers false when the window has no such method.
bool openDocument(const QString &path);

// Replaces the function that answers the main window (an empty function restores the default
// factory). Lets the splash and the document events run against another window.
void setMainWindowFactory(std::function<QMainWindow *()> factory);
// The factory of the program's own main window, installed by main (and the tests' main).
// Without one, and without a replacement, there is no main window (nullptr).
void setDefaultMainWindowFactory(std::function<QMainWindow *()> factory);

} // namespace MainWindowAccess
