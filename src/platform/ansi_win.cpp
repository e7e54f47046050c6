// The system's code page, through the same conversions Windows programs use.
#include <windows.h>

#include "platform/ansi.h"
#include "platform/wintext.h"

namespace platform {

std::string ansiToUtf8(const std::string& ansi) {
  if (ansi.empty()) return {};
  const int length = static_cast<int>(ansi.size());
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, wide.data(), static_cast<int>(wide.size()));
  return win::narrow(wide);
}

std::string utf8ToAnsi(const std::string& utf8) {
  const std::wstring wide = win::widen(utf8);
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  // No best fit: a character the code page lacks is '?', not a look-alike letter.
  const DWORD flags = WC_NO_BEST_FIT_CHARS;
  std::string ansi(WideCharToMultiByte(CP_ACP, flags, wide.data(), length, nullptr, 0, "?", nullptr), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), length, ansi.data(), static_cast<int>(ansi.size()), "?", nullptr);
  return ansi;
}

}  // namespace platform
