#include "platform/process.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

// Windows runs scripts through cmd.exe; tests/windows checks that under Wine.
#ifndef _WIN32
#include "platform/endcalls.h"
#include "platform/scopedenv.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::linesOf;
using namespace std::chrono_literals;

// The extraction script's surroundings: a temporary folder (reached from the prefix's C: drive as
// C:\Temp) with recording programs in it, and another folder the runner starts in.
class ScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(start);
    fs::create_directories(prefix / "drive_c" / "Temp");
  }

  // A program that records, in `record`, its mark, the folder it ran in and its arguments.
  void addProgram(const std::string& name, const std::string& mark) const {
    const std::string part = record.string() + ".part";
    testsupport::writeFile(temp / name, "#!/bin/sh\n{ echo " + mark +
                                            "; pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                                            part + "'\nmv '" + part + "' '" + record.string() + "'\n");
    fs::permissions(temp / name, fs::perms::owner_all);
  }

  // Runs the script's lines, each ended by CR LF, and waits for the end.
  void runLines(const std::vector<std::string>& lines) const {
    std::string script;
    for (const auto& line : lines) script += line + "\r\n";
    testsupport::writeFile(temp / "EXEC.BAT", script);
    const auto run = platform::runScript((temp / "exec.bat").string(), start.string());
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->wait(30s)) << "the script did not end";
  }

  std::vector<std::string> recorded() const {
    return fs::exists(record) ? linesOf(testsupport::readFile(record)) : std::vector<std::string>{};
  }

  testsupport::TempDir root;
  fs::path prefix = testsupport::makePrefix(root.path(), "");
  platformtest::ScopedWinePrefix usePrefix{prefix};
  fs::path temp = prefix / "drive_c" / "Temp";
  fs::path start = root.path() / "start";
  fs::path record = root.path() / "record.txt";
};

struct LinesCase {
  const char* name;
  std::vector<std::string> lines;  // "<temp>" stands for the temporary folder's native path
  std::vector<std::pair<std::string, std::string>> programs;  // file in the temporary folder, its mark
  std::vector<std::string> record;  // mark, "temp" or "start" for the folder, then the arguments
  const char* reported = "";        // part of what the runner wrote to its error output
};

void PrintTo(const LinesCase& row, std::ostream* out) { *out << row.name; }

class ScriptRunner : public ScriptTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(ScriptRunner, RunsTheLinesAsCmdWould) {
  const auto& row = GetParam();
  for (const auto& [file, mark] : row.programs) addProgram(file, mark);
  std::vector<std::string> lines = row.lines;
  for (auto& line : lines) {
    if (const auto at = line.find("<temp>"); at != std::string::npos) line.replace(at, 6, temp.string());
  }

  testing::internal::CaptureStderr();
  runLines(lines);
  const std::string reported = testing::internal::GetCapturedStderr();

