#pragma once
// Adding a group and making another group active. The active group's cars are in "Data\Cars";
// every other group keeps its cars in its own folder beside it, as the groups file records.
#include <string>

namespace core {

// Records the group in the groups file and creates its empty folder in "Data". False when
// either fails; a record already written stays.
bool addGroup(const std::string& gameDir, const std::string& displayName);

// Renames "Data\Cars" to `oldFolder` (the group active so far), then `newFolder` to
// "Data\Cars", then writes `newActiveNumber` as the active group. False when a step fails:
// the renames done are then undone, so that the game keeps a "Data\Cars" and the groups file
// names the group whose cars are in it. An undo that fails ends the undoing.
bool switchGroup(const std::string& gameDir, const std::string& oldFolder, const std::string& newFolder,
                 long long newActiveNumber);

}  // namespace core
