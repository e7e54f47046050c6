// Cars that Windows keeps for the game in the player's VirtualStore (what the game, which has no
// manifest, wrote to "Data\Cars" under Program Files): the game sees them beside its own, so
// they are listed, marked, their names read and removed there. The store here is a folder made
// up for the test, handed over as the program hands over the one Windows gives.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/cars.h"
#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/snapshot.h"

namespace core {
void PrintTo(const ListedCar& car, std::ostream* out) { *out << car.codeName << (car.stored ? " (stored)" : ""); }
}  // namespace core

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::snapshot;

// NSX1 in the game folder and, written over by the game, as nsx1 in the store too; CUDA only in
// the store, beside entries that are no cars.
const testsupport::Tree kScene = {{"game/Data/Cars/NSX1/car.viv", "nsx"},
                                  {"game/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                                  {"game/Data/Cars/Traffic/", ""},
                                  {"store/CUDA/car.viv", "cuda"},
                                  {"store/CUDA/id.txt", "Plymouth Cuda\r\n"},
                                  {"store/nsx1/car.viv", "stored nsx"},
                                  {"store/Traffic/", ""},
                                  {"store/.ab1/", ""}};

std::vector<core::ListedCar> sorted(std::vector<core::ListedCar> cars) {
  std::sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) { return a.codeName < b.codeName; });
  return cars;
}

class VirtualStoreTest : public testing::Test {
 protected:
  void SetUp() override { makeTree(dir_.path(), kScene); }
  std::string game() const { return testsupport::gameDirText(dir_.path() / "game"); }
  std::string store() const { return testsupport::gameDirText(dir_.path() / "store"); }
  fs::path storePath() const { return dir_.path() / "store"; }
  fs::path carsPath() const { return dir_.path() / "game" / "Data" / "Cars"; }
  testsupport::TempDir dir_;
};

TEST_F(VirtualStoreTest, ListsStoredCarsMarkedAndTheGameFolderOnesOnce) {
  EXPECT_EQ(sorted(core::gameCars(game(), store())),
            (std::vector<core::ListedCar>{{"CUDA", true}, {"NSX1", false}}));
}

TEST_F(VirtualStoreTest, WithoutAStoreListsTheGameFolderAlone) {
  const std::vector<core::ListedCar> alone{{"NSX1", false}};
  EXPECT_EQ(core::gameCars(game(), ""), alone);
  fs::remove_all(storePath());
  EXPECT_EQ(core::gameCars(game(), store()), alone);
}

TEST_F(VirtualStoreTest, FindsEachCarWhereItIsListedFrom) {
  EXPECT_EQ(core::carFolder(game(), "CUDA", store()), store() + "CUDA");
  EXPECT_EQ(core::carFolder(game(), "NSX1", store()), game() + "Data\\Cars\\NSX1");
  EXPECT_EQ(core::readCarName(core::carFolder(game(), "CUDA", store()) + "\\id.txt"), "Plymouth Cuda");
}

TEST_F(VirtualStoreTest, RemovesAStoredCarFromTheStore) {
  const auto cars = snapshot(carsPath());
  EXPECT_TRUE(core::removeCar(game(), "CUDA", store()));
  EXPECT_FALSE(fs::exists(storePath() / "CUDA"));
  EXPECT_TRUE(fs::exists(storePath() / "nsx1"));
  EXPECT_EQ(snapshot(carsPath()), cars);
}

// The game folder's car goes; the one the store keeps under that name then shows, marked.
TEST_F(VirtualStoreTest, RemovesTheGameFolderCarOfANameBothHold) {
  EXPECT_TRUE(core::removeCar(game(), "NSX1", store()));
  EXPECT_FALSE(fs::exists(carsPath() / "NSX1"));
  EXPECT_TRUE(fs::exists(storePath() / "nsx1" / "car.viv"));
  EXPECT_EQ(sorted(core::gameCars(game(), store())),
            (std::vector<core::ListedCar>{{"CUDA", true}, {"nsx1", true}}));
}

// A new car under a name the store holds would be hidden from the game behind the stored one.
TEST_F(VirtualStoreTest, RefusesACodeNameTheStoreHolds) {
  makeTree(dir_.path(), {{"down/elise.viv", testsupport::makeCarFile("elise")}});
  const std::string viv = testsupport::gameDirText(dir_.path() / "down") + "elise.viv";
  for (const char* code : {"CUDA", "cuda"}) {
    const auto added = core::addCar(game(), {"Lotus Elise", code, viv, ""}, store());
    EXPECT_EQ(added.cause, core::AddCarCause::CodeNameTaken) << code;
  }
  EXPECT_FALSE(fs::exists(carsPath() / "CUDA"));
  EXPECT_TRUE(core::addCar(game(), {"Lotus Elise", "ELIS", viv, ""}, store()));
}

}  // namespace
