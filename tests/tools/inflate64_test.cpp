// The archiver's own Deflate64 unpacking, on streams 7-Zip made and on hand-made ones that break
// the format in one way each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "inflate64.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kZips = fs::path(PITWRIGHT_FIXTURES) / "zips";

std::uint32_t le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}
std::uint16_t le16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The packed data of the archive's first entry, with the CRC its local header records.
struct FirstEntry {
  std::string packed;
  std::uint32_t crc;
};
FirstEntry firstEntry(const std::string& zip) {
  const std::size_t start = 30 + le16(zip, 26) + le16(zip, 28);
  return {zip.substr(start, le32(zip, 18)), le32(zip, 14)};
}

struct Unpacked {
  pkzip25::InflateResult result;
  std::string bytes;
  std::string why;
};

// Unpacks `packed`, handed over at most `piece` bytes at a time; the output refuses bytes past `most`.
Unpacked unpack(const std::string& packed, std::size_t piece = 1 << 16, std::size_t most = std::string::npos) {
  Unpacked unpacked{};
  std::size_t at = 0;
  const pkzip25::PackedInput input = [&](unsigned char* to, std::size_t count) {
    const std::size_t got = std::min({count, piece, packed.size() - at});
    std::memcpy(to, packed.data() + at, got);
    at += got;
    return got;
  };
  const pkzip25::UnpackedOutput output = [&](const unsigned char* data, std::size_t size) {
    if (unpacked.bytes.size() + size > most) return false;
    unpacked.bytes.append(reinterpret_cast<const char*>(data), size);
    return true;
  };
  unpacked.result = pkzip25::inflate64(input, output, unpacked.why);
  return unpacked;
}

std::uint32_t crcOf(const std::string& bytes) {
  return pkzip25::crc32(0, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// 7-Zip's Deflate64 of a file that reaches back more than 32 KiB and repeats a byte 70,000
// times: distance codes 30 and 31 and the long length code, which plain Deflate lacks.
TEST(Inflate64, UnpacksWhat7ZipPacked) {
  const auto entry = firstEntry(testsupport::readFile(kZips / "7zip-deflate64.zip"));
  const std::string car = testsupport::readFile(kZips / "car.viv");
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}, std::size_t{7}}) {
    const auto unpacked = unpack(entry.packed, piece);
    ASSERT_EQ(unpacked.result, pkzip25::InflateResult::Done) << unpacked.why << " in pieces of " << piece;
    EXPECT_EQ(unpacked.bytes, car) << "in pieces of " << piece;
  }
  EXPECT_EQ(crcOf(car), entry.crc);
}

TEST(Inflate64, StopsWhereTheOutputRefuses) {
  const auto entry = firstEntry(testsupport::readFile(kZips / "7zip-deflate64.zip"));
  const auto unpacked = unpack(entry.packed, 1 << 16, 100000);
  EXPECT_EQ(unpacked.result, pkzip25::InflateResult::Stopped);
  EXPECT_LE(unpacked.bytes.size(), 100000u);
}

TEST(Inflate64, DataCutShortIsDamaged) {
  const auto entry = firstEntry(testsupport::readFile(kZips / "7zip-deflate64.zip"));
  for (const std::size_t keep : {std::size_t{0}, std::size_t{1}, entry.packed.size() / 2, entry.packed.size() - 1}) {
    const auto unpacked = unpack(entry.packed.substr(0, keep));
    EXPECT_EQ(unpacked.result, pkzip25::InflateResult::Damaged) << keep;
    EXPECT_EQ(unpacked.why, "it ends before its last block") << keep;
  }
}

struct BrokenStream {
  const char* name;
  std::string packed;
  const char* why;  // empty: unpacks to `bytes`
  std::string bytes;
};
void PrintTo(const BrokenStream& row, std::ostream* out) { *out << row.name; }

class Inflate64Stream : public testing::TestWithParam<BrokenStream> {};

TEST_P(Inflate64Stream, UnpacksOrSaysWhatIsWrong) {
  const auto unpacked = unpack(GetParam().packed);
  if (std::string(GetParam().why).empty()) {
    EXPECT_EQ(unpacked.result, pkzip25::InflateResult::Done) << unpacked.why;
    EXPECT_EQ(unpacked.bytes, GetParam().bytes);
  } else {
    EXPECT_EQ(unpacked.result, pkzip25::InflateResult::Damaged);
    EXPECT_EQ(unpacked.why, GetParam().why);
  }
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(
    HandMade, Inflate64Stream,
    testing::Values(
        // Last block, stored: length 3 and its complement, then the bytes.
        BrokenStream{"Stored", "\x01\x03\x00\xfc\xff" "abc"s, "", "abc"},
        BrokenStream{"StoredLengthWithoutItsComplement", "\x01\x05\x00\x00\x00" "abcde"s,
                     "a stored block's length does not match its complement", ""},
        BrokenStream{"BlockTypeThree", "\x07"s, "a block of an unknown type", ""},
        // Fixed codes: length 3 at distance 1 before any byte.
        BrokenStream{"DistanceBeforeTheStart", "\x03\x02"s, "it refers back past its start", ""},
        // Dynamic: 287 length codes declared, one more than there are.
        BrokenStream{"TooManyLengthCodes", "\xf5\x07\x00"s, "a block declares too many length codes", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crc32, IsTheOneZipFilesRecord) {
  EXPECT_EQ(crcOf(""), 0u);
  EXPECT_EQ(crcOf("123456789"), 0xcbf43926u);
}

}  // namespace
