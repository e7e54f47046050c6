#include "core/cars.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/gamefolder.h"

namespace {

using testsupport::makeTree;

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CarsTest, ListsFourCharacterNamesOnly) {
  testsupport::TempDir dir;
  makeTree(dir.path(), {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                        {"Data/Cars/ab12/", ""},
                        {"Data/Cars/Traffic/", ""},
                        {"Data/Cars/abc/", ""},
                        {"Data/Cars/zz.v", "x"}});
  EXPECT_EQ(sorted(core::installedCars(testsupport::gameDirText(dir.path()))),
            (std::vector<std::string>{"NSX1", "ab12", "zz.v"}));
}

TEST(CarsTest, MissingOrEmptyFolderGivesNoCars) {
  testsupport::TempDir dir;
  EXPECT_TRUE(core::installedCars(testsupport::gameDirText(dir.path())).empty());
  makeTree(dir.path(), {{"Data/Cars/", ""}});
  EXPECT_TRUE(core::installedCars(testsupport::gameDirText(dir.path())).empty());
}

TEST(CarsTest, FullNameIsFirstLineOrCodeName) {
  testsupport::TempDir dir;
  makeTree(dir.path(), {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\nsecond line\r\n"},
                        {"Data/Cars/F355/id.txt", "Ferrari F355"},
                        {"Data/Cars/NOID/car.viv", "x"},
                        {"Data/Cars/EMTY/id.txt", ""},
                        {"Data/Cars/BLNK/id.txt", "\r\nname on line two\r\n"}});
  const std::string game = testsupport::gameDirText(dir.path());
  EXPECT_EQ(core::carFullName(game, "NSX1"), "Acura NSX");
  EXPECT_EQ(core::carFullName(game, "F355"), "Ferrari F355");
  EXPECT_EQ(core::carFullName(game, "NOID"), "NOID");
  EXPECT_EQ(core::carFullName(game, "EMTY"), "EMTY");
  EXPECT_EQ(core::carFullName(game, "BLNK"), "");
}

TEST(CarsTest, FindsCarsWhateverTheCaseOnDisk) {
  testsupport::TempDir dir;
  makeTree(dir.path(), {{"DATA/cars/NSX1/ID.TXT", "Acura NSX\r\n"}});
  const std::string game = testsupport::gameDirText(dir.path());
  EXPECT_EQ(core::installedCars(game), std::vector<std::string>{"NSX1"});
  EXPECT_EQ(core::carFullName(game, "NSX1"), "Acura NSX");
}

}  // namespace
