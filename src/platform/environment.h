#pragma once
// The program's surroundings: temporary folder, own folder, version.
#include <string>

namespace platform {

// $TEMP when it is set, unchanged. Otherwise a private folder of ours, created when missing.
// Empty text when no usable folder can be had.
std::string tempFolder();

// The folder that holds the running program, without a trailing separator.
std::string programFolder();

struct Version {
  int major;
  int minor;
  int revision;
};
Version programVersion();

}  // namespace platform
