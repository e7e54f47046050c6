// Outside programs on POSIX systems: xdg-open for addresses, wine for the game. Both are started
// detached, under a watcher that reports how they ended: the program never waits for them and
// leaves no zombie behind.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/config.h"
#include "platform/endnotice.h"
#include "platform/filesystem.h"
#include "platform/process.h"
#include "platform/wineprefix.h"
#include "platform/wineserver.h"

extern char** environ;

namespace platform {

namespace {

// execvp's search, done before forking: between fork and exec only async-signal-safe calls
// are allowed, since the program has other threads.
std::string findProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    struct stat info;
    const bool runnable = ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(name.c_str(), X_OK) == 0;
    return runnable ? name : std::string();
  }
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/bin:/usr/bin";
  for (;;) {
    const auto colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + '/' + name;
    struct stat info;
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string_view::npos) return {};
    folders.remove_prefix(colon + 1);
  }
}

// The null-ended array exec takes, pointing into `texts`, which must outlive it.
std::vector<char*> execArray(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs `arguments` (the first names the program, looked up on PATH) with `environment`.
// A middle child forks the real one and exits at once, so the real one is adopted by init and
// nobody has to wait for it. True when the program was started.
bool startDetached(std::vector<std::string> arguments, std::vector<std::string> environment) {
  const std::string program = findProgram(arguments.front());
  if (program.empty()) return false;
  std::vector<char*> argv = execArray(arguments), envp = execArray(environment);

  // The real child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::close(report[0]);
    const pid_t child = ::fork();
    if (child > 0) ::_exit(0);
    if (child == 0) {
      // A session of its own: closing the terminal we were started from leaves it running.
      ::setsid();
      ::execve(program.c_str(), argv.data(), envp.data());
    }
    const int error = errno;
    [[maybe_unused]] const auto written = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  bool started = false;
  if (middle > 0) {
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    started = got == 0;
  }
  ::close(report[0]);
  return started;
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  return variables;
}

}  // namespace

struct AddressOpening::State {
  std::mutex mutex;
  Outcome known = Outcome::Pending;
  Failure failure = Failure::None;
  int code = 0;
  EndNotice notice;
  // The watcher's report of the opener's exit status, and the pipe that tells the thread
  // waiting on it to give up.
  int report = -1;
  int cancel[2] = {-1, -1};
  std::thread waiter;

  void settle(Outcome outcome, Failure why = Failure::None, int number = 0) {
    {
      std::lock_guard lock(mutex);
      known = outcome;
      failure = why;
      code = number;
    }
    notice.end();
  }

  // Waits for the report, or for the cancel, without a time-out.
  void await() {
    pollfd ready[2] = {{report, POLLIN, 0}, {cancel[0], POLLIN, 0}};
    while (::poll(ready, 2, -1) < 0 && errno == EINTR) {
    }
    if (ready[1].revents != 0) return;
    unsigned char status = 0;
    ssize_t got;
    while ((got = ::read(report, &status, 1)) < 0 && errno == EINTR) {
    }
    // No byte: the watcher died before it could tell; nothing says the address failed.
    if (got != 1 || status == 0) return settle(Outcome::Opened);
    // 127: the opener could not be run, as a shell says it.
    settle(Outcome::Failed, status == 127 ? Failure::OpenerNotStarted : Failure::OpenerFailed, status);
  }
};

namespace {

std::unique_ptr<AddressOpening> settled(AddressOpening::Outcome outcome, AddressOpening::Failure failure) {
  auto state = std::make_shared<AddressOpening::State>();
  state->settle(outcome, failure);
  return std::make_unique<AddressOpening>(std::move(state));
}

}  // namespace

AddressOpening::AddressOpening(std::shared_ptr<State> state) : state_(std::move(state)) {}

AddressOpening::~AddressOpening() {
  if (state_->waiter.joinable()) {
    const char stop = 0;
    [[maybe_unused]] const auto written = ::write(state_->cancel[1], &stop, 1);
    state_->waiter.join();
  }
  for (int descriptor : {state_->report, state_->cancel[0], state_->cancel[1]}) {
    if (descriptor >= 0) ::close(descriptor);
  }
}

AddressOpening::Outcome AddressOpening::outcome() const {
  std::lock_guard lock(state_->mutex);
  return state_->known;
}

AddressOpening::Failure AddressOpening::failure() const {
  std::lock_guard lock(state_->mutex);
  return state_->failure;
}

int AddressOpening::code() const {
  std::lock_guard lock(state_->mutex);
  return state_->code;
}

void AddressOpening::whenEnded(std::function<void()> callback) { state_->notice.set(std::move(callback)); }

