#include "core/groupswitch.h"

#include "core/groups.h"
#include "platform/filesystem.h"

namespace core {

namespace fs = platform::fs;

namespace {
std::string dataFolder(const std::string& gameDir) { return gameDir + "Data\\"; }
}  // namespace

bool addGroup(const std::string& gameDir, const std::string& displayName) {
  const auto folderName = appendgrp(gameDir, displayName);
  return folderName && fs::createFolder(dataFolder(gameDir) + *folderName);
}

bool switchGroup(const std::string& gameDir, const std::string& oldFolder, const std::string& newFolder,
                 long long newActiveNumber) {
  const std::string data = dataFolder(gameDir);
  const std::string cars = data + "Cars";
  const std::string oldGroup = data + oldFolder;
  const std::string newGroup = data + newFolder;
  if (!fs::renameFolder(cars, oldGroup)) return false;
  // A plain file of the group's name would be renamed as well and leave "Data\Cars" a file.
  if (!fs::isFolder(newGroup) || !fs::renameFolder(newGroup, cars)) {
    fs::renameFolder(oldGroup, cars);
    return false;
  }
  if (!setactivegrp(gameDir, newActiveNumber)) {
    if (fs::renameFolder(cars, newGroup)) fs::renameFolder(oldGroup, cars);
    return false;
  }
  return true;
}

}  // namespace core
