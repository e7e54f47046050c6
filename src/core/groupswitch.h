#pragma once
// Adding a group and making another group active. The active group's cars are in "Data\Cars";
// every other group keeps its cars in its own folder beside it, as the groups file records.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/refusal.h"

namespace core {

// The folders of "Data\Cars" that are not cars, such as "Traffic": the names the car list leaves
// out. The game needs them in every group.
std::vector<std::string> gameFolders(const std::string& gameDir);

// Told how far the copy into a new group has come, before each file: files copied so far and
// files in all. Returning false stops the copy, which then counts as failed.
using CopyProgress = std::function<bool(std::size_t copied, std::size_t total)>;

enum class AddGroupOutcome {
  Added,
  NotRecorded,       // the groups file could not be read or written
  FolderNotCreated,  // the record stays, as with any group whose folder could not be made
  NotCopied,         // the copy failed; the group was taken back: no record, no folder
  Stopped,           // the copy was stopped; the group was taken back: no record, no folder
  RecordKept,        // the copy failed or was stopped and its folder went, but the groups file
                     // could not get its old lines back: the record stays, as with FolderNotCreated
};

struct AddGroupResult {
  AddGroupOutcome outcome = AddGroupOutcome::Added;
  std::string refused;  // the folder or file the system would not let the program change, if that is why
  bool operator==(AddGroupOutcome other) const { return outcome == other; }
};

// Records the group in the groups file, creates its folder in "Data" and copies into it the
// folders of "Data\Cars" that are not cars (from the active group), so that the game can start
// with it. When the copy fails or is stopped, the group is taken back: its folder goes and the
// groups file gets its old lines again (RecordKept when they cannot be written).
AddGroupResult addGroup(const std::string& gameDir, const std::string& displayName,
                        const CopyProgress& progress = {});

// Whether the group folder "Data\<folderName>" is there but lacks the "Traffic" folder the game
// cannot start without. A missing group folder is no such group: switching to it fails anyway.
bool groupLacksTraffic(const std::string& gameDir, const std::string& folderName);

// Renames "Data\Cars" to `oldFolder` (the group active so far), then `newFolder` to
// "Data\Cars", then writes `newActiveNumber` as the active group. False, with nothing renamed,
// when either folder is no group folder name (isGroupFolderName). False when a step fails:
// the renames done are then undone, so that the game keeps a "Data\Cars" and the groups file
// names the group whose cars are in it. An undo that fails ends the undoing.
Change switchGroup(const std::string& gameDir, const std::string& oldFolder, const std::string& newFolder,
                   long long newActiveNumber);

}  // namespace core
