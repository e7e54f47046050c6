// readRegValue, writeRegValue and gameInstallPath as the program sees them: what advapi32 gives for
// each type of data, the program's own options, and on POSIX the hives of a Wine prefix.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/tempdir.h"
#include "support/utf16.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "fakewineserver.h"
#include "platform/scopedenv.h"
#include "platform/utf.h"
#include "platform/winehive.h"
#include "platform/wineprefix.h"
#include "platform/wineserver.h"
#include "support/gamefolder.h"
#endif

namespace {

namespace fs = std::filesystem;
using platform::HKEY_CURRENT_USER_ROOT;
using platform::HKEY_LOCAL_MACHINE_ROOT;
using platform::readRegValue;
using platform::RegView;
using platform::writeRegValue;

// Type codes as Windows numbers them for REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD,
// REG_DWORD_BIG_ENDIAN, REG_MULTI_SZ and REG_QWORD; they are put raw into the registry or the
// hive, so they must match those numbers exactly.
constexpr std::uint32_t kRegNone = 0, kRegSz = 1, kRegExpandSz = 2, kRegBinary = 3, kRegDword = 4,
                        kRegDwordBigEndian = 5, kRegMultiSz = 7, kRegQword = 11;

using testsupport::utf16le;
// Appends one UTF-16 NUL before encoding, so the data is two bytes per character plus two: u"ab"
// gives the six bytes 61 00 62 00 00 00.
std::vector<std::uint8_t> withNul(std::u16string text) { return utf16le(text + u'\0'); }

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  // googletest takes only letters, digits and underscores in a parameter's name, so every other
  // byte of the label becomes '_': "sz without NUL" gives "sz_without_NUL". Labels must therefore
  // stay unique after this mapping.
  for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// A key under HKEY_CURRENT_USER of our own to put raw values in: on Windows a fresh key in the
// real registry, removed at the end; elsewhere the user.reg of a fresh Wine prefix.
class ScratchKey {
 public:
#ifdef _WIN32
  // A random number after the key's name keeps runs that share one registry from writing into the
  // same key.
  ScratchKey() : key_("Software\\Hollowfen\\PitwrightTest" + std::to_string(std::random_device{}())) {}
  // Deletes the key with all of its subkeys, which also removes the "\\Options" key that the
  // options test creates below it.
  ~ScratchKey() { RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str()); }

  // Writes raw bytes with any type code, including lengths and types that writeRegValue would
  // never produce, so that the reading side can be tested against them.
  void put(const std::string& name, std::uint32_t type, const std::vector<std::uint8_t>& data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The name is widened one byte per character, so only ASCII names come through unchanged;
    // every caller passes an ASCII name.
    std::wstring wideName(name.begin(), name.end());
    EXPECT_EQ(RegSetValueExW(key, wideName.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    // The key is closed at once; the value stays in the registry until the destructor deletes the
    // whole tree.
    RegCloseKey(key);
  }
#else
  // previous_ takes the current prefix in the initialiser list, before the body switches to the
  // fresh one, so the destructor can put it back. The empty path gives a hive with no game key in
  // it.
  ScratchKey() : key_("Software\\Hollowfen\\PitwrightTest"), previous_(platform::winePrefix()) {
    prefix_ = testsupport::makePrefix(root_.path(), testsupport::hiveWithGameKey(""));
    // From here on, readRegValue and writeRegValue work on this prefix's hive files instead of the
    // user's own ones.
    platform::setWinePrefix(prefix_);
  }
  ~ScratchKey() { platform::setWinePrefix(previous_); }

  void put(const std::string& name, std::uint32_t type, const std::vector<std::uint8_t>& data) {
    const fs::path file = prefix_ / "user.reg";
    // setValue gets the whole current text of user.reg, the key as separate UTF-16 parts, the name
    // and the typed data, plus the time to stamp on the key. It gives the new text, or nullopt
    // when it cannot. The name must be valid UTF-8, because the converted name is dereferenced
    // without a check.
    const auto updated =
        platform::winehive::setValue(testsupport::readFile(file), {u"Software", u"Hollowfen", u"PitwrightTest"},
                                     *platform::utf16FromUtf8(name), {type, data},
                                     std::chrono::system_clock::now());
    // A fatal assertion in a helper only leaves put itself; the test goes on and then fails at its
    // read.
    ASSERT_TRUE(updated.has_value());
    testsupport::writeFile(file, *updated);
  }
  const fs::path& prefix() const { return prefix_; }
#endif
  // The key path relative to HKEY_CURRENT_USER, in the form readRegValue takes.
  const std::string& key() const { return key_; }

 private:
  std::string key_;
#ifndef _WIN32
  // The temporary folder holds the prefix and goes away with the ScratchKey, after the destructor
  // has restored the previous prefix.
  testsupport::TempDir root_;
  fs::path prefix_;
  fs::path previous_;
#endif
};

// ---- what each type of data reads as ----------------------------------------------------------

struct TypeCase {
  const char* label;
  std::uint32_t type;
  std::vector<std::uint8_t> data;
  // What readRegValue must give back: UTF-8 text, or empty when that type or size is not read as
  // text.
  std::string expected;
};

// Lets googletest print a case by its label when an expectation fails.
std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.label; }

class RegistryValueTypes : public testing::TestWithParam<TypeCase> {};

// Each case writes one raw value named "Probe" and reads it back through the program's reader.
TEST_P(RegistryValueTypes, ReadAsAdvapi32GivesThem) {
  const TypeCase& c = GetParam();
  ScratchKey scratch;
  scratch.put("Probe", c.type, c.data);
  EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, scratch.key(), "Probe"), c.expected);
}

