// Start-up time of the program: from the process start to the main window on screen with its
// car list, on a Wine prefix holding the real 1.7 MB system.reg and a game folder of 50 cars.
// Needs an X display (run it under xvfb-run). Prints the median of the starts and the memory the
// program holds once started.
//   startup_probe [STARTS] [PROGRAM]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

// The prefix the fixture's hive describes: the game key points at C:\Program Files (x86)\EA GAMES\...
fs::path makePrefix(const fs::path& root) {
  const fs::path prefix = root / "prefix";
  const fs::path game = prefix / "drive_c" / "Program Files (x86)" / "EA GAMES" / "Need For Speed High Stakes";
  fs::create_directories(game / "Data" / "Cars");
  fs::create_directories(prefix / "dosdevices");
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
  fs::copy_file(PITWRIGHT_FIXTURES "/wine8-prefix/system.reg", prefix / "system.reg");
  fs::copy_file(PITWRIGHT_FIXTURES "/wine8-prefix/user.reg", prefix / "user.reg");
  for (int i = 0; i < 50; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "C%03d", i);
    fs::create_directory(game / "Data" / "Cars" / code);
    write(game / "Data" / "Cars" / code / "car.viv", std::string(4096, 'v'));
    write(game / "Data" / "Cars" / code / "id.txt", "Car number " + std::to_string(i) + "\r\n");
  }
  write(game / "Data" / "groups.txt", "1\r\n1\r\nDefault\r\nDEFAULT\r\n");
  // Every address of the program leads nowhere but this machine.
  std::string config;
  for (const char* key : {"carsite1", "carsite2", "carsite3", "carsite4", "gamesite", "racingsite", "localserver",
                          "adaddress"})
    config += std::string(key) + "=http://127.0.0.1:9/\n";
  write(root / "pitwright.ini", config);
  return prefix;
}

struct Start {
  double milliseconds = 0;
  long residentKiB = 0;
};

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// One start: the clock is read just before the process is made, the program prints its own
// reading (the same system-wide steady clock) once shown; then it is stopped.
bool startOnce(const std::string& program, const fs::path& prefix, Start& result) {
  int out[2];
  if (::pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string prefixText = prefix.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--prefix"),
                             const_cast<char*>(prefixText.c_str()), nullptr};
  pid_t pid = 0;
  const auto before = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return false;
  }
  std::string text;
  char buffer[256];
  long long shownAt = -1;
  while (shownAt < 0) {
    pollfd ready{out[0], POLLIN, 0};
    if (::poll(&ready, 1, 20000) <= 0) break;  // a program that never shows its window
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
    if (const auto at = text.find("shown "); at != std::string::npos && text.find('\n', at) != std::string::npos)
      shownAt = std::atoll(text.c_str() + at + 6);
  }
  if (shownAt >= 0) {
    const auto shown = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(shownAt));
    result.milliseconds = std::chrono::duration<double, std::milli>(shown - before).count();
    result.residentKiB = residentKiB(pid);
  }
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  ::close(out[0]);
  return shownAt >= 0;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int starts = argc > 1 ? std::atoi(argv[1]) : 20;
  const std::string program = argc > 2 ? argv[2] : PITWRIGHT_PROGRAM;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "startup_probe: no X display; run it as: xvfb-run -a %s\n", argv[0]);
    return 2;
  }
  const fs::path root = fs::temp_directory_path() / ("pitwright-startup-" + std::to_string(std::random_device{}()));
  fs::create_directories(root);
  const fs::path prefix = makePrefix(root);
  ::setenv("PITWRIGHT_TIMING", "1", 1);
  ::setenv("PITWRIGHT_CONFIG", (root / "pitwright.ini").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  fs::create_directory(root / "runtime");
  fs::permissions(root / "runtime", fs::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);

  // One start first that is not counted: it fills the system's file cache.
  Start start;
  bool ok = startOnce(program, prefix, start);
  std::vector<double> times;
  std::vector<long> memory;
  for (int i = 0; ok && i < starts; ++i) {
    ok = startOnce(program, prefix, start);
    times.push_back(start.milliseconds);
    memory.push_back(start.residentKiB);
  }
  fs::remove_all(root);
  if (!ok) {
    std::fprintf(stderr, "startup_probe: %s did not report its window shown\n", program.c_str());
    return 1;
  }
  std::printf("start-up to window shown with 50 cars: median %.1f ms of %d starts (min %.1f, max %.1f)\n",
              median(times), starts, *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()));
  std::printf("memory in use after start-up (VmRSS): median %.1f MiB\n", median(memory) / 1024.0);
  return 0;
}
