#include "net/package.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "partname.h"
#include "platform/ascii.h"
#include "platform/filesystem.h"

namespace net {

namespace {

namespace fs = platform::fs;
using platform::ascii::equalIgnoringCase;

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

namespace {

// A name fit for a folder pattern: no wildcard, no separator.
bool isPlainName(std::string_view name) { return name.find_first_of("*?\\/:") == std::string_view::npos; }

// Every name the script's "pkzip25" could run: cmd tries each extension of PATHEXT (.COM, .EXE,
// .BAT and .CMD by default) in the current folder before the path.
std::vector<std::string> archiverNames() {
  std::vector<std::string> names;
  for (const char* extension : {".COM", ".EXE", ".BAT", ".CMD"}) names.push_back(std::string("PKZIP25") + extension);
#ifdef _WIN32
  const char* pathext = std::getenv("PATHEXT");
  std::string_view extensions = pathext ? pathext : "";
  while (!extensions.empty()) {
    const auto end = extensions.find(';');
    const std::string_view extension = extensions.substr(0, end);
    if (extension.size() > 1 && extension.front() == '.' && isPlainName(extension)) {
      names.push_back("PKZIP25" + std::string(extension));
    }
    if (end == std::string_view::npos) break;
    extensions.remove_prefix(end + 1);
  }
#endif
  return names;
}

// The first entry of `pattern` in `temp` that is there, as a path text.
std::optional<std::string> remaining(const std::string& temp, const std::string& pattern) {
  const auto found = fs::listFolder(inTemp(temp, pattern), fs::Normal | fs::Hidden | fs::System | fs::Directory);
  if (!found || found->empty()) return std::nullopt;
  return inTemp(temp, found->front());
}

void removeParts(const std::string& temp) { removeEveryCase(temp, std::string(pkzip25::kPartPrefix) + "*"); }

}  // namespace

UnpackingStart startUnpacking(const std::string& temp, const std::string& programFolder) {
  if (temp.empty()) return {std::nullopt, "there is no temporary folder to unpack the package in"};
  // What may not be there when the script runs: an older car or id file would be installed in
  // place of the package's own (the archiver keeps files that exist), and any program of these
  // names would run in the archiver's place.
  std::vector<std::string> cleared = {"CAR.VIV", "ID.TXT", kScript};
  for (auto& name : archiverNames()) cleared.push_back(std::move(name));
  for (const auto& name : cleared) removeEveryCase(temp, name);
  removeParts(temp);
  for (const auto& name : cleared) {
    if (const auto left = remaining(temp, name)) {
      return {std::nullopt, "the older " + *left + " cannot be removed; remove it and try again"};
    }
  }

  const std::string archiver = programFolder + "\\" + kArchiver;
  if (!fs::copyToNewFile(archiver, inTemp(temp, kArchiver))) {
    return {std::nullopt, "the archiver " + archiver + " cannot be copied to " + temp + "; check that it is there"};
  }
  std::string script;
  for (const auto& line : extractionScript(temp)) script += line + "\r\n";
  std::error_code error;
  if (!fs::createFile(inTemp(temp, kScript), script, error)) {
    return {std::nullopt, "the extraction script cannot be written in " + temp + " (" + error.message() + ")"};
  }
  const std::vector<platform::ScriptProgram> programs = {{"pkzip25", fs::nativePath(archiver).string()}};
  auto run = platform::runScript(inTemp(temp, "exec.bat"), temp, programs);
  if (!run) return {std::nullopt, "the extraction script in " + temp + " cannot be started"};
  return {std::move(run), {}};
}

std::string unpackingProblem(const std::string& temp, const std::string& errorOutput) {
  std::error_code error;
  if (std::filesystem::is_regular_file(fs::nativePath(unpackedCarFile(temp)), error)) return {};
  std::string_view text = errorOutput;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("PKZIP25: ")) line.remove_prefix(9);
    if (!line.empty()) {
      // The archiver escapes names; a line cut short is still one line.
      std::string shown;
      for (char c : line.substr(0, 400)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
      return shown;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

namespace {

// The archiver's -view lists at most its entry bound of names; far below this.
constexpr std::size_t kMostListing = std::size_t{4} << 20;
// It reads the package's directory alone, in well under a second.
constexpr std::chrono::seconds kMostListingTime{10};

// The names the package's files are unpacked under, as the program folder's archiver gives them:
// each line it wrote in full. None when it cannot be run; what it listed before a fault counts.
std::vector<std::string> unpackedNames(const std::string& temp, const std::string& programFolder) {
  const auto run = platform::runProgram(programFolder + "\\" + kArchiver, {"-view", kPackageFile}, temp, kMostListing,
                                        kMostListingTime);
  std::vector<std::string> names;
  std::string_view output = run.output;
  for (auto end = output.find('\n'); end != std::string_view::npos; end = output.find('\n')) {
    names.emplace_back(output.substr(0, end));
    output.remove_prefix(end + 1);
  }
  return names;
}

}  // namespace

void removeUnpackedFiles(const std::string& temp, const std::string& programFolder) {
  for (const auto& name : unpackedNames(temp, programFolder)) {
    const bool installs = equalIgnoringCase(name, kPackageFile) || equalIgnoringCase(name, kScript) ||
                          equalIgnoringCase(name, kArchiver);
    if (!name.empty() && isPlainName(name) && !installs) removeEveryCase(temp, name);
  }
  removeParts(temp);
  removeEveryCase(temp, "CAR.VIV");
  removeEveryCase(temp, "ID.TXT");
}

void removeInstallFiles(const std::string& temp, const std::string& programFolder) {
  if (temp.empty()) return;
  removeUnpackedFiles(temp, programFolder);
  for (const char* name : {kPackageFile, kScript, kArchiver}) removeEveryCase(temp, name);
}

std::string unpackedCarFile(const std::string& temp) { return inTemp(temp, "car.viv"); }

std::string unpackedIdFile(const std::string& temp) { return inTemp(temp, "id.txt"); }

}  // namespace net