// The length cases put the limit between 1023 characters, which are read whole, and 1024, which
// give empty text whether or not a NUL follows. A DWORD is read little-endian from at most its
// first four bytes: {1,2,3} gives 0x030201, which is 197121, and eight bytes starting with 1,0,0,0
// give 1. Multi-strings, binary, big-endian, QWORD and untyped data all give empty text.
INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryValueTypes,
    testing::Values(
        TypeCase{"sz", kRegSz, withNul(u"C:\\Games\\NFSHS"), "C:\\Games\\NFSHS"},
        TypeCase{"sz without NUL", kRegSz, utf16le(u"NoNul"), "NoNul"},
        TypeCase{"sz ends at its first NUL", kRegSz, withNul(std::u16string(u"a\0b", 3)), "a"},
        TypeCase{"sz of no bytes", kRegSz, {}, ""},
        TypeCase{"sz Latin-1", kRegSz, withNul(u"caf\u00e9 \u00c0 \u00ff"), "caf\xc3\xa9 \xc3\x80 \xc3\xbf"},
        TypeCase{"sz of 1023 characters", kRegSz, withNul(std::u16string(1023, u'x')), std::string(1023, 'x')},
        TypeCase{"sz of 1024 characters", kRegSz, withNul(std::u16string(1024, u'x')), ""},
        TypeCase{"sz of 1500 characters", kRegSz, withNul(std::u16string(1500, u'x')), ""},
        TypeCase{"sz of 1023 characters without NUL", kRegSz, utf16le(std::u16string(1023, u'x')),
                 std::string(1023, 'x')},
        TypeCase{"sz of 1024 characters without NUL", kRegSz, utf16le(std::u16string(1024, u'x')), ""},
        TypeCase{"expand sz is not expanded", kRegExpandSz, withNul(u"%SystemRoot%\\x;%PATH%"),
                 "%SystemRoot%\\x;%PATH%"},
        TypeCase{"expand sz of 1024 characters", kRegExpandSz, withNul(std::u16string(1024, u'x')), ""},
        TypeCase{"dword", kRegDword, {0x01, 0x01, 0, 0}, "257"},
        TypeCase{"dword zero", kRegDword, {0, 0, 0, 0}, "0"},
        TypeCase{"dword is unsigned", kRegDword, {0xff, 0xff, 0xff, 0xff}, "4294967295"},
        TypeCase{"dword of three bytes", kRegDword, {1, 2, 3}, "197121"},
        TypeCase{"dword of eight bytes", kRegDword, {1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}, "1"},
        TypeCase{"dword too big for the buffer", kRegDword, std::vector<std::uint8_t>(1025, 1), ""},
        TypeCase{"multi sz", kRegMultiSz, withNul(std::u16string(u"one\0two\0", 8)), ""},
        TypeCase{"binary", kRegBinary, withNul(u"text"), ""},
        TypeCase{"big-endian dword", kRegDwordBigEndian, {0, 0, 1, 1}, ""},
        TypeCase{"qword", kRegQword, {1, 0, 0, 0, 0, 0, 0, 0}, ""},
        TypeCase{"none", kRegNone, withNul(u"text"), ""}),
    caseName<TypeCase>);

// ---- the program's options ------------------------------------------------------------------

constexpr char kOptionsKey[] = "Software\\Hollowfen\\Pitwright";

struct Option {
  const char* name;
  std::string value;
  std::string readBack;
};

// Option names and values as the program stores them; readBack is what a read gives after the
// write.
const std::vector<Option> kOptions = {
    {"xproxy", "1", "1"},
    {"xproxyurl", "proxy.example.net", "proxy.example.net"},
    {"xproxyport", "8080", "8080"},
    {"xscreen", "", " "},  // an empty text is stored as one space
    {"xdlcars", "C:\\Downloads\\Caf\xc3\xa9 Cars\\", "C:\\Downloads\\Caf\xc3\xa9 Cars\\"},
};

// Windows keeps these in the real registry: the portable part of the round trip.
TEST(RegistryOptions, ReadBackWhatWasWritten) {
  ScratchKey scratch;
  const std::string key = scratch.key() + "\\Options";
  // Writing into a key that does not exist yet must create it; every write has to report success.
  for (const Option& option : kOptions) EXPECT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, key, option.name, option.value));
  // A second write of an existing name replaces its value, so the loop below expects "3128" for
  // that one option.
  EXPECT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, key, "xproxyport", "3128"));
  for (const Option& option : kOptions) {
    SCOPED_TRACE(option.name);
    // Every option except the rewritten one reads back as its readBack text.
    const std::string expected = std::string(option.name) == "xproxyport" ? "3128" : option.readBack;
    EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, key, option.name), expected);
    // Names are found without regard to case, and the 32-bit view shares HKCU\Software.
    EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, key + "\\", option.name, RegView::Wow32), expected);
  }
  // Upper case is enough to test that names are looked up without regard to case.
  EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, key, "XPROXYURL"), "proxy.example.net");
}

