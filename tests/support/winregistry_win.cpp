/*
 * Sets registry values for tests and restores them on destruction: a fixed string value under a
 * fixed key in the 32-bit view of HKEY_LOCAL_MACHINE, and a string value under any
 * HKEY_CURRENT_USER key. Each remembers whether its key was new or what the value held before. The
 * program's own user key can also be read back value by value, or deleted.
 */
#include "support/winregistry.h"

#include <windows.h>

#include "platform/wintext.h"

namespace testsupport {

namespace {

constexpr wchar_t kKey[] = L"Software\\Electronic Arts\\Need For Speed High Stakes";
constexpr wchar_t kValue[] = L"InstallPath";
constexpr wchar_t kProgramKey[] = L"Software\\Hollowfen\\Pitwright";

std::optional<std::wstring> readValue(HKEY key) {
  wchar_t text[1024] = {};
  // One wchar_t is held back, so text stored without its terminator still ends in the array's
  // zero; a value that is too long or not REG_SZ counts as absent.
  DWORD size = sizeof text - sizeof(wchar_t);
  DWORD type = REG_NONE;
  if (RegQueryValueExW(key, kValue, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  return std::wstring(text);
}

bool writeValue(HKEY key, const std::wstring& text) {
  return RegSetValueExW(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace

GameKey::GameKey(const std::string& installPath) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key, &disposition) != ERROR_SUCCESS)
    return;
  // Only a key made here is deleted at the end. Otherwise the earlier value is kept to be written
  // back, or, if there was none, the value is removed.
  created_ = disposition == REG_CREATED_NEW_KEY;
  if (!created_) before_ = readValue(key);
  ok_ = writeValue(key, platform::win::widen(installPath));
  RegCloseKey(key);
}

GameKey::~GameKey() {
  if (created_) {
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kKey, KEY_WOW64_32KEY, 0);
    return;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_WRITE | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) return;
  if (before_) {
    writeValue(key, *before_);
  } else {
    RegDeleteValueW(key, kValue);
  }
  RegCloseKey(key);
}

std::vector<std::pair<std::string, std::string>> programSettings() {
  std::vector<std::pair<std::string, std::string>> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  // The lengths are reset each round because RegEnumValueW overwrites them; the first failure,
  // including the end of the list, stops the loop.
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    DWORD nameLength = 256;
    BYTE data[4096];
    DWORD size = sizeof data;
    if (RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, data, &size) != ERROR_SUCCESS) break;
    values.emplace_back(platform::win::narrow(std::wstring(name, nameLength)),
                        std::string(reinterpret_cast<const char*>(data), size));
  }
  RegCloseKey(key);
  return values;
}

void removeProgramSettings() { RegDeleteTreeW(HKEY_CURRENT_USER, kProgramKey); }

UserValue::UserValue(const std::wstring& key, const std::wstring& name, const std::wstring& text)
    : key_(key), name_(name) {
  // Walks the key's prefixes at each backslash, shortest first: for "A\B\C" it tries "A", "A\B",
  // then "A\B\C". It records the first prefix that cannot be opened and stops there, or stops
  // after the whole key when every prefix exists.
  for (std::size_t end = 0; made_.empty() && end != std::wstring::npos;) {
    end = key.find(L'\\', end + 1);
    const std::wstring part = key.substr(0, end);
    HKEY open = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, part.c_str(), 0, KEY_READ, &open) == ERROR_SUCCESS) {
      RegCloseKey(open);
    } else {
      made_ = part;
    }
  }
  HKEY opened = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                      nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return;
  BYTE data[4096];
  DWORD size = sizeof data;
  DWORD type = REG_NONE;
  // A previous value is saved only when no key was made, since a made key is deleted whole at the
  // end.
  if (made_.empty() && RegQueryValueExW(opened, name.c_str(), nullptr, &type, data, &size) == ERROR_SUCCESS)
    before_.emplace(type, std::string(reinterpret_cast<const char*>(data), size));
  ok_ = RegSetValueExW(opened, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(opened);
}

UserValue::~UserValue() {
  // Deleting the tree of the outermost made key also removes the value and every key made below
  // it.
  if (!made_.empty()) {
    RegDeleteTreeW(HKEY_CURRENT_USER, made_.c_str());
    return;
  }
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_WRITE, &opened) != ERROR_SUCCESS) return;
  if (before_) {
    RegSetValueExW(opened, name_.c_str(), 0, before_->first, reinterpret_cast<const BYTE*>(before_->second.data()),
                   static_cast<DWORD>(before_->second.size()));
  } else {
    RegDeleteValueW(opened, name_.c_str());
  }
  RegCloseKey(opened);
}

}  // namespace testsupport
