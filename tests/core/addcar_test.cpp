/*
 * Tests core::addCar, core::isUsableCodeName and core::pictureName against a temporary game folder
 * and a downloads folder. AddCarTest builds a fresh tree for each test, and download() spells
 * paths with backslashes as the program does. The Refusal cases drive one parameterized test that
 * snapshots the game folder before and after each refused add and checks the cause, the path named
 * with it and whether a reason comes with it. The remaining tests cover accepting an unreadable
 * mesh, rollback when the VidWall folder is gone, and car files that are read-only as on a CD.
 */
#include <gtest/gtest.h>

#include "core/cars.h"
#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/snapshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;

// A well-formed car file from makeCarFile, compared byte for byte with what is installed.
const std::string kElise = testsupport::makeCarFile("elise car");

// A game with one installed car and an older video-wall picture, and a downloads folder with
// the files to add.
class AddCarTest : public testing::Test {
 protected:
  void SetUp() override {
    // text.viv holds plain text rather than an archive, cut.viv lacks the last byte of elise.viv
    // so an entry runs past the end, nomesh.viv has no car.fce, and badmesh.viv has an empty
    // car.fce.
    makeTree(dir_.path(), {{"game/Data/Cars/NSX1/car.viv", "nsx"},
                           {"game/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                           {"game/Data/FeArt/VidWall/old.qfs", "old wall"},
                           {"down/elise.viv", kElise},
                           {"down/text.viv", "elise car"},
                           {"down/cut.viv", kElise.substr(0, kElise.size() - 1)},
                           {"down/nomesh.viv", testsupport::makeBigf({{"carp.txt", "elise car"}})},
                           {"down/badmesh.viv", testsupport::makeBigf({{"car.fce", ""}, {"carp.txt", "x"}})},
                           {"down/wall.qfs", "new wall"}});
  }
  std::string gameDir() const { return testsupport::gameDirText(dir_.path() / "game"); }
  // Paths as the program forms them: backslashes after the folder's own path.
  std::string download(const std::string& name) const { return dir_.path().string() + "\\down\\" + name; }
  fs::path game() const { return dir_.path() / "game"; }

  testsupport::TempDir dir_;
};

TEST_F(AddCarTest, CreatesFolderCarFileAndName) {
  ASSERT_TRUE(core::addCar(gameDir(), {"Lotus Elise", "ELIS", download("elise.viv"), ""}));
  EXPECT_EQ(readFile(game() / "Data/Cars/ELIS/car.viv"), kElise);
  EXPECT_EQ(readFile(game() / "Data/Cars/ELIS/id.txt"), "Lotus Elise\r\n");
  EXPECT_EQ(testsupport::entryNames(game() / "Data/Cars/ELIS"), (std::vector<std::string>{"car.viv", "id.txt"}));
  // With no picture given, VidWall keeps only the picture it already had.
  EXPECT_EQ(testsupport::entryNames(game() / "Data/FeArt/VidWall"), std::vector<std::string>{"old.qfs"});
}

TEST_F(AddCarTest, EmptyFullNameWritesOneEmptyLine) {
  ASSERT_TRUE(core::addCar(gameDir(), {"", "ELIS", download("elise.viv"), ""}));
  // id.txt is the full name followed by CRLF, so an empty name leaves just "\r\n".
  EXPECT_EQ(readFile(game() / "Data/Cars/ELIS/id.txt"), "\r\n");
}

TEST_F(AddCarTest, PictureGoesToVidWallUnderTextAfterLastBackslash) {
  // The picture's name is the text after the last backslash: "…\down\wall.qfs" gives "wall.qfs".
  ASSERT_TRUE(core::addCar(gameDir(), {"Lotus Elise", "ELIS", download("elise.viv"), download("wall.qfs")}));
  EXPECT_EQ(readFile(game() / "Data/FeArt/VidWall/wall.qfs"), "new wall");
  EXPECT_EQ(readFile(game() / "Data/Cars/ELIS/id.txt"), "Lotus Elise\r\n");
}

TEST_F(AddCarTest, PictureWithoutBackslashKeepsWholeTextAsName) {
  const fs::path before = fs::current_path();
  // A bare "wall.qfs" is read from the current folder, so the test moves into the downloads and
  // restores the folder before asserting, so a failure cannot leave the process in the wrong
  // folder.
  fs::current_path(dir_.path() / "down");
  const bool added = !!core::addCar(gameDir(), {"Lotus Elise", "ELIS", download("elise.viv"), "wall.qfs"});
  fs::current_path(before);
  ASSERT_TRUE(added);
  EXPECT_EQ(readFile(game() / "Data/FeArt/VidWall/wall.qfs"), "new wall");
}

TEST_F(AddCarTest, PictureOfTheSameNameIsReplaced) {
  makeTree(game(), {{"Data/FeArt/VidWall/wall.qfs", "older picture"}});
  ASSERT_TRUE(core::addCar(gameDir(), {"Lotus Elise", "ELIS", download("elise.viv"), download("wall.qfs")}));
  EXPECT_EQ(readFile(game() / "Data/FeArt/VidWall/wall.qfs"), "new wall");
}

TEST_F(AddCarTest, UsableCodeNames) {
  // The accepted names show that exactly four characters are needed, counted as characters rather
  // than bytes ("Ä1b2" is five bytes in UTF-8), and that inner dots and spaces and a leading space
  // are allowed. The refused ones show that path separators, ":", "*", "?", quotes, angle
  // brackets, "|", tabs and a trailing dot or space are not.
  for (const char* name : {"NSX1", "a.b1", "Ä1b2", " abc", "ab c"}) EXPECT_TRUE(core::isUsableCodeName(name)) << name;
  for (const char* name : {"", "abc", "abcde", "..\\x", "a/bc", "ab: ", "abc.", "abc ", "a*bc", "a?bc", "a\"bc",
                           "a<bc", "a>bc", "a|bc", "ab\tc", "....", "a\\.."}) {
    EXPECT_FALSE(core::isUsableCodeName(name)) << name;
  }
}

TEST_F(AddCarTest, PictureName) {
  // Only the backslash separates: "C:/pics/wall.qfs" comes back whole, and a trailing backslash
  // leaves an empty name.
  const std::pair<const char*, const char*> cases[] = {{"C:\\pics\\wall.qfs", "wall.qfs"},
                                                       {"wall.qfs", "wall.qfs"},
                                                       {"C:\\pics\\", ""},
                                                       {"\\wall.qfs", "wall.qfs"},
                                                       {"C:/pics/wall.qfs", "C:/pics/wall.qfs"},
                                                       {"", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(core::pictureName(path), name) << path;
}

// Each refused or failed add leaves the game folder exactly as it was: no folder of a car
// that was not added, and the installed car untouched. It says why, with the file concerned.
struct Refusal {
  const char* why;
  core::CarToAdd car;  // "@" in a path stands for the downloads folder with its backslash
  core::AddCarCause cause;
  const char* path = "";    // the file or folder named with the cause, "@" as above
  bool systemReason = false;  // whether words saying why come with it: the system's, or the car file's fault
};

// Makes gtest print a failing case by its why instead of its bytes.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.why; }

class AddCarRefusedTest : public AddCarTest, public testing::WithParamInterface<Refusal> {};

TEST_P(AddCarRefusedTest, LeavesGameFolderAsItWas) {
  // Only the first "@" is replaced, which is enough since each path holds at most one.
  auto resolve = [this](std::string text) {
    if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, download(""));
    return text;
  };
  core::CarToAdd car = GetParam().car;
  car.vivFile = resolve(car.vivFile);
  car.vidwallFile = resolve(car.vidwallFile);
  // Snapshotted after the paths are resolved and before the add, so any file the failed add leaves
  // or changes shows as a difference.
  const auto before = snapshot(game());
  const core::AddCarResult result = core::addCar(gameDir(), car);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.cause, GetParam().cause);
  EXPECT_EQ(result.path, resolve(GetParam().path));
  // Either the system's reason or the car file's fault counts as words saying why.
  EXPECT_EQ(!result.reason.empty() || !result.fault.empty(), GetParam().systemReason) << result.reason;
  EXPECT_EQ(snapshot(game()), before);
}

// "TakenInOtherCase" shows that taken names are compared without case, "CarFileIsFolder" passes
// the downloads folder itself as the car file, and each test is named by its why.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddCarRefusedTest,
    testing::Values(
        Refusal{"ThreeCharacters", {"Lotus", "ELI", "@elise.viv", ""}, core::AddCarCause::CodeNameLength},
        Refusal{"FiveCharacters", {"Lotus", "ELISE", "@elise.viv", ""}, core::AddCarCause::CodeNameLength},
        Refusal{"EmptyCodeName", {"Lotus", "", "@elise.viv", ""}, core::AddCarCause::CodeNameLength},
        Refusal{"NoCarFile", {"Lotus", "ELIS", "", ""}, core::AddCarCause::NoCarFile},
        Refusal{"Taken", {"Lotus", "NSX1", "@elise.viv", ""}, core::AddCarCause::CodeNameTaken},
        Refusal{"TakenInOtherCase", {"Lotus", "nsx1", "@elise.viv", ""}, core::AddCarCause::CodeNameTaken},
        Refusal{"ParentFolder", {"Lotus", "..\\x", "@elise.viv", ""}, core::AddCarCause::CodeNameCharacters},
        Refusal{"Slash", {"Lotus", "a/bc", "@elise.viv", ""}, core::AddCarCause::CodeNameCharacters},
        Refusal{"ColonAndSpace", {"Lotus", "ab: ", "@elise.viv", ""}, core::AddCarCause::CodeNameCharacters},
        Refusal{"EndsInDot", {"Lotus", "abc.", "@elise.viv", ""}, core::AddCarCause::CodeNameCharacters},
        Refusal{"MissingCarFile", {"Lotus", "ELIS", "@nothere.viv", ""}, core::AddCarCause::CarFileMissing,
                "@nothere.viv"},
        Refusal{"CarFileIsFolder", {"Lotus", "ELIS", "@", ""}, core::AddCarCause::CarFileNotCopied, "@", true},
        Refusal{"MissingPicture", {"Lotus", "ELIS", "@elise.viv", "@nothere.qfs"}, core::AddCarCause::PictureNotCopied,
                "@nothere.qfs", true},
        Refusal{"PictureEndsInBackslash", {"Lotus", "ELIS", "@elise.viv", "@"}, core::AddCarCause::PictureNotCopied, "@",
                true},
        Refusal{"CarFileNotAnArchive", {"Lotus", "ELIS", "@text.viv", ""}, core::AddCarCause::CarFileDamaged,
                "@text.viv", true},
        Refusal{"CarFileEntryPastItsEnd", {"Lotus", "ELIS", "@cut.viv", ""}, core::AddCarCause::CarFileDamaged,
                "@cut.viv", true},
        Refusal{"CarFileWithoutMesh", {"Lotus", "ELIS", "@nomesh.viv", "@wall.qfs"}, core::AddCarCause::CarFileDamaged,
                "@nomesh.viv", true},
        Refusal{"MeshUnreadableNotAccepted", {"Lotus", "ELIS", "@badmesh.viv", "@wall.qfs"},
                core::AddCarCause::MeshUnreadable, "@badmesh.viv", true}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.why); });

