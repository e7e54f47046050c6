/*
 * Test file helpers: a uniquely named temporary folder removed with its contents, reading and
 * writing whole files, laying out a tree of files and folders, splitting text into lines and
 * listing a folder's entry names sorted.
 */
#include "support/tempdir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <algorithm>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  // Retries with a new random name until create_directory reports that it made a fresh folder, so
  // an existing one is never reused.
  for (;;) {
    auto candidate = fs::temp_directory_path() / ("pitwright-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests make files read-only on purpose; give the rights back so that everything goes.
  for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    // Symlinks are skipped so a link's target outside the folder keeps its permissions. Owner
    // rights are added so read-only entries can be removed, and errors are ignored so the
    // destructor never throws.
    if (!it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
}

void makeTree(const fs::path& root, const Tree& entries) {
  for (const auto& [name, content] : entries) {
    if (!name.empty() && name.back() == '/') {
      fs::create_directories(root / name);
    } else {
      writeFile(root / name, content);
    }
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> entryNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
