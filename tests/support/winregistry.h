#pragma once
// The registry of Windows as tests set it up and read it (advapi32; Windows only).
//
// The game's registry key as its installer leaves it on Windows: InstallPath under
// HKEY_LOCAL_MACHINE\Software\Electronic Arts\Need For Speed High Stakes in the 32-bit view
// (Wow6432Node of a 64-bit Windows), written through advapi32 and taken away at the end: the key
// removed when it was not there before, otherwise its old value put back.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class GameKey {
 public:
  explicit GameKey(const std::string& installPath);
  ~GameKey();
  GameKey(const GameKey&) = delete;
  GameKey& operator=(const GameKey&) = delete;
  bool ok() const { return ok_; }

 private:
  bool created_ = false;
  std::optional<std::wstring> before_;
  bool ok_ = false;
};

// The program's own key, HKEY_CURRENT_USER\Software\Hollowfen\Pitwright: its values' names and
// data bytes as stored, in the registry's order; and the key removed, for a test that starts
// from a player who never saved Options.
std::vector<std::pair<std::string, std::string>> programSettings();
void removeProgramSettings();

// A value under HKEY_CURRENT_USER (`name` empty: the key's default) set for a test's length, then
// put back as it was: the keys it made removed, or the value it replaced written back.
class UserValue {
 public:
  UserValue(const std::wstring& key, const std::wstring& name, const std::wstring& text);
  ~UserValue();
  UserValue(const UserValue&) = delete;
  UserValue& operator=(const UserValue&) = delete;
  bool ok() const { return ok_; }

 private:
  std::wstring key_;
  std::wstring name_;
  std::wstring made_;  // the outermost key that was not there before, if any
  std::optional<std::pair<unsigned long, std::string>> before_;  // its type and bytes
  bool ok_ = false;
};

}  // namespace testsupport
