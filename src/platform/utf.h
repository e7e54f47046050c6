#pragma once
// Text between UTF-8, as the program holds it, and UTF-16, as Windows and Wine's hives hold it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Strings are stored as UTF-16LE; an odd last byte is dropped, as Windows reads it.
std::vector<std::uint8_t> utf16leBytes(std::u16string_view text);
std::u16string utf16leUnits(const std::vector<std::uint8_t>& data);

// Nullopt for text that is not UTF-8.
std::optional<std::u16string> utf16FromUtf8(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace platform
