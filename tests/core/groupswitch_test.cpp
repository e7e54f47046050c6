#include <gtest/gtest.h>
#include <algorithm>

#include "core/groupswitch.h"
#include "support/gamefolder.h"
#include "support/snapshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;

const char* const kTwoGroups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";

// The two groups' file with another group count on line 2.
std::string withCount(const std::string& count) {
  return " 1\r\n" + count + "\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
}

// Two groups: Default active with its car in Data\Cars, Classics in CAR1.
class GroupSwitchTest : public testing::Test {
 protected:
  void SetUp() override {
    makeTree(dir_.path(), {{"Data/groups.txt", kTwoGroups},
                           {"Data/Cars/NSX1/car.viv", "nsx"},
                           {"Data/CAR1/CUDA/car.viv", "cuda"}});
  }
  std::string gameDir() const { return testsupport::gameDirText(dir_.path()); }
  fs::path data() const { return dir_.path() / "Data"; }

  testsupport::TempDir dir_;
};

TEST_F(GroupSwitchTest, SwapsFoldersAndRecordsActiveGroup) {
  ASSERT_TRUE(core::switchGroup(gameDir(), "DEFAULT", "CAR1", 2));
  EXPECT_EQ(testsupport::entryNames(data()), (std::vector<std::string>{"Cars", "DEFAULT", "groups.txt"}));
  EXPECT_EQ(readFile(data() / "Cars/CUDA/car.viv"), "cuda");
  EXPECT_EQ(readFile(data() / "DEFAULT/NSX1/car.viv"), "nsx");
  EXPECT_EQ(readFile(data() / "groups.txt"), " 2\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n");

  ASSERT_TRUE(core::switchGroup(gameDir(), "CAR1", "DEFAULT", 1));
  EXPECT_EQ(testsupport::entryNames(data()), (std::vector<std::string>{"CAR1", "Cars", "groups.txt"}));
  EXPECT_EQ(readFile(data() / "Cars/NSX1/car.viv"), "nsx");
  EXPECT_EQ(readFile(data() / "CAR1/CUDA/car.viv"), "cuda");
  EXPECT_EQ(readFile(data() / "groups.txt"), kTwoGroups);
}

TEST_F(GroupSwitchTest, SameGroupEndsWhereItWas) {
  makeTree(dir_.path(), {{"Data/groups.txt", "1\r\n1\r\nDefault\r\nDEFAULT\r\n"}});
  const auto before = snapshot(data());
  ASSERT_TRUE(core::switchGroup(gameDir(), "DEFAULT", "DEFAULT", 1));
  auto expected = before;
  expected["groups.txt"] = " 1\r\n1\r\nDefault\r\nDEFAULT\r\n";
  EXPECT_EQ(snapshot(data()), expected);
}

// A folder name that leads out of Data moves nothing, in either role: Data\Cars neither leaves the
// game nor is replaced by a folder from outside it.
TEST_F(GroupSwitchTest, AFolderOutsideDataMovesNothing) {
  makeTree(dir_.path(), {{"outside/FAKE/car.viv", "fake"}});
  const auto before = snapshot(dir_.path());
  EXPECT_FALSE(core::switchGroup(gameDir(), "..\\outside-cars", "CAR1", 2));
  EXPECT_FALSE(core::switchGroup(gameDir(), "DEFAULT", "..\\outside", 2));
  EXPECT_FALSE(core::switchGroup(gameDir(), "DEFAULT", "../outside", 2));
  EXPECT_EQ(snapshot(dir_.path()), before);
}

// Every failed switch leaves folders and groups file as they were.
struct FailedSwitch {
  const char* why;
  testsupport::Tree extra;  // laid out below the game folder first
  const char* removed;      // then removed below it, or nullptr
  const char* oldFolder;
  const char* newFolder;
};

void PrintTo(const FailedSwitch& c, std::ostream* out) { *out << c.why; }

class FailedSwitchTest : public GroupSwitchTest, public testing::WithParamInterface<FailedSwitch> {};

