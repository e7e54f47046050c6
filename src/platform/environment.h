#pragma once
// The program's surroundings: temporary folder, own folder, version.
#include <string>

namespace platform {

// $TEMP (else $TMP) unchanged when it names a folder of the user's that nobody else may write to;
// on Windows $TEMP as it is. Otherwise a private folder of ours ($XDG_RUNTIME_DIR/pitwright, else
// /tmp/pitwright-<uid>), created when missing. Empty text when no usable folder can be had.
std::string tempFolder();

// A new folder inside `parent` (a path text, such as tempFolder()) under a name nobody used
// before, checked as the private temporary folder is: ours, no link, closed to everyone else.
// Its path text, or empty when none can be made.
std::string makePrivateFolder(const std::string& parent);

// The folder that holds the running program, without a trailing separator.
std::string programFolder();

struct Version {
  int major;
  int minor;
  int revision;
};
Version programVersion();

}  // namespace platform
