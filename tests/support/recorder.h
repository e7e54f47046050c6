#pragma once
// Stand-ins for programs outside the machine's reach (the browser opener, wine): a script of
// the same name, first on PATH, that records the arguments it was given, one per line, then
// the WINEPREFIX it saw and the folder it was started in. On Windows "xdg-open" is the shell's
// handler of web and mail addresses as well, for the recorder's life.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace testsupport {

class UserValue;

class Recorder {
 public:
  explicit Recorder(const std::string& program);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The recorded lines once the program has run, waiting up to a few seconds for it.
  std::optional<std::vector<std::string>> waitForCall() const;
  bool called() const;

 private:
  TempDir dir_;
  std::string program_;
  std::optional<platformtest::ScopedEnv> path_;
#ifdef _WIN32
  void openAddressesHere();
  std::vector<std::unique_ptr<UserValue>> handlers_;
#endif
};

// Whether an address the stand-in opener recorded is the one asked for. Wine's opener hands an
// address on in its canonical form: one without a path ("http://host") with the root's "/".
bool sameAddress(const std::string& recorded, const std::string& asked);

}  // namespace testsupport
