// Outside programs on POSIX systems: xdg-open for addresses, wine for the game. Both are started
// detached: the program never waits for them and leaves no zombie behind. runProgram waits.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/config.h"
#include "platform/filesystem.h"
#include "platform/process.h"
#include "platform/wineprefix.h"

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

AddressOpening::~AddressOpening() {
  if (report_ >= 0) ::close(report_);
}

AddressOpening::Outcome AddressOpening::outcome() {
  if (report_ < 0) return known_;
  unsigned char status = 0;
  const ssize_t got = ::read(report_, &status, 1);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return Outcome::Pending;
  // No byte: the watcher died before it could tell; nothing says the address failed.
  known_ = got == 1 && status != 0 ? Outcome::Failed : Outcome::Opened;
  ::close(report_);
  report_ = -1;
  return known_;
}

std::unique_ptr<AddressOpening> openAddressFollowed(const std::string& address) {
  using Outcome = AddressOpening::Outcome;
  const std::string program = findProgram("xdg-open");
  if (program.empty()) return std::make_unique<AddressOpening>(Outcome::Failed, -1);
  std::vector<std::string> arguments{program, address};
  std::vector<std::string> environment = currentEnvironment();
  std::vector<char*> argv = execArray(arguments), envp = execArray(environment);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return std::make_unique<AddressOpening>(Outcome::Failed, -1);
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
  if (middle < 0) {
    ::close(report[0]);
    return std::make_unique<AddressOpening>(Outcome::Failed, -1);
  }
  while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  ::fcntl(report[0], F_SETFL, ::fcntl(report[0], F_GETFL) | O_NONBLOCK);
  return std::make_unique<AddressOpening>(Outcome::Pending, report[0]);
}

bool openAddress(const std::string& address) {
  return startDetached({"xdg-open", address}, currentEnvironment());
}

std::string wineProgram() {
  if (const char* named = std::getenv("PITWRIGHT_WINE"); named && *named) return named;
  return config().wine.empty() ? std::string("wine") : config().wine;
}

GameStart startGame(const std::string& exePath) {
  // Wine would start and only then find nothing to run, and nobody would hear of it.
  const std::filesystem::path program = fs::nativePath(exePath);
  std::error_code error;
  if (!std::filesystem::is_regular_file(program, error)) return {GameStart::GameMissing, program.string()};
  const std::string wine = wineProgram();
  if (findProgram(wine).empty()) return {GameStart::WineMissing, wine};
  auto environment = currentEnvironment();
  std::erase_if(environment, [](const std::string& variable) { return variable.starts_with("WINEPREFIX="); });
  // Wine refuses a relative prefix; --prefix may have been typed as one.
  std::filesystem::path prefix = std::filesystem::absolute(winePrefix(), error);
  if (error) prefix = winePrefix();
  environment.push_back("WINEPREFIX=" + prefix.lexically_normal().string());
  const bool started = startDetached({wine, program.string()}, std::move(environment));
  return {started ? GameStart::Started : GameStart::Failed, wine};
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder, std::size_t mostOutput, std::chrono::milliseconds timeout) {
  ProgramRun run;
  const std::string path = fs::nativePath(program).string();
  const std::string folder = fs::nativePath(workingFolder).string();
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = currentEnvironment();
  std::vector<char*> argv = execArray(words), envp = execArray(environment);

  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A process group of its own, so that ending it ends what it started; and a broken pipe ends
  // it, whatever this program does with SIGPIPE.
  sigset_t none, pipe;
  sigemptyset(&none);
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipe);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    return run;
  }

  ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool open = true;
  int status = 0;
  char buffer[1 << 16];
  for (;;) {
    // Whether it has ended is asked before the pipe is read: what it wrote before is all there.
    const pid_t reaped = ::waitpid(child, &status, WNOHANG);
    const bool ended = reaped == child || (reaped < 0 && errno == ECHILD);
    bool over = false;
    while (open && !over) {
      const ssize_t got = ::read(output[0], buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        open = got < 0 && errno == EAGAIN;
        break;
      }
      const std::size_t room = mostOutput - run.output.size();
      run.output.append(buffer, std::min(static_cast<std::size_t>(got), room));
      over = static_cast<std::size_t>(got) > room;
    }
    if (over || (!ended && std::chrono::steady_clock::now() >= deadline)) {
      run.outcome = over ? ProgramRun::TooMuchOutput : ProgramRun::TimedOut;
      ::kill(-child, SIGKILL);
      if (!ended) {
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
      }
      break;
    }
    if (ended) {
      run.outcome = ProgramRun::Ended;
      if (reaped == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
      break;
    }
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{output[0], POLLIN, 0};
    ::poll(&ready, open ? 1 : 0, static_cast<int>(std::clamp<milliseconds::rep>(left.count(), 0, 10)));
  }
  ::close(output[0]);
  return run;
}

bool restartAsAdministrator(const std::vector<std::string>&) { return false; }

}  // namespace platform