// A mesh our reader cannot read is the player's call: refused until accepted, with the reader's
// cause, then installed as it is.
TEST_F(AddCarTest, UnreadableMeshIsInstalledOnceAccepted) {
  core::CarToAdd car{"Lotus", "ELIS", download("badmesh.viv"), ""};
  const auto refused = core::addCar(gameDir(), car);
  EXPECT_EQ(refused.cause, core::AddCarCause::MeshUnreadable);
  // english turns the reader's fault into the sentence the player sees.
  EXPECT_EQ(core::english(refused.fault), "car.fce is not a mesh of this game.");
  EXPECT_FALSE(fs::exists(game() / "Data/Cars/ELIS"));
  car.unreadableMeshAccepted = true;
  // The same car goes through once unreadableMeshAccepted is set, and the file is copied
  // unchanged.
  ASSERT_TRUE(core::addCar(gameDir(), car));
  EXPECT_EQ(readFile(game() / "Data/Cars/ELIS/car.viv"), readFile(dir_.path() / "down/badmesh.viv"));
}

TEST_F(AddCarTest, FailedAddWithoutVidWallFolderRemovesTheCarFolder) {
  // Without FeArt the picture cannot be copied after the car folder is made, so the add must
  // remove that folder again.
  fs::remove_all(game() / "Data/FeArt");
  const auto before = snapshot(game());
  EXPECT_FALSE(core::addCar(gameDir(), {"Lotus", "ELIS", download("elise.viv"), download("wall.qfs")}));
  EXPECT_EQ(snapshot(game()), before);
}

