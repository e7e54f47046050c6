// The package installation up to the unpacking: real packages saved in a temporary folder,
// unpacked by the real PKZIP25.EXE through the real script runner.
#include "net/package.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/filesystem.h"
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
    const auto run = net::startUnpacking(tempText, programFolder);
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->wait(std::chrono::seconds(30))) << "the unpacking did not end";
    EXPECT_TRUE(run->finished());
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

TEST_F(PackageTest, WithoutTheArchiverNothingIsUnpacked) {
  testsupport::TempDir emptyProgramFolder;
  install(testsupport::makeZip({{"car.viv", "VIV"}}), emptyProgramFolder.path().string());
  EXPECT_EQ(carFile(), std::nullopt);
  EXPECT_EQ(testsupport::entryNames(temp), (std::vector<std::string>{"EXEC.BAT", "pitwrightzipa.zip"}));
}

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
