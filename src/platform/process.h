#pragma once
// Starting outside programs. Always from an argument vector: apart from the program's own
// batch script (runScript), nothing here goes through a shell or cmd command line, so no text
// can change what is run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Hands a web or mail address to the default browser or mail program, without waiting.
// False only when the opener itself could not be started.
bool openAddress(const std::string& address);

// An address handed to the opener as openAddress does, followed until the opener has said
// whether it took it: on POSIX by xdg-open's exit status, which comes when it has ended (it may
// wait for a browser it started); on Windows at once.
class AddressOpening {
 public:
  enum class Outcome { Pending, Opened, Failed };
  // Why it failed: the opener was not found, could not be started, or said it failed.
  enum class Failure { None, OpenerMissing, OpenerNotStarted, OpenerFailed };
  struct State;  // each platform's own
  explicit AddressOpening(std::shared_ptr<State> state);
  ~AddressOpening();  // the opener is no longer followed; no callback after it
  AddressOpening(const AddressOpening&) = delete;
  AddressOpening& operator=(const AddressOpening&) = delete;
  // Never blocks; Pending until the opener has ended.
  Outcome outcome() const;
  // Once Failed: why, and the opener's own code for it (xdg-open's exit status; on Windows the
  // shell's error number).
  Failure failure() const;
  int code() const;
  // `callback` is called once, when the outcome is known: on a thread of the opening's own, or
  // at once from this call when it is known already. A later call replaces a callback not yet
  // made; once it returns (or the opening is gone) the earlier one is neither running nor to
  // come. Never called from inside a callback.
  void whenEnded(std::function<void()> callback);

 private:
  std::shared_ptr<State> state_;
};
std::unique_ptr<AddressOpening> openAddressFollowed(const std::string& address);

// How a started game ended: its exit status (`killed`: ended by a signal, `status` its number),
// and the end of what it wrote to its error output (Wine's messages; nothing on Windows).
struct GameEnd {
  bool killed = false;
  int status = 0;
  std::string errorOutput;
  bool failed() const { return killed || status != 0; }
};

// A game started by startGame, followed until it ends; it runs on when this is gone.
class GameRun {
 public:
  struct State;  // each platform's own
  explicit GameRun(std::unique_ptr<State> state);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // What to wait on for the end without blocking: on POSIX a descriptor that becomes readable,
  // on Windows the process handle, signalled.
  std::intptr_t endNotice() const;
  // How it ended; empty while it runs. Never blocks.
  std::optional<GameEnd> end();

 private:
  std::unique_ptr<State> state_;
  std::optional<GameEnd> end_;
};

// The most of the game's error output that GameEnd keeps: its last bytes.
inline constexpr std::size_t kMostGameErrorOutput = 2048;

// How starting the game went; true when it started. `program` names what was missing or
// could not be started: the game's program (its native path) or the Wine program. `run` follows
// a started game.
struct GameStart {
  enum Outcome { Started, GameMissing, WineMissing, Failed };
  Outcome outcome = Failed;
  std::string program;
  std::unique_ptr<GameRun> run;
  explicit operator bool() const { return outcome == Started; }
};

// Starts the game's program (a Windows path text) in a normal window, in the game's own folder,
// as a shortcut's "Start in" does, without waiting. On Windows directly; elsewhere through the
// Wine program (wineProgram) in the prefix the game was found in.
GameStart startGame(const std::string& exePath);

// Whether the game's program (a Windows path text) runs, started by someone else: on Linux a
// program of that name under the wine server of the prefix the game was found in. False where
// that cannot be told.
bool gameRunsElsewhere(const std::string& exePath);

// The Wine program that runs the game on POSIX systems, so that a Proton or Lutris player can
// name their runner's: PITWRIGHT_WINE, else `wine=` of the configuration ("wine" by default).
// A name without a slash is looked up on PATH.
#ifndef _WIN32
std::string wineProgram();
#endif

// A script started by runScript, to learn when it has ended. Copies share the one run; the run
// goes on when every copy is gone, until stop().
class ScriptRun {
 public:
  struct State;  // each platform's own
  explicit ScriptRun(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Whether the script has ended; never blocks.
  bool finished() const;
  // Blocks until the script has ended or `timeout` has passed; true when it has ended. For a
  // caller without a window; a window follows the run through whenEnded.
  bool wait(std::chrono::milliseconds timeout) const;
  // `callback` is called once, when the script has ended: on the thread that saw the end, or at
  // once from this call when it has ended already. A window queues it to its own thread. A later
  // call replaces a callback not yet made, and an empty one cancels it: once the call returns,
  // the earlier callback is neither running nor to come. Never called from inside a callback.
  void whenEnded(std::function<void()> callback) const;
  // Ends the script and the programs it runs, with what they started, without waiting; no
  // further line runs. finished() is true, and the callback made, once they are gone.
  void stop() const;
  // The start of what the script's programs wrote to their error output (at most
  // kMostErrorOutput bytes), with the runner's (or cmd's) own reports.
  std::string errorOutput() const;

 private:
  std::shared_ptr<State> state_;
};

inline constexpr std::size_t kMostErrorOutput = 4096;

// A program the script names that is run from where the program put it, never searched for in
// the script's folder: `name` as the script writes it (matched without regard to case, with or
// without cmd's extensions) and the absolute native `path` of the file to run.
struct ScriptProgram {
  std::string name;
  std::string path;
};

// Runs a batch script hidden, with a PAUSE in it returning at once, and without waiting.
// On Windows through the command interpreter (`cmd.exe /c`) with standard input from NUL; it
// starts in `workingFolder`, since a CD in the script does not change the drive, and `programs`
// are left to cmd's search. Elsewhere our own runner does what cmd would with ECHO, CD, PAUSE and
// program lines (a name of `programs` run from its path, any other found in the current folder
// with cmd's extensions, without regard to case), starting in `workingFolder` too; each program
// runs in a process group of its own, which stop() ends.
// Empty when the script could not be started.
std::optional<ScriptRun> runScript(const std::string& scriptPath, const std::string& workingFolder,
                                   const std::vector<ScriptProgram>& programs = {});

// Starts the program again, as administrator, with `arguments` (without the program's own name),
// and does not wait: Windows first asks the user. False when it did not start (the user said
// no), and always elsewhere than on Windows.
bool restartAsAdministrator(const std::vector<std::string>& arguments);

}  // namespace platform
