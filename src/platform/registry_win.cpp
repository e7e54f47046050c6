// advapi32 through its ANSI functions, as the program always used it: sizes and limits are the
// ANSI code page's, and texts are recoded between it and the program's UTF-8 at the edges.
#include <windows.h>

#include <cstring>

#include "platform/ansi.h"
#include "platform/registry.h"

namespace platform {

namespace {

// The program reads every value into a zeroed buffer of this size.
constexpr DWORD kBufferSize = 1024;
// Read, write and create subkeys: what the program always asked for when creating its key.
constexpr REGSAM kCreateAccess = 0x2003F;

std::string recode(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0)), L'\0');
  MultiByteToWideChar(from, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  const int wideLength = static_cast<int>(wide.size());
  std::string out(static_cast<size_t>(WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(to, 0, wide.data(), wideLength, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

std::string toAnsi(const std::string& text) { return recode(text, CP_UTF8, CP_ACP); }

// The predefined handles are negative 32-bit numbers, widened with their sign.
HKEY rootKey(std::uint32_t root) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

}  // namespace

std::string readRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                         RegView view) {
  const REGSAM access = KEY_READ | (view == RegView::Wow32 ? KEY_WOW64_32KEY : 0);
  HKEY key = nullptr;
  if (RegOpenKeyExA(rootKey(root), toAnsi(subkey).c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
  char buffer[kBufferSize] = {};
  DWORD size = kBufferSize;
  DWORD type = REG_NONE;
  const LONG status =
      RegQueryValueExA(key, toAnsi(valueName).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return {};
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      // A string that fills the buffer has no room for its end.
      const size_t length = strnlen(buffer, kBufferSize);
      if (length == kBufferSize) return {};
      return ansiToUtf8(std::string(buffer, length));
    }
    case REG_DWORD: {
      std::uint32_t number = 0;
      std::memcpy(&number, buffer, sizeof number);
      return std::to_string(number);
    }
    default:
      return {};
  }
}

bool writeRegValue(std::uint32_t root, const std::string& subkey, const std::string& valueName,
                   const std::string& value) {
  SECURITY_ATTRIBUTES security{};
  security.nLength = 50;  // the program's value, kept: the API does not check it
  security.lpSecurityDescriptor = nullptr;
  security.bInheritHandle = TRUE;
  char keyClass[] = "1";
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(rootKey(root), toAnsi(subkey).c_str(), 0, keyClass, REG_OPTION_NON_VOLATILE, kCreateAccess,
                      &security, &key, &disposition) != ERROR_SUCCESS)
    return false;
  std::string data = toAnsi(value.empty() ? " " : value);
  const DWORD size = static_cast<DWORD>(data.size());
  // Stored without a terminating zero. RegSetValueExA adds one on its own when the byte after
  // the data is a zero (Windows NT and Wine alike), so the byte after ours is not.
  data.push_back('\x01');
  const LONG status =
      RegSetValueExA(key, toAnsi(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()), size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace platform
