// Finding the game's Wine prefix in a home folder laid out as Wine, Lutris, Bottles, PlayOnLinux
// and Steam lay theirs out, with the real hive of a 64-bit prefix.
#ifndef _WIN32
#include "platform/prefixsearch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>

#include "support/fakehome.h"
#include "support/gamefolder.h"
#include "support/recorder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FakeHome;

// The prefixes found, relative to the home folder where they are below it.
std::vector<std::string> found(const FakeHome& home) {
  // Turns each found prefix into a path relative to home where possible, so the expected lists
  // stay short.
  std::vector<std::string> names;
  for (const auto& match : platform::findGamePrefixes()) {
    // lexically_relative returns an empty path when no relative form exists, and one starting with
    // ".." when the prefix lies outside home, as with home/../elsewhere. Both of these keep the
    // absolute path, so such a result still shows plainly when a case fails.
    const fs::path relative = match.prefix.lexically_relative(home.path());
    names.push_back(relative.empty() || relative.string().starts_with("..") ? match.prefix.string() : relative.string());
  }
  return names;
}

// label names the case, lay fills the fake home before the search, and expected is the found()
// list in the order the search returns it.
struct LayoutCase {
  const char* label;
  void (*lay)(const FakeHome& home);
  std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.label; }

// Test names may hold only letters, digits and underscores, so every other character becomes '_':
// "wine home" becomes "wine_home".
std::string caseName(const testing::TestParamInfo<LayoutCase>& info) {
  std::string name;
  for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

class PrefixSearchLayouts : public testing::TestWithParam<LayoutCase> {};

// Each case starts from an empty FakeHome, and the comparison is ordered, so it checks both which
// places were searched and in what order.
TEST_P(PrefixSearchLayouts, FindsThePrefixesOfTheFirstPlaceThatHasTheGame) {
  FakeHome home;
  GetParam().lay(home);
  EXPECT_EQ(found(home), GetParam().expected);
}

// Builds a YAML game file whose prefix line comes from the caller, indented under game:, so the
// cases can vary how the prefix is written: absolute, tilde, quoted, empty or relative.
std::string lutrisGame(const std::string& prefixLine) {
  return "game:\n  exe: drive_c/Program Files (x86)/EA GAMES/Need For Speed High Stakes/nfshs.exe\n" + prefixLine +
         "\ngame_slug: need-for-speed-high-stakes\nname: Need for Speed High Stakes\nrunner: wine\nwine:\n"
         "  version: lutris-7.2\n";
}

// One library block in the tab-indented key and value form of libraryfolders.vdf, giving its path,
// an empty label and one app under "apps".
std::string steamLibrary(const std::string& path) {
  return "\t\t\"path\"\t\t\"" + path + "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2000\"\t\t\"0\"\n\t\t}\n";
}

// The places one at a time, each with a prefix of other programs in ~/.wine before it.
INSTANTIATE_TEST_SUITE_P(
    OnePlace, PrefixSearchLayouts,
    testing::Values(
        LayoutCase{"wine home", [](const FakeHome& h) { h.gamePrefix(".wine"); }, {".wine"}},
        LayoutCase{"Lutris game file",
                   [](const FakeHome& h) {
                     // ~/.wine holds a prefix without the game and comes before the game file's
                     // prefix, so the search must pass it over.
                     h.otherPrefix(".wine");
                     h.gamePrefix("wine/nfshs");
                     // The file's name matters to nothing here: other cases use a.yml, b.yml and
                     // nfs.yml in the same folder.
                     h.write(".config/lutris/games/need-for-speed-1700000000.yml",
                             lutrisGame("  prefix: " + (h.path() / "wine/nfshs").string()));
                   },
                   {"wine/nfshs"}},
        LayoutCase{"Lutris game file with quotes and tilde",
                   [](const FakeHome& h) {
                     // In single-quoted YAML a doubled '' stands for one quote, and ~ stands for
                     // home, so the prefix must come out as home/wine/it's nfs.
                     h.gamePrefix("wine/it's nfs");
                     h.write(".config/lutris/games/nfs.yml", lutrisGame("  prefix: '~/wine/it''s nfs'"));
                   },
                   {"wine/it's nfs"}},
        LayoutCase{"Lutris game file under XDG_CONFIG_HOME",
                   [](const FakeHome& h) {
                     h.gamePrefix("wine/nfshs");
                     h.write("elsewhere/lutris/games/nfs.yml", lutrisGame("  prefix: ~/wine/nfshs"));
                     // XDG_CONFIG_HOME moves the config folder to home/elsewhere, and the game
                     // file is found only there.
                     setenv("XDG_CONFIG_HOME", (h.path() / "elsewhere").c_str(), 1);
                   },
                   {"wine/nfshs"}},
        LayoutCase{"Lutris Games folder",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     // A folder under ~/Games with the game's hive is found even though no game
                     // file names it.
                     h.gamePrefix("Games/need-for-speed-high-stakes");
                   },
                   {"Games/need-for-speed-high-stakes"}},
        LayoutCase{"Bottles",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     h.gamePrefix(".local/share/bottles/bottles/Need-for-Speed");
                   },
                   {".local/share/bottles/bottles/Need-for-Speed"}},
        LayoutCase{"Bottles under XDG_DATA_HOME",
                   [](const FakeHome& h) {
                     h.gamePrefix("data/bottles/bottles/NFS");
                     h.gamePrefix(".local/share/bottles/bottles/Ignored");  // not where XDG_DATA_HOME points
                     // XDG_DATA_HOME takes the place of ~/.local/share, so the game prefix made
                     // under the default data folder is never reported.
                     setenv("XDG_DATA_HOME", (h.path() / "data").c_str(), 1);
                   },
                   {"data/bottles/bottles/NFS"}},
        LayoutCase{"Bottles Flatpak",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     h.gamePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/NFS");
                   },
                   {".var/app/com.usebottles.bottles/data/bottles/bottles/NFS"}},
        LayoutCase{"PlayOnLinux",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     h.gamePrefix(".PlayOnLinux/wineprefix/NFSHS");
                   },
                   {".PlayOnLinux/wineprefix/NFSHS"}},
        LayoutCase{"Steam",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     // compatdata/1000 holds a prefix without the game; only the one whose hive
                     // has the game is reported.
                     h.otherPrefix(".steam/steam/steamapps/compatdata/1000/pfx");
                     h.gamePrefix(".steam/steam/steamapps/compatdata/2000/pfx");
                   },
                   {".steam/steam/steamapps/compatdata/2000/pfx"}},
        LayoutCase{"Steam in the data folder",
                   [](const FakeHome& h) { h.gamePrefix(".local/share/Steam/steamapps/compatdata/2000/pfx"); },
                   {".local/share/Steam/steamapps/compatdata/2000/pfx"}},
        LayoutCase{"Steam library of the older file form",
                   [](const FakeHome& h) {
                     h.gamePrefix("drive2/SteamLibrary/steamapps/compatdata/2000/pfx");
                     // The older library file lists folders as numbered string values directly
                     // under "LibraryFolders", not as nested blocks with a "path" key.
                     h.write(".steam/steam/steamapps/libraryfolders.vdf",
                             "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"1\"\t\t\"" +
                                 (h.path() / "drive2/SteamLibrary").string() + "\"\n}\n");
                   },
                   {"drive2/SteamLibrary/steamapps/compatdata/2000/pfx"}}),
    caseName);