void makeReadOnly(const fs::path& file) {
  // Clears the write bit for owner, group and others, leaving the other bits as they were.
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

class AddCarFromCdTest : public AddCarTest {};

// A car file from a CD is read-only; the car file copied from it must not be, or the rollback
// of a failed add (and a later Remove Car) could not delete it.
TEST_F(AddCarFromCdTest, FailedAddIsRolledBackCompletely) {
  makeReadOnly(dir_.path() / "down" / "elise.viv");
  const auto before = snapshot(game());
  // The missing picture fails the add after the read-only car file has been copied, so rolling
  // back must be able to delete the copy.
  EXPECT_FALSE(core::addCar(gameDir(), {"Lotus", "ELIS", download("elise.viv"), download("nothere.qfs")}));
  EXPECT_EQ(snapshot(game()), before);
}

TEST_F(AddCarFromCdTest, AddedCarCanBeRemoved) {
  makeReadOnly(dir_.path() / "down" / "elise.viv");
  ASSERT_TRUE(core::addCar(gameDir(), {"Lotus", "ELIS", download("elise.viv"), ""}));
  // The copy must be writable for removeCar to delete the folder.
  EXPECT_TRUE(core::removeCar(gameDir(), "ELIS"));
  EXPECT_FALSE(fs::exists(game() / "Data/Cars/ELIS"));
}

}  // namespace
