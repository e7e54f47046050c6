// The extraction script outside Windows: a small runner of ours does what cmd would with the
// lines it holds. It runs on a thread of its own and starts each program from an argument vector,
// so no shell ever reads a line, and the program's own current folder never changes. Each program
// gets a process group of its own, which stopping the run ends, and dies with the runner.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ascii.h"
#include "platform/endnotice.h"
#include "platform/filesystem.h"
#include "platform/process.h"

extern char** environ;

namespace platform {

struct ScriptRun::State {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  bool stopped = false;
  pid_t group = 0;  // the running program's process group, 0 between programs
  std::string errors;
  EndNotice notice;

  void addErrors(std::string_view text) {
    std::lock_guard lock(mutex);
    errors.append(text.substr(0, kMostErrorOutput - std::min(errors.size(), kMostErrorOutput)));
  }
};

bool ScriptRun::finished() const {
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

bool ScriptRun::wait(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  return state_->ended.wait_for(lock, timeout, [this] { return state_->done; });
}

void ScriptRun::whenEnded(std::function<void()> callback) const { state_->notice.set(std::move(callback)); }

void ScriptRun::stop() const {
  std::lock_guard lock(state_->mutex);
  state_->stopped = true;
  if (state_->group > 0) ::kill(-state_->group, SIGKILL);
}

std::string ScriptRun::errorOutput() const {
  std::lock_guard lock(state_->mutex);
  return state_->errors;
}

namespace {

namespace stdfs = std::filesystem;

// The extensions cmd tries for a program name without one, in its order.
constexpr std::string_view kExtensions[] = {".COM", ".EXE", ".BAT", ".CMD"};

// The extraction script is a few lines; a batch file larger than this is not run.
constexpr std::size_t kMostScriptBytes = std::size_t{1} << 20;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

using ascii::equalIgnoringCase;

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && equalIgnoringCase(text.substr(text.size() - end.size()), end);
}

// cmd's blanks around a command or its argument.
std::string_view trim(std::string_view text) { return ascii::trimmed(text, " \t"); }

// The program name of a command line as cmd takes it: up to the first blank, quotes grouping.
std::string_view programName(std::string_view& line) {
  std::size_t end = 0;
  bool quoted = false;
  while (end < line.size() && (quoted || !isBlank(line[end]))) {
    if (line[end] == '"') quoted = !quoted;
    ++end;
  }
  const std::string_view name = line.substr(0, end);
  line.remove_prefix(end);
  return name;
}

std::string withoutQuotes(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != '"') plain += c;
  }
  return plain;
}

// The arguments after the program name, split as a Windows program's C runtime splits its
// command line: blanks separate, quotes group, 2n backslashes before a quote give n and the quote
// counts, 2n+1 give n and a literal quote, and "" inside quotes is a literal quote.
std::vector<std::string> splitArguments(std::string_view rest) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  for (;;) {
    while (i < rest.size() && isBlank(rest[i])) ++i;
    if (i == rest.size()) return arguments;
    std::string argument;
    bool quoted = false;
    while (i < rest.size() && (quoted || !isBlank(rest[i]))) {
      std::size_t backslashes = 0;
      while (i < rest.size() && rest[i] == '\\') ++backslashes, ++i;
      if (i < rest.size() && rest[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2) {
          argument += '"';
        } else if (quoted && i + 1 < rest.size() && rest[i + 1] == '"') {
          argument += '"';
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        argument.append(backslashes, '\\');
        if (i < rest.size() && (quoted || !isBlank(rest[i]))) argument += rest[i++];
      }
    }
    arguments.push_back(std::move(argument));
  }
}

class Runner {
 public:
  Runner(stdfs::path folder, std::vector<std::string> environment, std::vector<ScriptProgram> programs,
         std::shared_ptr<ScriptRun::State> state)
      : folder_(std::move(folder)),
        environment_(std::move(environment)),
        programs_(std::move(programs)),
        state_(std::move(state)) {}

  void run(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    for (next_ = 0; next_ < lines_.size() && !exited_ && !stopped();) {
      const std::string line = lines_[next_++];
      command(line);
    }
  }

