/*
 * Runs the installed pitwright program as a child process, one command line at a time, and checks
 * its exit status, its output and what it leaves in a game folder. Home builds a private world for
 * each test: it points HOME, the XDG data and config folders and TEMP into a temporary folder,
 * clears WINEPREFIX, and makes a Wine prefix whose registry names the game at kInstallPath, with
 * two cars, a video-wall picture and a downloads folder. Every test makes its own Home, so no
 * state carries from one test to the next. The tests expect status 0 on success, 1 on a refused
 * action and 2 on a usage error.
 */
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fakewineserver.h"
#include "platform/scopedenv.h"
#include "platform/wineserver.h"
#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/run.h"
#include "support/tempdir.h"
#include "support/trash.h"
#include "support/zip.h"

namespace {

namespace fs = std::filesystem;
using platformtest::ScopedEnv;
using testsupport::makeTree;
using testsupport::readFile;

// The Windows path that each prefix's registry key names; the game lives at its drive_c
// counterpart, and the fake game process in changesWaitForTheGame runs nfshs.exe under it.
const char* const kInstallPath = "C:\\Games\\Need For Speed High Stakes";

// The installed program, as a player runs it: CTest installs the build into a folder of its own
// first and names its bin/pitwright here.
fs::path program() {
  // An empty path when the variable is unset, which initTestCase turns into a failure before any
  // test runs.
  const char* path = std::getenv("PITWRIGHT_PROGRAM");
  return path ? fs::path(path) : fs::path();
}

// A home of the test's own, with the game in a prefix that only --prefix names: nothing the
// program does reaches the real home, its trash or its settings.
struct Home {
  // These initializers use dir.path(), which works because dir is declared before the ScopedEnv
  // members and is therefore constructed first.
  Home()
      : home("HOME", dir.path().string()),
        data("XDG_DATA_HOME", (dir.path() / "data").string()),
        config("XDG_CONFIG_HOME", (dir.path() / "config").string()),
        temp("TEMP", (dir.path() / "tmp").string()),
        winePrefix("WINEPREFIX", std::nullopt) {
    fs::create_directories(dir.path() / "tmp");
    fs::create_directories(dir.path() / "data");
    // fs::permissions replaces the folder's bits by default, leaving read, write and search for
    // the owner only.
    fs::permissions(dir.path() / "tmp", fs::perms::owner_all);
    prefix = testsupport::makePrefix(dir.path() / "prefixes", testsupport::hiveWithGameKey(kInstallPath));
    game = prefix / "drive_c/Games/Need For Speed High Stakes";
    makeTree(game, {{"Data/Cars/NSX1/car.viv", "nsx"},
                    {"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                    {"Data/Cars/F355/car.viv", "f"},
                    {"Data/Cars/F355/id.txt", "Ferrari F355\r\n"},
                    {"Data/FeArt/VidWall/old.qfs", "old wall"}});
    // broken.zip starts like a zip file but stops right after, so the archiver fails on it;
    // refusals expects the archiver's own message about it.
    makeTree(files(), {{"elise.viv", testsupport::makeCarFile("elise car")},
                       {"wall.qfs", "new wall"},
                       {"broken.zip", "PK\x03\x04 cut short"}});
  }
  // The player's downloads, inside the prefix's drive as every file Wine reaches is.
  fs::path files() const { return prefix / "drive_c/Downloads"; }
  // The trash under XDG_DATA_HOME, with files/ holding what was moved and info/ holding a
  // .trashinfo file per entry, as the tests below read them.
  fs::path trash() const { return dir.path() / "data/Trash"; }

  // The program, with --prefix naming the game's prefix.
  testsupport::ProcessResult run(std::vector<std::string> arguments) const {
    // The working folder is the downloads, so a file named in the arguments, such as "elise.viv",
    // resolves there.
    arguments.push_back("--prefix");
    arguments.push_back(prefix.string());
    return testsupport::runProcess(program(), arguments, files());
  }
  std::vector<std::string> cars() const { return testsupport::entryNames(game / "Data/Cars"); }

  testsupport::TempDir dir;
  ScopedEnv home, data, config, temp, winePrefix;
  fs::path prefix, game;
};

// Sorting makes the comparisons independent of the order in which the program prints cars or
// prefixes.
std::vector<std::string> sortedLines(const std::string& text) {
  std::vector<std::string> lines = testsupport::linesOf(text);
  std::sort(lines.begin(), lines.end());
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(!program().empty(), "PITWRIGHT_PROGRAM names no program: run the test through CTest, which installs it");
    QVERIFY2(fs::is_regular_file(program()), program().c_str());
    // Installed, its archiver stands where an installation puts it and nowhere beside it.
    QVERIFY(fs::is_regular_file(program().parent_path() / "../libexec/pitwright/PKZIP25.EXE"));
    // A copy beside the binary would let the program find an archiver that an installation does
    // not put there.
    QVERIFY(!fs::exists(program().parent_path() / "PKZIP25.EXE"));
  }

