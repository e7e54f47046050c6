#pragma once
// Starting outside programs. Always from an argument vector: apart from the program's own
// batch script (runScript), nothing here goes through a shell or cmd command line, so no text
// can change what is run.
#include <string>

namespace platform {

// Hands a web or mail address to the default browser or mail program, without waiting.
// False only when the opener itself could not be started.
bool openAddress(const std::string& address);

// Starts the game's program (a Windows path text) in a normal window, without waiting.
// On Windows directly; elsewhere through `wine` in the prefix the game was found in.
// False when the program is missing or could not be started.
bool startGame(const std::string& exePath);

// Runs a batch script through the command interpreter (`cmd.exe /c`), hidden, with standard
// input from NUL so that a PAUSE in it returns, and without waiting. The interpreter starts in
// `workingFolder`: a CD in the script does not change the drive, so this is what puts it there.
// False when the interpreter could not be started.
bool runScript(const std::string& scriptPath, const std::string& workingFolder);

}  // namespace platform
