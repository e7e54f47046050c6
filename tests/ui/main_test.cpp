/*
 * Exercises the program's main window end to end. Each slot first builds a throwaway game install,
 * either through GamePrefix or as a Wine prefix made from the fixture hive. It then constructs
 * ui::main, runs Form_Load and checks the install path, the car list, groups.txt, the menus, the
 * buttons and the external programs started. Modal windows are answered by the uitest helpers from
 * modal.h, which must be armed before the action that opens them. Calls to wine and xdg-open are
 * observed through Recorder.
 */
#include "ui/main.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "gameprefix.h"
#include "modal.h"
#include "platform/wineprefix.h"
#include "support/gamefolder.h"
#include "support/recorder.h"
#include "ui/look.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using uitest::GamePrefix;
using uitest::kInstallPath;
using uitest::listed;

}  // namespace

class MainTest : public QObject {
  Q_OBJECT

 private slots:
  // The tree mixes cars with and without id.txt, a plain file, empty folders (Traffic, abc) and a
  // dotted folder. The expected list keeps ab12, NSX1, zz.v and ZZ99 and drops the rest, sorted
  // without regard to case, so ab12 comes before NSX1.
  void startupListsCarsSortedAndShowsFirst() {
    GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                         {"Data/Cars/ab12/car.viv", "viv"},
                         {"Data/Cars/Traffic/", ""},
                         {"Data/Cars/abc/", ""},
                         {"Data/Cars/zz.v", "x"},
                         {"Data/Cars/ZZ99/id.txt", "Last\r\n"},
                         {"Data/Cars/.hid/", ""}});
    ui::main window;
    QVERIFY(window.Form_Load());
    // NFSHSDir is the stored install path with one backslash appended.
    QCOMPARE(window.NFSHSDir, std::string(kInstallPath) + "\\");
    QCOMPARE(listed(window.lstCars), (QStringList{"ab12", "NSX1", "zz.v", "ZZ99"}));
    QCOMPARE(window.lstCars->currentRow(), 0);
    QCOMPARE(window.txtcarname->text(), QString("ab12"));
    // Form_Load writes groups.txt with a single Default group, in CRLF lines.
    QCOMPARE(readFile(game.game / "Data" / "groups.txt"), std::string("1\r\n1\r\nDefault\r\nDEFAULT\r\n"));

    // Selecting NSX1 shows its id.txt text with the CRLF stripped. ab12 has no id.txt, so its code
    // is what the first row shows.
    window.lstCars->setCurrentRow(1);
    QCOMPARE(window.txtcarname->text(), QString("Acura NSX"));
    // GetCurCars rebuilds the list and moves the selection back to row 0.
    window.GetCurCars();
    QCOMPARE(window.lstCars->currentRow(), 0);
    QCOMPARE(window.txtcarname->text(), QString("ab12"));
  }

  // Uses the Wine registry fixture. The game's folders are spelt DATA/cars with ID.TXT, unlike the
  // Data/Cars of the other tests, and are still expected to be read and written into.
  void startupOnRealPrefixMatchesFolderCase() {
    const fs::path fixture = fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg";
    QVERIFY2(fs::exists(fixture), "the Wine fixtures must be in tests/fixtures");
    testsupport::TempDir dir;
    const fs::path prefix = testsupport::makePrefix(dir.path(), readFile(fixture));
    const fs::path game = prefix / "drive_c" / "Program Files (x86)" / "EA GAMES" / "Need For Speed High Stakes";
    makeTree(game, {{"DATA/cars/F355/ID.TXT", "Ferrari F355 Spider\r\n"}, {"DATA/cars/NSX1/car.viv", "v"}});
    // The prefix is named before the window is built and loaded.
    platform::setWinePrefix(prefix);
    ui::main window;
    QVERIFY(window.Form_Load());
    QCOMPARE(listed(window.lstCars), (QStringList{"F355", "NSX1"}));
    QCOMPARE(window.txtcarname->text(), QString("Ferrari F355 Spider"));
    QCOMPARE(readFile(game / "DATA" / "groups.txt"), std::string("1\r\n1\r\nDefault\r\nDEFAULT\r\n"));
  }

  // Each row is a stored install path. The checked rule is that exactly one trailing backslash
  // results.
  void trailingBackslashIsKept_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("without") << "C:\\Games\\NFSHS";
    QTest::newRow("with") << "C:\\Games\\NFSHS\\";
    QTest::newRow("expand reference") << "C:\\Games\\%GAME%";
  }
  void trailingBackslashIsKept() {
    QFETCH(QString, stored);
    GamePrefix game(testsupport::hiveWithGameKey(stored.toStdString()));
    ui::main window;
    QVERIFY(window.Form_Load());
    // For example "C:\Games\NFSHS" becomes "C:\Games\NFSHS\", "C:\Games\NFSHS\" stays as it is,
    // and "%GAME%" is compared as written.
    const std::string expected = stored.endsWith('\\') ? stored.toStdString() : stored.toStdString() + "\\";
    QCOMPARE(window.NFSHSDir, expected);
  }

  // Four hives that must each end loading with the not-installed message: an empty game key, a
  // REGEDIT4 text, a real hive cut short and an empty file.
  void notInstalledEndsWithMessage_data() {
    QTest::addColumn<QString>("hive");
    QTest::newRow("no game key") << QString::fromStdString(testsupport::hiveWithGameKey(""));
    QTest::newRow("not a hive") << "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n";
    const std::string whole = testsupport::hiveWithGameKey(kInstallPath);
    // Drops the last 30 characters of an otherwise valid hive.
    QTest::newRow("truncated") << QString::fromStdString(whole.substr(0, whole.size() - 30));
    QTest::newRow("empty file") << "";
  }
  void notInstalledEndsWithMessage() {
    QFETCH(QString, hive);
    GamePrefix game(hive.toStdString());
    ui::main window;
    QString message;
    // Armed before Form_Load because the error window is modal and opens inside it. The counter
    // reaching 1 shows the window appeared and was acknowledged.
    auto answered = uitest::acknowledgeError(&message);
    QVERIFY(!window.Form_Load());
    QCOMPARE(*answered, 1);
    QCOMPARE(message, QString("NFS:HS is not installed on your computer."));
    // A failed load never shows the main window.
    QVERIFY(!window.isVisible());
  }

  void startupWithUnwritableGroupsFileSaysNothing_data() {
    QTest::addColumn<bool>("withoutData");
    QTest::newRow("no Data folder") << true;
    QTest::newRow("groups file is a folder") << false;
  }
  // Either Data is removed, or groups.txt is made a folder. In both cases writing the groups file
  // cannot succeed, and loading must still return true without any modal window.
  void startupWithUnwritableGroupsFileSaysNothing() {
    QFETCH(bool, withoutData);
    GamePrefix game;
    if (withoutData) {
      fs::remove_all(game.game / "Data");
    } else {
      fs::create_directories(game.game / "Data" / "groups.txt");
      makeTree(game.game, {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"}});
    }
    ui::main window;
    // The handler closes whatever modal comes. Its counter staying 0 after the wait shows none
    // came.
    auto answered = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    QVERIFY(window.Form_Load());
    // Gives the handler, which polls every 10 ms, time to catch a late window.
    QTest::qWait(100);
    QCOMPARE(*answered, 0);
    QCOMPARE(window.lstCars->count(), withoutData ? 0 : 1);
    QCOMPARE(window.txtcarname->text(), withoutData ? QString() : QString("Acura NSX"));
  }

  // Each entry gives an action's object name, caption, and whether it is enabled and visible. A
  // null caption skips the text check.
  void menusAreComplete() {
    GamePrefix game;
    ui::main window;
    struct Entry {
      const char* name;
      const char* caption;
      bool enabled;
      bool visible;
    };
    const Entry entries[] = {
        {"mnuaddcar", "&Add Car", true, true},           {"mnuremovecar", "&Remove Car", true, true},
        {"mnuaddgroup", "A&dd Group", true, true},       {"mnuactivegroup", "A&ctive Group", true, true},
        {"mnuloadnfshs", "Load NFS:HS", true, true},     {"mnuexit", "E&xit", true, true},
        {"mnucarmesh", "Car &Mesh Preview", false, true}, {"mnuviewads", "&Advertisements", false, true},
        {"mnudlsite2", "NFS World", true, true},         {"mnudlsite4", "NFS Cheats", true, true},
        {"mnudllocal", nullptr, false, false},  /* hidden, so it cannot be chosen */ {"mnudlother", "Other", true, true},
        {"mnuupdchk", "Check for Update", false, true},  {"mnuoptions", "Options", false, true},
        {"mnutoolstore", "NFS HS Tool Store", true, true}, {"mnusite2", "NFS World", true, true},
        {"mnusite4", "NFS Cheats", true, true},          {"mnuracing", "EA Racing", true, true},
        {"mnuea", "Electronic Arts", true, true},        {"mnuhelpcars", "&Downloading Cars", true, true},
        {"mnuhelpgrps", "&Groups", true, true},          {"mnuabout", "&About", true, true},
    };
    for (const auto& entry : entries) {
      auto* action = window.findChild<QAction*>(entry.name);
      QVERIFY2(action, entry.name);
      if (entry.caption) QCOMPARE(action->text(), QString(entry.caption));
      QVERIFY2(action->isEnabled() == entry.enabled, entry.name);
      QCOMPARE(action->isVisible(), entry.visible);
      // No action carries a keyboard shortcut.
      QVERIFY(action->shortcut().isEmpty());
    }
    // The advertisements entry starts checked.
    QVERIFY(window.mnuviewads->isChecked());
    const QStringList top = {"&File", "&View", "&Tools", "&Links", "&Help"};
    QStringList shown;
    for (QAction* action : window.menuBar()->actions()) shown << action->text();
    QCOMPARE(shown, top);
    QStringList file;
    // Separators are recorded as "-" so the expected list also fixes where they fall.
    for (QAction* action : window.mnuFile->actions()) file << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(file, (QStringList{"&Add Car", "&Remove Car", "-", "A&dd Group", "A&ctive Group", "-", "Load NFS:HS",
                                "-", "E&xit"}));
  }

  void buttonsHaveTheirCaptions() {
    GamePrefix game;
    ui::main window;
    const std::pair<const char*, const char*> buttons[] = {{"Command1", "Add Car"},     {"Command2", "Remove Car"},
                                                           {"Command7", "Add Group"},   {"Command6", "Active Group"},
                                                           {"Command3", "Load NFS:HS"}};
    for (const auto& [name, caption] : buttons) {
      auto* button = window.findChild<QPushButton*>(name);
      QVERIFY2(button, name);
      QCOMPARE(button->text(), QString(caption));
    }
    QCOMPARE(window.windowTitle(), QString("Pitwright"));
  }

  // The two-byte "MZ" file only needs to exist for the game to be found.
  void loadGameStartsItThroughWineAndMinimises() {
    GamePrefix game;
    testsupport::writeFile(game.game / "nfshs.exe", "MZ");
    testsupport::Recorder wine("wine");
    ui::main window;
    QVERIFY(window.Form_Load());
    window.show();
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    // Starting the game minimises the window at once, before wine's call is awaited.
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    const auto call = wine.waitForCall();
    QVERIFY(call);
    // The recorded call holds two items: the executable's path and the WINEPREFIX setting.
    // fs::equivalent allows the path to be spelt differently.
    QCOMPARE(call->size(), size_t(2));
    QVERIFY(fs::equivalent(fs::path((*call)[0]), game.game / "nfshs.exe"));
    QCOMPARE((*call)[1], "WINEPREFIX=" + game.prefix.string());
  }

  // Without nfshs.exe, triggering the menu reports an error, still minimises the window and never
  // calls wine.
  void missingGameIsReported() {
    GamePrefix game;
    testsupport::Recorder wine("wine");
    ui::main window;
    QVERIFY(window.Form_Load());
    window.show();
    QString message;
    auto answered = uitest::acknowledgeError(&message);
    window.mnuloadnfshs->trigger();
    QCOMPARE(*answered, 1);
    QCOMPARE(message, QString("Unable to load NFS:HS."));
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    QVERIFY(!wine.called());
  }

  // The tool store link is opened through xdg-open with an http address ending in /toolstore.
  void linksOpenTheirAddresses() {
    GamePrefix game;
    testsupport::Recorder opener("xdg-open");
    ui::main window;
    QVERIFY(window.Form_Load());
    window.mnutoolstore->trigger();
    const auto call = opener.waitForCall();
    QVERIFY(call);
    QVERIFY(!call->empty());
    QVERIFY(QString::fromStdString((*call)[0]).endsWith("/toolstore"));
    QVERIFY(QString::fromStdString((*call)[0]).startsWith("http://"));
  }

  void otherAsksForTheSiteAddress() {
    GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    window.show();
    QString prompt, answer;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      QVERIFY(dialog);
      prompt = dialog->labelText();
      answer = dialog->textValue();
      dialog->reject();
    });
    window.mnudlother->trigger();
    QCOMPARE(*answered, 1);
    QCOMPARE(prompt, QString("Enter URL of site : "));
    QCOMPARE(answer, QString("http://"));
    QVERIFY(window.isVisible());
  }

  // Exit hides the window rather than checking for anything else.
  void exitHidesTheWindow() {
    GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    window.show();
    QVERIFY(window.isVisible());
    window.mnuexit->trigger();
    QVERIFY(!window.isVisible());
  }
};

// The look is applied to the application before any slot builds a window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::applyLook(app);
  MainTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_test.moc"
