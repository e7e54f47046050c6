#pragma once
// Wine's text hives (system.reg, user.reg): looking up one value, and setting one value while
// every other byte of the file stays as it was. Reading follows Wine's own loader, so a value
// reads here as the wine server would load it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::winehive {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegMultiSz = 7;

// A real system.reg takes a few MB; a hive larger than this is not read.
inline constexpr std::size_t kMostHiveBytes = std::size_t{256} << 20;

struct Value {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;  // as stored: strings are UTF-16LE
  bool operator==(const Value&) const = default;
};

// A key path below the hive's root, one name per level.
using KeyPath = std::vector<std::u16string>;

// Splits at backslashes as the registry does: a run of backslashes is one separator and a
// trailing one is allowed; a leading one is not (nullopt).
std::optional<KeyPath> splitKeyPath(std::u16string_view path);

// Key and value names compare without regard to case, as Windows compares them.
bool sameName(std::u16string_view a, std::u16string_view b);

// The first line is Wine's header.
bool isWineHive(std::string_view hive);

// A hive of a 64-bit prefix, where 32-bit programs see HKLM\Software under Wow6432Node.
bool isWin64(std::string_view hive);

// The value as Wine loads it; nullopt when the text is no Wine hive, the key or value is missing,
// or the value's lines are broken. A broken line elsewhere costs only what it holds.
std::optional<Value> findValue(std::string_view hive, const KeyPath& key, std::u16string_view valueName);

// The hive with the value stored, the key added (stamped `now`) when missing, and every other
// byte unchanged; nullopt when the text is no Wine hive or the path is empty.
std::optional<std::string> setValue(std::string_view hive, const KeyPath& key, std::u16string_view valueName,
                                    const Value& value, std::chrono::system_clock::time_point now);

// One value as Wine writes it, with its continuation lines and the final newline.
std::string formatValue(std::u16string_view name, const Value& value);

#ifndef _WIN32
// Replaces the hive `file` with change(its text), never seen half written: a new file beside it
// (beside the target, when `file` is a link, which stays) is renamed over it. Should the hive
// change meanwhile (its size or time), the save starts over once from the new text. False when
// change() gives nothing, the hive is read-only, not a file or larger than kMostHiveBytes, or it
// cannot be written.
bool saveHive(const std::filesystem::path& file,
              const std::function<std::optional<std::string>(const std::string&)>& change);
#endif

}  // namespace platform::winehive