TEST_P(FailedSwitchTest, UndoesWhatItRenamed) {
  const FailedSwitch& failure = GetParam();
  makeTree(dir_.path(), failure.extra);
  if (failure.removed) fs::remove_all(dir_.path() / failure.removed);
  const auto before = snapshot(dir_.path());
  EXPECT_FALSE(core::switchGroup(gameDir(), failure.oldFolder, failure.newFolder, 2));
  EXPECT_EQ(snapshot(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSwitchTest,
    testing::Values(
        // An active number of 0 selects no folder: the first rename targets Data itself.
        FailedSwitch{"NoOldFolder", {}, nullptr, "", "CAR1"},
        FailedSwitch{"NoCarsFolder", {}, "Data/Cars", "DEFAULT", "CAR1"},
        FailedSwitch{"OldFolderNameTaken", {{"Data/DEFAULT/F355/car.viv", "f"}}, nullptr, "DEFAULT", "CAR1"},
        FailedSwitch{"NewFolderMissing", {}, "Data/CAR1", "DEFAULT", "CAR1"},
        FailedSwitch{"NewFolderIsFile", {{"Data/CAR2", "x"}}, nullptr, "DEFAULT", "CAR2"},
        FailedSwitch{"NoNewFolder", {}, nullptr, "DEFAULT", ""},
        // Both renames done, then the groups file cannot be rewritten.
        FailedSwitch{"GroupsFileMissing", {}, "Data/groups.txt", "DEFAULT", "CAR1"}),
    [](const testing::TestParamInfo<FailedSwitch>& info) { return std::string(info.param.why); });

TEST_F(GroupSwitchTest, AddGroupRecordsItAndCreatesFolder) {
  ASSERT_EQ(core::addGroup(gameDir(), "Rally"), core::AddGroupOutcome::Added);
  EXPECT_EQ(readFile(data() / "groups.txt"), withCount(" 3") + "Rally\r\nCAR2\r\n");
  EXPECT_TRUE(fs::is_directory(data() / "CAR2"));
  EXPECT_TRUE(fs::is_empty(data() / "CAR2"));  // "Data\Cars" holds only a car
}

TEST_F(GroupSwitchTest, AddGroupWithTakenFolderKeepsRecordAndNextTryGetsNextFolder) {
  makeTree(dir_.path(), {{"Data/CAR2/old.txt", "kept"}});
  EXPECT_EQ(core::addGroup(gameDir(), "Rally"), core::AddGroupOutcome::FolderNotCreated);
  EXPECT_EQ(readFile(data() / "CAR2/old.txt"), "kept");
  EXPECT_EQ(readFile(data() / "groups.txt"), withCount(" 3") + "Rally\r\nCAR2\r\n");

  ASSERT_EQ(core::addGroup(gameDir(), ""), core::AddGroupOutcome::Added);
  EXPECT_EQ(readFile(data() / "groups.txt"),
            withCount(" 4") + "Rally\r\nCAR2\r\n\r\nCAR3\r\n");
  EXPECT_TRUE(fs::is_directory(data() / "CAR3"));
}

TEST_F(GroupSwitchTest, AddGroupWithoutGroupsFileCreatesNothing) {
  fs::remove(data() / "groups.txt");
  const auto before = snapshot(dir_.path());
  EXPECT_EQ(core::addGroup(gameDir(), "Rally"), core::AddGroupOutcome::NotRecorded);
  EXPECT_EQ(snapshot(dir_.path()), before);
}

// The game's own folders among the cars: Traffic (with the police cars below it) and anything
// else whose name is not a code name. Cars, hidden folders and plain files are not among them.
class GameFoldersTest : public GroupSwitchTest {
 protected:
  void SetUp() override {
    GroupSwitchTest::SetUp();
    makeTree(dir_.path(), {{"Data/Cars/Traffic/tr01.viv", "traffic car"},
                           {"Data/Cars/Traffic/Pursuit/cop1.viv", "police car"},
                           {"Data/Cars/Traffic/Pursuit/empty/", ""},
                           {"Data/Cars/Extras/readme.txt", "extra"},
                           {"Data/Cars/.cache/x", "hidden"},
                           {"Data/Cars/notes.txt", "a plain file"}});
  }
  testsupport::Snapshot gameFoldersIn(const fs::path& folder) const {
    auto all = snapshot(folder);
    std::erase_if(all, [](const auto& entry) {
      return entry.first.rfind("Traffic", 0) != 0 && entry.first.rfind("Extras", 0) != 0;
    });
    return all;
  }
};

TEST_F(GameFoldersTest, AreTheFoldersTheCarListLeavesOut) {
  auto folders = core::gameFolders(gameDir());
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"Extras", "Traffic"}));
}

