#pragma once
// The groups file "Data\groups.txt": which groups exist, the folder of each, which is active.
//   line 1  active group number (1-based)
//   line 2  group count
//   then    display name, folder name   for each group, in the order they were added
// Every operation trusts the file as it finds it; none shows anything.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/said.h"

namespace core {

struct GroupRecord {
  std::string displayName;
  std::string folderName;
};

struct GroupList {
  double activeNumber = 0;
  long long activePosition = -1;  // activeNumber - 1, a half rounded to the even neighbour
  double groupCount = 0;
  std::vector<GroupRecord> records;
};

std::string groupsFilePath(const std::string& gameDir);

// A real groups file is a few hundred bytes; a larger one than this is not read.
inline constexpr std::size_t kMostGroupsBytes = 256 * 1024;

// Whether `name` can be a group's folder: one name directly in "Data", so that no group can move
// "Data\Cars" out of the game or bring a folder from elsewhere in as it. No separator, no "." or
// "..", no Windows device name, nothing Windows would not keep as the name (see keepsAsName).
bool isGroupFolderName(const std::string& name);

// Writes the default content when the file has no first line to read (missing, unreadable or
// empty); any other file is left untouched. Failures are silent.
void createGroups(const std::string& gameDir);

// Nothing when the file cannot be read, holds more than kMostGroupsBytes, ends before the
// records its count asks for, or a record's folder is no group folder name; `fault` then says
// what is wrong with the file, naming it or its line, or stays empty when it only ended early.
std::optional<GroupList> readGroups(const std::string& gameDir, Text& fault);
std::optional<GroupList> readGroups(const std::string& gameDir);

// Replaces line 1 with `activeNumber`; every other line passes through unchanged.
bool setActiveGroup(const std::string& gameDir, long long activeNumber);

// Appends a group and returns its folder name: "CAR" and the count before the addition.
std::optional<std::string> appendGroup(const std::string& gameDir, const std::string& displayName);

}  // namespace core
