#pragma once
// The test process's own memory, as the kernel counts it: for checking that a bound holds, not for
// timing anything.
#include <fstream>
#include <string>

namespace testsupport {

inline double statusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string wanted = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(wanted, 0) == 0) return std::stod(line.substr(wanted.size())) / 1024.0;
  }
  return 0;
}

inline double residentMegabytes() { return statusMegabytes("VmRSS"); }
// The most the process has held since it started or since resetPeakMemory.
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace testsupport
