#pragma once
// Shared by the two implementations of the file-system unit; not for its users.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/filesystem.h"

namespace platform::fs::detail {

// A name beside `file` for a temporary file. Random: two programs replacing the same file must
// not share one.
std::filesystem::path temporaryBeside(const std::filesystem::path& file);

// Reads a regular file already open, which gave `size` as its size, as readFile does: `readSome`
// reads into a buffer and gives the bytes read, 0 at the end, or a negative number on failure.
FileRead readOpenFile(std::uintmax_t size, std::size_t most, Beyond beyond,
                      const std::function<std::ptrdiff_t(char* into, std::size_t room)>& readSome);

}  // namespace platform::fs::detail