#ifndef _WIN32

// ---- a Wine prefix in a temporary folder ------------------------------------------------------

class RegistryPrefix : public testing::Test {
 protected:
  // Each test gets a fresh, empty "prefix" folder with no hive files; a test copies fixtures into
  // it or writes its own, and the old prefix comes back in the destructor.
  RegistryPrefix() : previous_(platform::winePrefix()) {
    prefix_ = temp_.path() / "prefix";
    fs::create_directories(prefix_);
    platform::setWinePrefix(prefix_);
  }
  ~RegistryPrefix() override { platform::setWinePrefix(previous_); }

  // Fixtures are taken from the folder named by PITWRIGHT_FIXTURES.
  static fs::path fixture(const std::string& name) { return fs::path(PITWRIGHT_FIXTURES) / name; }
  void copyFixture(const std::string& name, const std::string& as) {
    // overwrite_existing lets a test copy a fixture over a hive that is already there.
    fs::copy_file(fixture(name), prefix_ / as, fs::copy_options::overwrite_existing);
  }

  testsupport::TempDir temp_;
  fs::path prefix_;
  fs::path previous_;
};

// Every encoding of a hive Wine 8 wrote, read as advapi32 gives it to the program.
struct EncodingCase {
  const char* label;
  const char* key;
  const char* name;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.label; }

class RegistryWineEncodings : public RegistryPrefix, public testing::WithParamInterface<EncodingCase> {};

// All cases read the same fixture as user.reg; a key here is relative to HKEY_CURRENT_USER.
TEST_P(RegistryWineEncodings, ReadAsAdvapi32GivesThem) {
  copyFixture("wine-value-encodings.reg", "user.reg");
  const EncodingCase& c = GetParam();
  EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, c.key, c.name), c.expected);
}

constexpr char kProbe[] = "Software\\Probe";
constexpr char kEdge[] = "Software\\Probe\\Edge";

// A trailing backslash on the key and any case in its parts are accepted, but a leading backslash
// gives empty text, and so does a name that is not valid UTF-8. "odd byte count" shows that a
// trailing single byte is dropped: "ab" is what is left.
INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryWineEncodings,
    testing::Values(
        EncodingCase{"sz", kProbe, "Sz", "C:\\Games\\NFSHS"},
        EncodingCase{"default value", kProbe, "", "default value"},
        EncodingCase{"empty", kProbe, "Empty", ""},
        EncodingCase{"expand unexpanded", kProbe, "Expand", "%SystemRoot%\\system32;%PROBEVAR%\\x"},
        EncodingCase{"dword", kProbe, "Dword", "257"},
        EncodingCase{"multi", kProbe, "Multi", ""},
        EncodingCase{"binary", kProbe, "Binary", ""},
        EncodingCase{"qword", kProbe, "Qword", ""},
        EncodingCase{"1500 characters", kProbe, "Long", ""},
        EncodingCase{"escaped name", kProbe, "Caf\xc3\xa9Name", "x"},
        EncodingCase{"quote and backslash in name", kProbe, "Quote\"And\\Back", "v"},
        EncodingCase{"escapes", kProbe, "SzEscapes", "say \"hi\" back\\slash caf\xc3\xa9 tab\there nl\nend"},
        EncodingCase{"control characters", kEdge, "Ctl",
                     "c1:\x01" "5 c1x:\x01x bel:\a bs:\b ff:\f vt:\v cr:\r esc:\x1b del:\x7f e-hex:\xc3\xa9" "a "
                     "e-nonhex:\xc3\xa9z euro:\xe2\x82\xac "},
        EncodingCase{"big-endian dword", kEdge, "DwordBE", ""},
        EncodingCase{"dword of three bytes", kEdge, "DwordLen3", "197121"},
        EncodingCase{"expand without NUL", kEdge, "ExpNoNul", "NoNul"},
        EncodingCase{"multi without NUL", kEdge, "MultiNoNul", ""},
        EncodingCase{"brackets in name", kEdge, "Name=With[Br]ack;ets", "v"},
        EncodingCase{"sz without NUL", kEdge, "NoNulReal", "NoNul"},
        EncodingCase{"sz of no bytes", kEdge, "SzZeroLen", ""},
        EncodingCase{"odd byte count", kEdge, "WideOdd", "ab"},
        EncodingCase{"wide", kEdge, "Wide", "wide \xe4\xb8\xad\xe6\x96\x87 \xc3\xa9 \xf0\x9f\x98\x80 end"},
        EncodingCase{"trailing backslash in data", "Software\\Probe\\RegExe", "Trail", "C:\\dir\\"},
        EncodingCase{"escaped key name", "Software\\Probe\\Sub Key\\Caf\xc3\xa9 [x]", "InSub", "1"},
        EncodingCase{"trailing backslash on key", "Software\\Probe\\", "Sz", "C:\\Games\\NFSHS"},
        EncodingCase{"names without regard to case", "software\\PROBE", "sZ", "C:\\Games\\NFSHS"},
        EncodingCase{"missing value", kProbe, "Absent", ""},
        EncodingCase{"missing key", "Software\\Absent", "Sz", ""},
        EncodingCase{"leading backslash", "\\Software\\Probe", "Sz", ""},
        EncodingCase{"not UTF-8", kProbe, "Caf\xe9Name", ""}),
    caseName<EncodingCase>);

