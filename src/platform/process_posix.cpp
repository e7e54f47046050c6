// Outside programs on POSIX systems: xdg-open for addresses, wine for the game. Both are started
// detached: the program never waits for them and leaves no zombie behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace platform
