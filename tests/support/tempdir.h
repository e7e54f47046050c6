#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);

// Lays out files and folders below `root`: a name ending in '/' is a folder, any other a file
// with the given content. Parent folders are created as needed.
using Tree = std::vector<std::pair<std::string, std::string>>;
void makeTree(const std::filesystem::path& root, const Tree& entries);

// The lines of a text, without their line feeds.
std::vector<std::string> linesOf(const std::string& text);

// Entry names directly in `folder`, sorted; empty when it does not exist.
std::vector<std::string> entryNames(const std::filesystem::path& folder);

}  // namespace testsupport
