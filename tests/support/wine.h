#pragma once
// Whether the test program runs under Wine, for the few cases where Wine does not behave as
// Windows does. Wine's ntdll answers to wine_get_version; Windows' does not.
#ifdef _WIN32
#include <windows.h>
#endif

namespace testsupport {

inline bool underWine() {
#ifdef _WIN32
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace testsupport