  void listsTheCars() {
    const Home home;
    const auto listed = home.run({"list"});
    QCOMPARE(listed.status, 0);
    // Each line is the code name, a tab and the full name from id.txt without its CRLF.
    QCOMPARE(sortedLines(listed.out), (Lines{"F355\tFerrari F355", "NSX1\tAcura NSX"}));
    QCOMPARE(listed.err, std::string());
  }

  // A car file is installed as Add Car installs it, the picture it replaces kept in the trash.
  void addsACarFile() {
    const Home home;
    // The new picture takes the installed picture's name, so adding it replaces that file and
    // sends the old one to the trash.
    makeTree(home.files(), {{"old.qfs", "new wall"}});
    const auto added = home.run({"add", "elise.viv", "--code", "ELIS", "--name", "Lotus Elise", "--vidwall", "old.qfs"});
    QVERIFY2(added.err.empty(), added.err.c_str());
    QCOMPARE(added.status, 0);
    const fs::path car = home.game / "Data/Cars/ELIS";
    QCOMPARE(readFile(car / "car.viv"), testsupport::makeCarFile("elise car"));
    QCOMPARE(readFile(car / "id.txt"), std::string("Lotus Elise\r\n"));
    const fs::path picture = home.game / "Data/FeArt/VidWall/old.qfs";
    QCOMPARE(readFile(picture), std::string("new wall"));
    QCOMPARE(readFile(home.trash() / "files/old.qfs"), std::string("old wall"));
    // trashedFrom reads the original path back from the trash's info entry, which must be the
    // picture's place in VidWall.
    QCOMPARE(testsupport::trashedFrom(home.trash(), "old.qfs"), std::optional<fs::path>(picture));
    QCOMPARE(sortedLines(home.run({"list"}).out), (Lines{"ELIS\tLotus Elise", "F355\tFerrari F355", "NSX1\tAcura NSX"}));
  }

  // A package is unpacked by the archiver; its id.txt names the car unless --name does.
  void addsAPackage_data() {
    QTest::addColumn<QStringList>("name");
    QTest::addColumn<QString>("fullName");
    // Without --name, the car takes the name written in the package's id.txt.
    QTest::newRow("its id.txt") << QStringList{} << "Lotus Elise GT";
    QTest::newRow("--name") << QStringList{"--name", "My Elise"} << "My Elise";
  }
  void addsAPackage() {
    QFETCH(QStringList, name);
    QFETCH(QString, fullName);
    const Home home;
    testsupport::writeFile(home.files() / "elise.zip",
                           testsupport::makeZip({{"car.viv", testsupport::makeCarFile("packaged")}, {"id.txt", "Lotus Elise GT\r\n"}}));
    std::vector<std::string> arguments{"add", "elise.zip", "--code", "ELGT"};
    for (const QString& word : name) arguments.push_back(word.toStdString());
    const auto added = home.run(arguments);
    QVERIFY2(added.err.empty(), added.err.c_str());
    QCOMPARE(added.status, 0);
    // Done says nothing, as every command that changes the game: not even the archiver's lines.
    QCOMPARE(added.out, std::string());
    QCOMPARE(readFile(home.game / "Data/Cars/ELGT/car.viv"), testsupport::makeCarFile("packaged"));
    QCOMPARE(readFile(home.game / "Data/Cars/ELGT/id.txt"), fullName.toStdString() + "\r\n");
    // The package is worked on in TEMP under this name, as the archiver's error in refusals shows,
    // and must not be left behind.
    QVERIFY(!fs::exists(home.dir.path() / "tmp/pitwrightzipa.zip"));
  }

