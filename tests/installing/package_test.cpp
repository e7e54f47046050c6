// The package installation up to the unpacking: real packages streamed into an installation's
// own folder in a temporary folder, unpacked by the real PKZIP25.EXE through the real script
// runner, and the folder removed whole.
#include "install/package.h"

#include <gtest/gtest.h>
#ifdef __linux__
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <functional>

#include "platform/filesystem.h"
#include "platform/process.h"
#include "support/snapshot.h"
#include "support/tempdir.h"
#include "support/zip.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipEntry;
using namespace std::string_literals;

const fs::path kArchiver = PITWRIGHT_PKZIP25;

class PackageTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::makeTree(root.path(), {{"temp/notes.txt", "the player's notes"},
                                        {"temp/pitwright.gif", "the banner's picture"},
                                        {"outside/keep.txt", "keep"}});
    folder = makeFolder();
    ASSERT_TRUE(folder);
    inside = fs::relative(here(), root.path()).generic_string();
  }

  // A new installation's folder in TEMP.
  std::shared_ptr<const install::InstallFolder> makeFolder() {
    std::string reason;
    auto made = install::InstallFolder::make(tempText, reason);
    EXPECT_TRUE(made) << reason;
    return made;
  }

  // Streams `package`, as a file on the disk, into the installation's folder.
  install::PackageCopy copy(const std::string& package, std::string& reason, qint64 limit = net::bounds::kPackageBytes) {
    const fs::path source = downloads.path() / "car.zip";
    testsupport::writeFile(source, package);
    install::PackageFile file(*folder, limit);
    if (!file.create()) {
      reason = file.errorString().toStdString();
      return install::PackageCopy::NotSaved;
    }
    return install::copyPackage(source.string(), file, reason);
  }

  // Saves and unpacks `package` as the windows do, waiting for the unpacking.
  void install(const std::string& package, const std::string& programFolder = kArchiver.parent_path().string()) {
    std::string reason;
    ASSERT_EQ(copy(package, reason), install::PackageCopy::Copied) << reason;
    const auto started = install::startUnpacking(folder->path(), programFolder);
    ASSERT_TRUE(started.run) << started.problem;
    ASSERT_TRUE(started.run->wait(std::chrono::seconds(30))) << "the unpacking did not end";
    EXPECT_TRUE(started.run->finished());
    errors = started.run->errorOutput();
  }

  fs::path here() const { return platform::fs::nativePath(folder->path()); }
  std::optional<std::string> carFile() const { return platform::fs::readBytes(install::unpackedCarFile(folder->path())); }

  // Everything but the installation's folder.
  testsupport::Snapshot around() const {
    auto entries = testsupport::snapshot(root.path());
    std::erase_if(entries, [&](const auto& entry) { return entry.first.starts_with(inside); });
    return entries;
  }

  std::string script() const {
    return "ECHO OFF\r\nCD " + folder->path() + "\r\npkzip25 -extract pitwrightzipa.zip\r\nPAUSE\r\n";
  }

  testsupport::TempDir root;
  // Where the player keeps packages, apart from the folders the installation may touch.
  testsupport::TempDir downloads;
  fs::path temp = root.path() / "temp";
  std::string tempText = temp.string();
  std::shared_ptr<const install::InstallFolder> folder;
  std::string inside;  // the folder's path below the root
  std::string errors;  // the archiver's error output
};

