#pragma once
// The archiver's unpacking, apart from its command line, so that tests and fuzzers drive it
// directly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace pkzip25 {

// Exit statuses of the archiver.
enum Status : int {
  Done = 0,        // every file entry unpacked, or kept out for a reason printed
  Failed = 1,      // the archive or an entry could not be read, or a file not written
  BadCommand = 2,  // the command line was not understood
  TooLarge = 3,    // past kMostEntries or kMostUnpackedBytes: nothing is left unpacked
};

// A file is written under a name beginning with this, in the same folder, and takes its own name
// only once complete: a half-written car.viv never has its final name.
inline constexpr char kPartPrefix[] = "PKZIP25-PART-";

// No car package comes near these; a zip past them is a bomb, and filling the temporary folder
// with it would help nobody.
inline constexpr std::size_t kMostEntries = 1000;
inline constexpr std::uint64_t kMostUnpackedBytes = std::uint64_t{256} << 20;

// Unpacks a zip as PKZIP 2.5 does by default: each file entry into `folder` under its name alone
// (the text after its last / or \, without trailing dots and blanks, as Windows names files),
// folder entries skipped, a file that exists there under that
// name in any letter case kept. Names that are empty, "." or "..", carry a drive letter, a
// colon or another character Windows refuses, hold control characters or name a Windows device
// (CON, NUL, COM1...), and entries other than plain files (links, devices) are skipped: nothing
// is written anywhere but into `folder`, each file new, never through a link. A file that cannot be written in full is
// removed. Past kMostEntries entries or kMostUnpackedBytes unpacked, every file written is
// removed and TooLarge returned. One line per file entry goes to `out`, what failed to `err`;
// names are shown with control characters escaped.
Status extractFile(const std::filesystem::path& archive, const std::filesystem::path& folder, std::ostream& out,
                   std::ostream& err);
Status extractMemory(const void* data, std::size_t size, const std::filesystem::path& folder, std::ostream& out,
                     std::ostream& err);

// What an archive would unpack, from its central directory alone: nothing is unpacked.
struct Listing {
  bool readable = false;           // false: not a zip, or its directory is damaged (see `error`)
  std::string error;
  std::size_t entries = 0;         // every entry, folders and skipped ones included
  std::uint64_t unpackedSize = 0;  // as the directory declares it, of the files that would be written
  std::vector<std::string> names;  // the names files would be written under, in the archive's order
  // Whether the unpacking would stop at a bound.
  bool tooLarge() const { return entries > kMostEntries || unpackedSize > kMostUnpackedBytes; }
};
Listing listFile(const std::filesystem::path& archive);
Listing listMemory(const void* data, std::size_t size);

// `name` as it may be printed: control characters as \xNN.
std::string shown(const std::string& name);

}  // namespace pkzip25
