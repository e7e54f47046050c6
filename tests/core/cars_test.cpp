/*
 * Checks core/cars.h against car folders built on disk with makeTree. It covers listing installed
 * cars, the fifty-car limit and reading a car's full name from its id.txt. On non-Windows systems
 * it also covers special files, the Wine prefix's code page and symlinked car folders. Every test
 * works in its own TempDir and passes the game folder as gameDirText text.
 */
#include "core/cars.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/snapshot.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "platform/scopedenv.h"
#endif

namespace {

using testsupport::makeTree;

// Sorts a copy so comparisons do not depend on the order installedCars returns.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CarsTest, ListsFourCharacterNamesOnly) {
  testsupport::TempDir dir;
  // Only four-character entries count. zz.v shows that a plain file with such a name is listed
  // too, while Traffic and abc are not.
  makeTree(dir.path(), {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                        {"Data/Cars/ab12/", ""},
                        {"Data/Cars/Traffic/", ""},
                        {"Data/Cars/abc/", ""},
                        {"Data/Cars/zz.v", "x"}});
  EXPECT_EQ(sorted(core::installedCars(testsupport::gameDirText(dir.path()))),
            (std::vector<std::string>{"NSX1", "ab12", "zz.v"}));
}

TEST(CarsTest, LimitIsReachedAtFiftyCars) {
  // The limit holds at 50 and above, not at 49.
  EXPECT_FALSE(core::carLimitReached(0));
  EXPECT_FALSE(core::carLimitReached(49));
  EXPECT_TRUE(core::carLimitReached(50));
  EXPECT_TRUE(core::carLimitReached(51));
}

TEST(CarsTest, MissingOrEmptyFolderGivesNoCars) {
  testsupport::TempDir dir;
  // No Data/Cars at all and an empty one both list nothing.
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
  // The first line comes without its CRLF, and a file with no line end gives its whole text.
  EXPECT_EQ(core::carFullName(game, "NSX1"), "Acura NSX");
  EXPECT_EQ(core::carFullName(game, "F355"), "Ferrari F355");
  // No id.txt, or an empty one, gives the code. A blank first line gives an empty name, not the
  // code.
  EXPECT_EQ(core::carFullName(game, "NOID"), "NOID");
  EXPECT_EQ(core::carFullName(game, "EMTY"), "EMTY");
  EXPECT_EQ(core::carFullName(game, "BLNK"), "");
}

TEST(CarsTest, FindsCarsWhateverTheCaseOnDisk) {
  testsupport::TempDir dir;
  // Folder and file names differ in case from Data/Cars/id.txt and are still found.
  makeTree(dir.path(), {{"DATA/cars/NSX1/ID.TXT", "Acura NSX\r\n"}});
  const std::string game = testsupport::gameDirText(dir.path());
  EXPECT_EQ(core::installedCars(game), std::vector<std::string>{"NSX1"});
  EXPECT_EQ(core::carFullName(game, "NSX1"), "Acura NSX");
}

#ifndef _WIN32
// An id.txt that is no regular file is no name: the list shows the code, and never waits on it.
TEST(CarsTest, AnIdFileThatIsNoFileGivesTheCodeName) {
  testsupport::TempDir dir;
  makeTree(dir.path(), {{"Data/Cars/FIFO/car.viv", "x"}, {"Data/Cars/ZERO/car.viv", "x"}});
  // Opening a FIFO for reading would block until a writer came, and /dev/zero never ends.
  ASSERT_EQ(::mkfifo((dir.path() / "Data/Cars/FIFO/id.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.path() / "Data/Cars/ZERO/id.txt");
  const std::string game = testsupport::gameDirText(dir.path());
  EXPECT_EQ(core::carFullName(game, "FIFO"), "FIFO");
  EXPECT_EQ(core::carFullName(game, "ZERO"), "ZERO");
}

// id.txt is written and read by the game's Windows tools in the ANSI code page of the prefix.
TEST(CarsTest, FullNamesAreInThePrefixCodePage) {
  testsupport::TempDir dir;
  platformtest::ScopedWinePrefix prefix(testsupport::makePrefix(dir.path(), testsupport::hiveWithCodePage("1251")));
  makeTree(dir.path(), {{"game/Data/Cars/LADA/id.txt", "\xCB\xE0\xE4\xE0 2107\r\n"}, {"car.viv", testsupport::makeCarFile()}});
  const std::string game = testsupport::gameDirText(dir.path() / "game");
  // The id.txt bytes are read through code page 1251 into UTF-8.
  EXPECT_EQ(core::carFullName(game, "LADA"), "Лада 2107");
  ASSERT_TRUE(core::addCar(game, {"Волга Café", "VOLG", dir.path().string() + "\\car.viv", ""}));
  // Writing goes back through the same code page. é has no place in it and becomes ?, and the line
  // ends in CRLF.
  EXPECT_EQ(testsupport::readFile(dir.path() / "game/Data/Cars/VOLG/id.txt"), "\xC2\xEE\xEB\xE3\xE0 Caf?\r\n");
}

// A car folder that links to a folder shared with another prefix: the link goes, the car's
// files stay where the link pointed.
TEST(CarsTest, LinkedCarFolderIsRemovedAsALink) {
  testsupport::TempDir dir;
  makeTree(dir.path(), {{"shared/NSX1/car.viv", "v"}, {"shared/NSX1/id.txt", "Acura\r\n"}, {"game/Data/Cars/", ""}});
  std::filesystem::create_directory_symlink(dir.path() / "shared" / "NSX1", dir.path() / "game/Data/Cars/NSX1");
  const std::string game = testsupport::gameDirText(dir.path() / "game");
  ASSERT_EQ(core::installedCars(game), std::vector<std::string>{"NSX1"});
  // snapshot records the shared folder before the removal. Checking its size of 3 keeps an empty
  // snapshot from passing the comparison.
  const auto shared = testsupport::snapshot(dir.path() / "shared");
  EXPECT_TRUE(core::removeCar(game, "NSX1"));
  EXPECT_TRUE(core::installedCars(game).empty());
  EXPECT_EQ(testsupport::snapshot(dir.path() / "shared"), shared);
  EXPECT_EQ(shared.size(), 3u);
}
#endif

}  // namespace
