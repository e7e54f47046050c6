// Changes the system does not allow, as for a game under Program Files on Windows: a folder or
// file of the game that the player may not change. The probe tells such a place from one that
// can be changed, and each command that fails names the place that refused it, and only that.
//
// Tests run as root here, which permissions do not stop: such places get the immutable attribute.
#include <gtest/gtest.h>

#include <functional>

#include "core/cars.h"
#include "core/groups.h"
#include "core/groupswitch.h"
#include "platform/filesystem.h"
#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/readonly.h"
#include "support/snapshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;

const testsupport::Tree kScene = {{"game/Data/groups.txt", " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n"},
                                  {"game/Data/Cars/NSX1/car.viv", "nsx"},
                                  {"game/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                                  {"game/Data/CAR1/CUDA/car.viv", "cuda"},
                                  {"game/Data/FeArt/VidWall/old.qfs", "old wall"},
                                  {"store/CUDA/car.viv", "stored cuda"},
                                  {"down/elise.viv", testsupport::makeCarFile("elise")},
                                  {"down/wall.qfs", "new wall"}};

class Scene : public testing::Test {
 protected:
  void SetUp() override { makeTree(dir_.path(), kScene); }
  // `relative` ("game/Data/Cars") as a path text, the way the program forms it.
  std::string text(const std::string& relative) const {
    std::string path = testsupport::gameDirText(dir_.path());
    for (char c : relative) path += c == '/' ? '\\' : c;
    return path;
  }
  // Makes `relative` a place the tests' user may not change; false when that cannot be had here.
  bool lock(const std::string& relative) {
    locked_.push_back(std::make_unique<testsupport::Unwritable>(dir_.path() / relative));
    return locked_.back()->ok();
  }
  testsupport::TempDir dir_;
  std::vector<std::unique_ptr<testsupport::Unwritable>> locked_;
};

// --- the probe ---------------------------------------------------------------------------------

struct Probe {
  const char* name;
  const char* locked;  // made unwritable first; empty for nothing
  const char* asked;
  bool refuses;
};
void PrintTo(const Probe& c, std::ostream* out) { *out << c.name; }

class ProbeTest : public Scene, public testing::WithParamInterface<Probe> {};

TEST_P(ProbeTest, TellsWhatMayNotBeChanged) {
  const Probe& c = GetParam();
  if (*c.locked && !lock(c.locked)) GTEST_SKIP() << "the file system does not take the immutable attribute";
  const auto before = testsupport::snapshot(dir_.path());
  EXPECT_EQ(platform::fs::refusesChanges(text(c.asked)), c.refuses);
  // Trying leaves nothing behind.
  EXPECT_EQ(testsupport::snapshot(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProbeTest,
    testing::Values(Probe{"WritableFolder", "", "game/Data/Cars", false},
                    Probe{"UnwritableFolder", "game/Data/Cars", "game/Data/Cars", true},
                    Probe{"UnwritableFile", "game/Data/groups.txt", "game/Data/groups.txt", true},
                    Probe{"WritableFile", "", "game/Data/groups.txt", false},
                    // Only the folder's own entries are locked.
                    Probe{"FileInUnwritableFolder", "game/Data", "game/Data/groups.txt", false},
                    Probe{"FolderInUnwritableFolder", "game/Data", "game/Data/Cars", false},
                    Probe{"Missing", "", "game/Data/nothing", false}),
    [](const testing::TestParamInfo<Probe>& info) { return info.param.name; });

// A file without its owner's write permission counts as read-only, for root as well.
TEST_F(Scene, ReadOnlyFileRefusesChanges) {
  fs::permissions(dir_.path() / "game/Data/groups.txt", fs::perms::owner_write | fs::perms::group_write |
                  fs::perms::others_write, fs::perm_options::remove);
  EXPECT_TRUE(platform::fs::refusesChanges(text("game/Data/groups.txt")));
}

// --- the commands ------------------------------------------------------------------------------

// A relative path's path text.
using Text = std::function<std::string(const std::string&)>;

struct Refusal {
  const char* name;
  const char* locked;
  // Runs the command, which must fail, and gives the place it names as refused.
  std::function<std::string(const Text&)> run;
  const char* refused;  // empty: the failure had another cause
};
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class CommandTest : public Scene, public testing::WithParamInterface<Refusal> {};

std::string addCar(const Text& text, const char* car, const char* wall) {
  const auto added = core::addCar(text("game/"), {"Lotus Elise", "ELIS", text(car), wall ? text(wall) : ""});
  return added ? "<added>" : added.refused;
}
std::string removeCar(const Text& text, const char* code) {
  const auto removed = core::removeCar(text("game/"), code, text("store/"));
  return removed ? "<removed>" : removed.refused;
}
std::string addGroup(const Text& text) {
  const auto added = core::addGroup(text("game/"), "Rally");
  return added == core::AddGroupOutcome::Added ? "<added>" : added.refused;
}
std::string switchGroup(const Text& text, const char* to) {
  const auto switched = core::switchGroup(text("game/"), "DEFAULT", to, 2);
  return switched ? "<switched>" : switched.refused;
}

// Nothing is left half done either: a car folder that could not go keeps its files.
TEST_P(CommandTest, NamesThePlaceThatRefusedIt) {
  const Refusal& c = GetParam();
  if (*c.locked && !lock(c.locked)) GTEST_SKIP() << "the file system does not take the immutable attribute";
  const auto before = testsupport::snapshot(dir_.path());
  const Text text = [this](const std::string& relative) { return this->text(relative); };
  EXPECT_EQ(c.run(text), *c.refused ? text(c.refused) : "");
  EXPECT_EQ(testsupport::snapshot(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    testing::Values(
        Refusal{"AddCar_Cars", "game/Data/Cars",
                [](const Text& t) { return addCar(t, "down/elise.viv", nullptr); }, "game/Data/Cars"},
        Refusal{"AddCar_VidWall", "game/Data/FeArt/VidWall",
                [](const Text& t) { return addCar(t, "down/elise.viv", "down/wall.qfs"); },
                "game/Data/FeArt/VidWall"},
        Refusal{"AddCar_MissingCarFile_VidWall_locked", "game/Data/FeArt/VidWall",
                [](const Text& t) { return addCar(t, "down/gone.viv", "down/wall.qfs"); }, ""},
        Refusal{"RemoveCar_Cars", "game/Data/Cars", [](const Text& t) { return removeCar(t, "NSX1"); },
                "game/Data/Cars"},
        Refusal{"RemoveCar_CarFolder", "game/Data/Cars/NSX1",
                [](const Text& t) { return removeCar(t, "NSX1"); }, "game/Data/Cars/NSX1"},
        Refusal{"RemoveCar_Missing", "", [](const Text& t) { return removeCar(t, "ZZZZ"); }, ""},
        Refusal{"RemoveStoredCar_Store", "store", [](const Text& t) { return removeCar(t, "CUDA"); },
                "store"},
        Refusal{"AddGroup_Data", "game/Data", [](const Text& t) { return addGroup(t); }, "game/Data"},
        Refusal{"AddGroup_GroupsFile", "game/Data/groups.txt", [](const Text& t) { return addGroup(t); },
                "game/Data/groups.txt"},
        Refusal{"SetActiveGroup_Data", "game/Data",
                [](const Text& t) { return switchGroup(t, "CAR1"); }, "game/Data"},
        Refusal{"SetActiveGroup_GroupsFile", "game/Data/groups.txt",
                [](const Text& t) { return switchGroup(t, "CAR1"); }, "game/Data/groups.txt"},
        Refusal{"SetActiveGroup_MissingGroup", "", [](const Text& t) { return switchGroup(t, "CAR9"); },
                ""}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
