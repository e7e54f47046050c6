/*
 * Builds player texts as marked English words with nested values, and renders them in English by
 * filling %1 to %9 with each value's own English.
 */
#include "core/said.h"

namespace core {

Text text(const char* words, std::vector<Text> values) { return {words, {}, std::move(values)}; }

Text plainText(std::string value) { return {nullptr, std::move(value), {}}; }

std::string fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    // Any other character gets values.size() as its index and is copied as is; "%2" with one value
    // gives index 1, so it stays too.
    const std::size_t n = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (n < values.size()) {
      filled += values[n];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

std::string english(const Text& text) {
  if (!text.words) return text.plain;
  std::vector<std::string> values;
  for (const Text& value : text.values) values.push_back(english(value));
  return fill(text.words, values);
}

}  // namespace core