std::unique_ptr<AddressOpening> openAddressFollowed(const std::string& address) {
  using Outcome = AddressOpening::Outcome;
  using Failure = AddressOpening::Failure;
  const std::string program = findProgram("xdg-open");
  if (program.empty()) return settled(Outcome::Failed, Failure::OpenerMissing);
  std::vector<std::string> arguments{program, address};
  std::vector<std::string> environment = currentEnvironment();
  std::vector<char*> argv = execArray(arguments), envp = execArray(environment);

  auto state = std::make_shared<AddressOpening::State>();
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return settled(Outcome::Failed, Failure::OpenerNotStarted);
  if (::pipe2(state->cancel, O_CLOEXEC) != 0) {
    ::close(report[0]), ::close(report[1]);
    return settled(Outcome::Failed, Failure::OpenerNotStarted);
  }
  // A watcher, adopted by init once the middle child has gone, waits for the opener and writes
  // its exit status; nobody here ever waits for either of them.
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::close(report[0]);
    if (::fork() != 0) ::_exit(0);
    const pid_t opener = ::fork();
    if (opener == 0) {
      ::setsid();
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    int status = 0;
    while (opener > 0 && ::waitpid(opener, &status, 0) < 0 && errno == EINTR) {
    }
    const unsigned char code = opener < 0 ? 127 : WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    [[maybe_unused]] const auto written = ::write(report[1], &code, 1);
    ::_exit(0);
  }
  ::close(report[1]);
  state->report = report[0];
  if (middle < 0) {
    state->settle(Outcome::Failed, Failure::OpenerNotStarted);
    return std::make_unique<AddressOpening>(std::move(state));
  }
  while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  try {
    state->waiter = std::thread([raw = state.get()] { raw->await(); });
  } catch (const std::system_error&) {
    // The opener runs all the same; only its answer is not heard.
    state->settle(Outcome::Opened);
  }
  return std::make_unique<AddressOpening>(std::move(state));
}

bool openAddress(const std::string& address) {
  return startDetached({"xdg-open", address}, currentEnvironment());
}

std::string wineProgram() {
  if (const char* named = std::getenv("PITWRIGHT_WINE"); named && *named) return named;
  return config().wine.empty() ? std::string("wine") : config().wine;
}

struct GameRun::State {
  int report = -1;  // the watcher's report: how the game ended, then end of file
  ~State() {
    if (report >= 0) ::close(report);
  }
};

GameRun::GameRun(std::unique_ptr<State> state) : state_(std::move(state)) {}
GameRun::~GameRun() = default;

std::intptr_t GameRun::endNotice() const { return state_->report; }

std::optional<GameEnd> GameRun::end() {
  if (end_ || state_->report < 0) return end_;
  char report[2 + kMostGameErrorOutput];
  ssize_t got;
  while ((got = ::read(state_->report, report, sizeof report)) < 0 && errno == EINTR) {
  }
  if (got < 0 && errno == EAGAIN) return std::nullopt;
  GameEnd ended;
  // No report: the watcher was ended before the game; nothing says the game failed.
  if (got >= 2) {
    ended.killed = report[0] == 'K';
    ended.status = static_cast<unsigned char>(report[1]);
    ended.errorOutput.assign(report + 2, static_cast<std::size_t>(got - 2));
  }
  ::close(state_->report);
  state_->report = -1;
  end_ = ended;
  return end_;
}

namespace {

// The watcher, a process of its own between this program and the game: it passes the game's
// error output on to its own while keeping its last bytes, and reports how the game ended. It
// drains that output until every program holding it has gone (the wine server keeps it open
// past the game), so that nobody writing it is ever ended by a broken pipe. Only
// async-signal-safe calls: it is a fork of a program with threads.
[[noreturn]] void watchGame(pid_t game, int errorOutput, int report) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
  // Told of the game's end by a descriptor where the kernel has one, else by a short wait.
  const int gameEnd = static_cast<int>(::syscall(SYS_pidfd_open, game, 0));
  ::fcntl(errorOutput, F_SETFL, ::fcntl(errorOutput, F_GETFL) | O_NONBLOCK);
  char last[kMostGameErrorOutput];
  std::size_t kept = 0, next = 0;
  int ended = 0;
  bool open = true, running = true, reported = false;
  for (;;) {
    // All there is to read first, so that the report holds the game's last words.
    while (open) {
      char buffer[4096];
      const ssize_t got = ::read(errorOutput, buffer, sizeof buffer);
      if (got > 0) {
        [[maybe_unused]] const auto passed = ::write(STDERR_FILENO, buffer, static_cast<std::size_t>(got));
        for (ssize_t i = 0; i < got; ++i) {
          last[next] = buffer[i];
          next = (next + 1) % sizeof last;
          if (kept < sizeof last) ++kept;
        }
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      open = got < 0 && errno == EAGAIN;
      break;
    }
    if (running) {
      const pid_t reaped = ::waitpid(game, &ended, WNOHANG);
      if (reaped == game || (reaped < 0 && errno != EINTR)) {
        if (reaped != game) ended = 0;
        running = false;
        // What it wrote just before it ended is in the pipe now: read once more.
        continue;
      }
    }
    if (!running && !reported) {
      reported = true;
      char message[2 + sizeof last];
      message[0] = WIFSIGNALED(ended) ? 'K' : 'E';
      message[1] = static_cast<char>(WIFSIGNALED(ended) ? WTERMSIG(ended) : WEXITSTATUS(ended));
      const std::size_t first = (next + sizeof last - kept) % sizeof last;
      for (std::size_t i = 0; i < kept; ++i) message[2 + i] = last[(first + i) % sizeof last];
      [[maybe_unused]] const auto written = ::write(report, message, 2 + kept);
      ::close(report);
    }
    if (!open && !running) break;
    pollfd watched[2] = {{errorOutput, POLLIN, 0}, {gameEnd, POLLIN, 0}};
    pollfd* from = open ? watched : watched + 1;
    const nfds_t count = (open ? 1 : 0) + (running && gameEnd >= 0 ? 1 : 0);
    ::poll(from, count, running && gameEnd < 0 ? 200 : -1);
  }
  ::_exit(0);
}

}  // namespace

