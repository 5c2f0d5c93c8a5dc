#pragma once

class CLRCalDavConnector;
class Clock;

// The command line front end: `nivra COMMAND ...` works on the same store and
// settings as the app, without a window or a display.
namespace CLRCommandLine {

// True when the arguments ask for the command line (a command, --help,
// --version or --store); false leaves them to the desktop app.
bool isCommandLine(int argc, char **argv);
// Runs the command and returns the exit code: 0 done, 2 refused (the message is
// on stderr and the store is unchanged). `calDav` loads the CalDAV module for
// `nivra sync`; no other command loads it.
int run(int argc, char **argv, const Clock &clock, CLRCalDavConnector *(*calDav)() = nullptr);

} // namespace CLRCommandLine
