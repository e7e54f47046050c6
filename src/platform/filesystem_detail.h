#pragma once
// Shared by the two implementations of the file-system unit; not for its users.
#include <filesystem>

namespace platform::fs::detail {

// A name beside `file` for a temporary file. Random: two programs replacing the same file must
// not share one.
std::filesystem::path temporaryBeside(const std::filesystem::path& file);

}  // namespace platform::fs::detail
