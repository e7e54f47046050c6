// A player's evening, measured under a real window manager: each program is started, shown for a
// while, then minimised by the window manager as the taskbar would (the ICCCM iconify request),
// and its start-up time, memory and CPU use shown and minimised are read from /proc. Programs
// take turns round after round, so that both see the same machine. Needs an X display with a
// window manager running (bench/session-probe provides both).
//   session_probe ROUNDS SHOWN_S MINIMISED_S NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Program {
  std::string name;
  std::vector<std::string> command;
  std::vector<double> startMs, shownCpu, minimisedCpu, minimisedTicksPer100s, residentMiB;
};

// CPU time of every thread of the process: in clock ticks (/proc/PID/stat) and in ns (schedstat).
struct Cpu {
  long long ticks = 0;
  long long ns = 0;
};

Cpu cpuOf(pid_t pid) {
  Cpu cpu;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const auto close = text.rfind(')');
  if (close != std::string::npos) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(close + 2)) {
      if (c == ' ') {
        fields.push_back(field);
        field.clear();
      } else {
        field += c;
      }
    }
    if (fields.size() > 12) cpu.ticks = std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str());
  }
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ran = 0;
    if (schedstat >> ran) cpu.ns += ran;
  }
  return cpu;
}

double residentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10) / 1024.0;
  return -1;
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
  auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return found;
}

std::vector<uint32_t> property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
  auto* reply = xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr);
  std::vector<uint32_t> values;
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

// The process's normal (main) window among those the window manager manages, or 0.
xcb_window_t mainWindowOf(xcb_connection_t* x, xcb_window_t root, pid_t pid) {
  const xcb_atom_t clients = atom(x, "_NET_CLIENT_LIST"), wmPid = atom(x, "_NET_WM_PID");
  const xcb_atom_t type = atom(x, "_NET_WM_WINDOW_TYPE"), normal = atom(x, "_NET_WM_WINDOW_TYPE_NORMAL");
  for (uint32_t window : property(x, root, clients, XCB_ATOM_WINDOW)) {
    const auto owner = property(x, window, wmPid, XCB_ATOM_CARDINAL);
    if (owner.empty() || static_cast<pid_t>(owner[0]) != pid) continue;
    const auto types = property(x, window, type, XCB_ATOM_ATOM);
    if (types.empty() || types[0] == normal) return window;
  }
  return 0;
}

// What a taskbar does to minimise a window: ask the window manager to iconify it.
bool minimise(pid_t pid) {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_window_t window = 0;
  for (int tries = 0; tries < 50 && !window; ++tries) {
    window = mainWindowOf(x, root, pid);
    if (!window) std::this_thread::sleep_for(100ms);
  }
  const xcb_atom_t wmState = atom(x, "WM_STATE");
  auto iconic = [&] {
    const auto state = property(x, window, wmState, wmState);
    return !state.empty() && state[0] == 3;
  };
  for (int request = 0; window && request < 3 && !iconic(); ++request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(x, "WM_CHANGE_STATE");
    message.data.data32[0] = 3;  // IconicState
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
    for (int wait = 0; wait < 20 && !iconic(); ++wait) std::this_thread::sleep_for(100ms);
  }
  // The window manager's word that the window is minimised, not only our request.
  const bool done = window && iconic();
  xcb_disconnect(x);
  return done;
}

// Starts the program and waits for its "shown <ns>" line; the milliseconds from just before the
// process was made, or a negative number.
double start(const Program& program, pid_t& pid, int& out) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const auto& word : program.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto before = std::chrono::steady_clock::now();
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  out = pipeEnds[0];
  if (spawned != 0) return -1;
  std::string text;
  char buffer[256];
  for (;;) {
    pollfd ready{out, POLLIN, 0};
    if (::poll(&ready, 1, 20000) <= 0) return -1;
    const ssize_t got = ::read(out, buffer, sizeof buffer);
    if (got <= 0) return -1;
    text.append(buffer, static_cast<size_t>(got));
    if (const auto at = text.find("shown "); at != std::string::npos && text.find('\n', at) != std::string::npos) {
      const auto shown = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::atoll(text.c_str() + at + 6)));
      return std::chrono::duration<double, std::milli>(shown - before).count();
    }
  }
}

