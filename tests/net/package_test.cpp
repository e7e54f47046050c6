// The package installation up to the unpacking: real packages saved in a temporary folder,
// unpacked by the real PKZIP25.EXE through the real script runner.
#include "net/package.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
  void SetUp() override { testsupport::makeTree(root.path(), {{"temp/", ""}, {"outside/keep.txt", "keep"}}); }

  // Saves and unpacks `package` as the download window does, waiting for the unpacking.
  void install(const std::string& package, const std::string& programFolder = kArchiver.parent_path().string()) {
    std::string reason;
    ASSERT_TRUE(net::savePackage(tempText, package, reason)) << reason;
    const auto started = net::startUnpacking(tempText, programFolder);
    ASSERT_TRUE(started.run) << started.problem;
    ASSERT_TRUE(started.run->wait(std::chrono::seconds(30))) << "the unpacking did not end";
    EXPECT_TRUE(started.run->finished());
    errors = started.run->errorOutput();
  }

  // Starts the unpacking where it must not run; gives the problem it reports.
  std::string refused(const std::string& package) {
    std::string reason;
    EXPECT_TRUE(net::savePackage(tempText, package, reason)) << reason;
    const auto started = net::startUnpacking(tempText, kArchiver.parent_path().string());
    EXPECT_FALSE(started.run);
    return started.problem;
  }

  std::optional<std::string> carFile() const { return platform::fs::readBytes(net::unpackedCarFile(tempText)); }

  testsupport::Snapshot outside() const {
    auto entries = testsupport::snapshot(root.path());
    std::erase_if(entries, [](const auto& entry) { return entry.first.starts_with("temp/"); });
    return entries;
  }

  std::string script() const {
    return "ECHO OFF\r\nCD " + tempText + "\r\npkzip25 -extract pitwrightzipa.zip\r\nPAUSE\r\n";
  }

  testsupport::TempDir root;
  fs::path temp = root.path() / "temp";
  std::string tempText = temp.string();
  std::string errors;  // the archiver's error output
};

struct WorkingCase {
  const char* name;
  std::vector<ZipEntry> entries;
};

void PrintTo(const WorkingCase& row, std::ostream* out) { *out << row.name; }

class PackageInstalls : public PackageTest, public testing::WithParamInterface<WorkingCase> {};

TEST_P(PackageInstalls, CarFileArchiverAndScriptInTheTemporaryFolder) {
  const std::string package = testsupport::makeZip(GetParam().entries);
  install(package);

  EXPECT_EQ(carFile(), "VIV\0data\r\n"s);
  EXPECT_EQ(testsupport::readFile(temp / "pitwrightzipa.zip"), package);
  EXPECT_EQ(testsupport::readFile(temp / "EXEC.BAT"), script());
  EXPECT_EQ(testsupport::readFile(temp / "PKZIP25.EXE"), testsupport::readFile(kArchiver));
  EXPECT_EQ(fs::status(temp / "PKZIP25.EXE").permissions(), fs::status(kArchiver).permissions());
  EXPECT_EQ(net::extractionScript(tempText),
            (std::vector<std::string>{"ECHO OFF", "CD " + tempText, "pkzip25 -extract pitwrightzipa.zip", "PAUSE"}));
}