TEST_F(RegistryPrefix, RootsAreTheirOwnHives) {
  // The smallest hive text that is read: the header line, a blank line, a key line with its time,
  // and one value.
  testsupport::writeFile(prefix_ / "system.reg", "WINE REGISTRY Version 2\n\n[K] 1\n\"V\"=\"machine\"\n");
  testsupport::writeFile(prefix_ / "user.reg", "WINE REGISTRY Version 2\n\n[K] 1\n\"V\"=\"user\"\n");
  EXPECT_EQ(readRegValue(HKEY_LOCAL_MACHINE_ROOT, "K", "V"), "machine");
  EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, "K", "V"), "user");
  // Each of the two roots reads only from its own file, so the same key and name give different
  // text.
  EXPECT_EQ(readRegValue(0x80000000, "K", "V"), "");  // HKEY_CLASSES_ROOT has no hive file
  // With no hive for this root, writing fails as well, and no file is created for it.
  EXPECT_FALSE(writeRegValue(0x80000000, "K", "V", "x"));
}

// ---- the game's folder ------------------------------------------------------------------------

const std::string kGamePath = "C:\\Program Files (x86)\\EA GAMES\\Need For Speed High Stakes";

// Both hives come from a real prefix; the game's folder is found through HKEY_LOCAL_MACHINE's
// 32-bit view.
TEST_F(RegistryPrefix, FindsTheGameInTheRealPrefix) {
  copyFixture("wine8-prefix/system.reg", "system.reg");
  copyFixture("wine8-prefix/user.reg", "user.reg");
  EXPECT_EQ(platform::gameInstallPath(), kGamePath);
  // The key is under Wow6432Node: a 64-bit program does not see it.
  EXPECT_EQ(readRegValue(HKEY_LOCAL_MACHINE_ROOT, "Software\\Electronic Arts\\Need For Speed High Stakes",
                         "InstallPath", RegView::Native),
            "");
}

// A system.reg that is no regular file, or far larger than any real one, is named, not read:
// a link to /dev/zero would fill the memory and a FIFO would keep start-up waiting.
struct UnreadHiveCase {
  const char* label;
  std::function<void(const fs::path&)> make;
  std::string why;
};

std::ostream& operator<<(std::ostream& out, const UnreadHiveCase& c) { return out << c.label; }

class RegistryUnreadHive : public RegistryPrefix, public testing::WithParamInterface<UnreadHiveCase> {};

TEST_P(RegistryUnreadHive, IsNamedWithWhy) {
  const fs::path hive = prefix_ / "system.reg";
  GetParam().make(hive);
  // lookUpGame gives both the path and, when a hive is there but refused, which file it was and
  // why.
  const platform::GameLookup game = platform::lookUpGame(prefix_);
  EXPECT_EQ(game.installPath, "");
  ASSERT_TRUE(game.unread.has_value());
  // The file is named by its path inside the prefix, even when that path is a link.
  EXPECT_EQ(game.unread->file, hive.string());
  EXPECT_EQ(game.unread->why, GetParam().why);
  // gameInstallPath, which uses the prefix the fixture set, gives empty text for the same refused
  // hive.
  EXPECT_EQ(platform::gameInstallPath(), "");
  // Every other machine value is empty too, so a refused hive is not read at all, not just
  // searched without finding the game.
  EXPECT_EQ(readRegValue(HKEY_LOCAL_MACHINE_ROOT, "System\\CurrentControlSet\\Control\\Nls\\CodePage", "ACP"), "");
}