  auto expected = row.record;
  if (expected.size() > 1) expected[1] = fs::canonical(expected[1] == "temp" ? temp : start).string();
  EXPECT_EQ(recorded(), expected);
  EXPECT_NE(reported.find(row.reported), std::string::npos) << reported;
  EXPECT_FALSE(fs::exists(temp / "pwned")) << "a shell read the line";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptRunner,
    testing::Values(
        LinesCase{"ExtractionScript",
                  {"ECHO OFF", "CD <temp>", "pkzip25 -extract pitwrightzipa.zip", "PAUSE"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", "-extract", "pitwrightzipa.zip"}},
        LinesCase{"DriveTextAndCase",
                  {"@echo off", "cd c:\\TEMP", "Pkzip25.Exe -extract pitwrightzipa.zip", "pause"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", "-extract", "pitwrightzipa.zip"}},
        LinesCase{"ExtensionsInCmdsOrder",
                  {"CD <temp>", "pkzip25 -x"},
                  {{"PKZIP25.EXE", "exe"}, {"pkzip25.com", "com"}, {"pkzip25", "bare"}},
                  {"com", "temp", "-x"}},
        LinesCase{"ArgumentsSplitAsWindowsProgramsDo",
                  {"CD <temp>", R"(pkzip25 -extract "my car.zip" a\"b "c""d" x\\"y z" e\\f)"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", "-extract", "my car.zip", "a\"b", "c\"d", "x\\y z", "e\\\\f"}},
        LinesCase{"NoShellSeesTheLine",
                  {"CD <temp>", "pkzip25 ; touch pwned && echo $(id) `id` > out | cat"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", ";", "touch", "pwned", "&&", "echo", "$(id)", "`id`", ">", "out", "|", "cat"}},
        LinesCase{"UnknownCommandReportedAndSkipped",
                  {"CD <temp>", "unzip -o pitwrightzipa.zip", "pkzip25 -extract pitwrightzipa.zip"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", "-extract", "pitwrightzipa.zip"},
                  "'unzip' is not recognized as an internal or external command"},
        LinesCase{"MissingFolderLeavesTheCurrentOne",
                  {"CD <temp>\\missing", "pkzip25 -extract"},
                  {},
                  {},
                  "The system cannot find the path specified."},
        LinesCase{"CommentsAndLabels",
                  {"REM pkzip25 -no", ":done", "CD <temp>", "  pkzip25 -yes"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {"archiver", "temp", "-yes"}},
        LinesCase{"ExitEndsTheScript",
                  {"CD <temp>", "EXIT", "pkzip25 -never"},
                  {{"PKZIP25.EXE", "archiver"}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A chained batch file runs its own lines in place of the rest of the first one.
TEST_F(ScriptTest, BatchFileRunsInPlaceOfTheRest) {
  addProgram("PKZIP25.EXE", "archiver");
  testsupport::writeFile(temp / "Next.Bat", "ECHO OFF\r\npkzip25 -second\r\n");
  runLines({"CD " + temp.string(), "next", "pkzip25 -never"});
  EXPECT_EQ(recorded(), (std::vector<std::string>{"archiver", fs::canonical(temp).string(), "-second"}));
}

// A program that runs until `release` exists.
std::string heldProgram(const fs::path& release) {
  return "#!/bin/sh\nn=0\nwhile [ ! -e '" + release.string() + "' ] && [ $n -lt 3000 ]; do sleep 0.01; n=$((n + 1)); done\n";
}

// The installation waits on the handle: it must tell a running script from an ended one.
TEST_F(ScriptTest, HandleWaitsForTheScriptsEnd) {
  const fs::path release = root.path() / "release";
  testsupport::writeFile(temp / "PKZIP25.EXE", heldProgram(release));
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  testsupport::writeFile(temp / "EXEC.BAT", "ECHO OFF\r\nCD " + temp.string() + "\r\npkzip25 -extract x\r\nPAUSE\r\n");

  const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string());
  ASSERT_TRUE(run);
  EXPECT_FALSE(run->wait(100ms));
  EXPECT_FALSE(run->finished());
  const auto copy = *run;  // copies share the run
  testsupport::writeFile(release, "");
  EXPECT_TRUE(copy.wait(20s));
  EXPECT_TRUE(run->finished());
}

// The end is told through the callback, once, for a script that ends by itself and for one that
// is stopped; a callback set after the end is made at once, and a cancelled one never.
TEST_F(ScriptTest, EndIsToldOnceThroughTheCallback) {
  const fs::path release = root.path() / "release";
  testsupport::writeFile(temp / "PKZIP25.EXE", heldProgram(release));
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  testsupport::writeFile(temp / "EXEC.BAT", "ECHO OFF\r\nCD " + temp.string() + "\r\npkzip25 -extract x\r\nPAUSE\r\n");
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "ended by itself");
    fs::remove(release);
    const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string());
    ASSERT_TRUE(run);
    platformtest::expectEndToldOnce(*run, stopped, release);
  }
}

// A program of the runner's list runs from its own path: a file of that name in the folder the
// script works in, whatever its extension, is never run in its place.
TEST_F(ScriptTest, ListedProgramRunsFromItsPathNeverFromTheFolder) {
  addProgram("PKZIP25.COM", "planted com");
  addProgram("PKZIP25.EXE", "planted exe");
  const fs::path own = root.path() / "program" / "PKZIP25.EXE";
  testsupport::writeFile(own, "#!/bin/sh\n{ echo own; pwd; printf '%s\\n' \"$@\"; } > '" + record.string() + "'\n");
  fs::permissions(own, fs::perms::owner_all);
  testsupport::writeFile(temp / "EXEC.BAT", "ECHO OFF\r\nCD " + temp.string() + "\r\nPkzip25.exe -extract x.zip\r\n");

  const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string(), {{"pkzip25", own.string()}});
  ASSERT_TRUE(run);
  ASSERT_TRUE(run->wait(30s));
  EXPECT_EQ(recorded(), (std::vector<std::string>{"own", fs::canonical(temp).string(), "-extract", "x.zip"}));
}

// What the programs say on their error output is kept, its start only; the runner's own
// reports join it.
TEST_F(ScriptTest, ErrorOutputIsKeptBounded) {
  testsupport::writeFile(temp / "PKZIP25.EXE",
                         "#!/bin/sh\necho 'PKZIP25: first words' >&2\nhead -c 100000 /dev/zero | tr '\\0' x >&2\n");
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  testsupport::writeFile(temp / "EXEC.BAT", "nothere\r\nCD " + temp.string() + "\r\npkzip25 -extract\r\n");
  testing::internal::CaptureStderr();
  const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string());
  ASSERT_TRUE(run);
  ASSERT_TRUE(run->wait(30s));
  testing::internal::GetCapturedStderr();

  const std::string errors = run->errorOutput();
  EXPECT_EQ(errors.size(), platform::kMostErrorOutput);
  EXPECT_TRUE(errors.starts_with("'nothere' is not recognized")) << errors.substr(0, 200);
  EXPECT_NE(errors.find("\nPKZIP25: first words\nxxx"), std::string::npos) << errors.substr(0, 200);
}

// What the programs and the script's own lines print goes nowhere, as cmd's output goes to NUL:
// the program's output holds only its own words.
TEST_F(ScriptTest, OutputGoesNowhere) {
  testsupport::writeFile(temp / "PKZIP25.EXE", "#!/bin/sh\necho 'Extracting: car.viv'\necho ran > '" + record.string() + "'\n");
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  testsupport::writeFile(temp / "EXEC.BAT", "ECHO Unpacking\r\nECHO\r\nCD\r\nCD " + temp.string() + "\r\npkzip25 -extract x.zip\r\n");
  testing::internal::CaptureStdout();
  const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string());
  const bool ended = run && run->wait(30s);
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(ended);
  EXPECT_EQ(recorded(), std::vector<std::string>{"ran"});
  EXPECT_EQ(printed, "");
}

// Whether a process is gone: a zombie no one reaps counts as gone.
bool gone(pid_t pid) {
  const std::string stat = testsupport::readFile("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return true;
  const auto state = stat.find(") ");
  return state != std::string::npos && stat[state + 2] == 'Z';
}

// Stopping the run ends its program at once, and what that program started; no line after it runs.
TEST_F(ScriptTest, StopEndsTheProgramAndWhatItStarted) {
  const fs::path pids = root.path() / "pids";
  testsupport::writeFile(temp / "PKZIP25.EXE", "#!/bin/sh\nsleep 300 &\necho $$ $! > '" + pids.string() +
                                                   ".part'\nmv '" + pids.string() + ".part' '" + pids.string() +
                                                   "'\nwait\n");
  fs::permissions(temp / "PKZIP25.EXE", fs::perms::owner_all);
  addProgram("NEXT.EXE", "after");
  testsupport::writeFile(temp / "EXEC.BAT", "CD " + temp.string() + "\r\npkzip25 -extract\r\nnext\r\n");
  const auto run = platform::runScript((temp / "EXEC.BAT").string(), start.string());
  ASSERT_TRUE(run);
  for (int i = 0; i < 3000 && !fs::exists(pids); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(fs::exists(pids)) << "the program did not start";
  pid_t shell = 0, sleeper = 0;
  std::istringstream(testsupport::readFile(pids)) >> shell >> sleeper;
  ASSERT_GT(shell, 0);
  ASSERT_GT(sleeper, 0);
  EXPECT_FALSE(run->finished());

  run->stop();

  EXPECT_TRUE(run->wait(10s));
  for (int i = 0; i < 1000 && !(gone(shell) && gone(sleeper)); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(gone(shell));
  EXPECT_TRUE(gone(sleeper)) << "what the program started runs on";
  EXPECT_EQ(recorded(), std::vector<std::string>{});
}

TEST_F(ScriptTest, ScriptThatCannotStartIsReported) {
  testsupport::writeFile(temp / "EXEC.BAT", "ECHO OFF\r\n");
  EXPECT_FALSE(platform::runScript((temp / "EXEC.BAT").string(), (root.path() / "missing").string()));
  EXPECT_FALSE(platform::runScript((temp / "MISSING.BAT").string(), start.string()));
}

}  // namespace
#endif
