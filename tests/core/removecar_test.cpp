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
  EXPECT_EQ(core::removeCar(game, removal.code), removal.removed);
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
        // Only one file is read-only, so whatever the listing order, it is the one that stays.
        Removal{"ReadOnlyFileAlone",
                {{"NSX1/car.viv", "v"}}, "NSX1/car.viv", "NSX1", false, {{"NSX1", "/"}, {"NSX1/car.viv", "v"}}},
        Removal{"Subfolder",
                {{"NSX1/car.viv", "v"}, {"NSX1/id.txt", "n"}, {"NSX1/parts/wheel.fce", "w"}},
                nullptr, "NSX1", false, {{"NSX1", "/"}, {"NSX1/parts", "/"}, {"NSX1/parts/wheel.fce", "w"}}},
        Removal{"PlainFileEntry", {{"zz.v", "x"}}, nullptr, "zz.v", false, {{"zz.v", "x"}}},
        Removal{"Missing", {{"F355/car.viv", "f"}}, nullptr, "NSX1", false, {{"F355", "/"}, {"F355/car.viv", "f"}}},
        // A name with a separator would reach Data\Cars itself and delete its loose files.
        Removal{"NameReachingCarsFolder",
                {{"a/", ""}, {"readme.txt", "r"}}, nullptr, "a\\..", false, {{"a", "/"}, {"readme.txt", "r"}}},
        Removal{"EmptyName", {{"readme.txt", "r"}}, nullptr, "", false, {{"readme.txt", "r"}}}),
    [](const testing::TestParamInfo<Removal>& info) { return std::string(info.param.why); });

// With a read-only file among others, deletion stops there: the files listed before it are
// gone, it and those listed after it stay, and so does the folder.
TEST(RemoveCarStopsTest, StopsAtReadOnlyFileInListingOrder) {
  testsupport::TempDir dir;
  const fs::path car = dir.path() / "Data" / "Cars" / "NSX1";
  makeTree(car, {{"a.txt", "a"}, {"b.txt", "b"}, {"car.viv", "v"}, {"y.txt", "y"}, {"z.txt", "z"}});
  fs::permissions(car / "car.viv", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::string game = testsupport::gameDirText(dir.path());
  const auto order = platform::fs::listFolder(game + "Data\\Cars\\NSX1\\*.*", platform::fs::Normal);
  ASSERT_TRUE(order);
  const auto stop = std::find(order->begin(), order->end(), "car.viv");
  ASSERT_NE(stop, order->end());
  std::vector<std::string> expected(stop, order->end());
  std::sort(expected.begin(), expected.end());

  EXPECT_FALSE(core::removeCar(game, "NSX1"));
  EXPECT_EQ(testsupport::entryNames(car), expected);
  EXPECT_EQ(core::installedCars(game), std::vector<std::string>{"NSX1"});
}

}  // namespace
