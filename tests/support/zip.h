#pragma once
// Zip archives made for tests, with libarchive: any stored name, links and folders included.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ZipEntry {
  enum Kind { File, Folder, Link };
  std::string name;     // stored as it is, "../x" and "C:\x" included
  std::string content;  // a link's target for Link
  Kind kind = File;
};

// The bytes of a zip archive holding `entries`, deflated.
std::string makeZip(const std::vector<ZipEntry>& entries);

// The same archive with every entry's general-purpose flags ORed with `flags` (1: encrypted) and,
// when `method` is given, its compression method replaced (99 is one nobody implements).
std::string patchZip(std::string zip, std::uint16_t flags, int method = -1);

// Writes to `file`, a piece at a time, a zip whose one entry `name` unpacks to `size` zero bytes
// (a whole number of MiB): about a thousandth of that on disk, 16 GiB in some 16 MB.
void writeZerosZip(const std::filesystem::path& file, const std::string& name, std::uint64_t size);

}  // namespace testsupport
