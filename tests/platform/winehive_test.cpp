// Wine's hive format: every encoding Wine writes, read as Wine loads it and written back byte
// for byte; broken and cut-off hives; setting a value in place.
#include "platform/winehive.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "support/tempdir.h"
#include "support/utf16.h"

namespace {

namespace fs = std::filesystem;
using platform::winehive::KeyPath;
using platform::winehive::Value;
namespace hive = platform::winehive;

// Expected data spelled out here rather than through the unit's own helpers.
using testsupport::utf16le;
// Quoted strings stand for data that ends in a NUL.
Value sz(std::uint32_t type, std::u16string text) { return {type, utf16le(text + u'\0')}; }
// Builds a Value whose data is exactly the bytes given, with no NUL added. The cases use it for
// data Wine stores without a terminator and for types that are not strings.
Value raw(std::uint32_t type, std::vector<std::uint8_t> data) { return {type, std::move(data)}; }
// Both ends are included, so byteRange(0, 0x63) gives the 100 bytes 0 through 99, and
// byteRange(0xa0, 0xc7) gives 40 bytes.
std::vector<std::uint8_t> byteRange(int first, int last) {
  std::vector<std::uint8_t> data;
  for (int b = first; b <= last; ++b) data.push_back(static_cast<std::uint8_t>(b));
  return data;
}

// Dereferences splitKeyPath's result without a check, so only text that splits may come here.
// HiveNames shows that a leading backslash makes splitKeyPath return nothing.
KeyPath path(std::u16string_view text) { return *hive::splitKeyPath(text); }

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// ---- every value of a hive Wine 8 wrote -------------------------------------------------------
// The fixtures are files on the POSIX side only.
#ifndef _WIN32

std::u16string longValue() {
  // Builds 300 parts of five characters each, "0000-" through "0299-", which makes the 1500
  // characters the "1500 characters" case names.
  std::u16string text;
  for (int i = 0; i < 300; ++i) {
    // Each part is four digits, a dash and snprintf's NUL, which fits in 8 bytes because i never
    // passes 299.
    char part[8];
    std::snprintf(part, sizeof part, "%04d-", i);
    for (const char* c = part; *c; ++c) text += static_cast<char16_t>(*c);
  }
  return text;
}


// One value of the fixture hive. An empty name selects the key's default value, which the writer
// spells "@". The expected field holds both the type and the exact bytes that are stored.
struct EncodingCase {
  const char* label;
  std::u16string key;
  std::u16string name;
  Value expected;
};

// Lets gtest print a failing parameter as its label rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.label; }

class HiveEncodings : public testing::TestWithParam<EncodingCase> {
 protected:
  // Reads the fixture anew for each test. PITWRIGHT_FIXTURES is a directory that the build
  // defines.
  static std::string fixture() { return testsupport::readFile(fs::path(PITWRIGHT_FIXTURES) / "wine-value-encodings.reg"); }
};

TEST_P(HiveEncodings, ReadsTheDataWineLoads) {
  const EncodingCase& c = GetParam();
  // The whole lookup must succeed on the real file. Both the type and every data byte are
  // compared, including any trailing NUL.
  const auto value = hive::findValue(fixture(), path(c.key), c.name);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->type, c.expected.type);
  EXPECT_EQ(value->data, c.expected.data);
}

// Storing what was read gives the file back byte for byte: the writer spells, escapes and wraps
// every encoding as Wine does.
TEST_P(HiveEncodings, WritesTheValueBackAsWineWroteIt) {
  const EncodingCase& c = GetParam();
  // The text is kept so the writer's output can be compared with it byte for byte.
  const std::string text = fixture();
  // The current time is passed in, yet the output must equal the file. Setting a value in an
  // existing key therefore must not restamp that key's line.
  const auto updated = hive::setValue(text, path(c.key), c.name, c.expected, std::chrono::system_clock::now());
  ASSERT_TRUE(updated.has_value());
  EXPECT_EQ(*updated, text);
}

const std::u16string kProbe = u"Software\\Probe";
const std::u16string kEdge = u"Software\\Probe\\Edge";