 private:
  bool stopped() const {
    std::lock_guard lock(state_->mutex);
    return state_->stopped;
  }

  void report(const std::string& message) {
    const std::string line = message + "\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    state_->addErrors(line);
  }

  void command(std::string_view line) {
    line = trim(line);
    while (!line.empty() && (line.front() == '@' || isBlank(line.front()))) line.remove_prefix(1);
    if (line.empty() || line.front() == ':') return;
    std::string_view rest = line;
    const std::string_view name = programName(rest);
    const std::string_view argument = trim(rest);
    // What cmd prints goes to NUL on Windows: nowhere here either.
    if (equalIgnoringCase(name, "ECHO")) return;
    if (equalIgnoringCase(name, "CD") || equalIgnoringCase(name, "CHDIR")) return changeFolder(argument);
    // Nothing can answer PAUSE in a hidden window; cmd reads end of input from NUL and goes on.
    if (equalIgnoringCase(name, "PAUSE") || equalIgnoringCase(name, "REM")) return;
    if (equalIgnoringCase(name, "EXIT")) {
      exited_ = true;
      return;
    }
    program(withoutQuotes(name), splitArguments(rest));
  }

  // A path text as cmd reads it: with a drive or from the root as it stands, otherwise below the
  // current folder; names matched without regard to case.
  stdfs::path resolve(const std::string& text) const {
    const bool rooted = (text.size() >= 2 && text[1] == ':') || (!text.empty() && (text[0] == '\\' || text[0] == '/'));
    return fs::nativePath(rooted ? text : folder_.string() + "/" + text).lexically_normal();
  }

  void changeFolder(std::string_view argument) {
    if (argument.size() >= 2 && equalIgnoringCase(argument.substr(0, 2), "/D")) argument = trim(argument.substr(2));
    const std::string text = withoutQuotes(argument);
    if (text.empty()) return;
    const stdfs::path target = resolve(text);
    std::error_code error;
    if (!stdfs::is_directory(target, error)) return report("The system cannot find the path specified.");
    folder_ = target;
  }

