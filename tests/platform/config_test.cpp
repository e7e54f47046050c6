/*
 * Tests how settings text becomes a Config. Each ini case is written to a temp file, read with
 * loadConfig, and its whole field map is compared with the defaults plus the expected overrides,
 * so a key changed by mistake also fails. Files that cannot be read are reported in `unread` while
 * the values passed in stay as they were. carSites is checked for its order, userConfigPath for
 * the environment variables it follows, and config() for how it merges the program's file with the
 * player's file. writeUserSetting is checked for how it rewrites the player's file, and config()
 * shows each write at once.
 */
#include "platform/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/scopedenv.h"
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include "support/tempdir.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Every setting by its key, so that a test sees the ones it did not mean to change as well.
Fields fields(const platform::Config& config) {
  // The keys are the names the ini files use, so defaultsWith can address them by those names.
  // `ads` is not in this map; the UserSetting test reads it directly.
  return {{"carsite1", config.carsite1},         {"carsite1name", config.carsite1name},
          {"carsite2", config.carsite2},         {"carsite3", config.carsite3},
          {"carsite3name", config.carsite3name}, {"carsite4", config.carsite4},
          {"gamesite", config.gamesite},         {"gamesitename", config.gamesitename},
          {"racingsite", config.racingsite},     {"localserver", config.localserver},
          {"localservername", config.localservername},
          {"adaddress", config.adaddress},       {"authormail", config.authormail},
          {"wine", config.wine},                 {"prefix", config.prefix},
          {"language", config.language}};
}

// Starts from the fields of a default-built Config and swaps in each override. at() throws for a
// key not in fields(), so a misspelt override fails the test instead of adding a key no Config
// has.
Fields defaultsWith(const Fields& overrides) {
  Fields expected = fields(platform::Config{});
  for (const auto& [key, value] : overrides) expected.at(key) = value;
  return expected;
}

// `name` becomes the test's suffix through the naming lambda. `content` is written to the file
// byte for byte. `overrides` lists only the keys expected to differ from the defaults.
struct IniCase {
  const char* name;
  std::string content;
  Fields overrides;
};

class ConfigLoad : public ::testing::TestWithParam<IniCase> {};

// The whole map is compared, so a case that sets nothing else also proves that every other key
// kept its default.
TEST_P(ConfigLoad, OverridesOnlyTheGivenKeys) {
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "pitwright.ini", GetParam().content);
  EXPECT_EQ(fields(platform::loadConfig((temp.path() / "pitwright.ini").string())), defaultsWith(GetParam().overrides));
}

INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, ConfigLoad,
    ::testing::Values(
        IniCase{"TwoKeys", "carsite1=http://127.0.0.1:8001\nauthormail = me@example.org \n",
                {{"carsite1", "http://127.0.0.1:8001"}, {"authormail", "me@example.org"}}},
        IniCase{"CommentsSectionsCrLf",
                "; local demo\r\n# more\r\n[pitwright]\r\n  localserver=http://127.0.0.1:9000\r\n",
                {{"localserver", "http://127.0.0.1:9000"}}},
        IniCase{"UnknownAndMalformedPassedOver",
                "no equals sign\nunknown=x\n=y\nCarSite2=case matters\n"
                "adaddress=http://127.0.0.1/cgi-bin/ads.pl?member=a=b\n",
                {{"adaddress", "http://127.0.0.1/cgi-bin/ads.pl?member=a=b"}}},
        IniCase{"LastOneCounts", "gamesite=http://a\ngamesite=http://b", {{"gamesite", "http://b"}}},
        IniCase{"EmptyValue", "carsite4=\n", {{"carsite4", ""}}},
        IniCase{"WineRunner", "wine=/opt/lutris/runners/wine/bin/wine\n",
                {{"wine", "/opt/lutris/runners/wine/bin/wine"}}},
        IniCase{"RememberedPrefix", "prefix=/home/player/Games/nfs\n", {{"prefix", "/home/player/Games/nfs"}}},
        IniCase{"ChosenLanguage", "language = pt_BR\r\n", {{"language", "pt_BR"}}},
        IniCase{"EmptyFile", "", {}},
        // A caption of megabytes would cost seconds when the menu opens: its line is passed over.
        IniCase{"OverlongLinePassedOver",
                "carsite1name=" + std::string(platform::kMostSettingLine, 'x') + "\ncarsite3name=Mine\n",
                {{"carsite3name", "Mine"}}},
        IniCase{"LineAtItsBound", "gamesitename=" + std::string(platform::kMostSettingLine - 13, 'y') + "\n",
                {{"gamesitename", std::string(platform::kMostSettingLine - 13, 'y')}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that does not exist is not an error: unlike the unread cases below, it adds nothing to
// `unread`.
TEST(ConfigLoadMissing, GivesTheBuiltInValues) {
  testsupport::TempDir temp;
  const platform::Config loaded = platform::loadConfig((temp.path() / "missing.ini").string());
  EXPECT_EQ(fields(loaded), defaultsWith({}));
  EXPECT_TRUE(loaded.unread.empty());
}

// A settings file that is there but is no regular file, or larger than any settings file needs,
// is not read: its settings keep the values before it, and the file is named with why.
struct UnreadCase {
  // Creates the obstacle at the given path before loading.
  const char* name;
  void (*make)(const std::filesystem::path&);
  // The reason text loadConfig must give, compared exactly.
  std::string why;
};

class ConfigUnread : public ::testing::TestWithParam<UnreadCase> {};

// `before` is passed as the base, so the result must keep its carsite1. The TooLarge file's own
// carsite1 line must not show up either, which proves no part of it was read.
TEST_P(ConfigUnread, KeepsTheValuesBeforeItAndNamesIt) {
  testsupport::TempDir temp;
  const auto file = temp.path() / "pitwright.ini";
  GetParam().make(file);
  platform::Config before;
  before.carsite1 = "http://127.0.0.1:8001";
  const platform::Config loaded = platform::loadConfig(file.string(), before);
  EXPECT_EQ(fields(loaded), defaultsWith({{"carsite1", "http://127.0.0.1:8001"}}));
  // ASSERT rather than EXPECT, so unread[0] is only touched when it exists.
  ASSERT_EQ(loaded.unread.size(), 1u);
  EXPECT_EQ(loaded.unread[0].file, file.string());
  EXPECT_EQ(loaded.unread[0].why, GetParam().why);
}

// The FIFO and the link to /dev/zero can only pass if the file's kind is checked before any read:
// opening a FIFO for reading waits for a writer, and /dev/zero never reaches its end. The link
// case also shows that the target's kind counts, not the link's.
INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, ConfigUnread,
    ::testing::Values(
        UnreadCase{"TooLarge",
                   [](const std::filesystem::path& at) {
                     // A 20-byte first line plus kMostSettingsBytes newlines puts the file 20
                     // bytes over the bound.
                     testsupport::writeFile(at, "carsite1=http://far\n" + std::string(platform::kMostSettingsBytes, '\n'));
                   },
                   "it is larger than 64 KB"},
        UnreadCase{"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                   "it is not a regular file"}
#ifndef _WIN32
        ,
        UnreadCase{"Fifo", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }, "it is not a regular file"},
        UnreadCase{"LinkToDevZero",
                   [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
                   "it is not a regular file"}
#endif
        ),
    [](const auto& info) { return std::string(info.param.name); });

// The menus build their four car-site entries from this table; the file's keys feed it.
TEST(CarSites, TakeTheFilesAddressesAndNamesInMenuOrder) {
  // Only carsite1 and carsite3 get names from the file. The names of sites 2 and 4 come from
  // Config itself, since fields() has no key for them.
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "pitwright.ini",
                         "carsite1=http://127.0.0.1:8001\ncarsite1name=Demo & Co\ncarsite2=http://127.0.0.1:8002\n"
                         "carsite3=http://127.0.0.1:8003\ncarsite3name=Third\ncarsite4=http://127.0.0.1:8004\n");
  // The result is read as address and name pairs, in order, to check the menu order.
  const auto sites = platform::loadConfig((temp.path() / "pitwright.ini").string()).carSites();
  const std::vector<std::pair<std::string, std::string>> expected = {{"http://127.0.0.1:8001", "Demo & Co"},
                                                                    {"http://127.0.0.1:8002", "NFS World"},
                                                                    {"http://127.0.0.1:8003", "Third"},
                                                                    {"http://127.0.0.1:8004", "NFS Cheats"}};
  std::vector<std::pair<std::string, std::string>> actual;
  for (const auto& site : sites) actual.emplace_back(site.address, site.name);
  EXPECT_EQ(actual, expected);
}

#ifndef _WIN32
// The inner block ends the first ScopedEnv before XDG_CONFIG_HOME is unset, so each part sees only
// its own setting.
TEST(UserConfigPath, FollowsXdgConfigHomeElseHome) {
  {
    platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", std::string("/xdg/config")};
    EXPECT_EQ(platform::userConfigPath(), "/xdg/config/pitwright/pitwright.ini");
  }
  // nullopt unsets the variable, and the path then falls back to HOME/.config.
  platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", std::nullopt};
  platformtest::ScopedEnv home{"HOME", std::string("/home/player")};
  EXPECT_EQ(platform::userConfigPath(), "/home/player/.config/pitwright/pitwright.ini");
}
#endif

#ifdef _WIN32
// config() reads once per process; it comes before any test that writes a setting.
TEST(ConfigInForce, ComesFromTheFileNamedByPitwrightConfig) {
  // With APPDATA pointing at a folder that does not exist, no player file can add to the result:
  // only the file PITWRIGHT_CONFIG names counts.
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "test.ini", "carsite3=http://127.0.0.1:8003\nracingsite=http://127.0.0.1:8004\n");
  platformtest::ScopedEnv named{"PITWRIGHT_CONFIG", (temp.path() / "test.ini").string()};
  platformtest::ScopedEnv appData{"APPDATA", (temp.path() / "none").string()};
  EXPECT_EQ(fields(platform::config()),
            defaultsWith({{"carsite3", "http://127.0.0.1:8003"}, {"racingsite", "http://127.0.0.1:8004"}}));
}
#endif

// The demo keeps its settings in its own folder: what it sets never reaches the player's file.
TEST(UserSetting, GoesToTheFileNamedByPitwrightUserConfig) {
  // The demo file's folders do not exist yet; the write has to create them.
  testsupport::TempDir temp;
  const auto demo = temp.path() / "demo" / "settings" / "pitwright.ini";
  // XDG_CONFIG_HOME and APPDATA both point at `home`, so the file PITWRIGHT_USER_CONFIG names is
  // shown to win on either platform.
  platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", (temp.path() / "home").string()};
  platformtest::ScopedEnv appData{"APPDATA", (temp.path() / "home").string()};
  platformtest::ScopedEnv named{"PITWRIGHT_USER_CONFIG", demo.string()};
  EXPECT_EQ(platform::userConfigPath(), demo.string());
  ASSERT_TRUE(platform::writeUserSetting("ads", "0"));
  EXPECT_EQ(testsupport::readFile(demo), "ads=0\n");
  // Both spellings of the folder are checked, so a write to the usual place would be caught on any
  // platform.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "home" / "pitwright"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "home" / "Pitwright"));
  EXPECT_EQ(platform::loadConfig(demo.string()).ads, "0");
}

#ifndef _WIN32

// config() reads once per process; nothing else in this program asks for it. The program's
// file (here the one PITWRIGHT_CONFIG names) comes first, the player's own file wins over it.
TEST(ConfigInForce, TheUsersFileWinsOverTheProgramsAndTakesWrites) {
  // The program file sets carsite3, racingsite and wine, and the player's file overrides
  // racingsite. The player's file repeats prefix, and the later "/older" wins, as in
  // LastOneCounts.
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "test.ini",
                         "carsite3=http://127.0.0.1:8003\nracingsite=http://127.0.0.1:8004\nwine=/usr/bin/wine\n");
  const auto user = temp.path() / "config" / "pitwright" / "pitwright.ini";
  // The player's file uses CRLF and has a comment. The rewrite checks below show which bytes
  // survive.
  testsupport::writeFile(user, "; mine\r\nracingsite=http://127.0.0.1:9004\r\nprefix=/old\r\ngamesite=x\r\nprefix=/older\r\n");
  platformtest::ScopedEnv named{"PITWRIGHT_CONFIG", (temp.path() / "test.ini").string()};
  platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", (temp.path() / "config").string()};
  EXPECT_EQ(fields(platform::config()),
            defaultsWith({{"carsite3", "http://127.0.0.1:8003"},
                          {"racingsite", "http://127.0.0.1:9004"},
                          {"wine", "/usr/bin/wine"},
                          {"gamesite", "x"},
                          {"prefix", "/older"}}));

  // A write keeps the other lines and leaves one line for the key, in force at once.
  ASSERT_TRUE(platform::writeUserSetting("prefix", "/home/player/nfs prefix"));
  // The first prefix line is replaced in place, with LF, and the later duplicate is removed. The
  // other lines keep their CRLF and the comment stays.
  EXPECT_EQ(testsupport::readFile(user),
            "; mine\r\nracingsite=http://127.0.0.1:9004\r\nprefix=/home/player/nfs prefix\ngamesite=x\r\n");
  EXPECT_EQ(platform::config().prefix, "/home/player/nfs prefix");
  // wine is not in the player's file, so it is added as a new last line. The value from the
  // program file is overridden.
  ASSERT_TRUE(platform::writeUserSetting("wine", "/opt/wine/bin/wine"));
  EXPECT_EQ(testsupport::readFile(user), "; mine\r\nracingsite=http://127.0.0.1:9004\r\nprefix=/home/player/nfs prefix\n"
                                         "gamesite=x\r\nwine=/opt/wine/bin/wine\n");
  EXPECT_EQ(platform::config().wine, "/opt/wine/bin/wine");
  // An unknown key and a value containing a newline are both refused. Reloading then shows that
  // prefix still holds its last accepted value.
  EXPECT_FALSE(platform::writeUserSetting("nosuchkey", "x"));
  EXPECT_FALSE(platform::writeUserSetting("prefix", "two\nlines"));
  EXPECT_EQ(platform::loadConfig(user.string()).prefix, "/home/player/nfs prefix");
}

