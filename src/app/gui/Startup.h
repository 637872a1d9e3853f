#pragma once

#include "app/CommandLine.h"
#include "model/Presenter.h"

#include <QStringList>

#include <memory>

// The road from the start of the process to the running event loop.
namespace Startup
{

// The start-up steps once the application object exists: installs `presenter` (when given)
// before anything can ask a question, gives the application the program's icon for all its
// windows, runs the application's open event, opens the splash and queues one open-document
// event per document for the event loop. Answers the presenter that was in use before.
std::unique_ptr<Dialogs::Presenter> launch(std::unique_ptr<Dialogs::Presenter> presenter,
                                           const QStringList &documents);

// Creates the application, opens the first window and runs the event loop.
int run(int argc, char **argv);

} // namespace Startup
