#pragma once
// ASCII text as Windows and Wine handle names, commands and settings: letter case of ASCII
// letters only, and blanks around a text.
#include <cstddef>
#include <string_view>

namespace platform::ascii {

inline char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

// `text` without the `blanks` before and after it. Each caller names what counts as blank for
// the text it reads: spaces alone in a typed value, cmd's spaces and tabs in a command line.
inline std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace platform::ascii