// Type numbers are Windows registry types, for example 1 for REG_SZ. The multi-string literals
// pass their lengths because their embedded NULs would otherwise end the literal. For example,
// "one" (3 + 1) plus "two with space" (14 + 1) plus "C:\three" (8 + 1) makes 28, and sz then adds
// the final NUL. The last two cases check that key and value names match without regard to case,
// and that trailing and doubled backslashes split to the same path.
INSTANTIATE_TEST_SUITE_P(
    HiveWine8, HiveEncodings,
    testing::Values(
        EncodingCase{"default", kProbe, u"", sz(1, u"default value")},
        EncodingCase{"binary wrapped", kProbe, u"Binary", raw(3, byteRange(0, 0x63))},
        EncodingCase{"escaped name", kProbe, u"Caf\u00e9Name", sz(1, u"x")},
        EncodingCase{"dword", kProbe, u"Dword", raw(4, {1, 1, 0, 0})},
        EncodingCase{"empty", kProbe, u"Empty", sz(1, u"")},
        EncodingCase{"expand", kProbe, u"Expand", sz(2, u"%SystemRoot%\\system32;%PROBEVAR%\\x")},
        EncodingCase{"1500 characters", kProbe, u"Long", sz(1, longValue())},
        EncodingCase{"multi", kProbe, u"Multi", sz(7, std::u16string(u"one\0two with space\0C:\\three\0", 28))},
        EncodingCase{"sz", kProbe, u"NoNul", sz(1, u"NoNul")},
        EncodingCase{"quote and backslash in name", kProbe, u"Quote\"And\\Back", sz(1, u"v")},
        EncodingCase{"qword", kProbe, u"Qword", raw(0xb, {0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01})},
        EncodingCase{"sz with backslashes", kProbe, u"Sz", sz(1, u"C:\\Games\\NFSHS")},
        EncodingCase{"escapes", kProbe, u"SzEscapes", sz(1, u"say \"hi\" back\\slash caf\u00e9 tab\there nl\nend")},
        EncodingCase{"wrap by name length", kEdge, u"AVeryLongValueNameToShowWrapWidthDependsOnNameLength",
                     raw(3, byteRange(0xa0, 0xc7))},
        EncodingCase{"binary empty", kEdge, u"BinEmpty", raw(3, {})},
        EncodingCase{"control characters", kEdge, u"Ctl",
                     sz(1, u"c1:\u00015 c1x:\u0001x bel:\a bs:\b ff:\f vt:\v cr:\r esc:\u001b del:\u007f "
                           u"e-hex:\u00e9a e-nonhex:\u00e9z euro:\u20ac ")},
        EncodingCase{"big-endian dword", kEdge, u"DwordBE", raw(5, {4, 3, 2, 1})},
        EncodingCase{"dword of three bytes", kEdge, u"DwordLen3", raw(4, {1, 2, 3})},
        EncodingCase{"expand without NUL", kEdge, u"ExpNoNul", raw(2, utf16le(u"NoNul"))},
        EncodingCase{"multi without NUL", kEdge, u"MultiNoNul", raw(7, {0x61, 0, 0, 0, 0x62, 0})},
        EncodingCase{"multi with one NUL", kEdge, u"MultiSingleNul", sz(7, std::u16string(u"a\0b", 3))},
        EncodingCase{"brackets in name", kEdge, u"Name=With[Br]ack;ets", sz(1, u"v")},
        EncodingCase{"none empty", kEdge, u"NoneEmpty", raw(0, {})},
        EncodingCase{"sz without NUL", kEdge, u"NoNulReal", raw(1, utf16le(u"NoNul"))},
        EncodingCase{"sz of no bytes", kEdge, u"SzZeroLen", raw(1, {})},
        EncodingCase{"wide and surrogates", kEdge, u"Wide", sz(1, u"wide \u4e2d\u6587 \u00e9 \U0001F600 end")},
        EncodingCase{"wide sz", kEdge, u"WideNoNul", sz(1, u"abc")},
        EncodingCase{"odd byte count", kEdge, u"WideOdd", raw(1, {0x61, 0, 0x62, 0, 0x63})},
        EncodingCase{"multi of three", u"Software\\Probe\\RegExe", u"Multi", sz(7, std::u16string(u"a\0b\0c\0", 6))},
        EncodingCase{"trailing backslash", u"Software\\Probe\\RegExe", u"Trail", sz(1, u"C:\\dir\\")},
        EncodingCase{"escaped key name", u"Software\\Probe\\Sub Key\\Caf\u00e9 [x]", u"InSub", sz(1, u"1")},
        EncodingCase{"names without regard to case", u"SOFTWARE\\probe\\EDGE", u"wideodd",
                     raw(1, {0x61, 0, 0x62, 0, 0x63})},
        EncodingCase{"path with trailing and doubled backslashes", u"Software\\\\Probe\\", u"Sz",
                     sz(1, u"C:\\Games\\NFSHS")}),
    caseName<EncodingCase>);

