#pragma once

// The desktop app lives in a module of its own (nivra_desktop.so) that `nivra`
// loads only to start the app: the command line then starts without the GUI,
// D-Bus and audio libraries.
namespace DesktopModule {
// Loads the module and runs the app; 1 with a message on stderr when the module cannot be loaded.
int run(int argc, char **argv);
} // namespace DesktopModule
