#include <gtest/gtest.h>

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

TEST_F(GroupSwitchTest, AddGroupRecordsItAndCreatesEmptyFolder) {
  ASSERT_TRUE(core::addGroup(gameDir(), "Rally"));
  EXPECT_EQ(readFile(data() / "groups.txt"), withCount(" 3") + "Rally\r\nCAR2\r\n");
  EXPECT_TRUE(fs::is_directory(data() / "CAR2"));
  EXPECT_TRUE(fs::is_empty(data() / "CAR2"));
}

TEST_F(GroupSwitchTest, AddGroupWithTakenFolderKeepsRecordAndNextTryGetsNextFolder) {
  makeTree(dir_.path(), {{"Data/CAR2/old.txt", "kept"}});
  EXPECT_FALSE(core::addGroup(gameDir(), "Rally"));
  EXPECT_EQ(readFile(data() / "CAR2/old.txt"), "kept");
  EXPECT_EQ(readFile(data() / "groups.txt"), withCount(" 3") + "Rally\r\nCAR2\r\n");

  ASSERT_TRUE(core::addGroup(gameDir(), ""));
  EXPECT_EQ(readFile(data() / "groups.txt"),
            withCount(" 4") + "Rally\r\nCAR2\r\n\r\nCAR3\r\n");
  EXPECT_TRUE(fs::is_directory(data() / "CAR3"));
}

TEST_F(GroupSwitchTest, AddGroupWithoutGroupsFileCreatesNothing) {
  fs::remove(data() / "groups.txt");
  const auto before = snapshot(dir_.path());
  EXPECT_FALSE(core::addGroup(gameDir(), "Rally"));
  EXPECT_EQ(snapshot(dir_.path()), before);
}

}  // namespace