// Lookups match whole key names and take values only from the key they are read under. Names that
// merely begin like a key, or that lack a closing character, therefore find nothing.
TEST(HiveLookup, MissingKeysAndValuesAreNotFound) {
  const std::string text = testsupport::readFile(fs::path(PITWRIGHT_FIXTURES) / "wine-value-encodings.reg");
  const struct {
    std::u16string key;
    std::u16string name;
  } cases[] = {
      {u"Software\\Probe", u"Absent"},
      {u"Software\\Absent", u"Sz"},
      {u"Software\\Prob", u"Sz"},               // a prefix of a key's name
      {u"Software", u"Sz"},                     // the parent holds no values
      {u"Software\\Probe\\Edge", u"Sz"},        // values belong to their own key only
      {u"Software\\Probe\\Edge\\Quo\"te=eq", u""},
      {u"Software\\Probe\\Sub Key\\Caf\u00e9 [x", u"InSub"},
  };
  for (const auto& c : cases) {
    // Each UTF-16 unit becomes one char here, so the trace reads correctly only for ASCII keys.
    SCOPED_TRACE(std::string(c.key.begin(), c.key.end()));
    EXPECT_FALSE(hive::findValue(text, path(c.key), c.name).has_value());
  }
}

TEST(HiveLookup, KnowsTheArchitectureOfThePrefix) {
  EXPECT_TRUE(hive::isWin64(testsupport::readFile(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg")));
  // Win64 is known only from a "#arch=win64" line after a version 2 header. The lines that follow
  // show that win32, an arch line placed after a key line, and version 1 all count as not win64.
  EXPECT_TRUE(hive::isWin64("WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n"));
  EXPECT_FALSE(hive::isWin64("WINE REGISTRY Version 2\n\n#arch=win32\n"));
  EXPECT_FALSE(hive::isWin64("WINE REGISTRY Version 2\n\n[A] 1\n#arch=win64\n"));
  EXPECT_FALSE(hive::isWin64("WINE REGISTRY Version 1\n\n#arch=win64\n"));
}
#endif

// ---- broken and cut-off hives -----------------------------------------------------------------

struct BrokenCase {
  const char* label;
  std::string text;
  // An empty optional means the lookup must fail. Otherwise the text is a REG_SZ that is read with
  // its NUL.
  std::optional<std::u16string> expected;  // REG_SZ text of A\B "V", or nothing found
};

// Prints the label in failure messages instead of the whole hive text.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.label; }

class HiveBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(HiveBroken, FindsOnlyWhatWineWouldLoad) {
  const BrokenCase& c = GetParam();
  // Every case asks for the same place, value "V" of key A\B, so only the hive text differs
  // between cases.
  const auto value = hive::findValue(c.text, path(u"A\\B"), u"V");
  if (!c.expected) {
    EXPECT_FALSE(value.has_value());
  } else {
    ASSERT_TRUE(value.has_value());
    // A quoted string that is read back is a type 1 value with a NUL appended, so it must equal
    // sz(1, text) as a whole.
    EXPECT_EQ(*value, sz(1, *c.expected));
  }
}

// A version 2 header, one comment line and a blank line. Cases that must fail change or cut
// exactly one part of it.
const std::string kHead = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n";
// In the file, "A\\B" is the escaped spelling of the key A\B, followed by its time line. The C++
// literal doubles each backslash again.
const std::string kKey = "[A\\\\B] 1797108135\n#time=1dd8a79459c5a5e\n";

// The rules these cases fix: the header must begin at the first byte; a key line may follow
// blanks; a line cut off or broken is ignored and keeps the value read before it; the last copy of
// a key wins; a trailing backslash continuation swallows the next line even when that line is a
// key line, which moves the following values to a different key; and a NUL inside a line is kept
// by giving the literal's length.
INSTANTIATE_TEST_SUITE_P(
    Hive, HiveBroken,
    testing::Values(
        BrokenCase{"intact", kHead + kKey + "\"V\"=\"ok\"\n", u"ok"},
        BrokenCase{"no newline at the end", kHead + kKey + "\"V\"=\"ok\"", u"ok"},
        BrokenCase{"CR LF line ends", "WINE REGISTRY Version 2\r\n\r\n[A\\\\B] 1\r\n\"V\"=\"ok\"\r\n", u"ok"},
        BrokenCase{"empty text", "", std::nullopt},
        BrokenCase{"header only", "WINE REGISTRY Version 2\n", std::nullopt},
        BrokenCase{"other version", "WINE REGISTRY Version 1\n" + kKey + "\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"regedit export", "Windows Registry Editor Version 5.00\n\n[A\\B]\n\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"header with leading space", " " + kHead + kKey + "\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"value cut off in its string", kHead + kKey + "\"V\"=\"o", std::nullopt},
        BrokenCase{"value cut off in its name", kHead + kKey + "\"V", std::nullopt},
        BrokenCase{"value without equals sign", kHead + kKey + "\"V\" \"ok\"\n", std::nullopt},
        BrokenCase{"unknown data tag", kHead + kKey + "\"V\"=str(3):\"ok\"\n", std::nullopt},
        BrokenCase{"key line cut off", kHead + "[A\\\\B\n\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"key name with leading backslash", kHead + "[\\\\A\\\\B] 1\n\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"value before any key", kHead + "\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"NUL inside the line", kHead + kKey + std::string("\"V\"=\"o\0k\"\n", 11), std::nullopt},
        BrokenCase{"broken lines elsewhere",
                   kHead + "garbage line\n[C] 1\n\"W\"=\"unterminated\n\"X\"=hex:zz\n[D\n\"V\"=\"not this\"\n" + kKey +
                       "\"V\"=\"ok\"\n",
                   u"ok"},
        BrokenCase{"a broken line keeps the value read before", kHead + kKey + "\"V\"=\"ok\"\n\"V\"=\"broken\n", u"ok"},
        BrokenCase{"the key twice: the last value counts",
                   kHead + kKey + "\"V\"=\"first\"\n\n[X] 1\n\n" + kKey + "\"V\"=\"second\"\n", u"second"},
        BrokenCase{"escaped brackets in the key line", kHead + "[A\\\\B\\]] 1\n\"V\"=\"other key\"\n", std::nullopt},
        BrokenCase{"continuation taking a key line",
                   kHead + "[C] 1\n\"W\"=hex:01,\\\n" + kKey + "\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"continuation taking the next key's line",
                   kHead + kKey + "\"W\"=hex:01,\\\n[C] 1\n\"V\"=\"read as the key's\"\n", u"read as the key's"},
        BrokenCase{"continuation behind a NUL taking a key line",
                   kHead + "[C] 1\n" + std::string("\"W\"=hex:01,\\\0x\n", 15) + kKey + "\"V\"=\"ok\"\n", std::nullopt},
        BrokenCase{"key line after blanks", kHead + " \t[A\\\\B] 1\n\"V\"=\"ok\"\n", u"ok"},
        BrokenCase{"escaped letter in the key line", kHead + "[A\\\\\\x42] 1\n\"V\"=\"ok\"\n", u"ok"},
        BrokenCase{"key line inside a value",
                   kHead + "[C] 1\n\"W\"=\"[A\\\\B] 1\"\n\"V\"=\"of C\"\n", std::nullopt}),
    caseName<BrokenCase>);

// Binary data read from lines that were cut: nothing, rather than part of the data.
TEST(HiveBrokenData, CutOffDataIsNotFound) {
  // Each line is cut or malformed, for example hex bytes not separated by commas, an unclosed
  // type, or a dword of 7 or 9 digits or with a non-hex digit. Each must yield nothing rather than
  // partial data.
  const char* lines[] = {
      "\"V\"=hex:01,",          "\"V\"=hex:01,\\\n",     "\"V\"=hex:01,\\\n  ",  "\"V\"=hex:01,0",
      "\"V\"=hex:0102",         "\"V\"=hex:01,\\\n  02,", "\"V\"=hex(4:01",       "\"V\"=hex():01",
      "\"V\"=dword:0000010",    "\"V\"=dword:",          "\"V\"=dword:0000010g", "\"V\"=dword:000001011",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // Without a trailing newline, each line ends the text, as a cut-off file would.
    EXPECT_FALSE(hive::findValue(kHead + kKey + line, path(u"A\\B"), u"V").has_value());
  }
  // Blanks around hex bytes and the indent of a continuation line are accepted. So "01, 02 ,\"
  // followed by "  03" reads as the bytes 1, 2, 3 of a REG_BINARY.
  EXPECT_EQ(hive::findValue(kHead + kKey + "\"V\"=hex:01, 02 ,\\\n  03\n", path(u"A\\B"), u"V"), raw(3, {1, 2, 3}));
  // A dword is exactly 8 hex digits, in either case, and may be followed by blanks. It is stored
  // little-endian, so 0000010A becomes the bytes 0a 01 00 00.
  EXPECT_EQ(hive::findValue(kHead + kKey + "\"V\"=dword:0000010A  \n", path(u"A\\B"), u"V"), raw(4, {0x0a, 1, 0, 0}));
}

// ---- setting a value --------------------------------------------------------------------------

// The moment Wine stamped the game's key with in the fixture prefix: "1797108135" and
// "#time=1dd8a79459c5a5e".
std::chrono::system_clock::time_point fixtureMoment() {
  // Whole seconds plus nanoseconds are converted to the clock's own duration; duration_cast
  // truncates toward zero on a coarser clock. The result is passed to setValue so that new key
  // lines get a stamp the tests can spell out.
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(1797108135) + std::chrono::nanoseconds(453347000)));
}

