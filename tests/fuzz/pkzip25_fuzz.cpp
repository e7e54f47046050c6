// The archiver's unpacking of any zip a car site may serve, into a scratch folder, with its bounds
// on. Nothing may be written anywhere else: not beside the folder, not through the link it holds,
// not into the working folder. The target checks that after every input, and lists the archive's
// directory as well.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "extract.h"

namespace fs = std::filesystem;

namespace {

// scratch/inside      the folder unpacked into, holding a link to a file beside it
// scratch/beside/     must stay empty: the link points at beside/target.txt, which is missing
// scratch/canary.txt  must stay as it is
struct Scratch {
  fs::path root;
  fs::path inside;
  std::set<fs::path> workingFolder;

  Scratch() {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = base / ("pitwright-pkzip25-fuzz-" + std::to_string(::getpid()));
    inside = root / "inside";
    fs::create_directories(root / "beside");
    std::ofstream(root / "canary.txt") << "canary";
    for (const auto& entry : fs::directory_iterator(fs::current_path())) workingFolder.insert(entry.path());
  }
  ~Scratch() { fs::remove_all(root); }

  void reset() {
    fs::remove_all(inside);
    fs::create_directory(inside);
    fs::create_symlink("../beside/target.txt", inside / "link.txt");
  }

  void check() const {
    std::set<fs::path> top;
    for (const auto& entry : fs::directory_iterator(root)) top.insert(entry.path().filename());
    if (top != std::set<fs::path>{"beside", "canary.txt", "inside"}) std::abort();
    if (!fs::is_empty(root / "beside")) std::abort();
    std::ifstream canary(root / "canary.txt");
    std::string text;
    std::getline(canary, text);
    if (text != "canary") std::abort();
    if (fs::read_symlink(inside / "link.txt") != "../beside/target.txt") std::abort();
    for (const auto& entry : fs::directory_iterator(inside)) {
      if (entry.path().filename() != "link.txt" && !entry.is_regular_file()) std::abort();
    }
    std::set<fs::path> working;
    for (const auto& entry : fs::directory_iterator(fs::current_path())) working.insert(entry.path());
    if (working != workingFolder) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  scratch.reset();
  std::ostringstream out, err;
  pkzip25::extractMemory(data, size, scratch.inside, out, err);
  scratch.check();
  // The directory listing the site check and the clean-up read: it writes nothing at all.
  const auto listing = pkzip25::listMemory(data, size);
  if (listing.readable && listing.names.size() > listing.entries) std::abort();
  scratch.check();
  return 0;
}