// Each installation has a folder of its own, new, inside TEMP and closed to everyone else.
TEST_F(PackageTest, EachInstallationHasANewPrivateFolderInTemp) {
  const auto second = makeFolder();
  ASSERT_TRUE(second);
  const fs::path other = platform::fs::nativePath(second->path());
  EXPECT_NE(here(), other);
  for (const fs::path& made : {here(), other}) {
    EXPECT_EQ(made.parent_path(), temp);
    EXPECT_EQ(testsupport::entryNames(made), std::vector<std::string>{});
#ifdef __linux__
    struct stat info;
    ASSERT_EQ(::lstat(made.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
#endif
  }
}

struct FolderFailure {
  const char* name;
  std::function<std::string(const fs::path& temp)> prepare;  // gives the temporary folder's text
  const char* says;
};

void PrintTo(const FolderFailure& row, std::ostream* out) { *out << row.name; }

class PackageFolder : public PackageTest, public testing::WithParamInterface<FolderFailure> {};

TEST_P(PackageFolder, NoFolderIsNamedWithWhatToDo) {
  const std::string where = GetParam().prepare(temp);
  std::string reason;
  EXPECT_FALSE(install::InstallFolder::make(where, reason));
  EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PackageFolder,
    testing::Values(FolderFailure{"NoTemporaryFolder", [](const fs::path&) { return std::string(); }, "set TEMP"},
                    FolderFailure{"MissingFolder", [](const fs::path& temp) { return (temp / "gone").string(); },
                                  "no folder can be made in"},
                    FolderFailure{"AFileInItsPlace", [](const fs::path& temp) { return (temp / "notes.txt").string(); },
                                  "check the free space there and TEMP"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorkingCase {
  const char* name;
  std::vector<ZipEntry> entries;
};

void PrintTo(const WorkingCase& row, std::ostream* out) { *out << row.name; }

class PackageInstalls : public PackageTest, public testing::WithParamInterface<WorkingCase> {};

TEST_P(PackageInstalls, CarFileArchiverAndScriptInTheInstallationsFolder) {
  const std::string package = testsupport::makeZip(GetParam().entries);
  const auto before = around();
  install(package);

  EXPECT_EQ(carFile(), "VIV\0data\r\n"s);
  EXPECT_EQ(testsupport::readFile(here() / "pitwrightzipa.zip"), package);
  EXPECT_EQ(testsupport::readFile(here() / "EXEC.BAT"), script());
  EXPECT_EQ(testsupport::readFile(here() / "PKZIP25.EXE"), testsupport::readFile(kArchiver));
  EXPECT_EQ(fs::status(here() / "PKZIP25.EXE").permissions(), fs::status(kArchiver).permissions());
  EXPECT_EQ(install::extractionScript(folder->path()),
            (std::vector<std::string>{"ECHO OFF", "CD " + folder->path(), "pkzip25 -extract pitwrightzipa.zip", "PAUSE"}));
  EXPECT_EQ(around(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, PackageInstalls,
    testing::Values(WorkingCase{"CarAtTop", {{"car.viv", "VIV\0data\r\n"s}, {"readme.txt", "hi"}}},
                    WorkingCase{"CarInCapitals", {{"CAR.VIV", "VIV\0data\r\n"s}}},
                    WorkingCase{"CarInAFolder", {{"Skyline/", "", ZipEntry::Folder}, {"Skyline/car.viv", "VIV\0data\r\n"s}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The installation's folder goes whole with its last holder, with everything the package held;
// the files in TEMP of the same names (the player's notes, the banner's picture) stay.
TEST_F(PackageTest, TheFolderGoesWholeAndNothingElse) {
  const auto before = around();
  install(testsupport::makeZip({{"car.viv", "VIV"},
                                {"NOTES.TXT", "the package's notes"},
                                {"pitwright.gif", "the package's picture"},
                                {"id.txt", "Nissan Skyline\r\n"}}));
  ASSERT_EQ(carFile(), "VIV");
  testsupport::writeFile(here() / "PKZIP25-PART-7", "left by a stopped archiver");
  const fs::path gone = here();

  folder.reset();

  EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
  EXPECT_EQ(testsupport::snapshot(root.path()), before);
}

// Links in the folder, to files and folders outside, go as links; a read-only file and a folder
// in it go too. Nothing outside is touched.
TEST_F(PackageTest, RemovalNeverFollowsALinkOut) {
#ifdef _WIN32
  GTEST_SKIP() << "no links to make: mingw's std::filesystem makes none, nor does Wine";
#endif
  testsupport::makeTree(root.path(), {{"outside/folder/inner.txt", "inner"}});
  fs::create_symlink(root.path() / "outside" / "keep.txt", here() / "car.viv");
  fs::create_directory_symlink(root.path() / "outside" / "folder", here() / "folder-link");
  fs::create_directory_symlink(root.path() / "outside", here() / "PITWRIGHTZIPA.ZIP");
  fs::create_symlink(root.path() / "outside" / "missing.txt", here() / "dangling");
  testsupport::makeTree(here(), {{"sub/deeper/file.txt", "x"}, {"readonly.txt", "r"}});
  fs::create_symlink(temp, here() / "sub" / "temp-link");
  fs::permissions(here() / "readonly.txt", fs::perms::owner_read);
  const fs::path gone = here();
  const auto before = around();

  folder.reset();

  EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
  EXPECT_EQ(around(), before);
  EXPECT_EQ(testsupport::readFile(root.path() / "outside" / "folder" / "inner.txt"), "inner");
}

// A link put in the folder's own place goes as a link; what it names stays.
TEST_F(PackageTest, ALinkInTheFoldersPlaceGoesAsALink) {
#ifdef _WIN32
  GTEST_SKIP() << "no links to make: mingw's std::filesystem makes none, nor does Wine";
#endif
  const fs::path place = here();
  fs::remove(place);
  fs::create_directory_symlink(root.path() / "outside", place);
  folder.reset();
  EXPECT_FALSE(fs::exists(fs::symlink_status(place)));
  EXPECT_EQ(testsupport::readFile(root.path() / "outside" / "keep.txt"), "keep");
}

TEST_F(PackageTest, HostilePackageWritesNothingOutsideOrOverTheInstallationsFiles) {
  const auto before = around();
  const std::string package = testsupport::makeZip({{"../x", "1"},
                                                    {(root.path() / "outside" / "abs").string(), "2"},
                                                    {"C:\\x", "3"},
                                                    {"link", "../outside/keep.txt", ZipEntry::Link},
                                                    {"EXEC.BAT", "evil"},
                                                    {"sub/pitwrightzipa.zip", "evil"},
                                                    {"PKZIP25.EXE", "evil"},
                                                    {"notes.txt", "the package's"},
                                                    {"car.viv", "VIV"}});
  install(package);

  EXPECT_EQ(around(), before);
  EXPECT_EQ(carFile(), "VIV");
  EXPECT_EQ(testsupport::readFile(here() / "EXEC.BAT"), script());
  EXPECT_EQ(testsupport::readFile(here() / "pitwrightzipa.zip"), package);
  EXPECT_EQ(testsupport::readFile(here() / "PKZIP25.EXE"), testsupport::readFile(kArchiver));
  std::vector<std::string> kept{"EXEC.BAT", "PKZIP25.EXE", "abs", "car.viv", "notes.txt", "pitwrightzipa.zip", "x"};
#ifdef _WIN32
  // There the absolute path names a drive, which the archiver refuses whole, as "C:\x".
  std::erase(kept, "abs");
#endif
  EXPECT_EQ(testsupport::entryNames(here()), kept);
}

// Without the archiver nothing runs, and the user hears why.
TEST_F(PackageTest, WithoutTheArchiverNothingIsUnpacked) {
  testsupport::TempDir emptyProgramFolder;
  std::string reason;
  ASSERT_EQ(copy(testsupport::makeZip({{"car.viv", "VIV"}}), reason), install::PackageCopy::Copied) << reason;
  const auto started = install::startUnpacking(folder->path(), emptyProgramFolder.path().string());
  EXPECT_FALSE(started.run);
  EXPECT_NE(started.problem.find("PKZIP25.EXE cannot be copied"), std::string::npos) << started.problem;
  EXPECT_EQ(carFile(), std::nullopt);
  EXPECT_EQ(testsupport::entryNames(here()), (std::vector<std::string>{"pitwrightzipa.zip"}));
}

// The archiver of the program's folder runs, never a file that turns up in the folder as
// "pkzip25".
TEST_F(PackageTest, ArchiverRunsFromTheProgramsFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "cmd.exe finds pkzip25 in the folder first: on Windows the program's own copy there is what runs";
#endif
  std::string reason;
  ASSERT_EQ(copy(testsupport::makeZip({{"car.viv", "VIV"}}), reason), install::PackageCopy::Copied) << reason;
  // A program folder whose archiver is a copy of the real one under the same name.
  testsupport::TempDir programs;
  fs::copy_file(kArchiver, programs.path() / "PKZIP25.EXE");
  const auto started = install::startUnpacking(folder->path(), programs.path().string());
  ASSERT_TRUE(started.run) << started.problem;
  ASSERT_TRUE(started.run->wait(std::chrono::seconds(30)));
  EXPECT_EQ(carFile(), "VIV");

  // The copy replaced by a planted program: still the program folder's archiver runs.
  fs::remove(here() / "car.viv");
  fs::remove(here() / "PKZIP25.EXE");
  testsupport::writeFile(here() / "PKZIP25.EXE", "#!/bin/sh\ntouch planted-ran\n");
  fs::permissions(here() / "PKZIP25.EXE", fs::perms::owner_all);
  const auto run = platform::runScript((here() / "EXEC.BAT").string(), folder->path(),
                                       {{"pkzip25", (programs.path() / "PKZIP25.EXE").string()}});
  ASSERT_TRUE(run);
  ASSERT_TRUE(run->wait(std::chrono::seconds(30)));
  EXPECT_FALSE(fs::exists(here() / "planted-ran"));
  EXPECT_EQ(carFile(), "VIV");
}

// A TEMP mounted noexec, as /tmp often is: the archiver still runs (from the program's folder).
TEST_F(PackageTest, NoExecTempStillUnpacks) {
#ifndef __linux__
  GTEST_SKIP() << "a noexec tmpfs is a Linux mount";
#else
  folder.reset();
  if (::mount("tmpfs", temp.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=8m,mode=0700") != 0) {
    GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs root, or CAP_SYS_ADMIN)";
  }
  folder = makeFolder();
  install(testsupport::makeZip({{"car.viv", "VIV"}, {"id.txt", "Lotus Elise\r\n"}}));
  EXPECT_EQ(carFile(), "VIV");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(fs::status(here() / "PKZIP25.EXE").permissions(), fs::status(kArchiver).permissions());
  folder.reset();
  ::umount2(temp.c_str(), MNT_DETACH);
#endif
}

struct ProblemCase {
  const char* name;
  std::function<std::string(const fs::path& root)> package;  // gives the package's bytes
  const char* says;                                           // part of the problem shown
};

void PrintTo(const ProblemCase& row, std::ostream* out) { *out << row.name; }

class PackageProblem : public PackageTest, public testing::WithParamInterface<ProblemCase> {};

// What goes wrong in the archiver reaches the user in its own words; no car file is there.
TEST_P(PackageProblem, ArchiversMessageIsTheProblem) {
  install(GetParam().package(root.path()));
  EXPECT_EQ(carFile(), std::nullopt);
  const std::string problem = install::unpackingProblem(folder->path(), errors);
  EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
  EXPECT_FALSE(problem.starts_with("PKZIP25")) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  EXPECT_EQ(testsupport::entryNames(here()), (std::vector<std::string>{"EXEC.BAT", "PKZIP25.EXE", "pitwrightzipa.zip"}));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, PackageProblem,
    testing::Values(
        ProblemCase{"NotAZip", [](const fs::path&) { return std::string("<html>404 Not Found</html>"); },
                    "pitwrightzipa.zip cannot be read"},
        // A byte of the car's data changed on the way.
        ProblemCase{"Corrupt",
                    [](const fs::path&) {
                      std::string car;
                      for (int i = 0; car.size() < 20000; ++i) car += std::to_string(i * 7919 % 104729) + ",";
                      std::string zip = testsupport::makeZip({{"car.viv", car}});
                      zip[zip.size() / 3] = static_cast<char>(zip[zip.size() / 3] ^ 0x55);
                      return zip;
                    },
                    "car.viv cannot be read"},
        ProblemCase{"Encrypted",
                    [](const fs::path&) { return testsupport::patchZip(testsupport::makeZip({{"car.viv", "V"}}), 1); },
                    "encrypted"},
        // 2 GiB of id.txt in a package of 2 MB: refused whole, nothing of it read.
        ProblemCase{"HugeIdFile",
                    [](const fs::path& root) {
                      testsupport::writeZerosZip(root / "big.zip", "id.txt", std::uint64_t{2} << 30);
                      return testsupport::readFile(root / "big.zip");
                    },
                    "more than 256 MiB"},
        ProblemCase{"TooManyEntries",
                    [](const fs::path&) {
                      std::vector<ZipEntry> entries;
                      for (int i = 0; i < 5000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
                      entries.push_back({"car.viv", "VIV"});
                      return testsupport::makeZip(entries);
                    },
                    "more than 1000 entries"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageTest, NoCarAndNoWordIsNoProblemText) {
  install(testsupport::makeZip({{"readme.txt", "no car"}}));
  EXPECT_EQ(install::unpackingProblem(folder->path(), errors), "");
  EXPECT_EQ(carFile(), std::nullopt);
}

// The package file takes a package up to its bound and no byte more, whatever writes it.
TEST_F(PackageTest, ThePackageFileStopsAtItsBound) {
  install::PackageFile file(*folder, 10);
  ASSERT_TRUE(file.create()) << file.errorString().toStdString();
  EXPECT_EQ(file.write("123456", 6), 6);
  EXPECT_EQ(file.write("12345", 5), -1);
  EXPECT_NE(file.errorString().toStdString().find("the package is larger than"), std::string::npos);
  EXPECT_EQ(file.write("1234", 4), 4);
  file.close();
  EXPECT_EQ(testsupport::readFile(here() / "pitwrightzipa.zip"), "1234561234");
}

// The package file is always a new one: nothing already there is opened.
TEST_F(PackageTest, ThePackageFileIsNeverOneAlreadyThere) {
#ifdef _WIN32
  GTEST_SKIP() << "no links to make: mingw's std::filesystem makes none, nor does Wine";
#endif
  fs::create_symlink(root.path() / "outside" / "keep.txt", here() / "pitwrightzipa.zip");
  install::PackageFile file(*folder);
  EXPECT_FALSE(file.create());
  EXPECT_EQ(testsupport::readFile(root.path() / "outside" / "keep.txt"), "keep");
}

struct CopyCase {
  const char* name;
  // Makes the package to copy in `downloads`; gives its path.
  std::function<fs::path(const fs::path& downloads)> source;
  qint64 limit;
  install::PackageCopy outcome;
  const char* says;  // part of the reason
};

void PrintTo(const CopyCase& row, std::ostream* out) { *out << row.name; }

class PackageCopying : public PackageTest, public testing::WithParamInterface<CopyCase> {};

// A package on the disk goes into the installation's folder in pieces, up to the bound.
TEST_P(PackageCopying, ComesInWholeOrIsRefused) {
  const fs::path source = GetParam().source(downloads.path());
  std::string reason;
  install::PackageFile file(*folder, GetParam().limit);
  ASSERT_TRUE(file.create());

  EXPECT_EQ(install::copyPackage(source.string(), file, reason), GetParam().outcome);
  file.close();

  EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
  if (GetParam().outcome == install::PackageCopy::Copied) {
    EXPECT_EQ(testsupport::readFile(here() / "pitwrightzipa.zip"), testsupport::readFile(source));
  }
}

fs::path fileOf(const fs::path& path, std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>('a' + i * 7 % 26);
  testsupport::writeFile(path, bytes);
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PackageCopying,
    testing::Values(
        // More than one piece of the copy.
        CopyCase{"Whole", [](const fs::path& at) { return fileOf(at / "car.zip", (3 << 20) + 5); }, 4 << 20,
                 install::PackageCopy::Copied, ""},
        CopyCase{"AtTheBound", [](const fs::path& at) { return fileOf(at / "car.zip", 1000); }, 1000,
                 install::PackageCopy::Copied, ""},
        CopyCase{"PastTheBound", [](const fs::path& at) { return fileOf(at / "car.zip", 1001); }, 1000,
                 install::PackageCopy::NotSaved, "the package is larger than"},
        CopyCase{"Missing", [](const fs::path& at) { return at / "gone.zip"; }, 1000, install::PackageCopy::Unreadable,
                 ""},
        CopyCase{"AFolder", [](const fs::path& at) { return at; }, 1000, install::PackageCopy::Unreadable, ""}
#ifdef __linux__
        // A pipe nobody writes to would never end.
        ,
        CopyCase{"APipe",
                 [](const fs::path& at) {
                   ::mkfifo((at / "pipe.zip").c_str(), 0600);
                   return at / "pipe.zip";
                 },
                 1000, install::PackageCopy::Unreadable, ""}
#endif
        ),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up mid-write, in a child whose file size limit plays the full disk: the
// copy says so, and its folder goes with nothing left in TEMP.
TEST_F(PackageTest, CopyCutShortSaysWhyAndLeavesNothing) {
#ifndef __linux__
  GTEST_SKIP() << "a full disk is played by RLIMIT_FSIZE in a forked child, which Windows has not";
#else
  const fs::path source = fileOf(downloads.path() / "car.zip", 1 << 20);
  const fs::path reasonFile = root.path() / "reason.txt";
  folder.reset();
  const auto before = testsupport::snapshot(temp);
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason;
    auto made = makeFolder();
    install::PackageCopy copied;
    {
      install::PackageFile file(*made);
      copied = file.create() ? install::copyPackage(source.string(), file, reason) : install::PackageCopy::Copied;
    }
    made.reset();
    testsupport::writeFile(reasonFile, reason.substr(0, 1000));
    ::_exit(copied == install::PackageCopy::NotSaved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-short copy was reported as done";
  EXPECT_NE(testsupport::readFile(reasonFile).find("File too large"), std::string::npos)
      << testsupport::readFile(reasonFile);
  EXPECT_EQ(testsupport::snapshot(temp), before);
#endif
}

}  // namespace
