/*
 * Exercises the car file readers in core: readArchive parses a BIGF directory from the bytes plus
 * a file size given apart, readMesh turns car.fce bytes into placed vertices and triangles, and
 * readTga decodes the texture into 32-bit pixels. Each damaged input is built the same way: a
 * sound file from the testsupport builders has one field overwritten with setBig or setLittle. A
 * parameterised suite then checks the exact refusal text that core::english produces. The
 * CarFileTest fixture writes whole files into a temporary folder, so checkCarFile, checkCarMesh
 * and readCarModel can be tried on paths, including missing and oversized ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>

#include "core/carfile.h"
#include "support/carfile.h"
#include "support/gamefolder.h"

namespace {

// A car file's fault as the command line prints it.
std::optional<std::string> inEnglish(const std::optional<core::Text>& fault) {
  // Maps an absent fault to nullopt and a present one to its English text, so EXPECT_EQ can
  // compare against a plain string or std::nullopt.
  if (!fault) return std::nullopt;
  return core::english(*fault);
}

namespace fs = std::filesystem;
using testsupport::BigfEntry;
using testsupport::cubePart;
using testsupport::makeBigf;
using testsupport::makeCarFile;
using testsupport::makeFce;

// Writes value big-endian over four bytes starting at at, as the BIGF header and directory store
// numbers; at + 4 must not exceed bytes.size(). For example 4097 becomes 00 00 10 01.
void setBig(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}
// Little-endian counterpart, used for the mesh fields: 25 becomes 19 00 00 00.
void setLittle(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(CarArchive, ReadsTheDirectoryAndFindsNamesInAnyCase) {
  const std::string file = makeBigf({{"CAR.FCE", "mesh"}, {"carp.txt", "data"}, {"Car00.TGA", "picture"}});
  // The second argument is the file's size on disk, checked apart from the bytes themselves; here
  // the two agree.
  const auto archive = core::readArchive(file, file.size());
  ASSERT_TRUE(archive) << core::english(archive.cause);
  ASSERT_EQ(archive.value->entries.size(), 3u);
  // Lookup ignores case, yet the entry keeps its name as stored, and offset and length index
  // straight into the whole file.
  const core::ArchiveEntry* mesh = archive.value->find("car.fce");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->name, "CAR.FCE");
  EXPECT_EQ(file.substr(mesh->offset, mesh->length), "mesh");
  const core::ArchiveEntry* texture = archive.value->find("car00.tga");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(file.substr(texture->offset, texture->length), "picture");
  // An absent name gives nullptr rather than a failed read.
  EXPECT_EQ(archive.value->find("dash.fce"), nullptr);
}

TEST(CarArchive, TrustsTheFilesRealLengthNotItsSizeField) {
  std::string file = makeBigf({{"car.fce", "mesh"}});
  setBig(file, 4, 7);  // a careless tool's size field
  // A size field of 7, far below the real length, is ignored and the read still succeeds.
  EXPECT_TRUE(core::readArchive(file, file.size()));
  // An entry within the size field's claim but past the real end is still refused.
  std::string cut = makeBigf({{"car.fce", "mesh"}});
  // The size field now claims 1,000,000 bytes while pop_back drops the last byte of "mesh", so the
  // entry ends one byte past the real end.
  setBig(cut, 4, 1000000);
  cut.pop_back();
  const auto archive = core::readArchive(cut, cut.size());
  EXPECT_FALSE(archive);
  EXPECT_EQ(core::english(archive.cause), "the entry \"car.fce\" lies past the end of the file.");
}

// One refused archive. name becomes the instance's test name, so it must be letters and digits
// only; cause is the exact English text expected.
struct DamagedArchive {
  const char* name;
  std::string bytes;
  const char* cause;
};

std::vector<DamagedArchive> damagedArchives() {
  // Every case copies this two-entry archive and breaks one thing, so each refusal has a single
  // cause.
  const std::string sound = makeBigf({{"car.fce", "mesh"}, {"carp.txt", "data"}});
  std::vector<DamagedArchive> cases;
  std::string magic = sound;
  // Byte 3 is the last byte of the four-byte magic.
  magic[3] = 'H';
  cases.push_back({"BadMagic", magic, "it is not a BIGF archive."});
  // Ten bytes cannot hold the 16-byte header, and this gets the same cause as a wrong magic.
  cases.push_back({"ShorterThanItsHeader", sound.substr(0, 10), "it is not a BIGF archive."});
  // The directory stops in the middle of the second entry's name.
  cases.push_back({"TruncatedDirectory", sound.substr(0, 16 + 8 + 8 + 8 + 3), "its directory ends before its 2 entries do."});
  std::string unended = makeBigf({{"car.fce", ""}});
  unended.pop_back();  // the name's NUL
  // With empty data the directory is the last part of the file, so dropping the final byte leaves
  // the name with no terminator at all; the cause counts entries, not bytes.
  cases.push_back({"NameWithoutEnd", unended, "its directory ends before its 1 entries do."});
  std::string past = sound;
  // Byte 20 is the first entry's length, right after its offset at 16.
  setBig(past, 16 + 4, 5000);  // car.fce's length
  cases.push_back({"EntryPastTheEnd", past, "the entry \"car.fce\" lies past the end of the file."});
  std::string wraps = sound;
  setBig(wraps, 16, 0xFFFFFFF0);  // offset + length wraps around in 32 bits
  // 0xFFFFFFF0 + 0x20 is 0x1_0000_0010, which kept to 32 bits would be 0x10 and lie inside the
  // file; the expected cause shows the sum does not wrap.
  setBig(wraps, 16 + 4, 0x20);
  cases.push_back({"OffsetThatWouldOverflow", wraps, "the entry \"car.fce\" lies past the end of the file."});
  std::string many = sound;
  // Byte 8 holds the entry count, and the message prints it as read.
  setBig(many, 8, 0xFFFFFFFF);
  cases.push_back({"CountThatWouldOverflow", many, "its directory counts 4294967295 entries, more than 4096."});
  std::string more = sound;
  // 4097 is one over the limit; AsManyEntriesAsAllowedRead shows that 4096 itself is read.
  setBig(more, 8, 4097);
  cases.push_back({"OneEntryTooMany", more, "its directory counts 4097 entries, more than 4096."});
  // A 256-character name is refused; entries are counted from 1 in the message.
  std::string longName = makeBigf({{std::string(256, 'a'), "x"}});
  cases.push_back({"NameTooLong", longName, "entry 1 has no proper name."});
  return cases;
}

class DamagedArchiveTest : public testing::TestWithParam<DamagedArchive> {};

TEST_P(DamagedArchiveTest, IsRefusedWithItsCause) {
  const auto archive = core::readArchive(GetParam().bytes, GetParam().bytes.size());
  EXPECT_FALSE(archive);
  EXPECT_EQ(core::english(archive.cause), GetParam().cause);
}

// Names each instance after its case, e.g.
// CarArchive/DamagedArchiveTest.IsRefusedWithItsCause/BadMagic.
INSTANTIATE_TEST_SUITE_P(CarArchive, DamagedArchiveTest, testing::ValuesIn(damagedArchives()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarArchive, AsManyEntriesAsAllowedRead) {
  std::vector<BigfEntry> entries;
  // 4096 entries with empty data, the largest count accepted.
  for (int i = 0; i < 4096; ++i) entries.push_back({"f" + std::to_string(i), ""});
  const std::string file = makeBigf(entries);
  const auto archive = core::readArchive(file, file.size());
  ASSERT_TRUE(archive) << core::english(archive.cause);
  EXPECT_EQ(archive.value->entries.size(), 4096u);
}

TEST(CarArchive, FileOver64MiBIsNotACar) {
  const std::string head = makeBigf({{"car.fce", "mesh"}});
  // Only the size argument varies: exactly 64 << 20 = 67,108,864 bytes passes and one more is
  // refused, though the bytes are the same small archive.
  EXPECT_TRUE(core::readArchive(head, 64ull << 20));
  const auto archive = core::readArchive(head, (64ull << 20) + 1);
  EXPECT_FALSE(archive);
  EXPECT_EQ(core::english(archive.cause), "it is larger than 64 MiB.");
}

TEST(CarMesh, ReadsPartsPlacedVerticesAndTriangles) {
  // Three vertices and one triangle, with the part placed at (0.5, -0.25, 2).
  testsupport::FcePart wheel{":HLFW", {0.5f, -0.25f, 2}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {}};
  wheel.triangles.push_back({{2, 1, 0}, {0.25f, 0.5f, 0.75f}, {0.1f, 0.2f, 0.3f}, 4});
  // The body is a cube lifted by (0, 1, 0). The cube yields 24 vertices and 12 triangles, so the
  // wheel starts at vertex 24 and triangle 12, giving 27 and 13 in all. The last argument becomes
  // halfSize.
  const auto mesh = core::readMesh(makeFce({cubePart(":HB", {0, 1, 0}), wheel}, {0.9f, 0.6f, 2.2f}));
  ASSERT_TRUE(mesh) << core::english(mesh.cause);
  const core::Mesh& m = *mesh.value;
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_EQ(m.parts[0].name, ":HB");
  EXPECT_EQ(m.parts[1].name, ":HLFW");
  EXPECT_EQ(m.parts[1].firstVertex, 24u);
  EXPECT_EQ(m.parts[1].vertexCount, 3u);
  EXPECT_EQ(m.parts[1].firstTriangle, 12u);
  EXPECT_EQ(m.parts[1].triangleCount, 1u);
  ASSERT_EQ(m.vertices.size(), 27u);
  ASSERT_EQ(m.triangles.size(), 13u);
  EXPECT_FLOAT_EQ(m.halfSize.z, 2.2f);
  // The cube's first corner, (-1, 1, -1), moved up by its part's position.
  EXPECT_FLOAT_EQ(m.vertices[0].y, 2.0f);
  EXPECT_FLOAT_EQ(m.vertices[0].x, -1.0f);
  // The wheel's second vertex, placed.
  EXPECT_FLOAT_EQ(m.vertices[25].x, 0.5f);
  EXPECT_FLOAT_EQ(m.vertices[25].y, 0.75f);
  EXPECT_FLOAT_EQ(m.vertices[25].z, 2.0f);
  const core::MeshTriangle& t = m.triangles[12];
  // Corner indices are local to the part in the file and come out global: {2, 1, 0} + 24 = {26,
  // 25, 24}.
  EXPECT_EQ(t.corners, (std::array<std::uint32_t, 3>{26, 25, 24}));
  EXPECT_FLOAT_EQ(t.u[2], 0.75f);
  EXPECT_FLOAT_EQ(t.v[1], 0.2f);
  // culled() is false for the wheel's triangle and true for the cube's first, as cubePart builds
  // it.
  EXPECT_FALSE(t.culled());
  EXPECT_TRUE(m.triangles[0].culled());
}

// Same shape as DamagedArchive, for car.fce bytes given straight to readMesh.
struct DamagedMesh {
  const char* name;
  std::string bytes;
  const char* cause;
};

std::vector<DamagedMesh> damagedMeshes() {
  // A body cube and a scaled wheel cube, 24 vertices and 12 triangles each, make 48 vertices and
  // 24 triangles. As the cases use them, per-part numbers sit in tables 0x100 bytes apart, four
  // bytes per part: first vertex at 0x420, vertex count at 0x520, first triangle at 0x620 and
  // triangle count at 0x720.
  const std::string sound = makeFce({cubePart(":HB"), cubePart(":HLFW", {1, 0, 0}, 0.3f)});
  std::vector<DamagedMesh> cases;
  std::string magic = sound;
  // A zeroed first byte and a file cut to 0x2000 bytes give the same cause.
  magic[0] = 0;
  cases.push_back({"BadMagic", magic, "car.fce is not a mesh of this game."});
  cases.push_back({"ShorterThanItsHeader", sound.substr(0, 0x2000), "car.fce is not a mesh of this game."});
  std::string partPast = sound;
  // The wheel starts at vertex 24, so 24 + 25 = 49 runs past the 48 vertices.
  setLittle(partPast, 0x520 + 4, 25);  // the wheel's vertex count, past the 48 vertices
  cases.push_back({"PartPastItsVertices", partPast, "car.fce's part 2 (:HLFW) points past its vertices."});
  std::string cornerPast = sound;
  // The wheel's first triangle (the 13th) names its part's 24th vertex, which it lacks.
  setLittle(cornerPast, 0x2038 + 48 * 12 * 2 + 12 * 56 + 4, 24);
  // Each cube part has 24 vertices, so the wheel's local corners run 0 to 23, and 24 is the first
  // out of range.
  cases.push_back({"TriangleIndexPastItsPart", cornerPast,
                   "a triangle of car.fce's part 2 (:HLFW) points past the part's vertices."});
  std::string trianglesPast = sound;
  // Part 1 starts at triangle 0, so a count of 25 ends past the 24 triangles in the file.
  setLittle(trianglesPast, 0x720, 25);
  cases.push_back({"PartPastItsTriangles", trianglesPast, "car.fce's part 1 (:HB) points past its triangles."});
  std::string firstWraps = sound;
  // Part 2's first vertex 0xFFFFFFF0 plus its count 0x20 would wrap to 0x10 in 32 bits, inside 48;
  // the cause shows the sum is not taken modulo 2^32.
  setLittle(firstWraps, 0x420 + 4, 0xFFFFFFF0);
  setLittle(firstWraps, 0x520 + 4, 0x20);
  cases.push_back({"PartRangeThatWouldOverflow", firstWraps, "car.fce's part 2 (:HLFW) points past its vertices."});
  std::string cut = sound;
  // Dropping the last byte cuts the final triangle record, the last thing in the file.
  cut.resize(cut.size() - 1);
  cases.push_back({"TriangleTableCut", cut, "car.fce's triangle table lies past its end."});
  std::string vertexTable = sound;
  // 0x14 set to all ones; the cause names the vertex table.
  setLittle(vertexTable, 0x14, 0xFFFFFFFF);
  cases.push_back({"VertexTablePastTheEnd", vertexTable, "car.fce's vertex table lies past its end."});
  std::string together = sound;
  // 0x08 counts triangles and 0x0C vertices, in the order the message gives them: 50,001 + 50,000
  // = 100,001 is one over the total that MostElementsAllowedAreRead reaches exactly.
  setLittle(together, 0x08, 50001);
  setLittle(together, 0x0C, 50000);
  cases.push_back({"TooManyTogether", together, "car.fce counts 50001 triangles and 50000 vertices, more than 100,000 together."});
  std::string triangles = sound;
  // Both counts at their largest; the message prints each count as read.
  setLittle(triangles, 0x08, 0xFFFFFFFF);
  setLittle(triangles, 0x0C, 0xFFFFFFFF);
  cases.push_back({"CountsThatWouldOverflow", triangles,
                   "car.fce counts 4294967295 triangles and 4294967295 vertices, more than 100,000 together."});
  // The wheel's vertices start inside the body's.
  std::string sharedVertices = sound;
  // The body covers vertices 0 to 23, so a wheel starting at 23 shares one vertex.
  setLittle(sharedVertices, 0x420 + 4, 23);
  cases.push_back({"PartsShareVertices", sharedVertices, "car.fce's part 1 (:HB) and part 2 (:HLFW) share vertices."});
  // Every part claims the same triangles, as 64 of them would to multiply one table.
  std::string sharedTriangles = sound;
  // Part 2 gets triangles 0 to 11, the body's own range.
  setLittle(sharedTriangles, 0x620 + 4, 0);
  setLittle(sharedTriangles, 0x720 + 4, 12);
  cases.push_back({"PartsShareTriangles", sharedTriangles, "car.fce's part 1 (:HB) and part 2 (:HLFW) share triangles."});
  std::string parts = sound;
  // 0x11C holds the part count; 65 is one over 64.
  setLittle(parts, 0x11C, 65);
  cases.push_back({"TooManyParts", parts, "car.fce counts more than 64 parts."});
  return cases;
}

class DamagedMeshTest : public testing::TestWithParam<DamagedMesh> {};

TEST_P(DamagedMeshTest, IsRefusedWithItsCause) {
  // readMesh takes the bytes alone, with no separate file size, unlike readArchive.
  const auto mesh = core::readMesh(GetParam().bytes);
  EXPECT_FALSE(mesh);
  EXPECT_EQ(core::english(mesh.cause), GetParam().cause);
}

INSTANTIATE_TEST_SUITE_P(CarMesh, DamagedMeshTest, testing::ValuesIn(damagedMeshes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarMesh, MostElementsAllowedAreRead) {
  // 50,000 vertices in one part and 50,000 triangles naming them.
  testsupport::FcePart part{":HB", {0, 0, 0}, {}, {}};
  for (std::uint32_t i = 0; i < 50000; ++i) part.vertices.push_back({static_cast<float>(i % 7), 0, 0});
  // Indices wrap modulo 50,000, so every corner stays inside the part. The total of 100,000 equals
  // kMaxMeshElements, the largest accepted.
  for (std::uint32_t i = 0; i < 50000; ++i) part.triangles.push_back({{i, (i + 1) % 50000, (i + 2) % 50000}, {}, {}, 0});
  const auto mesh = core::readMesh(makeFce({part}));
  ASSERT_TRUE(mesh) << core::english(mesh.cause);
  EXPECT_EQ(mesh.value->triangles.size() + mesh.value->vertices.size(), core::kMaxMeshElements);
}

// A number no car holds is brought within the bounds: a drawing never meets NaN, infinity or a
// float near its largest.
TEST(CarMesh, NumbersOutOfRangeAreBoundedWhenRead) {
  const float huge = 3e38f, nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Position (huge, 0, -inf), and vertices holding NaN, ±huge and inf.
  testsupport::FcePart part{":HB", {huge, 0, -inf}, {{0, 0, 0}, {0.01f, nan, -huge}, {inf, 0.01f, 1}}, {}};
  part.triangles.push_back({{0, 1, 2}, {huge, -huge, nan}, {inf, 0.5f, -inf}, 0});
  const auto mesh = core::readMesh(makeFce({part}, {huge, nan, 2}));
  ASSERT_TRUE(mesh) << core::english(mesh.cause);
  const core::Mesh& m = *mesh.value;
  // The texture coordinates show the rule: a finite value beyond the bound becomes ±most, while
  // NaN and either infinity become 0. So halfSize (huge, NaN, 2) reads as (most, 0, 2).
  const float most = core::kMaxMeshCoordinate;
  EXPECT_EQ(m.halfSize.x, most);
  EXPECT_EQ(m.halfSize.y, 0);
  EXPECT_EQ(m.halfSize.z, 2);
  // Placed: each coordinate of the part's position and the vertex bounded, then their sum.
  EXPECT_EQ(m.vertices[0].x, most);
  EXPECT_EQ(m.vertices[0].z, 0);  // an infinite position counts as none
  EXPECT_EQ(m.vertices[1].y, 0);
  // -huge becomes -most, and the position's z adds 0.
  EXPECT_EQ(m.vertices[1].z, -most);
  // With inf zeroed as in the texture coordinates, x is most + 0 = most and z is 0 + 1.
  EXPECT_EQ(m.vertices[2].x, most);
  EXPECT_FLOAT_EQ(m.vertices[2].z, 1);
  const core::MeshTriangle& t = m.triangles[0];
  EXPECT_EQ(t.u, (std::array<float, 3>{most, -most, 0}));
  EXPECT_EQ(t.v, (std::array<float, 3>{0, 0.5f, 0}));
}

TEST(CarMesh, VariantPartsAreKnownByTheirNames) {
  // Matching ignores case, as "Hidden" and "BROKEN" show. It also looks inside the name, not only
  // at its start, as ":HB_DMG" shows.
  for (const char* name : {"damaged body", ":HB_DMG", "Hidden wheel", "BROKEN glass"}) {
    EXPECT_TRUE(core::isVariantPart(name)) << name;
  }
  // An empty name is not a variant.
  for (const char* name : {":HB", ":HLFW", "body", "wheel front left", ""}) EXPECT_FALSE(core::isVariantPart(name)) << name;
}

// Whole files on disk, as Add Car and the preview meet them.
class CarFileTest : public testing::Test {
 protected:
  // Writes bytes into the temporary folder and returns the game folder text with the name
  // appended, the form the checks take.
  std::string write(const std::string& name, const std::string& bytes) {
    testsupport::writeFile(dir_.path() / name, bytes);
    return testsupport::gameDirText(dir_.path()) + name;
  }
  testsupport::TempDir dir_;
};

TEST_F(CarFileTest, SoundFilePassesTheCheck) {
  // nullopt means the file passes.
  EXPECT_EQ(inEnglish(core::checkCarFile(write("car.viv", makeCarFile()))), std::nullopt);
}

TEST_F(CarFileTest, DamagedFileIsNamedWithItsCause) {
  std::string past = makeCarFile();
  // One byte short, so the last entry, carp.txt, overruns the file. checkCarFile prefixes the
  // archive's cause with "The car file is damaged: ".
  past.resize(past.size() - 1);
  EXPECT_EQ(inEnglish(core::checkCarFile(write("past.viv", past))),
            "The car file is damaged: the entry \"carp.txt\" lies past the end of the file.");
  EXPECT_EQ(inEnglish(core::checkCarFile(write("text.viv", "not a car"))), "The car file is damaged: it is not a BIGF archive.");
  // A sound archive without car.fce is refused too.
  EXPECT_EQ(inEnglish(core::checkCarFile(write("nomesh.viv", makeBigf({{"carp.txt", "x"}})))),
            "The car file is damaged: it holds no car.fce.");
}

TEST_F(CarFileTest, FileOver64MiBIsRefused) {
  const std::string path = write("big.viv", makeBigf({{"car.fce", "mesh"}}));
  // The file's length on disk is what is judged; resize_file fills the added bytes with zeros.
  fs::resize_file(dir_.path() / "big.viv", (64ull << 20) + 1);  // sparse: no 64 MiB written
  EXPECT_EQ(inEnglish(core::checkCarFile(path)), "The car file is damaged: it is larger than 64 MiB.");
}

TEST_F(CarFileTest, UnreadableFileIsLeftToTheCopy) {
  // A file that cannot be read gives no fault from the check.
  EXPECT_EQ(inEnglish(core::checkCarFile(testsupport::gameDirText(dir_.path()) + "missing.viv")), std::nullopt);
}

// A mesh our reader cannot read does not stop a car file on the way in; it is only named, for a
// warning. A file refused on its own is not named twice.
TEST_F(CarFileTest, UnreadableMeshIsNamedForAWarning) {
  const std::string sound = makeCarFile();
  // The sound car file gives no mesh fault, whether read from a path or given as bytes.
  EXPECT_EQ(inEnglish(core::checkCarMesh(write("sound.viv", sound))), std::nullopt);
  EXPECT_EQ(inEnglish(core::checkCarMeshBytes(sound)), std::nullopt);
  std::string outOfRange = makeFce({cubePart(":HB")});
  setLittle(outOfRange, 0x720, 13);  // one triangle more than the mesh holds
  // An empty mesh, plain text and a mesh with a bad triangle count, each paired with the cause
  // both mesh checks must give.
  const std::pair<std::string, std::string> cases[] = {
      {"", "car.fce is not a mesh of this game."},
      {"random bytes, not a mesh at all", "car.fce is not a mesh of this game."},
      {outOfRange, "car.fce's part 1 (:HB) points past its triangles."},
  };
  for (const auto& [mesh, cause] : cases) {
    const std::string file = makeBigf({{"car.fce", mesh}, {"carp.txt", "x"}});
    const std::string path = write("bad.viv", file);
    // checkCarFile still passes the archive; only checkCarMesh and checkCarMeshBytes name the mesh
    // fault.
    EXPECT_EQ(inEnglish(core::checkCarFile(path)), std::nullopt);
    EXPECT_EQ(inEnglish(core::checkCarMesh(path)), cause);
    EXPECT_EQ(inEnglish(core::checkCarMeshBytes(file)), cause);
  }
  // A file that checkCarFile refuses gives no mesh fault, and neither does a missing file.
  EXPECT_EQ(inEnglish(core::checkCarMesh(write("text.viv", "not a car"))), std::nullopt);
  EXPECT_EQ(inEnglish(core::checkCarMesh(testsupport::gameDirText(dir_.path()) + "missing.viv")), std::nullopt);
}

TEST_F(CarFileTest, ModelHoldsMeshAndTexture) {
  const auto model = core::readCarModel(write("car.viv", makeCarFile()));
  ASSERT_TRUE(model) << core::english(model.cause);
  // 12 triangles, the count a cubePart gives.
  EXPECT_EQ(model.value->mesh.triangles.size(), 12u);
  // The texture is kept as raw TGA bytes: ID length 0, no colour map and image type 2, the layout
  // tgaHeader below writes.
  EXPECT_EQ(model.value->texture.substr(0, 3), std::string("\0\0\x02", 3));
}

TEST_F(CarFileTest, ModelWithABadMeshGivesItsCause) {
  std::string mesh = makeFce({cubePart(":HB")});
  // Reaches the first triangle's first corner, as in TriangleIndexPastItsPart but with one
  // 24-vertex part, and sets it to 99.
  setLittle(mesh, 0x2038 + 24 * 12 * 2 + 4, 99);
  const auto model = core::readCarModel(write("car.viv", makeBigf({{"car.fce", mesh}})));
  EXPECT_FALSE(model);
  // readCarModel prefixes the mesh's cause with "The car's mesh cannot be read: ".
  EXPECT_EQ(core::english(model.cause), "The car's mesh cannot be read: a triangle of car.fce's part 1 (:HB) points past the part's vertices.");
  // The check on the way in lets it pass: our reading of the mesh is not the game's.
  EXPECT_EQ(inEnglish(core::checkCarFile(write("car2.viv", makeBigf({{"car.fce", mesh}})))), std::nullopt);
}

}  // namespace

namespace {

// A 3 x 2 picture: top row red, green, blue; bottom row white, black, grey.
constexpr std::uint32_t kTop[3] = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr std::uint32_t kBottom[3] = {0xFFFFFF, 0x000000, 0x808080};
// Colour at (x, y), where y = 0 is the top row, the order readTga's pixels must follow.
std::uint32_t sample(int x, int y) { return y == 0 ? kTop[x] : kBottom[x]; }

// TGA stores each pixel as blue, green, red, so 0xFF0000 becomes the bytes 00 00 FF.
std::string bgr(std::uint32_t rgb) {
  return {static_cast<char>(rgb & 0xFF), static_cast<char>((rgb >> 8) & 0xFF), static_cast<char>((rgb >> 16) & 0xFF)};
}
// Builds the 18-byte TGA header for a 3 × 2 picture. Byte 1 is the colour-map type, byte 2 the
// image type, bytes 12 and 14 the low bytes of width and height, byte 16 the bits per pixel and
// byte 17 the descriptor. For a mapped picture, byte 5 holds the entry count (map.size() / 3
// three-byte colours) and byte 7 their 24 bits, and the map follows the header.
std::string tgaHeader(char type, char bits, char descriptor, char mapType = 0, std::string map = {}) {
  std::string header(18, '\0');
  header[1] = mapType;
  header[2] = type;
  if (mapType) {
    header[5] = static_cast<char>(map.size() / 3);
    header[7] = 24;
  }
  header[12] = 3;
  header[14] = 2;
  header[16] = bits;
  header[17] = descriptor;
  return header + map;
}

// One encoding of the same 3 × 2 picture.
struct TgaCase {
  const char* name;
  std::string bytes;
  bool greyOnly = false;
};

std::vector<TgaCase> tgaCases() {
  std::vector<TgaCase> cases;
  // makeTga writes the rows from the bottom up, as the case name says.
  cases.push_back({"BottomUp24", testsupport::makeTga(3, 2, sample)});
  // Descriptor 0x20 sets the top-left origin, so the top row comes first.
  std::string topDown = tgaHeader(2, 24, 0x20);
  for (int y = 0; y < 2; ++y) for (int x = 0; x < 3; ++x) topDown += bgr(sample(x, y));
  cases.push_back({"TopDown24", topDown});
  // 0x28 adds 8 alpha bits to the top-left origin; every alpha byte is 0xFF.
  std::string alpha = tgaHeader(2, 32, 0x28);
  for (int y = 0; y < 2; ++y) for (int x = 0; x < 3; ++x) alpha += bgr(sample(x, y)) + '\xFF';
  cases.push_back({"TopDown32", alpha});
  // Run-length: the bottom row as one literal packet, the top row as three runs of one.
  std::string rle = tgaHeader(10, 24, 0);
  rle += '\x02' + bgr(kBottom[0]) + bgr(kBottom[1]) + bgr(kBottom[2]);
  for (std::uint32_t c : kTop) rle += '\x80' + bgr(c);
  cases.push_back({"RunLength24", rle});
  // Type 1, with one 8-bit index per pixel into a six-colour map laid out in the picture's own
  // order, so indices 0 to 5 name each pixel, top row first.
  std::string mapped = tgaHeader(1, 8, 0x20, 1, bgr(kTop[0]) + bgr(kTop[1]) + bgr(kTop[2]) + bgr(kBottom[0]) + bgr(kBottom[1]) + bgr(kBottom[2]));
  mapped += std::string("\x00\x01\x02\x03\x04\x05", 6);
  cases.push_back({"ColourMapped", mapped});
  return cases;
}

class TgaTest : public testing::TestWithParam<TgaCase> {};

TEST_P(TgaTest, ReadsEveryPixelInItsPlace) {
  const auto picture = core::readTga(GetParam().bytes);
  ASSERT_TRUE(picture) << core::english(picture.cause);
  ASSERT_EQ(picture.value->width, 3);
  ASSERT_EQ(picture.value->height, 2);
  for (int y = 0; y < 2; ++y) {
    // Pixels come out row-major from the top as 0xAARRGGBB with alpha 0xFF, whatever the stored
    // order or alpha.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.value->pixels[y * 3 + x], 0xFF000000u | sample(x, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(CarTexture, TgaTest, testing::ValuesIn(tgaCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarTexture, DamagedPicturesAreRefused) {
  const std::string sound = testsupport::makeTga(3, 2, sample);
  // Missing only the last byte counts as cut short, while ten bytes, under the 18-byte header, are
  // not a TGA at all.
  EXPECT_EQ(core::english(core::readTga(sound.substr(0, sound.size() - 1)).cause), "car00.tga is cut short.");
  EXPECT_EQ(core::english(core::readTga(sound.substr(0, 10)).cause), "car00.tga is not a TGA picture.");
  std::string png = sound;
  // Image type 7 is outside the kinds read here.
  png[2] = 7;
  EXPECT_EQ(core::english(core::readTga(png).cause), "car00.tga is not a TGA picture of a kind read here.");
  std::string huge = sound;
  // Bytes 12 and 13 are the little-endian width: 3 + 0x20 × 256 = 8195, over the 4096 limit.
  huge[13] = 0x20;  // 8195 pixels wide
  EXPECT_EQ(core::english(core::readTga(huge).cause), "car00.tga has no size, or one over 4096 pixels.");
  // 0x85 is a run packet of 0x05 + 1 = 6 pixels, with no colour bytes behind it.
  std::string rle = tgaHeader(10, 24, 0) + '\x85';  // a run with no colour after it
  EXPECT_EQ(core::english(core::readTga(rle).cause), "car00.tga is cut short.");
}

}  // namespace