// Several prefixes with the game in one place, places after it, and none at all.
INSTANTIATE_TEST_SUITE_P(
    Order, PrefixSearchLayouts,
    testing::Values(
        LayoutCase{"first place wins",
                   [](const FakeHome& h) {
                     // The game is in three places, but only the first place searched that has it
                     // is reported, so ~/.wine's prefix comes back alone.
                     h.gamePrefix(".wine");
                     h.gamePrefix("Games/nfs");
                     h.gamePrefix(".steam/steam/steamapps/compatdata/2000/pfx");
                   },
                   {".wine"}},
        LayoutCase{"Bottles before Steam",
                   [](const FakeHome& h) {
                     // These are made in the reverse of search order, so the order reported comes
                     // from the search and not from creation.
                     h.gamePrefix(".steam/steam/steamapps/compatdata/2000/pfx");
                     h.gamePrefix(".local/share/bottles/bottles/NFS");
                   },
                   {".local/share/bottles/bottles/NFS"}},
        LayoutCase{"several in Lutris, each once",
                   [](const FakeHome& h) {
                     // Game files are read before ~/Games: wine/nfs (a.yml) and Games/b-nfs
                     // (b.yml) come first, then ~/Games adds only Games/a-nfs, and Games/other
                     // lacks the game.
                     h.gamePrefix("wine/nfs");
                     h.gamePrefix("Games/b-nfs");
                     h.gamePrefix("Games/a-nfs");
                     h.otherPrefix("Games/other");
                     h.write(".config/lutris/games/a.yml", lutrisGame("  prefix: " + (h.path() / "wine/nfs").string()));
                     // Lutris names a prefix in ~/Games too: found once, where first seen.
                     h.write(".config/lutris/games/b.yml", lutrisGame("  prefix: ~/Games/b-nfs"));
                   },
                   {"wine/nfs", "Games/b-nfs", "Games/a-nfs"}},
        LayoutCase{"one prefix reached through a link",
                   [](const FakeHome& h) {
                     // .steam/steam is a link to .local/share/Steam, so one prefix can be reached
                     // by two paths; it is reported once, by the .steam path.
                     h.gamePrefix(".local/share/Steam/steamapps/compatdata/2000/pfx");
                     fs::create_directories(h.path() / ".steam");
                     fs::create_directory_symlink(h.path() / ".local/share/Steam", h.path() / ".steam/steam");
                   },
                   {".steam/steam/steamapps/compatdata/2000/pfx"}},
        LayoutCase{"nothing anywhere", [](const FakeHome&) {}, {}},
        LayoutCase{"prefixes without the game",
                   [](const FakeHome& h) {
                     h.otherPrefix(".wine");
                     h.otherPrefix("Games/other");
                     h.otherPrefix(".PlayOnLinux/wineprefix/Office");
                     // A game folder is no prefix without its system.reg.
                     fs::create_directories(h.path() / ".local/share/bottles/bottles/Empty/drive_c");
                   },
                   {}}),
    caseName);

