// Stands in for a program that runProgram runs. `args` writes its arguments, each ended by a line
// feed; `flood [N]` writes N bytes of 'x' (without N, for ever); `folder` writes the current
// folder in UTF-8; `exit N` ends with status N; `hang` writes its process id and never ends, `sleep`
// never ends silently, and `hang-with-child` first starts a second copy of itself that sleeps and
// writes that one's id.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

void write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

long long processId() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return ::getpid();
#endif
}

[[noreturn]] void sleepForEver() {
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

[[noreturn]] void hang() {
  write(std::to_string(processId()) + "\n");
  sleepForEver();
}

// The process id of the copy, or 0.
long long startHangingCopy() {
#ifdef _WIN32
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring commandLine = L"\"" + std::wstring(self, length) + L"\" sleep";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return 0;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return process.dwProcessId;
#else
  const pid_t child = ::fork();
  if (child == 0) sleepForEver();
  return child > 0 ? child : 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "args") {
    for (int i = 2; i < argc; ++i) write(std::string(argv[i]) + "\n");
  } else if (mode == "flood") {
    const bool endless = argc < 3;
    unsigned long long left = endless ? 0 : std::strtoull(argv[2], nullptr, 10);
    const std::string chunk(4096, 'x');
    while (endless || left > 0) {
      const std::size_t size = endless || left > chunk.size() ? chunk.size() : static_cast<std::size_t>(left);
      if (std::fwrite(chunk.data(), 1, size, stdout) != size) return 1;
      left -= endless ? 0 : size;
    }
  } else if (mode == "folder") {
    const auto folder = std::filesystem::current_path().u8string();
    write(std::string(folder.begin(), folder.end()) + "\n");
  } else if (mode == "exit" && argc > 2) {
    return std::atoi(argv[2]);
  } else if (mode == "hang") {
    hang();
  } else if (mode == "sleep") {
    sleepForEver();
  } else if (mode == "hang-with-child") {
    write(std::to_string(startHangingCopy()) + "\n");
    hang();
  } else {
    return 100;
  }
  std::fflush(stdout);
  return 0;
}
