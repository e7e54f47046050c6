/*
 * Reads and rewrites the groups file line by line. createGroups seeds it with one default group.
 * readGroups parses the active number, the count and the name pairs into a GroupList.
 * setActiveGroup and appendGroup load the whole file, change lines and write it all back with
 * fs::replaceLines. Display names pass through the ANSI code page on the way in and out, while
 * folder names stay the bytes the file holds.
 */
#include "core/groups.h"

#include <climits>
#include <cmath>

#include "core/text.h"
#include "platform/ansi.h"
#include "platform/filesystem.h"
#include "platform/winname.h"

namespace core {

namespace fs = platform::fs;

std::string groupsFilePath(const std::string& gameDir) { return gameDir + "Data\\groups.txt"; }

// Every rewrite goes through a temporary file and a rename: a crash or a full disk must not
// leave a truncated file, which the next start would reset to the default, losing every group.

void createGroups(const std::string& gameDir) {
  const std::string path = groupsFilePath(gameDir);
  if (fs::readFirstLine(path)) return;
  // The default is group 1 active, one group, shown as "Default" with the folder "DEFAULT".
  fs::replaceLines(path, {"1", "1", "Default", "DEFAULT"});
}

bool isGroupFolderName(const std::string& name) {
  return platform::keepsAsName(name) && !platform::namesDevice(name);
}

std::optional<GroupList> readGroups(const std::string& gameDir, Text& fault) {
  const std::string path = groupsFilePath(gameDir);
  const fs::FileRead read = fs::readFile(fs::nativePath(path), kMostGroupsBytes);
  if (!read) {
    if (read.failure != fs::ReadFailure::Missing) {
      fault = text(CORE_TEXT("core", "%1: %2."), {plainText(path), plainText(fs::whyNotRead(read.failure, kMostGroupsBytes))});
    }
    return std::nullopt;
  }
  const std::vector<std::string> lines = fs::splitLines(read.bytes);
  // Fewer than the two header lines is no groups file, and fault stays empty.
  if (lines.size() < 2) return std::nullopt;
  GroupList list;
  list.activeNumber = readNumber(lines[0]);
  list.groupCount = readNumber(lines[1]);
  // The count is a double from the file: a count of 2.5 reads two records, and zero or less reads
  // none. A count larger than the records present ends in the early return below.
  for (double i = 1; i <= list.groupCount; ++i) {
    const std::size_t next = 2 + 2 * list.records.size();
    if (next + 1 >= lines.size()) return std::nullopt;
    if (!isGroupFolderName(lines[next + 1])) {
      fault = text(CORE_TEXT("core", "Line %1 of %2 is not the name of a folder in Data: a group's folder is one name, "
                                     "without \\ / : * ? \" < > |, control characters or a dot or space at its end, "
                                     "and no device name such as CON. Correct that line."),
                   {plainText(std::to_string(next + 2)), plainText(path)});
      return std::nullopt;
    }
    // Display names are text; folder names are names as the file system holds them.
    list.records.push_back({platform::ansiToUtf8(lines[next]), lines[next + 1]});
  }
  const double position = std::nearbyint(list.activeNumber - 1);  // the default mode rounds half to even
  // Clamped to half the long long range so that the cast has a value it can hold; for example,
  // activeNumber 2.5 gives nearbyint(1.5) = 2.
  list.activePosition = position > LLONG_MAX / 2 ? LLONG_MAX / 2
                        : position < LLONG_MIN / 2 ? LLONG_MIN / 2
                                                   : static_cast<long long>(position);
  return list;
}

std::optional<GroupList> readGroups(const std::string& gameDir) {
  Text fault;
  return readGroups(gameDir, fault);
}

bool setActiveGroup(const std::string& gameDir, long long activeNumber) {
  const std::string path = groupsFilePath(gameDir);
  auto lines = fs::readLines(path, kMostGroupsBytes);
  if (!lines) return false;
  const std::string first = numberText(static_cast<double>(activeNumber));
  // A file with no lines still gets the active number as its first line.
  if (lines->empty()) {
    lines->push_back(first);
  } else {
    (*lines)[0] = first;
  }
  return fs::replaceLines(path, *lines);
}

std::optional<std::string> appendGroup(const std::string& gameDir, const std::string& displayName) {
  const std::string path = groupsFilePath(gameDir);
  auto lines = fs::readLines(path, kMostGroupsBytes);
  if (!lines || lines->size() < 2) return std::nullopt;
  const double oldCount = readNumber((*lines)[1]);
  (*lines)[1] = numberText(oldCount + 1);
  std::string folderName = "CAR";
  for (char c : numberText(oldCount)) {
    if (c != ' ') folderName += c;
  }
  lines->push_back(platform::utf8ToAnsi(displayName));
  lines->push_back(folderName);
  if (!fs::replaceLines(path, *lines)) return std::nullopt;
  return folderName;
}

}  // namespace core