// Rewriting a file that could not be read would lose every other setting in it.
TEST(UserSetting, AFileThatCannotBeReadIsLeftAlone) {
  // The player's file goes over kMostSettingsBytes because of its long comment line. loadConfig
  // would not read it, so the write is refused and the bytes stay as they were.
  testsupport::TempDir temp;
  platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", (temp.path() / "config").string()};
  const auto user = temp.path() / "config" / "pitwright" / "pitwright.ini";
  const std::string large = "wine=/opt/wine\n; " + std::string(platform::kMostSettingsBytes, 'x') + "\n";
  testsupport::writeFile(user, large);
  EXPECT_FALSE(platform::writeUserSetting("prefix", "/p"));
  EXPECT_EQ(testsupport::readFile(user), large);
}

// XDG_CONFIG_HOME names a folder that does not exist. The write creates it, the pitwright folder
// and a file holding only the one line.
TEST(UserSetting, CreatesTheFileAndItsFolder) {
  testsupport::TempDir temp;
  platformtest::ScopedEnv xdg{"XDG_CONFIG_HOME", (temp.path() / "fresh").string()};
  ASSERT_TRUE(platform::writeUserSetting("prefix", "/p"));
  EXPECT_EQ(testsupport::readFile(temp.path() / "fresh" / "pitwright" / "pitwright.ini"), "prefix=/p\n");
}
#endif

}  // namespace
