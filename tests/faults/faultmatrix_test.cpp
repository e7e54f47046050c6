// Every command that changes the game folder, against each fault it can meet, checked the same
// way: what the user is told, and a listing of the game folder and TEMP that shows either the
// state before or the command fully done, never anything between.
//
// Tests run as root here, which permissions do not stop: "read-only" is produced with the
// immutable attribute, a full disk with a small tmpfs or RLIMIT_FSIZE in a child process.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <set>

#ifdef PITWRIGHT_PKZIP25
#include "install/package.h"
#include "platform/filesystem.h"
#include "support/zip.h"
#endif
#include "core/cars.h"
#include "core/groups.h"
#include "core/groupswitch.h"
#include "support/gamefolder.h"
#include "support/readonly.h"
#include "support/carfile.h"
#include "support/snapshot.h"
#include "ui/common/messages.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::Snapshot;
using testsupport::snapshot;

namespace messages = ui::messages;

const std::string kCar = testsupport::makeCarFile(std::string(64 * 1024, 'c'));  // larger than every file size limit below

const char* const kTwoGroups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";

// game/  with Default active (its car in Data\Cars) and Classics in CAR1; down/  the files to
// add; temp/  the program's TEMP.
const testsupport::Tree kScene = {{"game/Data/groups.txt", kTwoGroups},
                                  {"game/Data/Cars/NSX1/car.viv", "nsx"},
                                  {"game/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                                  {"game/Data/CAR1/CUDA/car.viv", "cuda"},
                                  {"game/Data/FeArt/VidWall/old.qfs", "old wall"},
                                  {"down/elise.viv", kCar},
                                  {"down/wall.qfs", "new wall"},
                                  {"temp/", ""}};

using testsupport::Immutable;

// A tmpfs of a few pages over a folder: a full disk for whatever is written there.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder, std::uintmax_t bytes = 16 * 1024, unsigned long flags = 0)
      : folder_(folder) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    ok_ = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | flags, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (ok_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool ok() const { return ok_; }

 private:
  fs::path folder_;
  bool ok_ = false;
};

// The folder being worked in, and what the fault set up there to undo afterwards.
struct Scene {
  fs::path root;
  std::string gameDir() const { return testsupport::gameDirText(root / "game"); }
  fs::path data() const { return root / "game" / "Data"; }
  std::string download(const std::string& name) const { return root.string() + "\\down\\" + name; }
  fs::path temp() const { return root / "temp"; }
  std::vector<std::unique_ptr<Immutable>> immutable;
  std::unique_ptr<SmallDisk> disk;
  std::string skip;  // why the fault cannot be produced here
  rlim_t fileSizeLimit = 0;  // in place of the row's, when it depends on what the fault made

  void makeImmutable(const fs::path& path) {
    immutable.push_back(std::make_unique<Immutable>(path));
    if (!immutable.back()->ok()) skip = "the file system does not take the immutable attribute";
  }
  // TEMP on a disk of `bytes`, empty.
  void makeTempSmall(std::uintmax_t bytes = 16 * 1024, unsigned long flags = 0) {
    disk = std::make_unique<SmallDisk>(temp(), bytes, flags);
    if (!disk->ok()) skip = "a tmpfs cannot be mounted here (it needs root, or CAP_SYS_ADMIN)";
  }
  // TEMP where nothing may be run, as /tmp is often mounted.
  void makeTempNoExec() { makeTempSmall(std::uintmax_t{64} << 20, MS_NOEXEC); }
};

enum class Command { AddCar, RemoveCar, AddGroup, SetActiveGroup, StartupGroupsFile, SavePackage, Unpack };

#ifdef PITWRIGHT_PKZIP25
const fs::path kArchiver = PITWRIGHT_PKZIP25;

// Bytes that do not deflate, so that the package is as large as the car in it.
std::string noise(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 14;
  for (auto& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

// A car larger than the archiver, so that a limit between the two cuts off the car file only.
const std::string kPackageCar = noise(static_cast<std::size_t>(fs::file_size(kArchiver)) + 256 * 1024);
const std::string kPackageId = "Lotus Elise\r\n";
// The package: id.txt first, so that a cut-off car is the last thing written.
const std::string kPackage = testsupport::makeZip({{"id.txt", kPackageId}, {"car.viv", kPackageCar}});
const std::string kOldPackage = testsupport::makeZip({{"car.viv", "old car"}});
// A script an earlier run left: it unpacks, so that running it in place of a new one shows.
const std::string kStaleScript = "pkzip25 -extract pitwrightzipa.zip\r\n";

// The package the installation takes, on the disk beside TEMP.
fs::path packageSource(const Scene& scene) { return scene.root / "down" / "car.zip"; }
void placePackage(Scene& scene) { testsupport::writeFile(packageSource(scene), kPackage); }
#endif

const char* failureMessage(Command command) {
  switch (command) {
    case Command::AddCar: return messages::kAddCarFailed;
    case Command::RemoveCar: return messages::kRemoveCarFailed;
    case Command::AddGroup: return messages::kAddGroupFailed;
    case Command::SetActiveGroup: return messages::kSetGroupFailed;
    // Startup says nothing; the groups file's absence is reported when the groups are listed.
    case Command::StartupGroupsFile: return messages::kGroupListFailed;
    // Says why; the row gives a part of the reason.
    case Command::SavePackage: return "";
    // Without the archiver's own words: no car file came out.
    case Command::Unpack: return messages::kPackageWithoutCar;
  }
  return "";
}

// A write that reaches `limit` bytes fails with EFBIG in the middle, as on a full disk.
void limitFileSize(rlim_t limit) {
  if (limit == 0) return;
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit bound{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &bound);
}

// The command as its window calls it; the text of the message the user is shown, empty when it
// worked.
std::string run(Command command, const Scene& scene, rlim_t fileSizeLimit) {
  const std::string game = scene.gameDir();
  bool ok = false;
  switch (command) {
    case Command::AddCar:
      ok = static_cast<bool>(
          core::addCar(game, {"Lotus Elise", "ELIS", scene.download("elise.viv"), scene.download("wall.qfs")}));
      break;
    case Command::RemoveCar: ok = static_cast<bool>(core::removeCar(game, "nsx1")); break;
    case Command::AddGroup: ok = core::addGroup(game, "Rally") == core::AddGroupOutcome::Added; break;
    case Command::SetActiveGroup: ok = static_cast<bool>(core::switchGroup(game, "DEFAULT", "CAR1", 2)); break;
    case Command::StartupGroupsFile:
      core::createGroups(game);
      ok = core::readGroups(game).has_value();
      break;
#ifdef PITWRIGHT_PKZIP25
    case Command::SavePackage:
    case Command::Unpack: {
      // The installation as a window runs it: its folder in TEMP, the package streamed in, the
      // archiver run there; the folder goes when the command ends, whatever happened.
      if (command == Command::SavePackage) limitFileSize(fileSizeLimit);
      std::string reason;
      const auto folder = install::InstallFolder::make(scene.temp().string(), reason);
      if (!folder) return reason;
      {
        install::PackageFile file(*folder);
        if (!file.create()) return file.errorString().toStdString();
        if (install::copyPackage(packageSource(scene).string(), file, reason) != install::PackageCopy::Copied) {
          return reason.empty() ? "the package cannot be read" : reason;
        }
      }
      if (command == Command::SavePackage) return "";
      limitFileSize(fileSizeLimit);
      const auto started = install::startUnpacking(folder->path(), kArchiver.parent_path().string());
      if (!started.run) return started.problem;
      if (!started.run->wait(std::chrono::seconds(50))) return "the unpacking did not end";
      // The archiver's own words, when it gave any.
      if (auto problem = install::unpackingProblem(folder->path(), started.run->errorOutput()); !problem.empty()) {
        return problem;
      }
      ok = fs::is_regular_file(platform::fs::nativePath(install::unpackedCarFile(folder->path())));
      break;
    }
#else
    case Command::SavePackage:
    case Command::Unpack: return "built without the package installation";
#endif
  }
  return ok ? "" : failureMessage(command);
}

// Runs the command in a child process, under a file size limit when one is given: a write
// that reaches it fails with EFBIG in the middle, as on a full disk.
std::string runInChild(Command command, const Scene& scene, rlim_t fileSizeLimit) {
  if (scene.fileSizeLimit > 0) fileSizeLimit = scene.fileSizeLimit;
  int answer[2];
  if (::pipe(answer) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    // The installation takes its limit where the row's fault lies.
    const bool installs = command == Command::SavePackage || command == Command::Unpack;
    if (!installs) limitFileSize(fileSizeLimit);
    const std::string message = run(command, scene, fileSizeLimit);
    const bool written = ::write(answer[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(answer[1]);
  std::string message;
  char buffer[256];
  for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
  ::close(answer[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the command's process did not end normally";
  return message;
}

// A listing with long contents shortened so that a failure reads well.
Snapshot shortened(Snapshot entries) {
  for (auto& [name, content] : entries) {
    if (content.size() > 40) content = "<" + std::to_string(content.size()) + " bytes " + content.substr(0, 8) + "...>";
  }
  return entries;
}

// The listing after the command: the one before, or the command's full result.
using Outcome = std::function<void(Snapshot&)>;
const Outcome kUnchanged = [](Snapshot&) {};

void erase(Snapshot& listing, const std::string& prefix) {
  for (auto it = listing.lower_bound(prefix); it != listing.end() && it->first.rfind(prefix, 0) == 0;)
    it = listing.erase(it);
}

struct FaultCase {
  const char* name;  // command_fault_how
  Command command;
  std::function<void(Scene&)> fault;
  rlim_t fileSizeLimit;
  bool succeeds;
  Outcome outcome;
  const char* says = nullptr;  // a part of the message, where it varies with the fault
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FaultMatrix : public testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { makeTree(dir_.path(), kScene); }
  testsupport::TempDir dir_;
};

// Where the groups file and the folders disagree: each group record names a folder in Data, and
// the active group's cars are in Data\Cars. A missing groups file is made again at the next start.
std::set<std::string> disagreements(const Scene& scene) {
  std::set<std::string> found;
  const auto groups = core::readGroups(scene.gameDir());
  if (!groups) return found;
  if (!fs::is_directory(scene.data() / "Cars")) found.insert("no Data/Cars");
  for (std::size_t i = 0; i < groups->records.size(); ++i) {
    const std::string& folder = groups->records[i].folderName;
    if (static_cast<long long>(i) != groups->activePosition && !fs::is_directory(scene.data() / folder))
      found.insert("group \"" + groups->records[i].displayName + "\" has no folder " + folder);
  }
  return found;
}

TEST_P(FaultMatrix, TellsTheUserAndLeavesNoPartialState) {
  const FaultCase& c = GetParam();
  Scene scene;
  scene.root = dir_.path();
  c.fault(scene);
  if (!scene.skip.empty()) GTEST_SKIP() << scene.skip;
  const Snapshot before = snapshot(dir_.path());
  const auto disagreedBefore = disagreements(scene);

  const std::string message = runInChild(c.command, scene, c.fileSizeLimit);

  if (c.says != nullptr && !c.succeeds) {
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  } else {
    EXPECT_EQ(message, c.succeeds ? "" : failureMessage(c.command));
  }
  Snapshot expected = before;
  c.outcome(expected);
  Snapshot after = snapshot(dir_.path());
  // The script names TEMP, which differs from run to run.
  if (auto script = after.find("temp/EXEC.BAT"); script != after.end()) {
    for (std::size_t at; (at = script->second.find(dir_.path().string() + "/temp")) != std::string::npos;)
      script->second.replace(at, dir_.path().string().size() + 5, "<temp>");
  }
  EXPECT_EQ(shortened(after), shortened(expected));
  // What the fault itself broke may stay broken; the command breaks nothing more.
  for (const auto& disagreement : disagreements(scene)) EXPECT_TRUE(disagreedBefore.count(disagreement)) << disagreement;
}

const std::string kRallyAdded = std::string(" 1\r\n 3\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n") + "Rally\r\nCAR2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Commands, FaultMatrix,
    testing::Values(
        // Add car
        FaultCase{"AddCar_FileSizeLimit_car_file_cut_off", Command::AddCar, [](Scene&) {}, 16 * 1024, false,
                  kUnchanged},
        FaultCase{"AddCar_VanishedFolder_no_Cars", Command::AddCar,
                  [](Scene& s) { fs::remove_all(s.data() / "Cars"); }, 0, false, kUnchanged},
        FaultCase{"AddCar_OtherCase_code_held_as_elis", Command::AddCar,
                  [](Scene& s) { fs::create_directory(s.data() / "Cars" / "elis"); }, 0, false, kUnchanged},
        FaultCase{"AddCar_ReadOnly_Cars_folder", Command::AddCar,
                  [](Scene& s) { s.makeImmutable(s.data() / "Cars"); }, 0, false, kUnchanged},
        FaultCase{"AddCar_ReadOnly_VidWall_folder", Command::AddCar,
                  [](Scene& s) { s.makeImmutable(s.data() / "FeArt" / "VidWall"); }, 0, false, kUnchanged},
        FaultCase{"AddCar_FileForFolder_VidWall_is_a_file", Command::AddCar,
                  [](Scene& s) {
                    fs::remove_all(s.data() / "FeArt" / "VidWall");
                    testsupport::writeFile(s.data() / "FeArt" / "VidWall", "not a folder");
                  },
                  0, false, kUnchanged},
        // Remove car
        FaultCase{"RemoveCar_VanishedFolder_car_gone", Command::RemoveCar,
                  [](Scene& s) { fs::remove_all(s.data() / "Cars" / "NSX1"); }, 0, false, kUnchanged},
        FaultCase{"RemoveCar_OtherCase_nsx1_for_NSX1", Command::RemoveCar, [](Scene&) {}, 0, true,
                  [](Snapshot& l) { erase(l, "game/Data/Cars/NSX1"); }},
        FaultCase{"RemoveCar_ReadOnly_car_folder", Command::RemoveCar,
                  [](Scene& s) { s.makeImmutable(s.data() / "Cars" / "NSX1"); }, 0, false, kUnchanged},
        FaultCase{"RemoveCar_ReadOnly_car_file_by_attribute", Command::RemoveCar,
                  [](Scene& s) {
                    fs::permissions(s.data() / "Cars" / "NSX1" / "car.viv", fs::perms::owner_write,
                                    fs::perm_options::remove);
                  },
                  0, false, kUnchanged},
        FaultCase{"RemoveCar_ReadOnly_id_file_by_attribute", Command::RemoveCar,
                  [](Scene& s) {
                    fs::permissions(s.data() / "Cars" / "NSX1" / "id.txt", fs::perms::owner_write,
                                    fs::perm_options::remove);
                  },
                  0, false, kUnchanged},
        FaultCase{"RemoveCar_ReadOnly_car_file", Command::RemoveCar,
                  [](Scene& s) { s.makeImmutable(s.data() / "Cars" / "NSX1" / "car.viv"); }, 0, false, kUnchanged},
        // Add group
        FaultCase{"AddGroup_FileSizeLimit_groups_file_cut_off", Command::AddGroup, [](Scene&) {}, 40, false,
                  kUnchanged},
        FaultCase{"AddGroup_ReadOnly_groups_file", Command::AddGroup,
                  [](Scene& s) { s.makeImmutable(s.data() / "groups.txt"); }, 0, false, kUnchanged},
        FaultCase{"AddGroup_ReadOnly_Data_folder", Command::AddGroup,
                  [](Scene& s) { s.makeImmutable(s.data()); }, 0, false, kUnchanged},
        FaultCase{"AddGroup_OtherCase_groups_file_as_GROUPS_TXT", Command::AddGroup,
                  [](Scene& s) { fs::rename(s.data() / "groups.txt", s.data() / "GROUPS.TXT"); }, 0, true,
                  [](Snapshot& l) {
                    l["game/Data/GROUPS.TXT"] = kRallyAdded;
                    l["game/Data/CAR2"] = "/";
                  }},
        // Set active group
        FaultCase{"SetActiveGroup_FileSizeLimit_groups_file_cut_off", Command::SetActiveGroup, [](Scene&) {}, 20,
                  false, kUnchanged},
        FaultCase{"SetActiveGroup_VanishedFolder_CAR1", Command::SetActiveGroup,
                  [](Scene& s) { fs::remove_all(s.data() / "CAR1"); }, 0, false, kUnchanged},
        FaultCase{"SetActiveGroup_OtherCase_folder_as_car1", Command::SetActiveGroup,
                  [](Scene& s) { fs::rename(s.data() / "CAR1", s.data() / "car1"); }, 0, true,
                  [](Snapshot& l) {
                    Snapshot done;
                    for (const auto& [name, content] : l) {
                      std::string moved = name;
                      if (name.rfind("game/Data/Cars", 0) == 0) moved = "game/Data/DEFAULT" + name.substr(14);
                      if (name.rfind("game/Data/car1", 0) == 0) moved = "game/Data/Cars" + name.substr(14);
                      done[moved] = content;
                    }
                    done["game/Data/groups.txt"] = " 2\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
                    l = done;
                  }},
        FaultCase{"SetActiveGroup_ReadOnly_groups_file", Command::SetActiveGroup,
                  [](Scene& s) { s.makeImmutable(s.data() / "groups.txt"); }, 0, false, kUnchanged},
        FaultCase{"SetActiveGroup_ReadOnly_Data_folder", Command::SetActiveGroup,
                  [](Scene& s) { s.makeImmutable(s.data()); }, 0, false, kUnchanged},
        // The groups file made at startup
        FaultCase{"StartupGroupsFile_FileSizeLimit_default_cut_off", Command::StartupGroupsFile,
                  [](Scene& s) { fs::remove(s.data() / "groups.txt"); }, 5, false, kUnchanged},
        FaultCase{"StartupGroupsFile_ReadOnly_Data_folder", Command::StartupGroupsFile,
                  [](Scene& s) {
                    fs::remove(s.data() / "groups.txt");
                    s.makeImmutable(s.data());
                  },
                  0, false, kUnchanged},
        FaultCase{"StartupGroupsFile_VanishedFolder_no_Data", Command::StartupGroupsFile,
                  [](Scene& s) { fs::remove_all(s.data()); }, 0, false, kUnchanged},
        FaultCase{"StartupGroupsFile_OtherCase_GROUPS_TXT_kept", Command::StartupGroupsFile,
                  [](Scene& s) { fs::rename(s.data() / "groups.txt", s.data() / "GROUPS.TXT"); }, 0, true,
                  kUnchanged}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

#ifdef PITWRIGHT_PKZIP25
// The installation in its own folder inside TEMP; TEMP, game/ and down/ beside it stay as they
// were, whether it is done or not.
INSTANTIATE_TEST_SUITE_P(
    Package, FaultMatrix,
    testing::Values(
        // The package streamed into the installation's folder. Done or not, the folder goes
        // whole and TEMP is as it was.
        FaultCase{"SavePackage_FileSizeLimit_package_cut_off", Command::SavePackage, placePackage, 16 * 1024, false,
                  kUnchanged, "File too large"},
        FaultCase{"SavePackage_FullTemp", Command::SavePackage,
                  [](Scene& s) {
                    s.makeTempSmall();
                    placePackage(s);
                  },
                  0, false, kUnchanged, "No space left on device"},
        FaultCase{"SavePackage_ReadOnly_TEMP", Command::SavePackage,
                  [](Scene& s) {
                    placePackage(s);
                    s.makeImmutable(s.temp());
                  },
                  0, false, kUnchanged, "no folder can be made in"},
        // What an earlier run or the player left in TEMP under the installation's names stays,
        // and is never used.
        FaultCase{"SavePackage_ReadOnly_old_packages_stay", Command::SavePackage,
                  [](Scene& s) {
                    placePackage(s);
                    testsupport::writeFile(s.temp() / install::kPackageFile, kOldPackage);
                    testsupport::writeFile(s.temp() / "PITWRIGHTZIPA.ZIP" / "inside.txt", "kept");
                    s.makeImmutable(s.temp() / install::kPackageFile);
                  },
                  0, true, kUnchanged},
        FaultCase{"SavePackage_NotAFile_package", Command::SavePackage,
                  [](Scene& s) { fs::create_directory(packageSource(s)); }, 0, false, kUnchanged,
                  "the package cannot be read"},
        // The unpacking in the installation's folder.
        // Nothing runs without the archiver's copy: cmd would search for "pkzip25" elsewhere.
        FaultCase{"Unpack_FileSizeLimit_archiver_copy_cut_off", Command::Unpack, placePackage, 16 * 1024, false,
                  kUnchanged, "PKZIP25.EXE cannot be copied"},
        FaultCase{"Unpack_FileSizeLimit_car_file_cut_off", Command::Unpack,
                  [](Scene& s) {
                    placePackage(s);
                    s.fileSizeLimit = fs::file_size(kArchiver) + 64 * 1024;
                  },
                  0, false, kUnchanged, "cannot write car.viv: File too large"},
        FaultCase{"Unpack_FullTemp_archiver_does_not_fit", Command::Unpack,
                  [](Scene& s) {
                    s.makeTempSmall(kPackage.size() + 32 * 1024);
                    placePackage(s);
                  },
                  0, false, kUnchanged, "PKZIP25.EXE cannot be copied"},
        FaultCase{"Unpack_FullTemp_car_does_not_fit", Command::Unpack,
                  [](Scene& s) {
                    s.makeTempSmall(kPackage.size() + fs::file_size(kArchiver) + 64 * 1024);
                    placePackage(s);
                  },
                  0, false, kUnchanged, "cannot write car.viv: No space left on device"},
        FaultCase{"Unpack_ReadOnly_TEMP", Command::Unpack,
                  [](Scene& s) {
                    placePackage(s);
                    s.makeImmutable(s.temp());
                  },
                  0, false, kUnchanged, "no folder can be made in"},
        // A stale script, a program under the archiver's name, an old car file: none of them is
        // run or installed, and all of them stay.
        FaultCase{"Unpack_ReadOnly_leftovers_stay_and_are_not_used", Command::Unpack,
                  [](Scene& s) {
                    placePackage(s);
                    testsupport::writeFile(s.temp() / install::kScript, kStaleScript);
                    testsupport::writeFile(s.temp() / "exec.bat", kStaleScript);
                    testsupport::writeFile(s.temp() / "PKZIP25.COM", "#!/bin/sh\ntouch planted-ran\n");
                    fs::permissions(s.temp() / "PKZIP25.COM", fs::perms::owner_all);
                    testsupport::writeFile(s.temp() / "car.viv", "old car");
                    testsupport::writeFile(s.temp() / "CAR.VIV" / "inside.txt", "kept");
                    for (const char* name : {install::kScript, "PKZIP25.COM", "car.viv"}) s.makeImmutable(s.temp() / name);
                  },
                  0, true, kUnchanged},
        FaultCase{"Unpack_NoExec_TEMP", Command::Unpack,
                  [](Scene& s) {
                    s.makeTempNoExec();
                    placePackage(s);
                  },
                  0, true, kUnchanged},
        FaultCase{"Unpack_TooLarge_car_past_256_MiB", Command::Unpack,
                  [](Scene& s) { testsupport::writeZerosZip(packageSource(s), "car.viv", 300 << 20); }, 0, false,
                  kUnchanged, "more than 256 MiB"},
        FaultCase{"Unpack_NotAZip_package", Command::Unpack,
                  [](Scene& s) { testsupport::writeFile(packageSource(s), "<html>404</html>"); }, 0, false, kUnchanged,
                  "pitwrightzipa.zip cannot be read"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
#endif

}  // namespace