// One edit: the hive text before the edit, the key and value to set, and the exact text expected
// after it.
struct SetCase {
  const char* label;
  std::string before;
  std::u16string key;
  std::u16string name;
  std::string after;
};

// Names the failing case by its label in gtest's output.
std::ostream& operator<<(std::ostream& out, const SetCase& c) { return out << c.label; }

class HiveSetValue : public testing::TestWithParam<SetCase> {};

TEST_P(HiveSetValue, ChangesOnlyTheValuesLines) {
  const SetCase& c = GetParam();
  // A string without NUL cannot take the quoted form. The writer therefore spells it as hex(1)
  // bytes, here "31,00".
  const Value value = raw(1, utf16le(u"1"));  // REG_SZ without NUL, as the program stores
  const auto updated = hive::setValue(c.before, path(c.key), c.name, value, fixtureMoment());
  ASSERT_TRUE(updated.has_value());
  EXPECT_EQ(*updated, c.after);
  // Reading the written text back must give the same value, so writer and reader agree on the new
  // line.
  EXPECT_EQ(hive::findValue(*updated, path(c.key), c.name), value);
}

// The end of a new key line as written at fixtureMoment. It includes the stamp on the key line and
// on the time line below it.
const std::string kStamp = "] 1797108135\n#time=1dd8a79459c5a5e\n";