// In each case make puts something at system.reg's place, and why is the exact text the lookup
// must give.
INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryUnreadHive,
    testing::Values(
        UnreadHiveCase{"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                       "it is not a regular file"},
        UnreadHiveCase{"linkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                       "it is not a regular file"},
        UnreadHiveCase{"folder", [](const fs::path& at) { fs::create_directory(at); }, "it is not a regular file"},
        UnreadHiveCase{"largerThan256MB",
                       [](const fs::path& at) {
                         // The file starts as the real hive, so only its size can be what refuses
                         // it.
                         fs::copy_file(fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix/system.reg", at);
                         // One byte over kMostHiveBytes is enough to be refused.
                         fs::resize_file(at, platform::winehive::kMostHiveBytes + 1);  // sparse
                       },
                       "it is larger than 256 MB"}),
    caseName<UnreadHiveCase>);

// A hive that is simply missing gives an empty path but no unread entry: only a file that is there
// and refused is reported.
TEST_F(RegistryPrefix, AMissingHiveIsNoUnreadOne) {
  const platform::GameLookup game = platform::lookUpGame(prefix_);
  EXPECT_EQ(game.installPath, "");
  EXPECT_FALSE(game.unread.has_value());
}

// The same real hive that the refused cases start from is read when nothing is wrong with it.
TEST_F(RegistryPrefix, LookUpGameReadsTheRealHive) {
  copyFixture("wine8-prefix/system.reg", "system.reg");
  const platform::GameLookup game = platform::lookUpGame(prefix_);
  EXPECT_EQ(game.installPath, kGamePath);
  EXPECT_FALSE(game.unread.has_value());
}

struct GameKeyCase {
  const char* label;
  std::string systemReg;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const GameKeyCase& c) { return out << c.label; }

class RegistryGameKey : public RegistryPrefix, public testing::WithParamInterface<GameKeyCase> {};

// Only system.reg is written; the expected text shows which of the keys in it wins.
TEST_P(RegistryGameKey, IsLookedUpInThe32BitViewFirst) {
  testsupport::writeFile(prefix_ / "system.reg", GetParam().systemReg);
  EXPECT_EQ(platform::gameInstallPath(), GetParam().expected);
}

// The game hive comes marked as a 64-bit prefix; the marker is swapped to show that a hive marked
// win32 still gives the native key's path.
std::string win32Hive(const std::string& path) {
  std::string hive = testsupport::hiveWithGameKey(path, false);
  // 11 is the length of "#arch=win64"; hiveWithGameKey's text must contain that marker.
  hive.replace(hive.find("#arch=win64"), 11, "#arch=win32");
  return hive;
}

// The 32-bit key and, after it, a native one with another path.
std::string bothKeys() {
  // The native key is appended with a different path; backslashes are doubled, as the hive writes
  // them. Since "both keys" expects D:\\Wow32, the 32-bit key wins even though the native one
  // comes later in the file.
  return testsupport::hiveWithGameKey("D:\\Wow32", true) +
         "\n[Software\\\\Electronic Arts\\\\Need For Speed High Stakes] 1700000000\n\"InstallPath\"=\"D:\\\\Native\"\n";
}

INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryGameKey,
    testing::Values(GameKeyCase{"32-bit key", testsupport::hiveWithGameKey("D:\\Games\\NFSHS", true), "D:\\Games\\NFSHS"},
                    GameKeyCase{"native key only", testsupport::hiveWithGameKey("D:\\Games\\NFSHS", false),
                                "D:\\Games\\NFSHS"},
                    GameKeyCase{"both keys", bothKeys(), "D:\\Wow32"},
                    GameKeyCase{"32-bit prefix", win32Hive("D:\\Games\\NFSHS"), "D:\\Games\\NFSHS"},
                    GameKeyCase{"no key", testsupport::hiveWithGameKey(""), ""},
                    GameKeyCase{"trailing backslash kept", testsupport::hiveWithGameKey("C:\\NFSHS\\", true),
                                "C:\\NFSHS\\"}),
    caseName<GameKeyCase>);

// Hives that are broken, cut off or no hives at all: empty text, never an exception.
struct BadHiveCase {
  const char* label;
  // A plain function pointer, which the captureless lambdas below convert to.
  std::optional<std::string> (*make)(const std::string& real);  // nullopt: no system.reg at all
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const BadHiveCase& c) { return out << c.label; }

class RegistryBadHive : public RegistryPrefix, public testing::WithParamInterface<BadHiveCase> {};

TEST_P(RegistryBadHive, GivesEmptyTextWithoutThrowing) {
  const std::string real = testsupport::readFile(fixture("wine8-prefix/system.reg"));
  // Makes sure the fixture still holds the game's path, so each case's cut or replacement finds
  // its marker in the text.
  ASSERT_NE(real.find("InstallPath"), std::string::npos);
  // When make gives nullopt nothing is written, and the prefix stays without a system.reg.
  if (const auto text = GetParam().make(real)) testsupport::writeFile(prefix_ / "system.reg", *text);
  std::string path;
  // The path is kept outside the macro so that the expectation after it can check the value.
  EXPECT_NO_THROW(path = platform::gameInstallPath());
  EXPECT_EQ(path, GetParam().expected);
}

// The real hive, cut `keep` bytes after the start of `what`.
std::string cutAt(const std::string& real, const std::string& what, size_t keep) {
  // find counts from the start of what, so keep bytes of what itself are part of the cut text.
  return real.substr(0, real.find(what) + keep);
}
std::string replaced(std::string real, const std::string& what, const std::string& with) {
  return real.replace(real.find(what), what.size(), with);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryBadHive,
    testing::Values(
        BadHiveCase{"intact", [](const std::string& real) -> std::optional<std::string> { return real; }, kGamePath},
        BadHiveCase{"missing file", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, ""},
        BadHiveCase{"empty file", [](const std::string&) -> std::optional<std::string> { return ""; }, ""},
        BadHiveCase{"not Wine's format",
                    [](const std::string& real) -> std::optional<std::string> {
                      // The header is the only change, so it is the header alone that makes the
                      // file unreadable.
                      return replaced(real, "WINE REGISTRY Version 2", "Windows Registry Editor Version 5.00");
                    },
                    ""},
        BadHiveCase{"cut in the middle of the file",
                    [](const std::string& real) -> std::optional<std::string> { return real.substr(0, real.size() / 2); },
                    ""},
        BadHiveCase{"cut in the game's path",
                    [](const std::string& real) -> std::optional<std::string> {
                      // The quoted name and the '=' take 14 bytes; the cut keeps the opening quote
                      // and the first 15 bytes of the escaped path, with no closing quote.
                      return cutAt(real, "\"InstallPath\"", 30);
                    },
                    ""},
        BadHiveCase{"cut in the game's key line",
                    [](const std::string& real) -> std::optional<std::string> {
                      // 30 bytes end inside the bracketed key name, before its closing bracket and
                      // time.
                      return cutAt(real, "[Software\\\\Wow6432Node\\\\Electronic Arts", 30);
                    },
                    ""},
        BadHiveCase{"game's path without closing quote",
                    [](const std::string& real) -> std::optional<std::string> {
                      // Only the closing quote is removed, so the value's line runs on to the end
                      // of the line.
                      return replaced(real, "High Stakes\"\n", "High Stakes\n");
                    },
                    ""},
        BadHiveCase{"game's key line without bracket",
                    [](const std::string& real) -> std::optional<std::string> {
                      // The closing bracket is removed, so the key line cannot be read as a key.
                      return replaced(real, "High Stakes] ", "High Stakes ");
                    },
                    ""},
        BadHiveCase{"broken lines elsewhere",
                    [](const std::string& real) -> std::optional<std::string> {
                      // One value line and one key line away from the game's key are damaged, and
                      // the path is still found, so a broken line is skipped instead of ending the
                      // read.
                      return replaced(replaced(real, "\"SHAREDMEMLOCATION\"=\"9000\"", "\"SHAREDMEMLOCATION\"=\"9000"),
                                      "[Software\\\\Classes\\\\.ai]", "[Software\\\\Classes\\\\.ai garbage");
                    },
                    kGamePath},
        BadHiveCase{"binary noise",
                    [](const std::string&) -> std::optional<std::string> {
                      std::string noise = "WINE REGISTRY Version 2\n";
                      // A fixed seed makes the noise the same on every run, so a failure can be
                      // repeated.
                      std::mt19937 random(7);
                      // The valid header is kept, so the reader goes past it into 100000 random
                      // bytes.
                      for (int i = 0; i < 100000; ++i) noise += static_cast<char>(random() % 256);
                      return noise;
                    },
                    ""}),
    caseName<BadHiveCase>);

TEST_F(RegistryPrefix, AFolderInPlaceOfTheHiveGivesEmptyText) {
  // A folder at the hive's place gives empty text when reading and also makes writing into the
  // machine hive fail.
  fs::create_directory(prefix_ / "system.reg");
  EXPECT_EQ(platform::gameInstallPath(), "");
  EXPECT_FALSE(writeRegValue(HKEY_LOCAL_MACHINE_ROOT, "Software\\X", "V", "x"));
}

// ---- writing into user.reg --------------------------------------------------------------------

TEST_F(RegistryPrefix, OptionsGoIntoUserRegWithEveryOtherByteKept) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  const std::string original = testsupport::readFile(prefix_ / "user.reg");
  // Every option is written into the real user.reg, then each one reads back as its readBack text.
  for (const Option& option : kOptions) ASSERT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, option.name, option.value));
  for (const Option& option : kOptions) EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, option.name), option.readBack);

  // The key is added at the end, its values as REG_SZ without a NUL: hex(1) bytes of UTF-16LE.
  const std::string written = testsupport::readFile(prefix_ / "user.reg");
  // The old text must be an unchanged start of the new one: the key is only appended.
  ASSERT_EQ(written.substr(0, original.size()), original);
  const std::string added = written.substr(original.size());
  // stamp is the new key's line through the end of its "#time=" line; the values come after it.
  const std::string stamp = added.substr(0, added.find('\n', added.find("#time=")) + 1);
  EXPECT_TRUE(stamp.starts_with("\n[Software\\\\Hollowfen\\\\Pitwright] ")) << stamp;
  // The time line must be there and its value must start with 1.
  EXPECT_NE(stamp.find("\n#time=1"), std::string::npos) << stamp;
  // hex(1) is type REG_SZ, written as UTF-16LE with no NUL after it: "1" is 31,00, the space for
  // an empty text is 20,00, and é is e9,00. Long lists go on after a backslash on the next line,
  // indented two spaces, even between the two bytes of one character, as the final 5c then 00
  // shows.
  EXPECT_EQ(added.substr(stamp.size()),
            "\"xproxy\"=hex(1):31,00\n"
            "\"xproxyurl\"=hex(1):70,00,72,00,6f,00,78,00,79,00,2e,00,65,00,78,00,61,00,6d,00,\\\n"
            "  70,00,6c,00,65,00,2e,00,6e,00,65,00,74,00\n"
            "\"xproxyport\"=hex(1):38,00,30,00,38,00,30,00\n"
            "\"xscreen\"=hex(1):20,00\n"
            "\"xdlcars\"=hex(1):43,00,3a,00,5c,00,44,00,6f,00,77,00,6e,00,6c,00,6f,00,61,00,\\\n"
            "  64,00,73,00,5c,00,43,00,61,00,66,00,e9,00,20,00,43,00,61,00,72,00,73,00,5c,\\\n"
            "  00\n");

  // A second write changes that value's line and nothing else.
  ASSERT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "XProxyPort", "3128"));
  // The expected text differs from the earlier one only in the xproxyport line, so the key's #time
  // line is left as it was.
  std::string expected = written;
  const std::string oldLine = "\"xproxyport\"=hex(1):38,00,30,00,38,00,30,00\n";
  // The name was written as XProxyPort, yet the old line keeps its lower-case name; only the data
  // changes, from 8080 to 3128.
  expected.replace(expected.find(oldLine), oldLine.size(), "\"xproxyport\"=hex(1):33,00,31,00,32,00,38,00\n");
  EXPECT_EQ(testsupport::readFile(prefix_ / "user.reg"), expected);
  // Nothing is left beside the hive.
  EXPECT_EQ(testsupport::entryNames(prefix_), (std::vector<std::string>{"user.reg"}));
}

