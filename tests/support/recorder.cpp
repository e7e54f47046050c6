#include "support/recorder.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/scopedenv.h"
#ifdef _WIN32
#include <windows.h>

#include "platform/wintext.h"
#include "support/wine.h"
#include "support/winregistry.h"
#endif

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// A POSIX shell script; `sh` starts it where no mode lets it start by itself.
void writeScript(const fs::path& folder, const std::string& program) {
  // Written to a temporary name and renamed, so a reader never sees half a record.
  writeFile(folder / program,
            "#!/bin/sh\n"
            "out=\"$(dirname \"$0\")/" + program + ".log\"\n"
            "for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done > \"$out.tmp\"\n"
            "printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\" >> \"$out.tmp\"\n"
            "printf 'CWD=%s\\n' \"$(pwd -P)\" >> \"$out.tmp\"\n"
            "mv \"$out.tmp\" \"$out\"\n");
}

#ifdef _WIN32
constexpr char kPathSeparator = ';';

// A batch file, found on PATH as `program` through PATHEXT.
void writeStandIn(const fs::path& folder, const std::string& program) {
  writeFile(folder / (program + ".cmd"),
            "@echo off\r\n"
            "(for %%a in (%*) do @echo %%~a) > \"%~dp0" + program + ".log.tmp\"\r\n"
            "echo WINEPREFIX=%WINEPREFIX%>> \"%~dp0" + program + ".log.tmp\"\r\n"
            "echo CWD=%CD%>> \"%~dp0" + program + ".log.tmp\"\r\n"
            "move /y \"%~dp0" + program + ".log.tmp\" \"%~dp0" + program + ".log\" > nul\r\n");
}

// The host's name of a folder of the Wine prefix, through Wine's own kernel32.
std::optional<std::string> unixName(const fs::path& folder) {
  using Convert = char*(CDECL*)(const wchar_t*);
  const auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* name = convert ? convert(folder.wstring().c_str()) : nullptr;
  if (!name) return std::nullopt;
  std::string result(name);
  HeapFree(GetProcessHeap(), 0, name);
  return result;
}
#else
constexpr char kPathSeparator = ':';

void writeStandIn(const fs::path& folder, const std::string& program) {
  writeScript(folder, program);
  fs::permissions(folder / program, fs::perms::owner_all);
}
#endif

}  // namespace

Recorder::Recorder(const std::string& program) : program_(program) {
  writeStandIn(dir_.path(), program);
  const char* path = std::getenv("PATH");
  path_.emplace("PATH", dir_.path().string() + kPathSeparator + (path ? path : ""));
#ifdef _WIN32
  if (program == "xdg-open") openAddressesHere();
#endif
}

#ifdef _WIN32
// Windows opens an address through the shell, by the handler of its scheme, which the player's
// own key of classes overrides. Wine's shell hands every address to its winebrowser, which starts
// the first of the player's Browsers (Mailers for mail) on the host: there the POSIX stand-in.
void Recorder::openAddressesHere() {
  if (underWine()) {
    const auto folder = unixName(dir_.path());
    if (!folder) return;
    writeScript(dir_.path(), program_);
    const std::wstring command = L"\"/bin/sh\" \"" + platform::win::widen(*folder + "/" + program_) + L"\"";
    for (const wchar_t* list : {L"Browsers", L"Mailers"})
      handlers_.push_back(std::make_unique<UserValue>(L"Software\\Wine\\WineBrowser", list, command));
    return;
  }
  const std::wstring command = L"\"" + (dir_.path() / (program_ + ".cmd")).wstring() + L"\" \"%1\"";
  for (const wchar_t* scheme : {L"http", L"https", L"mailto"})
    handlers_.push_back(std::make_unique<UserValue>(
        std::wstring(L"Software\\Classes\\") + scheme + L"\\shell\\open\\command", L"", command));
}
#endif

Recorder::~Recorder() = default;

bool Recorder::called() const { return fs::exists(dir_.path() / (program_ + ".log")); }

std::optional<std::vector<std::string>> Recorder::waitForCall() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!called()) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::string> lines;
  std::istringstream in(readFile(dir_.path() / (program_ + ".log")));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool sameAddress(const std::string& recorded, const std::string& asked) {
  if (recorded == asked) return true;
  const auto host = asked.find("://");
  const bool noPath = host != std::string::npos && asked.find_first_of("/?#", host + 3) == std::string::npos;
  return noPath && recorded == asked + "/";
}

}  // namespace testsupport
