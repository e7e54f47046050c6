#include "support/recorder.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace testsupport {

namespace fs = std::filesystem;

Recorder::Recorder(const std::string& program) : program_(program) {
  const fs::path script = dir_.path() / program;
  // Written to a temporary name and renamed, so a reader never sees half a record.
  writeFile(script,
            "#!/bin/sh\n"
            "out=\"$(dirname \"$0\")/" + program + ".log\"\n"
            "for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done > \"$out.tmp\"\n"
            "printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\" >> \"$out.tmp\"\n"
            "printf 'CWD=%s\\n' \"$(pwd -P)\" >> \"$out.tmp\"\n"
            "mv \"$out.tmp\" \"$out\"\n");
  fs::permissions(script, fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  oldPath_ = path ? path : "";
  setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
}

Recorder::~Recorder() { setenv("PATH", oldPath_.c_str(), 1); }

bool Recorder::called() const { return fs::exists(dir_.path() / (program_ + ".log")); }

std::optional<std::vector<std::string>> Recorder::waitForCall() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!called()) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::string> lines;
  std::istringstream in(readFile(dir_.path() / (program_ + ".log")));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace testsupport
