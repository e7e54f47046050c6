#include "platform/process.h"

#include <gtest/gtest.h>

// The openers are replaced by recording scripts found first on PATH; Windows has no PATH
// lookup for ShellExecute or CreateProcess that a test could redirect this way.
#ifndef _WIN32
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/endcalls.h"
#include "platform/scopedenv.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

namespace {

namespace stdfs = std::filesystem;
using testsupport::TempDir;
using testsupport::writeFile;

// After the started program has run, this process has no child left to reap.
void expectNoChildren() {
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

struct Record {
  std::vector<std::string> arguments;
  std::string winePrefix;
};

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { stdfs::create_directories(bin); }

  // A program `name` on PATH that writes its arguments, one a line, then WINEPREFIX.
  void installRecorder(const std::string& name) {
    const std::string part = (temp.path() / "record.part").string();
    install(name,
            "#!/bin/sh\n"
            "{ for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done\n"
            "  printf '%s\\n' \"$WINEPREFIX\"; } > '" + part + "'\n"
            "mv '" + part + "' '" + record.string() + "'\n");
  }

  void install(const std::string& name, const std::string& content, stdfs::perms mode = stdfs::perms::owner_all) {
    writeFile(bin / name, content);
    stdfs::permissions(bin / name, mode);
  }

  // The started program runs on its own; wait a bounded time for what it wrote.
  std::optional<std::string> awaitRecordText() const {
    for (int attempt = 0; attempt < 1000 && !stdfs::exists(record); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!stdfs::exists(record)) return std::nullopt;
    return testsupport::readFile(record);
  }

  std::optional<Record> awaitRecord() const {
    const auto text = awaitRecordText();
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text->size();) {
      const auto end = text->find('\n', start);
      lines.push_back(text->substr(start, end - start));
      start = end + 1;
    }
    if (lines.empty()) return std::nullopt;
    const std::string prefix = lines.back();
    lines.pop_back();
    return Record{lines, prefix};
  }

  TempDir temp;
  stdfs::path bin = temp.path() / "bin";
  stdfs::path record = temp.path() / "record.txt";
  platformtest::ScopedEnv path{"PATH", bin.string() + ":" + std::getenv("PATH")};
  // A prefix whose C: drive holds a game program at C:\nfshs.exe.
  stdfs::path prefix = [this] {
    const stdfs::path made = testsupport::makePrefix(temp.path(), "");
    writeFile(made / "drive_c" / "nfshs.exe", "MZ");
    return made;
  }();
  platformtest::ScopedWinePrefix usePrefix{prefix};
};

TEST_F(ProcessTest, StartersDoNotWaitForTheProgram) {
  // The program runs on until the test, which gets control back only when the starter has
  // returned, releases it; a starter that waited would find it never released.
  const std::string release = (temp.path() / "release").string();
  const std::string part = (temp.path() / "record.part").string();
  const std::string script = "#!/bin/sh\nn=0\n"
                             "while [ ! -e '" + release + "' ] && [ $n -lt 1000 ]; do sleep 0.01; n=$((n + 1)); done\n"
                             "if [ -e '" + release + "' ]; then echo released; else echo 'not released'; fi > '" +
                             part + "'\nmv '" + part + "' '" + record.string() + "'\n";
  install("xdg-open", script);
  install("wine", script);
  for (const auto& start : {+[] { return platform::openAddress("http://www.hscentral.net/"); },
                            +[] { return static_cast<bool>(platform::startGame("C:\\nfshs.exe")); }}) {
    ASSERT_TRUE(start());
    writeFile(release, "");
    EXPECT_EQ(awaitRecordText(), "released\n");
    stdfs::remove(release);
    stdfs::remove(record);
  }
  expectNoChildren();
}

class ProcessOpenAddress : public ProcessTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProcessOpenAddress, PassesTheAddressAsOneUntouchedArgument) {
  installRecorder("xdg-open");
  ASSERT_TRUE(platform::openAddress(GetParam()));
  const auto recorded = awaitRecord();
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->arguments, std::vector<std::string>{GetParam()});
  expectNoChildren();
}

INSTANTIATE_TEST_SUITE_P(
    ProcessAddresses, ProcessOpenAddress,
    ::testing::Values("http://www.hscentral.net/", "http://127.0.0.1:8080/cars list/index.html?a=1&b=2",
                      "mailto:pitwright@hollowfen.net?subject=It's \"new\"",
                      "http://x/; touch pwned && echo $(id) `id` | cat > out", "$HOME * ~ 'a' \\ %TEMP%"));

using Outcome = platform::AddressOpening::Outcome;
using Failure = platform::AddressOpening::Failure;

struct OpenerCase {
  const char* name;
  const char* script;  // xdg-open's body; none: there is no xdg-open
  Outcome outcome;
  Failure failure;
  int code;
};

void PrintTo(const OpenerCase& row, std::ostream* out) { *out << row.name; }

class ProcessFollowedAddress : public ProcessTest, public ::testing::WithParamInterface<OpenerCase> {};

