// The program's surroundings on Windows.
#include <windows.h>

#include <random>

#include "platform/environment.h"
#include "platform/wintext.h"

namespace platform {

namespace {
std::wstring environmentVariable(const wchar_t* name) {
  // The first call gives the size the value needs, its terminating zero included.
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  if (value.empty()) return {};
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}
}  // namespace

std::string tempFolder() {
  if (const auto temp = environmentVariable(L"TEMP"); !temp.empty()) return win::narrow(temp);
  std::wstring temp(MAX_PATH + 1, L'\0');
  temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
  // GetTempPath ends in a backslash; TEMP, which the program appends "\name" to, does not.
  if (!temp.empty() && temp.back() == L'\\') temp.pop_back();
  return win::narrow(temp);
}

std::string makePrivateFolder(const std::string& parent) {
  if (parent.empty()) return {};
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  // CreateDirectory fails on any name that is taken, so the folder is always a new one; a few
  // tries find a free name.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = "pitwright-";
    auto bits = random();
    for (int digit = 0; digit < 8; ++digit, bits /= 36) name += digits[bits % 36];
    const std::string folder = parent + "\\" + name;
    if (CreateDirectoryW(win::widen(folder).c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

std::string programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // truncated: try a longer buffer
  }
  const auto cut = path.find_last_of(L"\\/");
  path.resize(cut == std::wstring::npos ? 0 : cut);
  return win::narrow(path);
}

Version programVersion() { return {PITWRIGHT_VERSION_MAJOR, PITWRIGHT_VERSION_MINOR, PITWRIGHT_VERSION_PATCH}; }

}  // namespace platform
