#pragma once
// Installing a downloaded car package up to the start of its unpacking, without any window:
// the package saved in the temporary folder, the archiver and the extraction script put beside it,
// and the script started. Folders are path texts; `temp` is TEMP unchanged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace net {

// Names of the files the installation keeps in the temporary folder.
inline constexpr char kPackageFile[] = "pitwrightzipa.zip";
inline constexpr char kArchiver[] = "PKZIP25.EXE";
inline constexpr char kScript[] = "EXEC.BAT";

// Saves `body`, all of it, as the package file in `temp`, in place of an older one. False with a
// short reason when it cannot be written in full; no package file is left then.
bool savePackage(const std::string& temp, std::string_view body, std::string& reason);

// The extraction script's four lines.
std::vector<std::string> extractionScript(const std::string& temp);

// The started unpacking, or why it was not started.
struct UnpackingStart {
  std::optional<platform::ScriptRun> run;
  std::string problem;  // without a run: a short reason, for "Error while downloading  -- "
};

// Removes from `temp` the car file, the id file and every file the script could run as the
// archiver, left by an earlier download or planted there; copies the archiver from
// `programFolder`; writes the extraction script and starts it. Nothing runs when any of those
// names remains in `temp` (the problem names it), the archiver cannot be copied or the script
// written. Outside Windows the runner runs the archiver of `programFolder` itself, never a file
// it finds in `temp`, so a temporary folder mounted noexec does not matter. Waiting on the run
// tells when the car file is complete.
UnpackingStart startUnpacking(const std::string& temp, const std::string& programFolder);

// Why the ended unpacking gave no car file, from the archiver's error output: its first message,
// without the "PKZIP25: " it starts with. Empty when the car file is there or nothing was said.
std::string unpackingProblem(const std::string& temp, const std::string& errorOutput);

// Removes what the unpacking of the package in `temp` wrote or may have written: the files the
// package holds, by the names the archiver of `programFolder` lists for it ("PKZIP25 -view",
// run and waited for, so that the program itself needs no zip reader), its half-written files,
// the car file and the id file. When the archiver cannot be run or read the package, the rest
// still goes. The package itself stays.
void removeUnpackedFiles(const std::string& temp, const std::string& programFolder);
// Removes every file of an installation from `temp`, once the car is added or the Add Car dialog
// cancelled: the unpacked files, the package, the extraction script and the archiver's copy.
void removeInstallFiles(const std::string& temp, const std::string& programFolder);

// The car file the unpacking yields, as the Add Car dialog is given it.
std::string unpackedCarFile(const std::string& temp);
// The package's own "id.txt", when it held one.
std::string unpackedIdFile(const std::string& temp);

}  // namespace net
