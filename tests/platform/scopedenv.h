#pragma once
// Settings of the process that a test changes for its own length and then puts back.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/wineprefix.h"

namespace platformtest {

// Sets (or, given no value, removes) an environment variable.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    assign(value);
  }
  ~ScopedEnv() { assign(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void assign(const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    _putenv_s(name_.c_str(), value ? value->c_str() : "");
#else
    if (value) {
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
#endif
  }

  std::string name_;
  std::optional<std::string> old_;
};

// Points the program at another Wine prefix for the length of a test.
class ScopedWinePrefix {
 public:
  explicit ScopedWinePrefix(const std::filesystem::path& prefix) : old_(platform::winePrefix()) {
    platform::setWinePrefix(prefix);
  }
  ~ScopedWinePrefix() { platform::setWinePrefix(old_); }
  ScopedWinePrefix(const ScopedWinePrefix&) = delete;
  ScopedWinePrefix& operator=(const ScopedWinePrefix&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace platformtest
