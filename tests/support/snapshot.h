#pragma once
// Everything below a folder, to compare before and after an operation: each entry's path
// relative to the folder ("Data/Cars/NSX1/id.txt") with a file's content, or "/" for a folder.
#include <filesystem>
#include <map>
#include <string>

#include "support/tempdir.h"

namespace testsupport {

using Snapshot = std::map<std::string, std::string>;

inline Snapshot snapshot(const std::filesystem::path& root) {
  Snapshot entries;
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    const std::string name = std::filesystem::relative(it->path(), root).generic_string();
    entries[name] = it->is_directory(ignored) ? std::string("/") : readFile(it->path());
  }
  return entries;
}

// The entries below `prefix` ("Data/Cars/"), named relative to it.
inline Snapshot below(const Snapshot& entries, const std::string& prefix) {
  Snapshot part;
  for (const auto& [name, content] : entries) {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
      part[name.substr(prefix.size())] = content;
    }
  }
  return part;
}

}  // namespace testsupport
