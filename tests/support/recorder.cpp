#include "support/recorder.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/scopedenv.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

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
#else
constexpr char kPathSeparator = ':';

void writeStandIn(const fs::path& folder, const std::string& program) {
  const fs::path script = folder / program;
  // Written to a temporary name and renamed, so a reader never sees half a record.
  writeFile(script,
            "#!/bin/sh\n"
            "out=\"$(dirname \"$0\")/" + program + ".log\"\n"
            "for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done > \"$out.tmp\"\n"
            "printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\" >> \"$out.tmp\"\n"
            "printf 'CWD=%s\\n' \"$(pwd -P)\" >> \"$out.tmp\"\n"
            "mv \"$out.tmp\" \"$out\"\n");
  fs::permissions(script, fs::perms::owner_all);
}
#endif

}  // namespace

Recorder::Recorder(const std::string& program) : program_(program) {
  writeStandIn(dir_.path(), program);
  const char* path = std::getenv("PATH");
  path_.emplace("PATH", dir_.path().string() + kPathSeparator + (path ? path : ""));
}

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

}  // namespace testsupport
