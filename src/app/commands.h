#pragma once
// The program's commands for scripts and launchers: the same work as the windows, without a
// display and without asking anything.

namespace app {

// Whether the first argument after the program's name is one of the command words.
bool isCommand(int argc, char* argv[]);

// Runs the command the arguments name. Exit status: 0 done, 1 refused (the cause on standard
// error), 2 a usage error.
int runCommand(int argc, char* argv[]);

}  // namespace app