  // A removed car is in the trash with where it came from; moving it back restores it.
  void removesToTheTrashAndIsRestored() {
    const Home home;
    // Two cars removed by one command, both of which must reach the trash.
    const auto removed = home.run({"remove", "NSX1", "F355"});
    QVERIFY2(removed.err.empty(), removed.err.c_str());
    QCOMPARE(removed.status, 0);
    QCOMPARE(home.cars(), Lines{});
    QCOMPARE(home.run({"list"}).out, std::string());
    const fs::path folder = home.game / "Data/Cars/NSX1";
    // On failure the trashinfo text is printed, so the recorded origin can be seen.
    QVERIFY2(testsupport::trashedFrom(home.trash(), "NSX1") == folder, readFile(home.trash() / "info/NSX1.trashinfo").c_str());
    QCOMPARE(testsupport::trashedFrom(home.trash(), "F355"), std::optional<fs::path>(home.game / "Data/Cars/F355"));

    // Putting the folder back by hand and dropping its info entry is enough for list to show the
    // car again with its files intact.
    fs::rename(home.trash() / "files/NSX1", folder);
    fs::remove(home.trash() / "info/NSX1.trashinfo");
    const auto listed = home.run({"list"});
    QCOMPARE(listed.out, std::string("NSX1\tAcura NSX\n"));
    QCOMPARE(readFile(folder / "car.viv"), std::string("nsx"));
  }

  // Where the trash cannot take a car, it stays unless --delete is given.
  void aRefusingTrashNeedsDelete() {
    const Home home;
    // A plain file where the trash folder should be makes trashing fail, which the program must
    // report instead of deleting.
    testsupport::writeFile(home.trash(), "not a folder");
    const auto refused = home.run({"remove", "NSX1"});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, std::string("pitwright: The trash cannot take the car NSX1. This action cannot be undone: "
                                      "give --delete to remove it for good.\n"));
    QCOMPARE(readFile(home.game / "Data/Cars/NSX1/car.viv"), std::string("nsx"));
    // With --delete the same removal goes through and only F355 is left.
    const auto deleted = home.run({"remove", "NSX1", "--delete"});
    QCOMPARE(deleted.status, 0);
    QCOMPARE(home.cars(), Lines{"F355"});
  }

  void groupsAreListedAndSwitched() {
    const Home home;
    // After the switch, the expectations below find Default's cars under Data/DEFAULT and list
    // Rally's car from Data/CAR1 as installed.
    testsupport::writeFile(home.game / "Data/groups.txt", "1\r\n2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n");
    makeTree(home.game / "Data/CAR1", {{"Traffic/t.viv", "t"}, {"RALY/car.viv", "r"}, {"RALY/id.txt", "Rally Car\r\n"}});
    const auto before = home.run({"groups"});
    QCOMPARE(before.status, 0);
    // The active group is marked with "*" and a tab; the other group has only the tab.
    QCOMPARE(before.out, std::string("*\tDefault\n\tRally\n"));
    const auto switched = home.run({"use-group", "Rally"});
    QVERIFY2(switched.err.empty(), switched.err.c_str());
    QCOMPARE(switched.status, 0);
    QCOMPARE(home.run({"groups"}).out, std::string("\tDefault\n*\tRally\n"));
    QCOMPARE(home.run({"list"}).out, std::string("RALY\tRally Car\n"));
    QCOMPARE(readFile(home.game / "Data/DEFAULT/NSX1/id.txt"), std::string("Acura NSX\r\n"));
  }

