#pragma once
// Starting outside programs. Always from an argument vector: apart from the program's own
// batch script (runScript), nothing here goes through a shell or cmd command line, so no text
// can change what is run.
#include <string>

namespace platform {

// Hands a web or mail address to the default browser or mail program, without waiting.
// False only when the opener itself could not be started.
bool openAddress(const std::string& address);

// How starting the game went; true when it started. `program` names what was missing or
// could not be started: the game's program (its native path) or the Wine program.
struct GameStart {
  enum Outcome { Started, GameMissing, WineMissing, Failed };
  Outcome outcome = Failed;
  std::string program;
  explicit operator bool() const { return outcome == Started; }
};

// Starts the game's program (a Windows path text) in a normal window, without waiting.
// On Windows directly; elsewhere through the Wine program (wineProgram) in the prefix the game
// was found in.
GameStart startGame(const std::string& exePath);

// The Wine program that runs the game on POSIX systems, so that a Proton or Lutris player can
// name their runner's: PITWRIGHT_WINE, else `wine=` of the configuration ("wine" by default).
// A name without a slash is looked up on PATH.
std::string wineProgram();

// Runs a batch script through the command interpreter (`cmd.exe /c`), hidden, with standard
// input from NUL so that a PAUSE in it returns, and without waiting. The interpreter starts in
// `workingFolder`: a CD in the script does not change the drive, so this is what puts it there.
// False when the interpreter could not be started.
bool runScript(const std::string& scriptPath, const std::string& workingFolder);

}  // namespace platform
