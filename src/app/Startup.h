#pragma once

namespace Startup {
// Creates the application, opens the first window and runs the event loop.
int run(int argc, char **argv);
} // namespace Startup
