#pragma once
// Stand-ins for programs outside the machine's reach (the browser opener, wine): a script of
// the same name, first on PATH, that records the arguments it was given, one per line, then
// the WINEPREFIX it saw and the folder it was started in.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace testsupport {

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
};

}  // namespace testsupport
