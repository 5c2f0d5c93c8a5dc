#pragma once

// Start-up of the desktop app: installs the real clock and settings, opens the
// store and shows the main window.
namespace NivraApplication {
int run(int argc, char **argv);
}