// Rights of 0640 are set before the write, since a hive rewritten under new rights would lose
// them.
TEST_F(RegistryPrefix, WritingKeepsTheHivesPermissions) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  // Rights that are not the default are chosen so that the check below can tell them from a
  // freshly created file.
  fs::permissions(prefix_ / "user.reg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "0"));
  EXPECT_EQ(fs::status(prefix_ / "user.reg").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Without user.reg the write fails and creates no file, so the prefix folder stays empty.
TEST_F(RegistryPrefix, WritesNothingIntoWhatIsNoHive) {
  EXPECT_FALSE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));  // no user.reg
  EXPECT_EQ(testsupport::entryNames(prefix_), std::vector<std::string>{});
  // A text in the registry editor's format is not a hive, so the write must leave it byte for byte
  // as it was.
  const std::string notHive = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n";
  testsupport::writeFile(prefix_ / "user.reg", notHive);
  EXPECT_FALSE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
  EXPECT_EQ(testsupport::readFile(prefix_ / "user.reg"), notHive);
  EXPECT_EQ(testsupport::entryNames(prefix_), std::vector<std::string>{"user.reg"});
}

using platformtest::FakeWineServer;

TEST_F(RegistryPrefix, RefusesToWriteWhileThePrefixsServerRuns) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  const std::string original = testsupport::readFile(prefix_ / "user.reg");
  // Debian's Wine names its server's folder in the prefix.
  testsupport::writeFile(prefix_ / "wineserver", "wine-pwtest" + std::to_string(std::random_device{}() % 1000000));
  int places = 0;
  // Each place where a server for this prefix could listen is tried in turn, with one fake server
  // at a time.
  for (const fs::path& socket : platform::wineServerSocketPaths(prefix_)) {
    SCOPED_TRACE(socket.string());
    // Only below folders that exist here: /run/user/<uid> may not.
    if (!fs::is_directory(socket.parent_path().parent_path().parent_path())) continue;
    ++places;
    // The fake server listens at that path for as long as it lives or until stop.
    FakeWineServer server(socket);
    ASSERT_TRUE(server.listening());
    // While a server listens, the write fails and leaves user.reg and the folder exactly as they
    // were.
    EXPECT_FALSE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
    EXPECT_EQ(testsupport::readFile(prefix_ / "user.reg"), original);
    EXPECT_EQ(testsupport::entryNames(prefix_), (std::vector<std::string>{"user.reg", "wineserver"}));
    // Reading does no harm to a running server.
    EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, "Control Panel\\Accessibility\\Blind Access", "On"), "0");

    server.stop();  // a dead server leaves its socket file behind
    // With no one listening any more, the left-over socket file does not stop the write.
    EXPECT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
    EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy"), "1");
    // Restores the original hive, so the next place starts from the same text.
    testsupport::writeFile(prefix_ / "user.reg", original);
  }
  EXPECT_GE(places, 2);  // /tmp/.wine-<uid> and the named folder in /tmp at least
}