// Places that are missing, broken or cannot be read hold nothing; the search goes on.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, PrefixSearchLayouts,
    testing::Values(
        LayoutCase{"Lutris game file naming a missing folder",
                   [](const FakeHome& h) {
                     // A missing folder, an empty prefix value and a relative path each yield
                     // nothing, and the search goes on to the later place.
                     h.write(".config/lutris/games/gone.yml", lutrisGame("  prefix: /nonexistent/pitwright/prefix"));
                     h.write(".config/lutris/games/empty.yml", lutrisGame("  prefix:"));
                     h.write(".config/lutris/games/relative.yml", lutrisGame("  prefix: Games/relative"));
                     h.gamePrefix(".PlayOnLinux/wineprefix/NFSHS");
                   },
                   {".PlayOnLinux/wineprefix/NFSHS"}},
        LayoutCase{"folders that are links in a loop or files",
                   [](const FakeHome& h) {
                     fs::create_directories(h.path() / ".local/share/bottles");
                     // The link is named bottles and points to "bottles" in its own folder, so it
                     // points at itself, and any attempt to resolve it loops.
                     fs::create_directory_symlink("bottles", h.path() / ".local/share/bottles/bottles");
                     // Games is a plain file where a folder is looked for.
                     h.write("Games", "not a folder");
                     // system.reg is a folder here, so it cannot be read as a hive.
                     h.write(".PlayOnLinux/wineprefix/NFSHS/system.reg/x", "a folder in place of the hive");
                     h.gamePrefix(".steam/steam/steamapps/compatdata/2000/pfx");
                   },
                   {".steam/steam/steamapps/compatdata/2000/pfx"}},
        LayoutCase{"broken library file",
                   [](const FakeHome& h) {
                     // The text breaks off inside a quoted key, so it cannot be parsed; the
                     // default library's compatdata is still searched.
                     h.write(".steam/steam/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path");
                     h.gamePrefix(".steam/steam/steamapps/compatdata/2000/pfx");
                   },
                   {".steam/steam/steamapps/compatdata/2000/pfx"}}),
    caseName);