// These cases fix how a value is placed and spelled. A replaced value keeps the hive's spelling of
// its name ("XSCREEN" when asked for "xscreen"), and its multi-line hex collapses to one line. A
// new value goes at the end of its own key's block, not into another key that holds the same name.
// A missing final newline is supplied first. A continuation left dangling gets a blank line to
// swallow, which keeps the new value out of it. A new key is appended after a blank line, with
// existing levels spelled as the hive spells them and its name escaped.
INSTANTIATE_TEST_SUITE_P(
    Hive, HiveSetValue,
    testing::Values(
        SetCase{"replaces a value, keeping its name's spelling",
                kHead + kKey + "\"Other\"=\"o\"\n\"XSCREEN\"=hex:01,02,\\\n  03\n\"Z\"=\"z\"\n\n[C] 1\n", u"A\\B", u"xscreen",
                kHead + kKey + "\"Other\"=\"o\"\n\"XSCREEN\"=hex(1):31,00\n\"Z\"=\"z\"\n\n[C] 1\n"},
        SetCase{"adds a value at the end of its key",
                kHead + kKey + "\"Other\"=\"o\"\n\n[C] 1\n\"xscreen\"=\"elsewhere\"\n", u"a\\b", u"xscreen",
                kHead + kKey + "\"Other\"=\"o\"\n\"xscreen\"=hex(1):31,00\n\n[C] 1\n\"xscreen\"=\"elsewhere\"\n"},
        SetCase{"adds a value to the last line without newline", kHead + kKey + "\"Other\"=\"o\"", u"A\\B", u"x",
                kHead + kKey + "\"Other\"=\"o\"\n\"x\"=hex(1):31,00\n"},
        SetCase{"adds a value after hex data cut off at the end of its key",
                kHead + kKey + "@=hex:00,01,\\\r\n", u"A\\B", u"x",
                kHead + kKey + "@=hex:00,01,\\\r\n\n\"x\"=hex(1):31,00\n"},
        SetCase{"adds a value after cut-off hex data whose line a NUL ends",
                kHead + kKey + "@=hex:00,01,\\" + std::string(3, '\0') + "\n", u"A\\B", u"x",
                kHead + kKey + "@=hex:00,01,\\" + std::string(3, '\0') + "\n\n\"x\"=hex(1):31,00\n"},
        SetCase{"adds a key at the end", kHead + kKey + "\"Other\"=\"o\"\n", u"Software\\Hollowfen\\Pitwright",
                u"xdlcars",
                kHead + kKey + "\"Other\"=\"o\"\n\n[Software\\\\Hollowfen\\\\Pitwright" + kStamp +
                    "\"xdlcars\"=hex(1):31,00\n"},
        SetCase{"adds a key after a last line without newline", kHead + kKey + "\"Other\"=\"o\"", u"K", u"",
                kHead + kKey + "\"Other\"=\"o\"\n\n[K" + kStamp + "@=hex(1):31,00\n"},
        SetCase{"spells levels that exist as the hive does",
                kHead + "[Software\\\\Hollowfen\\\\Other] 1\n\"o\"=\"o\"\n", u"SOFTWARE\\hollowfen\\Pitwright", u"x",
                kHead + "[Software\\\\Hollowfen\\\\Other] 1\n\"o\"=\"o\"\n\n[Software\\\\Hollowfen\\\\Pitwright" +
                    kStamp + "\"x\"=hex(1):31,00\n"},
        SetCase{"escapes the new key's name", kHead, u"Caf\u00e9 [x]\\Sub", u"Quote\"d",
                kHead + "\n[Caf\\xe9 \\[x\\]\\\\Sub" + kStamp + "\"Quote\\\"d\"=hex(1):31,00\n"}),
    caseName<SetCase>);

