// The parts of the file-system unit that do not depend on the system: text files are bytes
// split into lines.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>

#include "platform/filesystem.h"
#include "platform/filesystem_detail.h"

namespace platform::fs {

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes.substr(start, end - start));
    start = next;
  }
  return lines;
}

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

// "256 MB", "64 KB": a bound as a message names it.
std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string whyNotRead(ReadFailure failure, std::size_t most) {
  switch (failure) {
    case ReadFailure::None: return {};
    case ReadFailure::Missing: return "it is not there";
    case ReadFailure::NotAFile: return "it is not a regular file";
    case ReadFailure::TooLarge: return "it is larger than " + sizeText(most);
    case ReadFailure::Unreadable: break;
  }
  return "it cannot be read";
}

std::optional<std::string> readBytes(const std::string& path, std::size_t most) {
  FileRead read = readFile(nativePath(path), most);
  if (!read) return std::nullopt;
  return std::move(read.bytes);
}

bool writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(nativePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::optional<std::vector<std::string>> readLines(const std::string& path, std::size_t most) {
  const FileRead read = readFile(nativePath(path), most);
  if (!read) return std::nullopt;
  return splitLines(read.bytes);
}

std::optional<std::string> readFirstLine(const std::string& path) {
  // Only the first line is used: a huge file (a package's id.txt) is not read past its first
  // 4 KB, where a longer line is cut.
  constexpr std::size_t kMostFirstLine = 4096;
  const FileRead read = readFile(nativePath(path), kMostFirstLine, Beyond::Cut);
  if (!read) return std::nullopt;
  const std::string_view bytes = read.bytes;
  if (bytes.empty()) return std::nullopt;
  std::size_t end = std::min(bytes.find('\n'), bytes.size());
  if (end > 0 && bytes[end - 1] == '\r') --end;
  return std::string(bytes.substr(0, end));
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  return writeBytes(path, joinLines(lines));
}

bool replaceLines(const std::string& path, const std::vector<std::string>& lines) {
  return writeAtomically(nativePath(path), joinLines(lines));
}

namespace detail {

std::filesystem::path temporaryBeside(const std::filesystem::path& file) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const char* digits = "0123456789abcdef";
  std::filesystem::path name = file;
  name += ".~pw";
  auto bits = random();
  for (int digit = 0; digit < 12; ++digit, bits >>= 4) name += digits[bits & 15];
  return name;
}

FileRead readOpenFile(std::uintmax_t size, std::size_t most, Beyond beyond,
                      const std::function<std::ptrdiff_t(char* into, std::size_t room)>& readSome) {
  FileRead read;
  if (beyond == Beyond::Refuse && size > most) {
    read.failure = ReadFailure::TooLarge;
    return read;
  }
  // One byte past the bound tells a file that grew since its size was taken.
  const std::size_t wanted = beyond == Beyond::Refuse && most < SIZE_MAX ? most + 1 : most;
  // The size given is read in place; what a growing file (or one that gives no size) holds
  // beyond it comes in chunks.
  read.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size, wanted)));
  std::size_t got = 0;
  char chunk[1 << 16];
  for (;;) {
    const bool inPlace = got < read.bytes.size();
    char* into = inPlace ? read.bytes.data() + got : chunk;
    const std::size_t room = inPlace ? read.bytes.size() - got : std::min(sizeof chunk, wanted - got);
    if (room == 0) break;
    const std::ptrdiff_t count = readSome(into, room);
    if (count < 0) read.failure = ReadFailure::Unreadable;
    if (count <= 0) break;
    if (!inPlace) read.bytes.append(chunk, static_cast<std::size_t>(count));
    got += static_cast<std::size_t>(count);
  }
  read.bytes.resize(got);
  if (read.failure == ReadFailure::None && got > most) read.failure = ReadFailure::TooLarge;
  if (read.failure != ReadFailure::None) read.bytes.clear();
  return read;
}

}  // namespace detail

}  // namespace platform::fs