INSTANTIATE_TEST_SUITE_P(
    Packages, PackageInstalls,
    testing::Values(WorkingCase{"CarAtTop", {{"car.viv", "VIV\0data\r\n"s}, {"readme.txt", "hi"}}},
                    WorkingCase{"CarInCapitals", {{"CAR.VIV", "VIV\0data\r\n"s}}},
                    WorkingCase{"CarInAFolder", {{"Skyline/", "", ZipEntry::Folder}, {"Skyline/car.viv", "VIV\0data\r\n"s}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageTest, SecondDownloadFindsNoCarOrProgramOfTheFirst) {
  // The first package leaves a car and programs the script could find in the archiver's place.
  install(testsupport::makeZip(
      {{"car.viv", "old"}, {"pkzip25.com", "#!/bin/sh\ntouch ran\n"}, {"Pkzip25.Bat", "ECHO bad"}}));
  ASSERT_EQ(carFile(), "old");

  install(testsupport::makeZip({{"readme.txt", "no car in here"}}));

  EXPECT_EQ(carFile(), std::nullopt);
  EXPECT_EQ(testsupport::entryNames(temp),
            (std::vector<std::string>{"EXEC.BAT", "PKZIP25.EXE", "pitwrightzipa.zip", "readme.txt"}));
}

TEST_F(PackageTest, HostilePackageWritesNothingOutsideOrOverTheInstallationsFiles) {
  const auto before = outside();
  const std::string package = testsupport::makeZip({{"../x", "1"},
                                                    {(root.path() / "outside" / "abs").string(), "2"},
                                                    {"C:\\x", "3"},
                                                    {"link", "../outside/keep.txt", ZipEntry::Link},
                                                    {"EXEC.BAT", "evil"},
                                                    {"sub/pitwrightzipa.zip", "evil"},
                                                    {"PKZIP25.EXE", "evil"},
                                                    {"car.viv", "VIV"}});
  install(package);

  EXPECT_EQ(outside(), before);
  EXPECT_EQ(carFile(), "VIV");
  EXPECT_EQ(testsupport::readFile(temp / "EXEC.BAT"), script());
  EXPECT_EQ(testsupport::readFile(temp / "pitwrightzipa.zip"), package);
  EXPECT_EQ(testsupport::readFile(temp / "PKZIP25.EXE"), testsupport::readFile(kArchiver));
  EXPECT_EQ(testsupport::entryNames(temp),
            (std::vector<std::string>{"EXEC.BAT", "PKZIP25.EXE", "abs", "car.viv", "pitwrightzipa.zip", "x"}));
}

// Links left in the temporary folder under the installation's names, in any case, are removed as
// links: what they point to stays as it was.
TEST_F(PackageTest, LinksInTheTemporaryFolderAreNotWrittenThrough) {
  for (const char* name : {"pitwrightzipa.zip", "EXEC.BAT", "car.viv", "PKZIP25.EXE", "Exec.bat"}) {
    fs::create_symlink(root.path() / "outside" / "keep.txt", temp / name);
  }
  fs::create_symlink(root.path() / "outside" / "missing.txt", temp / "CAR.VIV");
  const auto before = outside();

  install(testsupport::makeZip({{"car.viv", "VIV"}}));

  EXPECT_EQ(outside(), before);
  EXPECT_EQ(carFile(), "VIV");
  EXPECT_EQ(testsupport::readFile(temp / "EXEC.BAT"), script());
  for (const auto& name : testsupport::entryNames(temp)) EXPECT_FALSE(fs::is_symlink(temp / name)) << name;
}

// Without the archiver nothing runs, and the user hears why.
TEST_F(PackageTest, WithoutTheArchiverNothingIsUnpacked) {
  testsupport::TempDir emptyProgramFolder;
  std::string reason;
  ASSERT_TRUE(net::savePackage(tempText, testsupport::makeZip({{"car.viv", "VIV"}}), reason));
  const auto started = net::startUnpacking(tempText, emptyProgramFolder.path().string());
  EXPECT_FALSE(started.run);
  EXPECT_NE(started.problem.find("PKZIP25.EXE cannot be copied"), std::string::npos) << started.problem;
  EXPECT_EQ(carFile(), std::nullopt);
  EXPECT_EQ(testsupport::entryNames(temp), (std::vector<std::string>{"pitwrightzipa.zip"}));
}

struct LeftoverCase {
  const char* name;
  const char* file;  // left in TEMP, read-only, so that it cannot be removed
};

void PrintTo(const LeftoverCase& row, std::ostream* out) { *out << row.name; }

class PackageLeftover : public PackageTest, public testing::WithParamInterface<LeftoverCase> {};

// A file the script could run in the archiver's place, or an old car the Add Car dialog would
// install, stops the installation with its name when it cannot be removed; nothing runs.
TEST_P(PackageLeftover, UnremovableFileStopsTheUnpackingAndIsNamed) {
  const fs::path left = temp / GetParam().file;
  testsupport::writeFile(left, "#!/bin/sh\ntouch ran\n");
  fs::permissions(left, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::others_read);

  const std::string problem = refused(testsupport::makeZip({{"car.viv", "new"}}));

  EXPECT_NE(problem.find(tempText + "\\" + GetParam().file), std::string::npos) << problem;
  EXPECT_NE(problem.find("cannot be removed"), std::string::npos) << problem;
  std::vector<std::string> expected = {GetParam().file, "pitwrightzipa.zip"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(testsupport::entryNames(temp), expected);
  EXPECT_FALSE(fs::exists(temp / "ran"));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, PackageLeftover,
                         testing::Values(LeftoverCase{"ReadOnlyPkzip25Com", "PKZIP25.COM"},
                                         LeftoverCase{"ReadOnlyLowerCaseBat", "pkzip25.bat"},
                                         LeftoverCase{"ReadOnlyCmd", "Pkzip25.Cmd"},
                                         LeftoverCase{"ReadOnlyOldCar", "car.viv"},
                                         LeftoverCase{"ReadOnlyOldId", "ID.TXT"},
                                         LeftoverCase{"ReadOnlyOldScript", "exec.bat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The archiver of the program's folder runs, never a file that turns up in TEMP as "pkzip25":
// here one slipped in after the check, as another user or program could on a shared folder.
TEST_F(PackageTest, ArchiverRunsFromTheProgramsFolder) {
  std::string reason;
  ASSERT_TRUE(net::savePackage(tempText, testsupport::makeZip({{"car.viv", "VIV"}}), reason));
  // A program folder whose archiver is a copy of the real one under the same name.
  testsupport::TempDir programs;
  fs::copy_file(kArchiver, programs.path() / "PKZIP25.EXE");
  const auto started = net::startUnpacking(tempText, programs.path().string());
  ASSERT_TRUE(started.run) << started.problem;
  ASSERT_TRUE(started.run->wait(std::chrono::seconds(30)));
  EXPECT_EQ(carFile(), "VIV");

  // The copy in TEMP replaced by a planted program: still the program folder's archiver runs.
  fs::remove(temp / "car.viv");
  fs::remove(temp / "PKZIP25.EXE");
  testsupport::writeFile(temp / "PKZIP25.EXE", "#!/bin/sh\ntouch planted-ran\n");
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  fs::remove(temp / "EXEC.BAT");
  const std::vector<std::string> lines = net::extractionScript(tempText);
  std::string script;
  for (const auto& line : lines) script += line + "\r\n";
  testsupport::writeFile(temp / "EXEC.BAT", script);
  const auto run = platform::runScript((temp / "EXEC.BAT").string(), tempText,
                                       {{"pkzip25", (programs.path() / "PKZIP25.EXE").string()}});
  ASSERT_TRUE(run);
  ASSERT_TRUE(run->wait(std::chrono::seconds(30)));
  EXPECT_FALSE(fs::exists(temp / "planted-ran"));
  EXPECT_EQ(carFile(), "VIV");
}

// A TEMP mounted noexec, as /tmp often is: the archiver still runs (from the program's folder).
TEST_F(PackageTest, NoExecTempStillUnpacks) {
  if (::mount("tmpfs", temp.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=8m,mode=0700") != 0) {
    GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs root, or CAP_SYS_ADMIN)";
  }
  install(testsupport::makeZip({{"car.viv", "VIV"}, {"id.txt", "Lotus Elise\r\n"}}));
  EXPECT_EQ(carFile(), "VIV");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(fs::status(temp / "PKZIP25.EXE").permissions(), fs::status(kArchiver).permissions());
  ::umount2(temp.c_str(), MNT_DETACH);
}

struct ProblemCase {
  const char* name;
  std::function<std::string(const fs::path& temp)> package;  // gives the package's bytes
  const char* says;                                           // part of the problem shown
  std::vector<std::string> left;                              // TEMP afterwards
};

void PrintTo(const ProblemCase& row, std::ostream* out) { *out << row.name; }

class PackageProblem : public PackageTest, public testing::WithParamInterface<ProblemCase> {};

// What goes wrong in the archiver reaches the user in its own words; no car file is there.
TEST_P(PackageProblem, ArchiversMessageIsTheProblem) {
  install(GetParam().package(temp));
  EXPECT_EQ(carFile(), std::nullopt);
  const std::string problem = net::unpackingProblem(tempText, errors);
  EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
  EXPECT_FALSE(problem.starts_with("PKZIP25")) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  EXPECT_EQ(testsupport::entryNames(temp), GetParam().left);
}

const std::vector<std::string> kInstallFiles = {"EXEC.BAT", "PKZIP25.EXE", "pitwrightzipa.zip"};

INSTANTIATE_TEST_SUITE_P(
    Problems, PackageProblem,
    testing::Values(
        ProblemCase{"NotAZip", [](const fs::path&) { return std::string("<html>404 Not Found</html>"); },
                    "pitwrightzipa.zip cannot be read", kInstallFiles},
        // A byte of the car's data changed on the way.
        ProblemCase{"Corrupt",
                    [](const fs::path&) {
                      std::string car;
                      for (int i = 0; car.size() < 20000; ++i) car += std::to_string(i * 7919 % 104729) + ",";
                      std::string zip = testsupport::makeZip({{"car.viv", car}});
                      zip[zip.size() / 3] = static_cast<char>(zip[zip.size() / 3] ^ 0x55);
                      return zip;
                    },
                    "car.viv cannot be read", kInstallFiles},
        ProblemCase{"Encrypted",
                    [](const fs::path&) { return testsupport::patchZip(testsupport::makeZip({{"car.viv", "V"}}), 1); },
                    "encrypted", kInstallFiles},
        // 2 GiB of id.txt in a package of 2 MB: refused whole, nothing of it read.
        ProblemCase{"HugeIdFile",
                    [](const fs::path& temp) {
                      testsupport::writeZerosZip(temp.parent_path() / "big.zip", "id.txt", std::uint64_t{2} << 30);
                      return testsupport::readFile(temp.parent_path() / "big.zip");
                    },
                    "more than 256 MiB", kInstallFiles},
        ProblemCase{"TooManyEntries",
                    [](const fs::path&) {
                      std::vector<ZipEntry> entries;
                      for (int i = 0; i < 5000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
                      entries.push_back({"car.viv", "VIV"});
                      return testsupport::makeZip(entries);
                    },
                    "more than 1000 entries", kInstallFiles}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageTest, NoCarAndNoWordIsNoProblemText) {
  install(testsupport::makeZip({{"readme.txt", "no car"}}));
  EXPECT_EQ(net::unpackingProblem(tempText, errors), "");
  EXPECT_EQ(carFile(), std::nullopt);
}

// Once the car is added or the dialog cancelled, TEMP keeps nothing of the installation; files
// that were there before stay.
TEST_F(PackageTest, InstallFilesAreRemovedAfterwards) {
  testsupport::writeFile(temp / "someone-elses.txt", "keep");
  install(testsupport::makeZip({{"Skyline/car.viv", "VIV"},
                                {"id.txt", "Nissan Skyline\r\n"},
                                {"Readme.TXT", "read me"},
                                {"*", "star"},
                                {"dash.fsh", "paint"}}));
  ASSERT_EQ(carFile(), "VIV");
  ASSERT_TRUE(fs::exists(temp / "dash.fsh"));
  testsupport::writeFile(temp / "PKZIP25-PART-7", "left by a stopped archiver");

  net::removeInstallFiles(tempText, kArchiver.parent_path().string());

  EXPECT_EQ(testsupport::entryNames(temp), std::vector<std::string>{"someone-elses.txt"});
}

struct CleanUpCase {
  const char* name;
  // Fills the program folder the clean-up runs the archiver from.
  std::function<void(const fs::path& programs)> prepare;
  std::vector<std::string> left;  // TEMP afterwards
};

void PrintTo(const CleanUpCase& row, std::ostream* out) { *out << row.name; }

class PackageCleanUp : public PackageTest, public testing::WithParamInterface<CleanUpCase> {};

// After a stopped or failed unpacking the files go by the names the program folder's archiver
// lists; without a listing the half-written files, the car file and the id file still go, and
// the package stays for the next try.
TEST_P(PackageCleanUp, UnpackedFilesGoByTheArchiversListing) {
  testsupport::writeFile(temp / "someone-elses.txt", "keep");
  install(testsupport::makeZip({{"Skyline/car.viv", "VIV"},
                                {"id.txt", "Nissan Skyline\r\n"},
                                {"Readme.TXT", "read me"},
                                {"caf\x82.fsh", "named in the DOS code page"},
                                {"dash.fsh", "paint"}}));
  ASSERT_EQ(carFile(), "VIV");
  ASSERT_TRUE(fs::exists(temp / "caf\xc3\xa9.fsh"));
  testsupport::writeFile(temp / "PKZIP25-PART-7", "left by a stopped archiver");
  testsupport::TempDir programs;
  GetParam().prepare(programs.path());

  net::removeUnpackedFiles(tempText, programs.path().string());

  EXPECT_EQ(testsupport::entryNames(temp), GetParam().left);
}

// A stand-in archiver in `programs` that is a shell script printing `listing`.
void standIn(const fs::path& programs, const std::string& listing) {
  testsupport::writeFile(programs / "PKZIP25.EXE", "#!/bin/sh\nprintf '" + listing + "'\n");
  fs::permissions(programs / "PKZIP25.EXE", fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramFolders, PackageCleanUp,
    testing::Values(
        CleanUpCase{"RealArchiver",
                    [](const fs::path& programs) { fs::copy_file(kArchiver, programs / "PKZIP25.EXE"); },
                    {"EXEC.BAT", "PKZIP25.EXE", "pitwrightzipa.zip", "someone-elses.txt"}},
        CleanUpCase{"NoArchiver", [](const fs::path&) {},
                    {"EXEC.BAT", "PKZIP25.EXE", "Readme.TXT", "caf\xc3\xa9.fsh", "dash.fsh", "pitwrightzipa.zip",
                     "someone-elses.txt"}},
        // What it says on its error output is no name.
        CleanUpCase{"ArchiverThatFails",
                    [](const fs::path& programs) { standIn(programs, "dash.fsh\\n' >&2; exit 1; '"); },
                    {"EXEC.BAT", "PKZIP25.EXE", "Readme.TXT", "caf\xc3\xa9.fsh", "dash.fsh", "pitwrightzipa.zip",
                     "someone-elses.txt"}},
        // Only lines written in full are names; an empty one names nothing.
        CleanUpCase{"ListingCutShort",
                    [](const fs::path& programs) { standIn(programs, "dash.fsh\\n\\nReadme.TXT"); },
                    {"EXEC.BAT", "PKZIP25.EXE", "Readme.TXT", "caf\xc3\xa9.fsh", "pitwrightzipa.zip",
                     "someone-elses.txt"}},
        // Names of the installation's own files or with wildcards are never removed by a listing.
        CleanUpCase{"ListingOfInstallFilesAndPatterns",
                    [](const fs::path& programs) {
                      standIn(programs,
                              "Exec.Bat\\npkzip25.exe\\nPITWRIGHTZIPA.ZIP\\n*\\n*.fsh\\nsomeone-elses.txt\\n");
                    },
                    {"EXEC.BAT", "PKZIP25.EXE", "Readme.TXT", "caf\xc3\xa9.fsh", "dash.fsh", "pitwrightzipa.zip"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaveFailure {
  const char* name;
  std::function<std::string(const fs::path& temp)> prepare;  // gives the temporary folder's text
  const char* says;
};

void PrintTo(const SaveFailure& row, std::ostream* out) { *out << row.name; }

class PackageSave : public PackageTest, public testing::WithParamInterface<SaveFailure> {};

TEST_P(PackageSave, FailureStopsWithAReasonAndLeavesNoPackage) {
  const std::string folder = GetParam().prepare(temp);
  std::string reason;
  EXPECT_FALSE(net::savePackage(folder, "PK\x03\x04 package", reason));
  EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
  EXPECT_FALSE(fs::is_regular_file(temp / "pitwrightzipa.zip"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PackageSave,
    testing::Values(
        SaveFailure{"NoTemporaryFolder", [](const fs::path&) { return std::string(); }, "set TEMP"},
        SaveFailure{"MissingFolder", [](const fs::path& temp) { return (temp / "gone").string(); },
                    "No such file or directory"},
        SaveFailure{"NameHeldByAFolder",
                    [](const fs::path& temp) {
                      fs::create_directory(temp / "PitwrightZipA.zip");
                      return temp.string();
                    },
                    "cannot be replaced"}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up mid-write, in a child whose file size limit plays the full disk.
TEST_F(PackageTest, SaveCutShortLeavesNoHalfPackage) {
  const fs::path reasonFile = root.path() / "reason.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason;
    const bool saved = net::savePackage(tempText, std::string(1 << 20, 'z'), reason);
    testsupport::writeFile(reasonFile, reason.substr(0, 1000));
    ::_exit(saved ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-short save was reported as done";
  EXPECT_NE(testsupport::readFile(reasonFile).find("File too large"), std::string::npos);
  EXPECT_EQ(testsupport::entryNames(temp), std::vector<std::string>{});
}

}  // namespace
