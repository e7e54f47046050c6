#pragma once
// Text files the game and other Windows tools share (id.txt, groups.txt, the site index) hold
// bytes of the ANSI code page, not UTF-8; the program's own texts are UTF-8.
#include <string>

namespace platform {

// Text in the ANSI code page, as Windows programs write files, to UTF-8 and back. On Windows the
// system's code page; elsewhere the Wine prefix's own (system.reg, System\CurrentControlSet\Control\Nls\CodePage
// value ACP; 1252 when missing). Characters the code page lacks become '?'.
std::string ansiToUtf8(const std::string& ansi);
std::string utf8ToAnsi(const std::string& utf8);

}  // namespace platform