// setValue refuses empty text, a regedit export and an empty key path, returning nothing instead
// of text.
TEST(HiveSetValue, RefusesWhatIsNoHive) {
  const Value value = raw(1, utf16le(u"1"));
  // Empty text has no header, so there is no hive to edit.
  EXPECT_FALSE(hive::setValue("", path(u"A"), u"x", value, fixtureMoment()).has_value());
  EXPECT_FALSE(hive::setValue("REGEDIT4\n", path(u"A"), u"x", value, fixtureMoment()).has_value());
  // KeyPath{} is the empty path that splitKeyPath gives for empty text. A value cannot be set with
  // no key at all.
  EXPECT_FALSE(hive::setValue(kHead, KeyPath{}, u"x", value, fixtureMoment()).has_value());
}

// formatValue chooses a spelling from type and data. A string ending in a NUL is quoted, with
// str(2) for type 2. A string without one is written as hex(1) bytes. A dword of exactly 4 bytes
// uses dword:, and any other length falls back to hex(4).
TEST(HiveFormat, WritesStringsWithoutNulAsUtf16Bytes) {
  const struct {
    std::u16string name;
    Value value;
    std::string line;
  } cases[] = {
      {u"xproxyport", raw(1, utf16le(u"8080")), "\"xproxyport\"=hex(1):38,00,30,00,38,00,30,00\n"},
      {u"xscreen", raw(1, utf16le(u" ")), "\"xscreen\"=hex(1):20,00\n"},
      {u"", sz(1, u"with NUL"), "@=\"with NUL\"\n"},
      {u"n", sz(2, u"%PATH%"), "\"n\"=str(2):\"%PATH%\"\n"},
      {u"n", raw(4, {0x0a, 1, 0, 0}), "\"n\"=dword:0000010a\n"},
      {u"n", raw(4, {1, 2}), "\"n\"=hex(4):01,02\n"},
      {u"n", raw(1, {0x61, 0, 0}), "\"n\"=hex(1):61,00,00\n"},
      // 76 characters fill a line: name, tag, two per byte and one per comma.
      {u"xdlcars", raw(1, utf16le(u"C:\\Downloads\\Need For Speed\\Cars")),
       "\"xdlcars\"=hex(1):43,00,3a,00,5c,00,44,00,6f,00,77,00,6e,00,6c,00,6f,00,61,00,\\\n"
       "  64,00,73,00,5c,00,4e,00,65,00,65,00,64,00,20,00,46,00,6f,00,72,00,20,00,53,\\\n"
       "  00,70,00,65,00,65,00,64,00,5c,00,43,00,61,00,72,00,73,00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The whole line is compared, including its newline and any continuation lines that start with
    // two spaces.
    EXPECT_EQ(hive::formatValue(c.name, c.value), c.line);
  }
}

// ---- names and texts --------------------------------------------------------------------------

TEST(HiveNames, SplitsPathsAsTheRegistryDoes) {
  // Trailing and doubled backslashes produce no empty levels. An empty path gives an empty KeyPath
  // rather than a failure, while a leading backslash fails.
  EXPECT_EQ(hive::splitKeyPath(u"A\\B"), (KeyPath{u"A", u"B"}));
  EXPECT_EQ(hive::splitKeyPath(u"A\\B\\"), (KeyPath{u"A", u"B"}));
  EXPECT_EQ(hive::splitKeyPath(u"A\\\\B\\\\"), (KeyPath{u"A", u"B"}));
  EXPECT_EQ(hive::splitKeyPath(u""), KeyPath{});
  EXPECT_FALSE(hive::splitKeyPath(u"\\A").has_value());
}

TEST(HiveNames, CompareWithoutRegardToCase) {
  // Case folding goes beyond ASCII, for example é and É, and ÿ and Ÿ. It does not pair ÷ with ×,
  // or '[' with '{', even though each pair differs only in bit 0x20.
  EXPECT_TRUE(hive::sameName(u"InstallPath", u"INSTALLPATH"));
  EXPECT_TRUE(hive::sameName(u"Caf\u00e9", u"CAF\u00c9"));
  EXPECT_TRUE(hive::sameName(u"\u00ff", u"\u0178"));
  EXPECT_FALSE(hive::sameName(u"\u00f7", u"\u00d7"));  // division and multiplication signs
  EXPECT_FALSE(hive::sameName(u"Path", u"Paths"));
  EXPECT_FALSE(hive::sameName(u"[", u"{"));
}

}  // namespace
