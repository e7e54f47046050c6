#include "net/package.h"

#include "platform/filesystem.h"

namespace net {

namespace {

namespace fs = platform::fs;

std::string inTemp(const std::string& temp, const std::string& name) { return temp + "\\" + name; }

// Removes `name` from `temp` in every letter case: where names differ in case, the one the
// program reads later might otherwise be an older or foreign file. Links go as links.
void removeEveryCase(const std::string& temp, const std::string& name) {
  const auto found = fs::listFolder(inTemp(temp, name), fs::Normal | fs::Hidden | fs::System);
  if (!found) return;
  for (const auto& entry : *found) fs::deleteFile(inTemp(temp, entry));
}

}  // namespace

bool savePackage(const std::string& temp, std::string_view body, std::string& reason) {
  if (temp.empty()) {
    reason = "there is no temporary folder to save the package in; set TEMP to a folder you can write to";
    return false;
  }
  const std::string package = inTemp(temp, kPackageFile);
  removeEveryCase(temp, kPackageFile);
  std::error_code error;
  if (fs::createFile(package, body, error)) return true;
  if (error == std::errc::file_exists) {
    reason = "the older " + package + " cannot be replaced; remove it and try again";
  } else {
    reason = "the package could not be saved as " + package + " (" + error.message() +
             "); check the free space there and TEMP";
  }
  return false;
}

std::vector<std::string> extractionScript(const std::string& temp) {
  return {"ECHO OFF", "CD " + temp, std::string("pkzip25 -extract ") + kPackageFile, "PAUSE"};
}

std::optional<platform::ScriptRun> startUnpacking(const std::string& temp, const std::string& programFolder) {
  if (temp.empty()) return std::nullopt;
  // A failed unpacking must find no car file of an earlier download in its place.
  removeEveryCase(temp, "CAR.VIV");
  // The archiver keeps a file that is there already: an older package's name must not stay.
  removeEveryCase(temp, "ID.TXT");
  // The script's "pkzip25" finds .COM before .EXE, and .BAT or .CMD without the archiver: an
  // earlier package may have left any of them, and none may run in the archiver's place.
  for (const char* archiver : {"PKZIP25.COM", kArchiver, "PKZIP25.BAT", "PKZIP25.CMD"}) removeEveryCase(temp, archiver);
  fs::copyToNewFile(programFolder + "\\" + kArchiver, inTemp(temp, kArchiver));

  removeEveryCase(temp, kScript);
  std::string script;
  for (const auto& line : extractionScript(temp)) script += line + "\r\n";
  // A script that cannot be written leaves an older one in its place, which must not run.
  std::error_code error;
  if (!fs::createFile(inTemp(temp, kScript), script, error)) return std::nullopt;
  return platform::runScript(inTemp(temp, "exec.bat"), temp);
}

std::string unpackedCarFile(const std::string& temp) { return inTemp(temp, "car.viv"); }

std::string unpackedIdFile(const std::string& temp) { return inTemp(temp, "id.txt"); }

}  // namespace net
