#pragma once
// Runs a program as the tests' real process: from an argument vector, in a given folder, with
// its output kept.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int status = -1;  // exit status, or -1 when it did not end normally
  std::string out;
  std::string err;
};

// `whileRunning`, when given, is called again and again until the program ends, to watch what it
// does meanwhile.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, const std::function<void()>& whileRunning = {});

}  // namespace testsupport