TEST_F(GameFoldersTest, NewGroupGetsACopyOfThem) {
  std::vector<std::pair<std::size_t, std::size_t>> told;
  const auto progress = [&told](std::size_t copied, std::size_t total) {
    told.emplace_back(copied, total);
    return true;
  };
  ASSERT_EQ(core::addGroup(gameDir(), "Rally", progress), core::AddGroupOutcome::Added);
  const auto copied = snapshot(data() / "CAR2");
  EXPECT_EQ(copied, gameFoldersIn(data() / "Cars"));
  EXPECT_EQ(copied.count("Traffic/Pursuit/cop1.viv"), 1u);
  EXPECT_EQ(copied.count("NSX1"), 0u);
  // Told before each of the three files and once at the end, always out of three.
  ASSERT_EQ(told.size(), 4u);
  for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], std::make_pair(i, std::size_t(3)));
  EXPECT_FALSE(core::groupLacksTraffic(gameDir(), "CAR2"));
  EXPECT_FALSE(core::groupLacksTraffic(gameDir(), "car2"));  // found as Windows finds it
  EXPECT_TRUE(core::groupLacksTraffic(gameDir(), "CAR1"));
  EXPECT_FALSE(core::groupLacksTraffic(gameDir(), "CAR9"));  // no such folder: the switch will say so
  EXPECT_FALSE(core::groupLacksTraffic(gameDir(), ""));
}

// A copy that is stopped or fails takes the group back: no folder, no record.
TEST_F(GameFoldersTest, StoppedCopyTakesTheGroupBack) {
  const auto before = snapshot(dir_.path());
  int asked = 0;
  const auto stopAtSecondFile = [&asked](std::size_t, std::size_t) { return ++asked < 2; };
  EXPECT_EQ(core::addGroup(gameDir(), "Rally", stopAtSecondFile), core::AddGroupOutcome::Stopped);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(snapshot(dir_.path()), before);
  // The next group gets the folder name the taken-back one had.
  ASSERT_EQ(core::addGroup(gameDir(), "Rally"), core::AddGroupOutcome::Added);
  EXPECT_TRUE(fs::is_directory(data() / "CAR2/Traffic/Pursuit"));
}

// A groups file that cannot get its old lines back keeps the new record; the group's folder
// goes all the same, and the outcome says so.
TEST_F(GameFoldersTest, AGroupsFileThatCannotBeSetBackIsTold) {
  const fs::path groups = data() / "groups.txt";
  const auto before = readFile(groups);
  const auto lockAndStop = [&groups](std::size_t, std::size_t) {
    fs::permissions(groups, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    return false;
  };
  EXPECT_EQ(core::addGroup(gameDir(), "Rally", lockAndStop), core::AddGroupOutcome::RecordKept);
  fs::permissions(groups, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(fs::exists(data() / "CAR2"));
  EXPECT_NE(readFile(groups).find("Rally\r\nCAR2\r\n"), std::string::npos);
}

#ifndef _WIN32
TEST_F(GameFoldersTest, FailedCopyTakesTheGroupBack) {
  // A link to nothing cannot be copied, whoever runs the test.
  fs::create_symlink("nowhere", data() / "Cars/Traffic/Pursuit/gone.viv");
  const auto before = snapshot(dir_.path());
  EXPECT_EQ(core::addGroup(gameDir(), "Rally"), core::AddGroupOutcome::NotCopied);
  EXPECT_EQ(snapshot(dir_.path()), before);
}
#endif

}  // namespace
