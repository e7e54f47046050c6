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

// Removes the car file and the archiver of an earlier download, copies the archiver from
// `programFolder`, writes the extraction script and starts it, in that order. A step that fails
// is skipped; without the archiver the script unpacks nothing. Empty when the script could not be
// written or started. Waiting on the result tells when the car file is complete.
std::optional<platform::ScriptRun> startUnpacking(const std::string& temp, const std::string& programFolder);

// The car file the unpacking yields, as the Add Car dialog is given it.
std::string unpackedCarFile(const std::string& temp);
// The package's own "id.txt", when it held one.
std::string unpackedIdFile(const std::string& temp);

}  // namespace net
