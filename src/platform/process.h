#pragma once
// Starting outside programs. Always from an argument vector: nothing here goes through a
// shell or cmd command line, so no text can change what is run.
#include <string>

namespace platform {

// Hands a web or mail address to the default browser or mail program, without waiting.
// False only when the opener itself could not be started.
bool openAddress(const std::string& address);

// Starts the game's program (a Windows path text) in a normal window, without waiting.
// On Windows directly; elsewhere through `wine` in the prefix the game was found in.
bool startGame(const std::string& exePath);

}  // namespace platform
