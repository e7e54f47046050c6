/*
 * Moves car folders between "Data\Cars" and the group folders beside it. addGroup appends a record
 * through appendGroup, creates the group folder and copies into it the non-car folders that
 * gameFolders finds. It counts all files first, so the progress callback sees a fixed total. On
 * failure it removes the copy with removeTree and writes back the lines read before the append.
 * switchGroup swaps folders with two renames, then records the new active number, undoing the
 * renames in reverse when a later step fails.
 */
#include "core/groupswitch.h"

#include <algorithm>
#include <optional>

#include "core/cars.h"
#include "core/groups.h"
#include "core/text.h"
#include "platform/filesystem.h"

namespace core {

namespace fs = platform::fs;

namespace {

std::string dataFolder(const std::string& gameDir) { return gameDir + "Data\\"; }

constexpr unsigned kAnyFile = fs::ReadOnly | fs::Hidden | fs::System | fs::Archive;
// Deep enough for any folder the game ships; a link that leads back into itself stops here.
constexpr int kMaxDepth = 16;

struct Entries {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

// Files are the entries listed without the Directory attribute, and folders are what the second
// listing adds. If either listing fails, the result is nothing.
std::optional<Entries> entries(const std::string& folder) {
  const auto files = fs::listFolder(folder + "\\*.*", kAnyFile);
  const auto all = fs::listFolder(folder + "\\*.*", kAnyFile | fs::Directory);
  if (!files || !all) return std::nullopt;
  Entries found{*files, {}};
  for (const auto& name : *all) {
    if (std::find(files->begin(), files->end(), name) == files->end()) found.folders.push_back(name);
  }
  return found;
}

// The files below `folder`, counted so that the progress can say how far the copy has come.
std::optional<std::size_t> countFiles(const std::string& folder, int depth) {
  const auto found = entries(folder);
  // An unreadable folder or a depth past kMaxDepth makes the whole count fail, and with it the
  // add, before anything is copied.
  if (!found || depth > kMaxDepth) return std::nullopt;
  std::size_t count = found->files.size();
  for (const auto& name : found->folders) {
    const auto below = countFiles(folder + "\\" + name, depth + 1);
    if (!below) return std::nullopt;
    count += *below;
  }
  return count;
}

struct Copy {
  const CopyProgress& progress;
  std::size_t copied = 0;
  std::size_t total = 0;
  bool stopped = false;

  // Whether the copy may go on; false once the one told of the progress has stopped it.
  bool goOn() {
    // An empty progress never stops the copy.
    if (progress && !progress(copied, total)) stopped = true;
    return !stopped;
  }

