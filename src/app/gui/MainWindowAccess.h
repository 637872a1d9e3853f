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
// Hands a document to the main window's project opener (the factory's openDocument). Answers
// false when there is no main window or its factory opens no documents.
bool openDocument(const QString &path);

// What the shell needs of a main window: the function that answers it (creating it when
// needed), and the one that hands it a document to open.
struct Factory {
    std::function<QMainWindow *()> window;
    std::function<void(QMainWindow *, const QString &)> openDocument;
};

// Replaces the factory of the main window (an empty factory restores the default one). Lets the
// splash and the document events run against another window.
void setMainWindowFactory(Factory factory);
// The factory of the program's own main window, installed by main (and the tests' main).
// Without one, and without a replacement, there is no main window (nullptr).
void setDefaultMainWindowFactory(Factory factory);

} // namespace MainWindowAccess