GameStart startGame(const std::string& exePath) {
  // Wine would start and only then find nothing to run, and nobody would hear of it.
  const std::filesystem::path program = fs::nativePath(exePath);
  std::error_code error;
  if (!std::filesystem::is_regular_file(program, error)) return {GameStart::GameMissing, program.string(), nullptr};
  const std::string wine = wineProgram();
  const std::string winePath = findProgram(wine);
  if (winePath.empty()) return {GameStart::WineMissing, wine, nullptr};
  auto environment = currentEnvironment();
  std::erase_if(environment, [](const std::string& variable) { return variable.starts_with("WINEPREFIX="); });
  // Wine refuses a relative prefix; --prefix may have been typed as one.
  std::filesystem::path prefix = std::filesystem::absolute(winePrefix(), error);
  if (error) prefix = winePrefix();
  environment.push_back("WINEPREFIX=" + prefix.lexically_normal().string());
  std::vector<std::string> arguments{wine, program.string()};
  std::vector<char*> argv = execArray(arguments), envp = execArray(environment);
  const std::string folder = program.parent_path().string();
  const auto failed = [&wine] { return GameStart{GameStart::Failed, wine, nullptr}; };

  // The report pipe carries "started" or "failed" first, then how the game ended; the exec
  // pipe tells the watcher whether the exec worked, by closing on it.
  int report[2], exec[2] = {-1, -1}, errorOutput[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return failed();
  if (::pipe2(exec, O_CLOEXEC) != 0 || ::pipe2(errorOutput, O_CLOEXEC) != 0) {
    for (const int fd : {report[0], report[1], exec[0], exec[1]}) {
      if (fd >= 0) ::close(fd);
    }
    return failed();
  }
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::close(report[0]);
    // The watcher is adopted by init once the middle child has gone: nobody here waits for it.
    if (::fork() != 0) ::_exit(0);
    // A session of its own: closing the terminal we were started from leaves the game running.
    ::setsid();
    const pid_t game = ::fork();
    if (game == 0) {
      ::dup2(errorOutput[1], STDERR_FILENO);
      if (::chdir(folder.c_str()) == 0) ::execve(winePath.c_str(), argv.data(), envp.data());
      const char nothing = 0;
      [[maybe_unused]] const auto written = ::write(exec[1], &nothing, 1);
      ::_exit(127);
    }
    ::close(exec[1]);
    ::close(errorOutput[1]);
    char execFailed = 0;
    ssize_t got = -1;
    while (game > 0 && (got = ::read(exec[0], &execFailed, 1)) < 0 && errno == EINTR) {
    }
    const char started = got == 0 ? 'S' : 'F';
    [[maybe_unused]] const auto written = ::write(report[1], &started, 1);
    if (started == 'F') ::_exit(0);
    watchGame(game, errorOutput[0], report[1]);
  }
  ::close(report[1]);
  ::close(exec[0]);
  ::close(exec[1]);
  ::close(errorOutput[0]);
  ::close(errorOutput[1]);
  char started = 0;
  if (middle > 0) {
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    while (::read(report[0], &started, 1) < 0 && errno == EINTR) {
    }
  }
  if (started != 'S') {
    ::close(report[0]);
    return failed();
  }
  ::fcntl(report[0], F_SETFL, ::fcntl(report[0], F_GETFL) | O_NONBLOCK);
  auto state = std::make_unique<GameRun::State>();
  state->report = report[0];
  return {GameStart::Started, wine, std::make_unique<GameRun>(std::move(state))};
}

bool gameRunsElsewhere(const std::string& exePath) {
  const std::string name = fs::nativePath(exePath).filename().string();
  return wineRunsProgram(winePrefix(), name);
}

bool restartAsAdministrator(const std::vector<std::string>&) { return false; }

}  // namespace platform
