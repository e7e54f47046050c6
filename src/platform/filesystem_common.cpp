// The parts of the file-system unit that do not depend on the system: text files are bytes
// split into lines.
#include <fstream>
#include <iterator>
#include <random>

#include "platform/filesystem.h"
#include "platform/filesystem_detail.h"

namespace platform::fs {

namespace {

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes, start, end - start);
    start = next;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most) {
  std::error_code error;
  // Opening a folder for reading succeeds on POSIX systems; reading it does not.
  if (std::filesystem::is_directory(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (most == std::numeric_limits<std::size_t>::max()) {
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
  }
  std::string bytes(most, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::optional<std::string> readBytes(const std::string& path) { return readFile(nativePath(path)); }

bool writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(nativePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::optional<std::vector<std::string>> readLines(const std::string& path) {
  const auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return splitLines(*bytes);
}

std::optional<std::string> readFirstLine(const std::string& path) {
  // Only the first line is used: a huge file (a package's id.txt) is not read past its first
  // 4 KB, where a longer line is cut.
  constexpr std::size_t kMostFirstLine = 4096;
  const auto bytes = readFile(nativePath(path), kMostFirstLine);
  if (!bytes) return std::nullopt;
  const auto lines = splitLines(*bytes);
  if (lines.empty()) return std::nullopt;
  return lines.front();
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

}  // namespace detail

}  // namespace platform::fs