// Only this prefix's own socket paths are checked, so a server for a different prefix does not
// stop the write.
TEST_F(RegistryPrefix, AServerOfAnotherPrefixDoesNotStopTheWrite) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  const fs::path other = temp_.path() / "other";
  fs::create_directories(other);
  // front() is just one of the other prefix's socket places; it is enough that it does not belong
  // to this prefix.
  FakeWineServer server(platform::wineServerSocketPaths(other).front());
  ASSERT_TRUE(server.listening());
  EXPECT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
}

// A prefix whose user.reg links to a file kept elsewhere (a shared or hand-made setup): the file
// pointed to is written, in its own folder, and the link stays.
TEST_F(RegistryPrefix, HiveThatIsALinkIsWrittenWhereItPoints) {
  const fs::path kept = temp_.path() / "kept";
  fs::create_directories(kept);
  fs::copy_file(fixture("wine8-prefix/user.reg"), kept / "user.reg");
  fs::permissions(kept / "user.reg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link is relative; from the prefix folder, "../kept/user.reg" resolves to
  // temp/kept/user.reg.
  fs::create_symlink("../kept/user.reg", prefix_ / "user.reg");

  ASSERT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));

  EXPECT_TRUE(fs::is_symlink(prefix_ / "user.reg"));
  EXPECT_EQ(fs::read_symlink(prefix_ / "user.reg"), "../kept/user.reg");
  // The new value is in the file that the link points to.
  EXPECT_NE(testsupport::readFile(kept / "user.reg").find("\"xproxy\"=hex(1):31,00\n"), std::string::npos);
  EXPECT_EQ(readRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy"), "1");
  EXPECT_EQ(fs::status(kept / "user.reg").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Neither folder is left with any other file, and the link has not been replaced by a regular
  // file.
  EXPECT_EQ(testsupport::entryNames(kept), std::vector<std::string>{"user.reg"});
  EXPECT_EQ(testsupport::entryNames(prefix_), std::vector<std::string>{"user.reg"});
}

// Another program saving the hive while ours is written: ours starts over from their text, so
// that neither change is lost.
TEST_F(RegistryPrefix, ChangeDuringTheSaveIsKept) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  const fs::path hive = prefix_ / "user.reg";
  int calls = 0;
  // saveHive reads the hive, passes its text to the callback and writes what that gives back. If
  // the file changed in the meantime, it reads the file again and calls the callback again with
  // the new text.
  const bool saved = platform::winehive::saveHive(hive, [&](const std::string& text) {
    // Only on the first call does the test act as the other program and save a changed hive behind
    // saveHive's back; the second call then sees that text.
    if (++calls == 1) testsupport::writeFile(hive, text + "\n[Software\\\\Other] 1700000000\n\"v\"=\"w\"\n");
    // The callback has to build its change on the text it is given, or the other program's key
    // would be lost.
    return platform::winehive::setValue(text, {u"Software", u"Mine"}, u"x",
                                        {platform::winehive::kRegSz, platform::utf16leBytes(u"1")},
                                        std::chrono::system_clock::now());
  });
  ASSERT_TRUE(saved);
  // Two calls: one that the other program's save spoiled, and one that was written.
  EXPECT_EQ(calls, 2);
  const std::string text = testsupport::readFile(hive);
  EXPECT_NE(text.find("[Software\\\\Other]"), std::string::npos);
  EXPECT_NE(text.find("[Software\\\\Mine]"), std::string::npos);
  EXPECT_EQ(testsupport::entryNames(prefix_), std::vector<std::string>{"user.reg"});

  // A hive that changes at every try is left as the other program wrote it.
  const bool again = platform::winehive::saveHive(hive, [&](const std::string& current) {
    testsupport::writeFile(hive, current + "\n");
    return std::optional<std::string>(current + "ours\n");
  });
  EXPECT_FALSE(again);
  EXPECT_EQ(testsupport::readFile(hive).find("ours"), std::string::npos);
  EXPECT_EQ(testsupport::entryNames(prefix_), std::vector<std::string>{"user.reg"});
}