TEST(PrefixSearch, ReadsEveryLibraryOfSteam) {
  FakeHome home;
  const fs::path second = home.path() / "mnt/games/SteamLibrary";
  // The library file lists home/.local/share/Steam itself and a second library under mnt/games.
  // Both are searched, and the second keeps only its prefix with the game (3000, not 1000), though
  // that app id is not listed.
  home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n" + steamLibrary((home.path() / ".local/share/Steam").string()) +
                 "\t}\n\t\"1\"\n\t{\n" + steamLibrary(second.string()) + "\t}\n}\n");
  home.gamePrefix(".local/share/Steam/steamapps/compatdata/2000/pfx");
  home.otherPrefix("mnt/games/SteamLibrary/steamapps/compatdata/1000/pfx");
  home.gamePrefix("mnt/games/SteamLibrary/steamapps/compatdata/3000/pfx");
  EXPECT_EQ(found(home), (std::vector<std::string>{".local/share/Steam/steamapps/compatdata/2000/pfx",
                                                   "mnt/games/SteamLibrary/steamapps/compatdata/3000/pfx"}));
}

// Both prefixes are under ~/Games and are expected in this order; each match carries the install
// path read from its own hive, the fixture's for one and D:\NFSHS for the other.
TEST(PrefixSearch, GivesTheGameFolderEachPrefixNames) {
  FakeHome home;
  home.gamePrefix("Games/real");
  testsupport::makePrefixAt(home.path() / "Games/small", testsupport::hiveWithGameKey("D:\\NFSHS"));
  const auto matches = platform::findGamePrefixes();
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0].prefix, home.path() / "Games/real");
  EXPECT_EQ(matches[0].installPath, testsupport::kFixtureInstallPath);
  EXPECT_EQ(matches[1].prefix, home.path() / "Games/small");
  EXPECT_EQ(matches[1].installPath, "D:\\NFSHS");
}

// Only the hive files are read: neither the wine server nor Wine itself is started.
TEST(PrefixSearch, StartsNothing) {
  FakeHome home;
  home.gamePrefix(".PlayOnLinux/wineprefix/NFSHS");
  // Recorders for wine and wineserver note whether either program is called during the search.
  testsupport::Recorder wine("wine");
  testsupport::Recorder wineserver("wineserver");
  EXPECT_EQ(found(home), std::vector<std::string>{".PlayOnLinux/wineprefix/NFSHS"});
  EXPECT_FALSE(wine.called());
  EXPECT_FALSE(wineserver.called());
}

TEST(PrefixSearch, AFolderWithoutReadPermissionHoldsNothing) {
  // root passes permission checks, so the locked folder would be read and the case could not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  FakeHome home;
  home.gamePrefix(".local/share/bottles/bottles/NFS");
  home.gamePrefix(".PlayOnLinux/wineprefix/NFSHS");
  // With perms::none on bottles/bottles its entries cannot be listed, so its NFS prefix is missed
  // and the search moves on to the later place.
  fs::permissions(home.path() / ".local/share/bottles/bottles", fs::perms::none);
  EXPECT_EQ(found(home), std::vector<std::string>{".PlayOnLinux/wineprefix/NFSHS"});
}

TEST(PrefixSearch, WithoutAHomeFolderFindsNothing) {
  // HOME is unset only for this test's scope; with no home folder the search returns an empty
  // list.
  platformtest::ScopedEnv home("HOME", std::nullopt);
  EXPECT_TRUE(platform::findGamePrefixes().empty());
}

}  // namespace
#endif
