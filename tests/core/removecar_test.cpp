#include <algorithm>

#include <gtest/gtest.h>

#include "core/cars.h"
#include "platform/filesystem.h"
#include "support/gamefolder.h"
#include "support/snapshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::Snapshot;

// Each case lays out Data\Cars, removes one code name and states what is left of Data\Cars.
struct Removal {
  const char* why;
  testsupport::Tree cars;      // below Data/Cars
  const char* readOnly;        // a file below Data/Cars made read-only, or nullptr
  const char* code;
  bool removed;
  Snapshot left;               // below Data/Cars afterwards
};

void PrintTo(const Removal& c, std::ostream* out) { *out << c.why; }

class RemoveCarTest : public testing::TestWithParam<Removal> {
 protected:
  testsupport::TempDir dir_;
};

TEST_P(RemoveCarTest, RemovesFolderOrStops) {
  const Removal& removal = GetParam();
  const fs::path cars = dir_.path() / "Data" / "Cars";
  fs::create_directories(cars);
  makeTree(cars, removal.cars);
  if (removal.readOnly) {
    fs::permissions(cars / removal.readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  const std::string game = testsupport::gameDirText(dir_.path());
  EXPECT_EQ(static_cast<bool>(core::removeCar(game, removal.code)), removal.removed);
  EXPECT_EQ(testsupport::snapshot(cars), removal.left);
  // Trying again ends the same way and takes nothing more.
  if (!removal.removed) {
    EXPECT_FALSE(core::removeCar(game, removal.code));
    EXPECT_EQ(testsupport::snapshot(cars), removal.left);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveCarTest,
    testing::Values(
        Removal{"CarFileAndName",
                {{"NSX1/car.viv", "v"}, {"NSX1/id.txt", "Acura\r\n"}, {"F355/car.viv", "f"}},
                nullptr, "NSX1", true, {{"F355", "/"}, {"F355/car.viv", "f"}}},
        Removal{"HiddenFileAndOtherCase",
                {{"NSX1/car.viv", "v"}, {"NSX1/.hidden", "h"}}, nullptr, "nsx1", true, {}},
        Removal{"EmptyFolder", {{"NSX1/", ""}}, nullptr, "NSX1", true, {}},
        // A folder that cannot go as a whole stays as it was, car file and name included.
        Removal{"ReadOnlyFileAlone",
                {{"NSX1/car.viv", "v"}}, "NSX1/car.viv", "NSX1", false, {{"NSX1", "/"}, {"NSX1/car.viv", "v"}}},
        Removal{"ReadOnlyNameFile",
                {{"NSX1/car.viv", "v"}, {"NSX1/id.txt", "n"}}, "NSX1/id.txt", "NSX1", false,
                {{"NSX1", "/"}, {"NSX1/car.viv", "v"}, {"NSX1/id.txt", "n"}}},
        Removal{"Subfolder",
                {{"NSX1/car.viv", "v"}, {"NSX1/id.txt", "n"}, {"NSX1/parts/wheel.fce", "w"}}, nullptr, "NSX1", false,
                {{"NSX1", "/"}, {"NSX1/car.viv", "v"}, {"NSX1/id.txt", "n"}, {"NSX1/parts", "/"},
                 {"NSX1/parts/wheel.fce", "w"}}},
        Removal{"PlainFileEntry", {{"zz.v", "x"}}, nullptr, "zz.v", false, {{"zz.v", "x"}}},
        Removal{"Missing", {{"F355/car.viv", "f"}}, nullptr, "NSX1", false, {{"F355", "/"}, {"F355/car.viv", "f"}}},
        // A name with a separator would reach Data\Cars itself and delete its loose files.
        Removal{"NameReachingCarsFolder",
                {{"a/", ""}, {"readme.txt", "r"}}, nullptr, "a\\..", false, {{"a", "/"}, {"readme.txt", "r"}}},
        Removal{"EmptyName", {{"readme.txt", "r"}}, nullptr, "", false, {{"readme.txt", "r"}}}),
    [](const testing::TestParamInfo<Removal>& info) { return std::string(info.param.why); });

// Wherever a read-only file stands in the folder's order, nothing of the car is deleted.
TEST(RemoveCarStopsTest, ReadOnlyFileAnywhereKeepsTheWholeCar) {
  testsupport::TempDir dir;
  const fs::path car = dir.path() / "Data" / "Cars" / "NSX1";
  const testsupport::Tree files{{"a.txt", "a"}, {"b.txt", "b"}, {"car.viv", "v"}, {"y.txt", "y"}, {"z.txt", "z"}};
  makeTree(car, files);
  const std::string game = testsupport::gameDirText(dir.path());
  const auto order = platform::fs::listFolder(game + "Data\\Cars\\NSX1\\*.*", platform::fs::Normal);
  ASSERT_TRUE(order);
  const Snapshot before = testsupport::snapshot(car);
  for (const std::string& readOnly : {order->front(), order->back()}) {
    fs::permissions(car / readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(core::removeCar(game, "NSX1")) << readOnly;
    EXPECT_EQ(testsupport::snapshot(car), before) << readOnly;
    EXPECT_EQ(core::installedCars(game), std::vector<std::string>{"NSX1"});
    fs::permissions(car / readOnly, fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_TRUE(core::removeCar(game, "NSX1"));
  EXPECT_FALSE(fs::exists(car));
}

}  // namespace