  // Refused actions say why, as the windows do, and change nothing.
  void refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("code name taken") << QStringList{"add", "elise.viv", "--code", "NSX1"}
                                     << "Unable to add car. Make sure the information given is correct.\n"
                                        "The code name NSX1 is already in use.";
    QTest::newRow("code name length") << QStringList{"add", "elise.viv", "--code", "EL"}
                                      << "Unable to add car. Make sure the information given is correct.\n"
                                         "The code name must be exactly 4 characters long.";
    // An empty expected error means only the "pitwright: " prefix and the other checks apply.
    QTest::newRow("not a car file") << QStringList{"add", "wall.qfs", "--code", "ELIS"} << "";
    // The archiver's own words are the cause; nothing else of what it prints shows.
    QTest::newRow("package the archiver cannot read")
        << QStringList{"add", "broken.zip", "--code", "BRKN"}
        << "Error while downloading  -- pitwrightzipa.zip cannot be read: Truncated ZIP file header. "
           "It is not a zip file or it is damaged; download it again.";
    // One unknown name refuses the whole command: F355, named before it, must also stay in place.
    QTest::newRow("no such car") << QStringList{"remove", "F355", "ZZZZ"}
                                 << "Unable to remove car.\nThere is no car ZZZZ; \"pitwright list\" lists the installed cars.";
    QTest::newRow("no such group") << QStringList{"use-group", "Rally"}
                                   << "Unable to set active group.\nThere is no group named \"Rally\"; \"pitwright groups\" lists them.";
  }
  void refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Home home;
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const auto before = testsupport::entryNames(home.game / "Data/Cars");
    const auto refused = home.run(words);
    QCOMPARE(refused.status, 1);
    // Comparing as QString lets the expected message keep the UTF-8 text of the data rows.
    if (!error.isEmpty()) QCOMPARE(QString::fromStdString(refused.err), "pitwright: " + error + "\n");
    QVERIFY(refused.err.rfind("pitwright: ", 0) == 0);
    QCOMPARE(refused.out, std::string());
    QCOMPARE(home.cars(), before);
    // A refused action must not even create the trash folder.
    QVERIFY(!fs::exists(home.trash()));
  }

  // A usage error names the command, what is wrong, and where the options are told.
  void usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("add without --code") << QStringList{"add", "elise.viv"} << "pitwright add: Give the car's code name with --code.";
    QTest::newRow("add without a file") << QStringList{"add", "--code", "ELIS"} << "pitwright add: Missing arguments.";
    QTest::newRow("remove without a car") << QStringList{"remove"} << "pitwright remove: Missing arguments.";
    QTest::newRow("unknown option") << QStringList{"list", "--all"} << "pitwright list: Unknown option 'all'.";
    QTest::newRow("use-group without a name") << QStringList{"use-group"} << "pitwright use-group: Missing arguments.";
    QTest::newRow("two group names") << QStringList{"use-group", "A", "B"} << "pitwright use-group: Too many arguments.";
  }
  void usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Home home;
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const auto wrong = home.run(words);
    // Usage errors exit with 2, unlike refusals with 1, and end with a hint built from the first
    // argument, the command's name.
    QCOMPARE(wrong.status, 2);
    const QString help = QString("Run \"pitwright %1 --help\" to see its options.").arg(arguments.first());
    QCOMPARE(QString::fromStdString(wrong.err), error + "\n" + help + "\n");
    QCOMPARE(wrong.out, std::string());
    QCOMPARE(home.cars(), (Lines{"F355", "NSX1"}));
  }

  // A command that changes the game refuses while the game runs in its prefix; listing does not.
  void changesWaitForTheGame() {
    const Home home;
    testsupport::writeFile(home.game / "nfshs.exe", "MZ");
    // The random number makes the text written to the prefix's wineserver file differ from one run
    // to the next.
    testsupport::writeFile(home.prefix / "wineserver", "wine-pwcli" + std::to_string(QRandomGenerator::global()->bounded(1000000)));
    // Listens at the last of the socket paths the platform code computes for this prefix, so the
    // program finds a server there.
    platformtest::FakeWineServer server(platform::wineServerSocketPaths(home.prefix).back());
    QVERIFY(server.listening());
    // Poses as the game's nfshs.exe running in this prefix, which each changing command must
    // detect.
    platformtest::FakeWineProgram game(std::string(kInstallPath) + "\\nfshs.exe", home.prefix.string());
    QVERIFY(game.running());
    // Each of the three commands that change cars or groups must give the same refusal.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"remove", "NSX1"},
                                                     {"add", "elise.viv", "--code", "ELIS"},
                                                     {"use-group", "Default"}}) {
      const auto refused = home.run(command);
      QCOMPARE(refused.status, 1);
      QCOMPARE(refused.err, std::string("pitwright: NFS:HS is running. Quit the game first: its cars and groups cannot "
                                        "change while it runs.\n"));
    }
    QCOMPARE(home.cars(), (Lines{"F355", "NSX1"}));
    // Listing only reads, so it still succeeds while the game runs.
    QCOMPARE(home.run({"list"}).status, 0);
  }

  // Without --prefix the prefix is searched for; with more than one and no choice, they are named.
  void severalPrefixesAreNamed() {
    const Home home;
    // The bottles folder sits inside this Home's XDG data folder, where the search finds both
    // prefixes.
    const fs::path bottles = home.dir.path() / "data/bottles/bottles";
    const fs::path one = testsupport::makePrefixAt(bottles / "NFS", testsupport::hiveWithGameKey(kInstallPath));
    const fs::path two = testsupport::makePrefixAt(bottles / "NFS2", testsupport::hiveWithGameKey(kInstallPath));
    // Run without Home::run, so no --prefix is given and the search has to choose.
    const auto refused = testsupport::runProcess(program(), {"list"}, home.files());
    QCOMPARE(refused.status, 1);
    const Lines lines = testsupport::linesOf(refused.err);
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0], std::string("pitwright: NFS:HS is installed in more than one Wine prefix. Name one with --prefix:"));
    // The two named prefixes may come in either order, so they are sorted before comparing.
    QCOMPARE(sortedLines(lines[1] + "\n" + lines[2]), (Lines{"  " + one.string(), "  " + two.string()}));
    // WINEPREFIX names one as --prefix does.
    const ScopedEnv named("WINEPREFIX", home.prefix.string());
    QCOMPARE(testsupport::runProcess(program(), {"list"}, home.files()).status, 0);
  }

  // A file named like a command is opened with a path; --help tells the commands.
  void helpNamesTheCommands() {
    // --help reads no game, so it runs without a Home in the current folder.
    const auto help = testsupport::runProcess(program(), {"--help"}, fs::current_path());
    QCOMPARE(help.status, 0);
    // "./list" checks that the help shows how to name a file that is spelled like a command.
    for (const char* command : {"list", "add", "remove", "groups", "use-group", "./list"}) {
      QVERIFY2(help.out.find(command) != std::string::npos, command);
    }
    const auto addHelp = testsupport::runProcess(program(), {"add", "--help"}, fs::current_path());
    QCOMPARE(addHelp.status, 0);
    QVERIFY2(addHelp.out.find("--code") != std::string::npos, addHelp.out.c_str());
  }
};

QTEST_GUILESS_MAIN(CommandsTest)

#include "commands_test.moc"