// A long TMPDIR puts the server's socket past what a socket address holds; it is reached all the
// same, and the hive is not written under a live server.
TEST_F(RegistryPrefix, ServerBehindALongTmpdirIsFound) {
  copyFixture("wine8-prefix/user.reg", "user.reg");
  const std::string original = testsupport::readFile(prefix_ / "user.reg");
  const std::string random = "wine-pwlong" + std::to_string(std::random_device{}() % 1000000);
  testsupport::writeFile(prefix_ / "wineserver", random);
  fs::path tmpdir = temp_.path();
  while (tmpdir.string().size() < 160) tmpdir /= "a-rather-long-folder-name";
  // TMPDIR is set only for this test, which moves one of the socket places below the long folder.
  platformtest::ScopedEnv useTmpdir{"TMPDIR", tmpdir.string()};
  fs::path socketPath;
  for (const auto& path : platform::wineServerSocketPaths(prefix_)) {
    // Picks the one candidate that lies below the long TMPDIR.
    if (path.string().starts_with(tmpdir.string())) socketPath = path;
  }
  ASSERT_FALSE(socketPath.empty());
  // Shows that the path really is too long for a socket address.
  ASSERT_GE(socketPath.string().size(), sizeof(sockaddr_un::sun_path));
  fs::create_directories(socketPath.parent_path());

  // Bound through the open folder, as no address holds the whole path.
  const int folder = ::open(socketPath.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string shortPath = "/proc/self/fd/" + std::to_string(folder) + "/socket";
  // Copying at most one byte less than the field keeps the last byte of the zeroed address as the
  // string's end.
  std::strncpy(address.sun_path, shortPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ASSERT_EQ(::listen(server, 4), 0);
  ::close(folder);

  // The server must be found through a path that no socket address can hold.
  EXPECT_TRUE(platform::wineServerRunning(prefix_));
  EXPECT_FALSE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
  EXPECT_EQ(testsupport::readFile(prefix_ / "user.reg"), original);

  ::close(server);  // a dead server leaves its socket file behind
  // After the close, the socket file is still there but nothing listens, so the server counts as
  // stopped.
  EXPECT_FALSE(platform::wineServerRunning(prefix_));
  EXPECT_TRUE(writeRegValue(HKEY_CURRENT_USER_ROOT, kOptionsKey, "xproxy", "1"));
}

#endif  // !_WIN32

}  // namespace