  // The file cmd would run for `name`: as given when it carries one of the extensions, and
  // otherwise with each extension in turn.
  std::optional<stdfs::path> find(const std::string& name) const {
    std::vector<std::string> candidates;
    bool hasExtension = false;
    for (const auto extension : kExtensions) hasExtension = hasExtension || endsWithIgnoringCase(name, extension);
    if (hasExtension) candidates.push_back(name);
    for (const auto extension : kExtensions) candidates.push_back(name + std::string(extension));
    for (const auto& candidate : candidates) {
      const stdfs::path file = resolve(candidate);
      std::error_code error;
      if (stdfs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
  }

  // The path of a program of `programs_` the name stands for.
  std::optional<stdfs::path> known(const std::string& name) const {
    for (const auto& program : programs_) {
      if (equalIgnoringCase(name, program.name)) return stdfs::path(program.path);
      for (const auto extension : kExtensions) {
        if (equalIgnoringCase(name, program.name + std::string(extension))) return stdfs::path(program.path);
      }
    }
    return std::nullopt;
  }

  void program(const std::string& name, std::vector<std::string> arguments) {
    auto file = known(name);
    if (!file) file = find(name);
    if (!file) {
      return report("'" + name + "' is not recognized as an internal or external command,\n"
                    "operable program or batch file.");
    }
    if (endsWithIgnoringCase(file->string(), ".BAT") || endsWithIgnoringCase(file->string(), ".CMD")) {
      // Without CALL, cmd goes on in the other script and never comes back.
      auto lines = fs::readLines(file->string(), kMostScriptBytes);
      if (!lines) return report("The batch file cannot be found.");
      lines_ = std::move(*lines);
      next_ = 0;
      return;
    }
    arguments.insert(arguments.begin(), name);
    spawn(*file, arguments);
  }

  void spawn(const stdfs::path& file, std::vector<std::string>& arguments) {
    // Everything the child needs is made before fork: after it, with other threads about, only
    // async-signal-safe calls are allowed.
    std::vector<char*> argv, envp;
    for (auto& argument : arguments) argv.push_back(argument.data());
    for (auto& variable : environment_) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const std::string path = file.string();
    const std::string folder = folder_.string();

    // Input and output are NUL's, as cmd's on Windows: what the archiver prints ("Extracting: ...")
    // is not the program's to show.
    const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int errors[2], failure[2];
    if (nul < 0 || ::pipe2(errors, O_CLOEXEC) != 0) {
      if (nul >= 0) ::close(nul);
      return report("'" + arguments.front() + "' could not be run: " + std::strerror(errno));
    }
    if (::pipe2(failure, O_CLOEXEC) != 0) {
      ::close(nul), ::close(errors[0]), ::close(errors[1]);
      return report("'" + arguments.front() + "' could not be run: " + std::strerror(errno));
    }
    const pid_t runner = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
      ::setpgid(0, 0);
      // Ends with the program, however the program ends.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != runner) ::_exit(127);
      ::dup2(nul, STDIN_FILENO);
      ::dup2(nul, STDOUT_FILENO);
      ::dup2(errors[1], STDERR_FILENO);
      int error = 0;
      if (::chdir(folder.c_str()) == 0) ::execve(path.c_str(), argv.data(), envp.data());
      error = errno;
      [[maybe_unused]] const auto written = ::write(failure[1], &error, sizeof error);
      ::_exit(127);
    }
    ::close(nul);
    ::close(errors[1]);
    ::close(failure[1]);
    if (child < 0) {
      ::close(errors[0]), ::close(failure[0]);
      return report("'" + arguments.front() + "' could not be run: " + std::strerror(errno));
    }
    // Set on both sides, so that a stop right after fork finds the group there.
    ::setpgid(child, child);
    {
      std::lock_guard lock(state_->mutex);
      state_->group = child;
      if (state_->stopped) ::kill(-child, SIGKILL);
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(failure[0]);
    collect(errors[0], child);
    ::close(errors[0]);
    {
      std::lock_guard lock(state_->mutex);
      state_->group = 0;
    }
    if (got > 0) report("'" + arguments.front() + "' could not be run: " + std::strerror(error));
  }

  // Keeps the start of the child's error output until it has ended. What it started may hold the
  // pipe open longer; the child's end is the end.
  void collect(int errors, pid_t child) {
    char buffer[4096];
    for (bool exited = false; !exited;) {
      pollfd ready{errors, POLLIN, 0};
      const int polled = ::poll(&ready, 1, 50);
      if (polled > 0) {
        const ssize_t got = ::read(errors, buffer, sizeof buffer);
        if (got > 0) {
          state_->addErrors(std::string_view(buffer, static_cast<std::size_t>(got)));
          continue;
        }
        if (got == 0) {
          while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
          }
          return;
        }
      }
      const pid_t ended = ::waitpid(child, nullptr, WNOHANG);
      exited = ended == child || (ended < 0 && errno != EINTR);
    }
    ::fcntl(errors, F_SETFL, O_NONBLOCK);
    ssize_t got;
    while ((got = ::read(errors, buffer, sizeof buffer)) > 0) {
      state_->addErrors(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
  }

  stdfs::path folder_;
  std::vector<std::string> environment_;
  std::vector<ScriptProgram> programs_;
  std::shared_ptr<ScriptRun::State> state_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool exited_ = false;
};

}  // namespace

std::optional<ScriptRun> runScript(const std::string& scriptPath, const std::string& workingFolder,
                                   const std::vector<ScriptProgram>& programs) {
  const stdfs::path folder = fs::nativePath(workingFolder);
  std::error_code error;
  if (!stdfs::is_directory(folder, error)) return std::nullopt;
  auto lines = fs::readLines(scriptPath, kMostScriptBytes);
  if (!lines) return std::nullopt;
  // Taken now: the program may change its environment while the script runs.
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);

  auto state = std::make_shared<ScriptRun::State>();
  try {
    std::thread([state, runner = Runner(folder, std::move(environment), programs, state),
                 lines = std::move(*lines)]() mutable {
      runner.run(std::move(lines));
      {
        std::lock_guard lock(state->mutex);
        state->done = true;
      }
      state->ended.notify_all();
      state->notice.end();
    }).detach();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  return ScriptRun(std::move(state));
}

}  // namespace platform