// Whether the opener took the address is told through the callback, once, whether it ended by
// itself, was killed, or was never there; a callback set after that is made at once.
TEST_P(ProcessFollowedAddress, EndIsToldOnceThroughTheCallback) {
  const auto& row = GetParam();
  platformtest::ScopedEnv onlyOurs{"PATH", bin.string()};
  if (*row.script) install("xdg-open", std::string("#!/bin/sh\n") + row.script);
  const auto opening = platform::openAddressFollowed("http://www.hscentral.net/");
  platformtest::EndCalls told, late;
  opening->whenEnded(told.callback());
  ASSERT_TRUE(told.awaitFirst()) << "the end was not told";
  EXPECT_EQ(opening->outcome(), row.outcome);
  EXPECT_EQ(opening->failure(), row.failure);
  EXPECT_EQ(opening->code(), row.code);
  opening->whenEnded(late.callback());
  EXPECT_EQ(late.count(), 1);
  EXPECT_EQ(told.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ProcessFollowedAddresses, ProcessFollowedAddress,
    ::testing::Values(OpenerCase{"Opened", "exit 0\n", Outcome::Opened, Failure::None, 0},
                      OpenerCase{"NoTool", "exit 3\n", Outcome::Failed, Failure::OpenerFailed, 3},
                      OpenerCase{"Killed", "kill -9 $$\n", Outcome::Failed, Failure::OpenerFailed, 255},
                      OpenerCase{"Missing", "", Outcome::Failed, Failure::OpenerMissing, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An opening let go while the opener runs never calls back, even once the opener has ended.
TEST_F(ProcessTest, OpeningLetGoCallsNothing) {
  const std::string release = (temp.path() / "release").string();
  install("xdg-open", "#!/bin/sh\nwhile [ ! -e '" + release + "' ]; do sleep 0.01; done\necho ended > '" +
                          record.string() + "'\nexit 3\n");
  platformtest::EndCalls told;
  {
    const auto opening = platform::openAddressFollowed("http://www.hscentral.net/");
    opening->whenEnded(told.callback());
    EXPECT_EQ(opening->outcome(), Outcome::Pending);
  }
  writeFile(release, "");
  EXPECT_EQ(awaitRecordText(), "ended\n");
  EXPECT_EQ(told.count(), 0);
}

struct GameCase {
  const char* name;
  const char* exeText;   // "<game>" and "<drive_c>" stand for those folders, as path texts
  const char* expected;  // the native program file, below the temporary folder
};

class ProcessStartGame : public ProcessTest, public ::testing::WithParamInterface<GameCase> {
 protected:
  void SetUp() override {
    ProcessTest::SetUp();
    testsupport::makeTree(temp.path(), {{"game/Need For Speed/NFSHS.EXE", "MZ"}});
    testsupport::makeTree(prefix, {{"drive_c/Program Files/EA GAMES/nfshs.exe", "MZ"}});
  }

  std::string expand(std::string text) const {
    if (const auto at = text.find("<game>"); at != std::string::npos) {
      text.replace(at, 6, testsupport::gameDirText(temp.path() / "game"));
    }
    return text;
  }
};

TEST_P(ProcessStartGame, RunsWineWithTheNativePathInThePrefix) {
  installRecorder("wine");
  platformtest::ScopedEnv otherPrefix{"WINEPREFIX", "/somewhere/else"};
  ASSERT_TRUE(platform::startGame(expand(GetParam().exeText)));
  const auto recorded = awaitRecord();
  ASSERT_TRUE(recorded.has_value());
  ASSERT_EQ(recorded->arguments.size(), 1u);
  EXPECT_EQ(stdfs::weakly_canonical(recorded->arguments[0]), stdfs::weakly_canonical(temp.path() / GetParam().expected));
  EXPECT_EQ(recorded->winePrefix, prefix.string());
  expectNoChildren();
}

INSTANTIATE_TEST_SUITE_P(
    ProcessGames, ProcessStartGame,
    ::testing::Values(GameCase{"DriveText", "C:\\program files\\EA Games\\NFSHS.EXE",
                               "prefix/drive_c/Program Files/EA GAMES/nfshs.exe"},
                      GameCase{"FolderWithSpaces", "<game>need for speed\\nfshs.exe", "game/Need For Speed/NFSHS.EXE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProcessTest, MissingGameProgramIsNotHandedToWine) {
  installRecorder("wine");
  EXPECT_FALSE(platform::startGame("C:\\Program Files\\nfshs.exe"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(stdfs::exists(record));
}

// A Proton or Lutris player names their runner's wine, by a path or by a name on PATH.
TEST_F(ProcessTest, NamedWineProgramRunsTheGame) {
  for (const std::string& named : std::vector<std::string>{"proton-wine", (bin / "runners" / "wine").string()}) {
    SCOPED_TRACE(named);
    stdfs::create_directories(bin / "runners");
    installRecorder(named.find('/') == std::string::npos ? named : "runners/wine");
    platformtest::ScopedEnv runner{"PITWRIGHT_WINE", named};
    EXPECT_EQ(platform::wineProgram(), named);
    ASSERT_TRUE(platform::startGame("C:\\nfshs.exe"));
    const auto recorded = awaitRecord();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->winePrefix, prefix.string());
    stdfs::remove(record);
  }
  expectNoChildren();
}

// The user is told what was missing: the game's program, or the Wine program by its name.
TEST_F(ProcessTest, FailureSaysWhatWasMissing) {
  platformtest::ScopedEnv runner{"PITWRIGHT_WINE", "no-such-wine"};
  const auto noWine = platform::startGame("C:\\nfshs.exe");
  EXPECT_EQ(noWine.outcome, platform::GameStart::WineMissing);
  EXPECT_EQ(noWine.program, "no-such-wine");
  const auto noGame = platform::startGame("C:\\Games\\nfshs.exe");
  EXPECT_EQ(noGame.outcome, platform::GameStart::GameMissing);
  EXPECT_NE(noGame.program.find("nfshs.exe"), std::string::npos);
}

struct MissingCase {
  const char* name;
  const char* content;  // nullptr: no such program at all
  stdfs::perms mode;
};

class ProcessCannotStart : public ProcessTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ProcessCannotStart, ReportsFailure) {
  const auto& param = GetParam();
  platformtest::ScopedEnv onlyBin{"PATH", bin.string()};
  if (param.content) {
    install("xdg-open", param.content, param.mode);
    install("wine", param.content, param.mode);
  }
  EXPECT_FALSE(platform::openAddress("http://www.hscentral.net/"));
  EXPECT_FALSE(platform::startGame("C:\\nfshs.exe"));
  expectNoChildren();
}

INSTANTIATE_TEST_SUITE_P(
    ProcessOpeners, ProcessCannotStart,
    ::testing::Values(MissingCase{"NotOnPath", nullptr, stdfs::perms::none},
                      MissingCase{"NotExecutable", "#!/bin/sh\nexit 0\n", stdfs::perms::owner_read},
                      MissingCase{"ExecFails", "#!/nonexistent/interpreter\n", stdfs::perms::owner_all}),
    [](const auto& info) { return std::string(info.param.name); });

// The game is followed until it ends, as the window follows it: by its end notice.
struct GameEndCase {
  const char* name;
  const char* script;  // what the stand-in for Wine does after noting its folder
  bool killed;
  int status;
  const char* lastLine;  // the error output's last line, empty for none
};

class ProcessGameEnd : public ProcessTest, public ::testing::WithParamInterface<GameEndCase> {
 protected:
  // At most a bound, so that a report that never comes fails instead of hanging.
  static std::optional<platform::GameEnd> awaitEnd(platform::GameRun& run) {
    pollfd ready{static_cast<int>(run.endNotice()), POLLIN, 0};
    if (::poll(&ready, 1, 20000) != 1) return std::nullopt;
    return run.end();
  }
};

TEST_P(ProcessGameEnd, InItsOwnFolderWithItsStatusAndLastWords) {
  const GameEndCase& c = GetParam();
  const stdfs::path lingering = temp.path() / "lingering";
  install("wine", "#!/bin/sh\npwd -P > '" + (temp.path() / "folder").string() + "'\nlingering='" + lingering.string() +
                      "'\n" + c.script);
  platform::GameStart started = platform::startGame("C:\\nfshs.exe");
  ASSERT_TRUE(started);
  ASSERT_TRUE(started.run);
  const auto end = awaitEnd(*started.run);
  // A program the game left behind, holding its error output as the wine server does, is ended.
  if (stdfs::exists(lingering)) ::kill(std::stoi(testsupport::readFile(lingering)), SIGKILL);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->killed, c.killed);
  EXPECT_EQ(end->status, c.status);
  EXPECT_EQ(end->failed(), c.killed || c.status != 0);
  EXPECT_LE(end->errorOutput.size(), platform::kMostGameErrorOutput);
  const std::string last = std::string(c.lastLine) + "\n";
  if (*c.lastLine) {
    EXPECT_TRUE(end->errorOutput.ends_with(last)) << end->errorOutput;
  } else {
    EXPECT_EQ(end->errorOutput, "");
  }
  EXPECT_EQ(testsupport::readFile(temp.path() / "folder"), stdfs::canonical(prefix / "drive_c").string() + "\n");
  // Asked again, the end stays what it was.
  EXPECT_EQ(started.run->end()->status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    ProcessGameEnds, ProcessGameEnd,
    ::testing::Values(
        GameEndCase{"Ended", "exit 0\n", false, 0, ""},
        GameEndCase{"FailedWithWords", "echo 'wine: cannot find L\"C:\\\\nfshs.exe\"' >&2\nexit 1\n", false, 1,
                    "wine: cannot find L\"C:\\nfshs.exe\""},
        GameEndCase{"Killed", "echo dying >&2\nkill -9 $$\n", true, 9, "dying"},
        // More than is kept: the last bytes are.
        GameEndCase{"LongOutput", "i=0\nwhile [ $i -lt 400 ]; do echo \"fixme:line $i\" >&2; i=$((i + 1)); done\nexit 2\n",
                    false, 2, "fixme:line 399"},
        GameEndCase{"OutputHeldOpen", "sleep 60 & echo $! > \"$lingering\"\necho held >&2\nexit 5\n", false, 5, "held"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
