#pragma once
// The archiver's unpacking, apart from its command line, so that tests and fuzzers drive it
// directly.
#include <cstddef>
#include <filesystem>
#include <ostream>

namespace pkzip25 {

// Exit statuses of the archiver.
enum Status : int {
  Done = 0,        // every file entry unpacked, or kept out for a reason printed
  Failed = 1,      // the archive or an entry could not be read, or a file not written
  BadCommand = 2,  // the command line was not understood
};

// Unpacks a zip as PKZIP 2.5 does by default: each file entry into `folder` under its name alone
// (the text after its last / or \), folder entries skipped, a file that exists there under that
// name in any letter case kept. Names that are empty, "." or "..", carry a drive letter or
// a colon, and entries other than plain files (links, devices) are skipped: nothing is written
// anywhere but into `folder`, each file new, never through a link. A file that cannot be written
// in full is removed. One line per file entry goes to `out`, what failed to `err`.
Status extractFile(const std::filesystem::path& archive, const std::filesystem::path& folder, std::ostream& out,
                   std::ostream& err);
Status extractMemory(const void* data, std::size_t size, const std::filesystem::path& folder, std::ostream& out,
                     std::ostream& err);

}  // namespace pkzip25