// CPU share of one core over `seconds`, and the clock ticks counted meanwhile.
std::pair<double, long long> cpuOver(pid_t pid, int seconds) {
  const Cpu before = cpuOf(pid);
  const auto from = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Cpu after = cpuOf(pid);
  const double wall = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - from).count();
  // A thread that ended meanwhile takes its nanoseconds along; the ticks of the process keep them.
  const long long ticks = after.ticks - before.ticks;
  const double ns = after.ns >= before.ns ? static_cast<double>(after.ns - before.ns)
                                          : 1e9 * static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  return {100.0 * ns / wall, ticks};
}

bool runOnce(Program& program, int shownSeconds, int minimisedSeconds) {
  pid_t pid = 0;
  int out = -1;
  const double ms = start(program, pid, out);
  bool ok = ms >= 0;
  if (ok) {
    program.startMs.push_back(ms);
    std::this_thread::sleep_for(3s);  // the first paint, the first banner: not yet the evening
    program.residentMiB.push_back(residentMiB(pid));
    program.shownCpu.push_back(cpuOver(pid, shownSeconds).first);
    ok = minimise(pid);
    if (ok) {
      std::this_thread::sleep_for(2s);
      const auto [share, ticks] = cpuOver(pid, minimisedSeconds);
      program.minimisedCpu.push_back(share);
      program.minimisedTicksPer100s.push_back(100.0 * static_cast<double>(ticks) / minimisedSeconds);
    }
  }
  if (pid > 0) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  if (out >= 0) ::close(out);
  if (!ok) std::fprintf(stderr, "session_probe: %s failed (no window shown, or none to minimise)\n", program.name.c_str());
  return ok;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 8 || !std::getenv("DISPLAY")) {
    std::fprintf(stderr, "usage: session_probe ROUNDS SHOWN_S MINIMISED_S NAME PROGRAM [ARGS...] -- NAME PROGRAM [ARGS...]\n"
                         "(needs an X display with a window manager: run bench/session-probe)\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]), shownSeconds = std::atoi(argv[2]), minimisedSeconds = std::atoi(argv[3]);
  std::vector<Program> programs(1);
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      programs.emplace_back();
    } else if (programs.back().name.empty()) {
      programs.back().name = argv[i];
    } else {
      programs.back().command.push_back(argv[i]);
    }
  }
  ::setenv("PITWRIGHT_TIMING", "1", 1);
  // One start each first that is not counted: it fills the system's file cache.
  for (Program& program : programs) {
    Program warm = program;
    if (!runOnce(warm, 1, 1)) return 1;
  }
  for (int round = 0; round < rounds; ++round) {
    // Taking turns, the first one changing each round.
    for (size_t i = 0; i < programs.size(); ++i) {
      Program& program = programs[(i + static_cast<size_t>(round)) % programs.size()];
      if (!runOnce(program, shownSeconds, minimisedSeconds)) return 1;
      std::fprintf(stderr, "round %d %s: start %.0f ms, shown %.2f %%, minimised %.3f %% (%.1f ticks/100 s), %.1f MiB\n",
                   round + 1, program.name.c_str(), program.startMs.back(), program.shownCpu.back(),
                   program.minimisedCpu.back(), program.minimisedTicksPer100s.back(), program.residentMiB.back());
    }
  }
  std::printf("medians of %d rounds (CPU as a share of one core; shown %d s, minimised %d s each round)\n", rounds,
              shownSeconds, minimisedSeconds);
  std::printf("%-12s %12s %14s %18s %18s %12s\n", "program", "start-up ms", "CPU shown %", "CPU minimised %",
              "ticks per 100 s", "memory MiB");
  for (const Program& p : programs)
    std::printf("%-12s %12.1f %14.2f %18.3f %18.1f %12.1f\n", p.name.c_str(), median(p.startMs), median(p.shownCpu),
                median(p.minimisedCpu), median(p.minimisedTicksPer100s), median(p.residentMiB));
  if (programs.size() == 2) {
    const Program &a = programs[0], &b = programs[1];
    std::printf("%s / %s: start-up %.2fx, memory %.2fx\n", a.name.c_str(), b.name.c_str(),
                median(a.startMs) / median(b.startMs), median(a.residentMiB) / median(b.residentMiB));
  }
  return 0;
}