  // Creates `to` first, copies the files, then descends into subfolders. The first failure ends
  // the whole tree, leaving what was already copied for the caller to remove.
  bool tree(const std::string& from, const std::string& to, int depth) {
    const auto found = entries(from);
    if (!found || depth > kMaxDepth || !fs::createFolder(to)) return false;
    for (const auto& name : found->files) {
      if (!goOn()) return false;
      if (!fs::copyFile(from + "\\" + name, to + "\\" + name)) return false;
      ++copied;
    }
    for (const auto& name : found->folders) {
      if (!tree(from + "\\" + name, to + "\\" + name, depth + 1)) return false;
    }
    return true;
  }
};

// Removes a folder this program made and filled, with everything in it. Its files are copies,
// so none is a link; a link found anyway is removed as a link.
void removeTree(const std::string& folder) {
  if (fs::isLink(folder)) {
    fs::removeLink(folder);
    return;
  }
  if (const auto found = entries(folder)) {
    for (const auto& name : found->files) {
      // Each file is first tried as a link, and only when that fails is it deleted; failures are
      // not reported.
      if (!fs::removeLink(folder + "\\" + name)) fs::deleteFile(folder + "\\" + name);
    }
    for (const auto& name : found->folders) removeTree(folder + "\\" + name);
  }
  fs::removeFolder(folder);
}

enum class CopyEnd { Copied, Stopped, Failed };

CopyEnd copyGameFolders(const std::string& gameDir, const std::string& group, const CopyProgress& progress) {
  const std::string cars = dataFolder(gameDir) + "Cars";
  const std::vector<std::string> names = gameFolders(gameDir);
  Copy copy{progress};
  for (const auto& name : names) {
    const auto count = countFiles(cars + "\\" + name, 0);
    if (!count) return CopyEnd::Failed;
    copy.total += *count;
  }
  bool copied = true;
  for (const auto& name : names) {
    // Once one tree fails, copied stays false and the remaining folders are skipped.
    copied = copied && copy.tree(cars + "\\" + name, group + "\\" + name, 0);
  }
  // One last call after the final file reports copied == total and can still stop the add.
  if (copied) copy.goOn();
  // Stopped wins over Failed, because a stop also makes tree return false.
  return copy.stopped ? CopyEnd::Stopped : copied ? CopyEnd::Copied : CopyEnd::Failed;
}

}  // namespace

std::vector<std::string> gameFolders(const std::string& gameDir) {
  std::vector<std::string> folders;
  const auto found = entries(dataFolder(gameDir) + "Cars");
  if (!found) return folders;
  // Hidden and system entries are left alone, as the car list leaves them.
  const auto shown = fs::listFolder(carsFolder(gameDir) + "*.*", fs::Directory);
  for (const auto& name : found->folders) {
    const bool listed = shown && std::find(shown->begin(), shown->end(), name) != shown->end();
    // textLength, not the byte size, is compared with the four characters of a code name:
    // "Traffic" stays, while "ABCD" is a car and is skipped.
    if (listed && textLength(name) != kCodeNameLength) folders.push_back(name);
  }
  return folders;
}

AddGroupResult addGroup(const std::string& gameDir, const std::string& displayName, const CopyProgress& progress) {
  const std::string data = dataFolder(gameDir);
  // The lines from before the append are kept so that a failed copy can restore them exactly.
  const auto before = fs::readLines(groupsFilePath(gameDir), kMostGroupsBytes);
  const auto folderName = appendGroup(gameDir, displayName);
  if (!before || !folderName) return {AddGroupOutcome::NotRecorded, refusedPlace({data, groupsFilePath(gameDir)})};
  const std::string group = data + *folderName;
  if (!fs::createFolder(group)) return {AddGroupOutcome::FolderNotCreated, refusedPlace({data})};
  const CopyEnd copy = copyGameFolders(gameDir, group, progress);
  if (copy == CopyEnd::Copied) return {};
  // A stopped copy names no refused place.
  const std::string refused = copy == CopyEnd::Stopped ? std::string() : refusedPlace({group});
  removeTree(group);
  if (!fs::replaceLines(groupsFilePath(gameDir), *before)) {
    return {AddGroupOutcome::RecordKept, {}};
  }
  return {copy == CopyEnd::Stopped ? AddGroupOutcome::Stopped : AddGroupOutcome::NotCopied, refused};
}

bool groupLacksTraffic(const std::string& gameDir, const std::string& folderName) {
  const std::string group = dataFolder(gameDir) + folderName;
  // The empty check matters: an empty name would make `group` the Data folder itself, which is a
  // folder.
  return !folderName.empty() && fs::isFolder(group) && !fs::isFolder(group + "\\Traffic");
}

Change switchGroup(const std::string& gameDir, const std::string& oldFolder, const std::string& newFolder,
                   long long newActiveNumber) {
  const std::string data = dataFolder(gameDir);
  const std::string cars = data + "Cars";
  const std::string oldGroup = data + oldFolder;
  const std::string newGroup = data + newFolder;
  if (!isGroupFolderName(oldFolder) || !isGroupFolderName(newFolder)) return {false, {}};
  if (!fs::renameFolder(cars, oldGroup)) return {false, refusedPlace({data, cars})};
  // A plain file of the group's name would be renamed as well and leave "Data\Cars" a file.
  if (!fs::isFolder(newGroup) || !fs::renameFolder(newGroup, cars)) {
    // Undoes the first rename; its result is not checked.
    fs::renameFolder(oldGroup, cars);
    return {false, refusedPlace({data, newGroup})};
  }
  if (!setActiveGroup(gameDir, newActiveNumber)) {
    // Puts newGroup back first. Only if that worked is the old group renamed back, since
    // "Data\Cars" is otherwise still taken.
    if (fs::renameFolder(cars, newGroup)) fs::renameFolder(oldGroup, cars);
    return {false, refusedPlace({data, groupsFilePath(gameDir)})};
  }
  return {true, {}};
}

}  // namespace core
