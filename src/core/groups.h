#pragma once
// The groups file "Data\groups.txt": which groups exist, the folder of each, which is active.
//   line 1  active group number (1-based)
//   line 2  group count
//   then    display name, folder name   for each group, in the order they were added
// Every operation trusts the file as it finds it; none shows anything.
#include <optional>
#include <string>
#include <vector>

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

// Writes the default content when the file has no first line to read (missing, unreadable or
// empty); any other file is left untouched. Failures are silent.
void createGroups(const std::string& gameDir);

std::optional<GroupList> readGroups(const std::string& gameDir);

// Replaces line 1 with `activeNumber`; every other line passes through unchanged.
bool setActiveGroup(const std::string& gameDir, long long activeNumber);

// Appends a group and returns its folder name: "CAR" and the count before the addition.
std::optional<std::string> appendGroup(const std::string& gameDir, const std::string& displayName);

}  // namespace core
