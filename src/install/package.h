#pragma once
// Installing a car package up to the start of its unpacking, without any window: a folder of the
// installation's own inside the temporary folder, the package streamed into it, the archiver
// and the extraction script put beside it, and the script started. Folders are path texts.
#include <QFile>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/bounds.h"
#include "platform/process.h"

namespace install {

// Names of the files the installation keeps in its folder.
inline constexpr char kPackageFile[] = "pitwrightzipa.zip";
inline constexpr char kArchiver[] = "PKZIP25.EXE";
inline constexpr char kScript[] = "EXEC.BAT";

// The folder one installation works in: new, inside the temporary folder, closed to everyone
// else. The package, the script, the archiver and the unpacked files live there and nowhere
// else, and the folder goes whole, with all of them, when its last holder lets it go: the car
// added, the installation failed or cancelled. The player's own files in TEMP are never touched.
// A window lets it go through removeLater, so that the removal never holds up its thread.
class InstallFolder {
 public:
  // A new folder in `temp`; nothing, and `reason` says why, when none can be made.
  static std::shared_ptr<const InstallFolder> make(const std::string& temp, std::string& reason);
  ~InstallFolder();
  InstallFolder(const InstallFolder&) = delete;
  InstallFolder& operator=(const InstallFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  explicit InstallFolder(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

// The package file of an installation, written as the package comes, whether from a car site or
// from the player's disk: new in its folder, and never past `limit` bytes (the download bound);
// a write past it fails and says so.
class PackageFile : public QFile {
 public:
  explicit PackageFile(const InstallFolder& folder, qint64 limit = net::bounds::kPackageBytes);
  // Opens the new file for writing; false, with errorString() saying why, when it cannot.
  bool create();
  qint64 limit() const { return limit_; }

 protected:
  qint64 writeData(const char* data, qint64 size) override;

 private:
  qint64 limit_;
  qint64 written_ = 0;
};

// Lets `folder` go on a thread of its own, once `runningThere` (stopped already) has ended, if
// given: the folder goes when nobody else holds it.
void removeLater(std::shared_ptr<const InstallFolder> folder, std::optional<platform::ScriptRun> runningThere = {});
// Waits until every folder given to removeLater has been let go, or `timeout` has passed; true
// when none is left. The program calls it on its way out.
bool awaitRemovals(std::chrono::milliseconds timeout);

// Streams the package at `from` (a path text) into `to` in pieces; it is never held whole.
// Unreadable when it cannot be read or is no plain file; NotSaved, with `reason` saying why, when
// it is larger than the bound or cannot be written.
enum class PackageCopy { Copied, Unreadable, NotSaved };
PackageCopy copyPackage(const std::string& from, PackageFile& to, std::string& reason);

// "the package is larger than 256 MB": the one way a package too large is named.
std::string packageTooLarge(qint64 limit);

// The folder the archiver PKZIP25.EXE is run from: installed on Linux, the helper-program folder
// found from the program's own (bin/../libexec/pitwright), so that another prefix works as well;
// else the program's own folder, as on Windows and in a build.
std::string archiverFolder();

// The extraction script's four lines.
std::vector<std::string> extractionScript(const std::string& folder);

// The started unpacking, or why it was not started.
struct UnpackingStart {
  std::optional<platform::ScriptRun> run;
  std::string problem;  // without a run: a short reason, for "Error while downloading  -- "
};

// Copies the archiver from `programFolder` into the installation's `folder`, beside its package,
// writes the extraction script there and starts it. Nothing runs when the archiver cannot be
// copied or the script written. Outside Windows the runner runs the archiver of `programFolder`
// itself, never a file it finds in the folder, so a temporary folder mounted noexec does not
// matter. Waiting on the run tells when the car file is complete.
UnpackingStart startUnpacking(const std::string& folder, const std::string& programFolder);

// The car file the unpacking in `folder` yields, as the Add Car dialog is given it.
std::string unpackedCarFile(const std::string& folder);
// The package's own "id.txt", when it held one.
std::string unpackedIdFile(const std::string& folder);

// Why the ended unpacking in `folder` gave no car file, from the archiver's error output: its
// first message, without the "PKZIP25: " it starts with. Empty when the car file is there or
// nothing was said.
std::string unpackingProblem(const std::string& folder, const std::string& errorOutput);

}  // namespace install
