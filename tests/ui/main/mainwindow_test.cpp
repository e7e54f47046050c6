/*
 * Qt Test cases for ui::MainWindow. Each case builds a throwaway game install with GamePrefix and
 * makeTree, constructs the window and calls load() before touching any control. It then drives
 * buttons, menu actions and keys, and checks the car list, labels, the groups file, the menus, the
 * links handed to an opener, the game started through wine, the window's geometry and its exit. A
 * modal that a command opens runs its own event loop, so answerNextModal must be installed before
 * the click or key that opens it. Its handler closes the modal so the click can return, and the
 * pointer it hands back counts how many modals it answered.
 */
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "gameprefix.h"
#include "modal.h"
#include "captions.h"
#include "platform/config.h"
#ifndef _WIN32
#include "platform/fakewineserver.h"
#endif
#include "platform/scopedenv.h"
#include "platform/wineprefix.h"
#include "platform/wineserver.h"
#include "ui/common/messages.h"
#include "support/carfile.h"
#include "support/gamefolder.h"
#include "support/recorder.h"
#include "support/wine.h"
#include "testmain.h"
#include "ui/banner/adbanner.h"
#include "ui/common/controls.h"
#include "ui/help/helpwindow.h"
#include "ui/common/look.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using uitest::GamePrefix;
using uitest::kInstallPath;
using uitest::listed;

}  // namespace

// Each private slot is one test function. A slot ending in _data fills the table that the slot
// with the same name minus the suffix reads, one row at a time, through QFETCH.
class MainTest : public QObject {
  Q_OBJECT

 private slots:
  // Enter on a focused button runs its command, so the keyboard alone reaches every dialog.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");  // the objectName of the dialog it opens
    // Each row pairs a button's objectName with the objectName of the dialog it must open. The
    // check therefore proves both that Return ran the command and that it ran the right command.
    QTest::newRow("Add Car") << "Command1" << "addcar";
    QTest::newRow("Add Group") << "Command7" << "addgrps";
    QTest::newRow("Remove Car") << "Command2" << "removecar";
    QTest::newRow("Active Group") << "Command6" << "activegrps";
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    uitest::GamePrefix game;
    testsupport::makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString opened;
    // The handler records which modal appeared and dismisses it with Escape. keyClick returns only
    // after that modal has closed, so the count can be read right after.
    auto ran = uitest::answerNextModal([&opened](QWidget* modal) {
      opened = modal->objectName();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    auto* pressed = uitest::find<QPushButton>(window, button);
    // Return acts on the focused button, so focus must be set first. Without it the key would go
    // to whatever widget held focus.
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    QCOMPARE(*ran, 1);
    QCOMPARE(opened, dialog);
  }

  // Delete asks to remove the selected car, as Remove Car does; F1 opens the help.
  void deleteAndF1() {
    GamePrefix game;
    // Two cars are made so that selecting row 1 picks a car other than the first, which is the one
    // selected at startup.
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/ZZ99/car.viv", "zz"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list is sorted by name, NSX1 then ZZ99, so row 1 is ZZ99. The Delete below must act on
    // this selection, not on the first row.
    uitest::find<QListWidget>(window, "lstCars")->setCurrentRow(1);
    uitest::find<QListWidget>(window, "lstCars")->setFocus();
    // Wine's trash refuses the car and the player is asked again; yes removes it for good: the
    // keys are the point here, not the trash.
    const auto askedAgain = testsupport::underWine() ? uitest::answerMessageBoxes(QMessageBox::Yes) : nullptr;
    QString asked;
    auto ran = uitest::answerNextModal([&asked](QWidget* modal) {
      // The remove dialog's txtcarname names the car it will remove, which shows that Delete
      // targeted the selected row.
      if (auto* box = modal->findChild<QLineEdit*>("txtcarname")) asked = box->text();
      uitest::clickButton(modal, "Remove Car");
    });
    QTest::keyClick(uitest::find<QListWidget>(window, "lstCars"), Qt::Key_Delete);
    QCOMPARE(*ran, 1);
    QCOMPARE(asked, QString("ZZ99"));
    // Only NSX1 is left, so the removal really happened and did not just close the dialog.
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});

    // The modal took activation, so the main window is made active again before F1 is sent to its
    // car list.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(uitest::find<QListWidget>(window, "lstCars"), Qt::Key_F1);
    ui::HelpWindow* help = nullptr;
    // The help opens as its own top-level window, so it is found by scanning the visible top-level
    // widgets rather than the main window's children.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<ui::HelpWindow*>(top); shown && shown->isVisible()) help = shown;
    }
    QVERIFY(help);
    // F1 opens the Downloading Cars topic, the same entry that carries the F1 shortcut in the menu
    // listing checked by menusAreComplete.
    QCOMPARE(uitest::find<QLineEdit>(help, "txtTitle")->text(), QString("Downloading Cars"));
    // Deleting it here keeps it from staying open among the top-level widgets after this test.
    delete help;
  }

  // Escape closes "No cars to remove" as OK does.
  void escapeClosesNoCarsToRemove() {
    // No cars are made, so Remove Car has nothing to offer and shows the error window instead of
    // its dialog.
    GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString text;
    bool closed = false;
    // If Escape leaves the window open, OK is clicked so the modal still closes and the test
    // cannot hang. In that case closed stays false and the final check fails.
    auto ran = uitest::answerNextModal([&](QWidget* modal) {
      if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) text = box->toPlainText();
      QTest::keyClick(modal, Qt::Key_Escape);
      closed = !modal->isVisible();
      if (!closed) uitest::clickButton(modal, "OK");
    });
    uitest::find<QPushButton>(window, "Command2")->click();  // returns once the error window has closed
    QCOMPARE(*ran, 1);
    QCOMPARE(text, QString(ui::messages::kNoCarsToRemove));
    QVERIFY(closed);
  }

  // The active group stands under its cars, and follows a switch.
  void theActiveGroupIsShown() {
    GamePrefix game;
    // The groups file lists two groups, each as a display name followed by a folder. Rally is the
    // active one, as the label check below shows.
    makeTree(game.game, {{"Data/groups.txt", "2\r\n2\r\nDefault\r\nDEFAULT\r\nRally\r\nRALLY\r\n"},
                         {"Data/Cars/NSX1/car.viv", "v"},
                         {"Data/DEFAULT/F355/car.viv", "v"},
                         {"Data/DEFAULT/Traffic/tr01.viv", "traffic"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    QCOMPARE(uitest::find<QLabel>(window, "lblgroup")->text(), QString("GROUP : Rally"));
    auto ran = uitest::answerNextModal([](QWidget* modal) {
      auto* list = uitest::find<QListWidget>(modal, "lstgrps");
      // Row 0 of the group list is Default, the first group in the file.
      list->setCurrentRow(0);
      uitest::clickButton(modal, "Set Active Group");
    });
    uitest::find<QAction>(window, "mnuactivegroup")->trigger();
    QCOMPARE(*ran, 1);
    // Default's cars come from Data/DEFAULT. Its Traffic folder is left out, as Data/Cars/Traffic
    // is at startup, so only F355 remains.
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"F355"});
    QCOMPARE(uitest::find<QLabel>(window, "lblgroup")->text(), QString("GROUP : Default"));
  }

  // After Add Car the car just added is the one selected.
  void theAddedCarIsSelected() {
    GamePrefix game;
    // The new car's file lives in a downloads folder outside the game folder, which is where Add
    // Car copies it from.
    makeTree(game.game, {{"Data/Cars/AAAA/car.viv", "v"}, {"Data/Cars/ZZ99/car.viv", "v"}});
    makeTree(game.dir.path() / "downloads", {{"p911.viv", testsupport::makeCarFile("porsche")}});
    const fs::path car = game.dir.path() / "downloads" / "p911.viv";
    ui::MainWindow window;
    QVERIFY(window.load());
    // The dialog's three fields are the full name, the code name that becomes the folder, and the
    // source .viv file.
    auto ran = uitest::answerNextModal([&car](QWidget* modal) {
      uitest::find<QLineEdit>(modal, "txtcarname")->setText("Porsche 911");
      uitest::find<QLineEdit>(modal, "txtcodename")->setText("P911");
      uitest::find<QLineEdit>(modal, "txtVIVFile")->setText(QString::fromStdString(car.string()));
      uitest::clickButton(modal, "Add Car");
    });
    uitest::find<QPushButton>(window, "Command1")->click();
    QCOMPARE(*ran, 1);
    // P911 sorts between AAAA and ZZ99. The selection check below therefore tells a deliberate
    // choice apart from simply keeping the first row or picking the last one appended.
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), (QStringList{"AAAA", "P911", "ZZ99"}));
    QCOMPARE(ui::selectedText(uitest::find<QListWidget>(window, "lstCars")), QString("P911"));
    // The name box shows the full name typed in the dialog, not the code name, so the details were
    // refreshed for the new selection.
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("Porsche 911"));
  }

  void startupListsCarsSortedAndShowsFirst() {
    GamePrefix game;
    // Traffic, the empty folder abc and the dot-named .hid are left out, while the plain file zz.v
    // is listed. Only NSX1 and ZZ99 have an id.txt.
    makeTree(game.game, {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                         {"Data/Cars/ab12/car.viv", "viv"},
                         {"Data/Cars/Traffic/", ""},
                         {"Data/Cars/abc/", ""},
                         {"Data/Cars/zz.v", "x"},
                         {"Data/Cars/ZZ99/id.txt", "Last\r\n"},
                         {"Data/Cars/.hid/", ""}});
    ui::MainWindow window;
    QVERIFY(window.load());
    // kInstallPath is stored without a trailing backslash, and gameFolder adds one.
    QCOMPARE(window.gameFolder(), std::string(kInstallPath) + "\\");
    // The sort ignores case. For example, "zz.v" comes before "ZZ99" because '.' sorts before '9',
    // and "ab12" comes before "NSX1".
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), (QStringList{"ab12", "NSX1", "zz.v", "ZZ99"}));
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->currentRow(), 0);
    // ab12 has no id.txt, so its folder name stands in for the full name. NSX1's id.txt gives its
    // name with the CRLF stripped.
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("ab12"));
    // With no groups file present, startup writes one naming a single Default group whose folder
    // is DEFAULT.
    QCOMPARE(readFile(game.game / "Data" / "groups.txt"), std::string("1\r\n1\r\nDefault\r\nDEFAULT\r\n"));

    uitest::find<QListWidget>(window, "lstCars")->setCurrentRow(1);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("Acura NSX"));
    // Reloading resets the selection to row 0 and refreshes the name box, even though row 1 was
    // selected before.
    window.reloadCars();
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->currentRow(), 0);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("ab12"));
  }

#ifndef _WIN32
  // The game's key as the hive files of a Wine prefix hold it: the POSIX build reads those.
  void startupOnRealPrefixMatchesFolderCase() {
    // The fixture is a system.reg taken from a Wine prefix, so the game's key is read in the hive
    // format the POSIX build parses.
    const fs::path fixture = fs::path(PITWRIGHT_FIXTURES) / "wine8-prefix" / "system.reg";
    QVERIFY2(fs::exists(fixture), "the Wine fixtures must be in tests/fixtures");
    testsupport::TempDir dir;
    const fs::path prefix = testsupport::makePrefix(dir.path(), readFile(fixture));
    const fs::path game = prefix / "drive_c" / "Program Files (x86)" / "EA GAMES" / "Need For Speed High Stakes";
    // The folders are spelled DATA and cars, unlike the Data/Cars used elsewhere, so the cars are
    // found only if lookup follows the case that is actually on disk.
    makeTree(game, {{"DATA/cars/F355/ID.TXT", "Ferrari F355 Spider\r\n"}, {"DATA/cars/NSX1/car.viv", "v"}});
    platform::setWinePrefix(prefix);
    ui::MainWindow window;
    QVERIFY(window.load());
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), (QStringList{"F355", "NSX1"}));
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("Ferrari F355 Spider"));
    // The groups file is written into the existing DATA folder, not into a new Data folder beside
    // it.
    QCOMPARE(readFile(game / "DATA" / "groups.txt"), std::string("1\r\n1\r\nDefault\r\nDEFAULT\r\n"));
  }

  void trailingBackslashIsKept_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("without") << "C:\\Games\\NFSHS";
    QTest::newRow("with") << "C:\\Games\\NFSHS\\";
  }

  // A REG_EXPAND_SZ path is used as stored, percent signs and all, through the whole startup.
  void expandStringPathIsUsedLiterally() {
    std::string hive = testsupport::hiveWithGameKey("C:\\Games\\%GAME%");
    const std::string plain = "\"InstallPath\"=\"";
    // The value's plain string form is swapped for str(2), which is how Wine's registry text marks
    // a REG_EXPAND_SZ value.
    hive.replace(hive.find(plain), plain.size(), "\"InstallPath\"=str(2):\"");
    GamePrefix game(hive);
    // The folder is really named %GAME%, so the car is found only if the path is used without
    // expanding it.
    makeTree(game.prefix, {{"drive_c/Games/%GAME%/Data/Cars/NSX1/id.txt", "Acura NSX\r\n"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    // The percent signs survive into gameFolder, and the trailing backslash is still added.
    QCOMPARE(window.gameFolder(), std::string("C:\\Games\\%GAME%\\"));
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString("Acura NSX"));
    QCOMPARE(readFile(game.prefix / "drive_c/Games/%GAME%/Data/groups.txt"), std::string("1\r\n1\r\nDefault\r\nDEFAULT\r\n"));
  }
  void trailingBackslashIsKept() {
    QFETCH(QString, stored);
    GamePrefix game(testsupport::hiveWithGameKey(stored.toStdString()));
    ui::MainWindow window;
    QVERIFY(window.load());
    // A backslash is added only when missing. "C:\\Games\\NFSHS" becomes "C:\\Games\\NFSHS\\",
    // while the "with" row is kept as stored and never gets a doubled separator.
    const std::string expected = stored.endsWith('\\') ? stored.toStdString() : stored.toStdString() + "\\";
    QCOMPARE(window.gameFolder(), expected);
  }

  void notInstalledEndsWithMessage_data() {
    QTest::addColumn<QString>("hive");
    // The rows are four hives that hold no usable install path: one built with an empty path, a
    // file in another registry format, a hive cut short, and an empty file.
    QTest::newRow("no game key") << QString::fromStdString(testsupport::hiveWithGameKey(""));
    QTest::newRow("not a hive") << "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n";
    const std::string whole = testsupport::hiveWithGameKey(kInstallPath);
    // Dropping the last 30 characters leaves the hive's final entries incomplete.
    QTest::newRow("truncated") << QString::fromStdString(whole.substr(0, whole.size() - 30));
    QTest::newRow("empty file") << "";
  }
  void notInstalledEndsWithMessage() {
    QFETCH(QString, hive);
    GamePrefix game(hive.toStdString());
    ui::MainWindow window;
    QString message;
    QStringList shownMeanwhile;
    // While the error is up, the handler records every visible top-level widget, which shows what
    // else appeared before load returned.
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) shownMeanwhile << top->objectName();
      }
      if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) message = box->toPlainText();
      uitest::clickButton(modal, "OK");
    });
    // load returns false when the game is not installed, and the caller is expected to end without
    // showing the window.
    QVERIFY(!window.load());
    QCOMPARE(*answered, 1);
    QCOMPARE(message, QString("NFS:HS is not installed on your computer."));
    // The error window alone: the main window never appears, and the banner, which goes only
    // under a window on screen, with it.
    QCOMPARE(shownMeanwhile, (QStringList{"errx"}));
  }

#endif

  // The rows are two ways the groups file cannot be written: its folder is missing, or a folder
  // already holds its name.
  void startupWithUnwritableGroupsFileSaysNothing_data() {
    QTest::addColumn<bool>("withoutData");
    QTest::newRow("no Data folder") << true;
    QTest::newRow("groups file is a folder") << false;
  }
  void startupWithUnwritableGroupsFileSaysNothing() {
    QFETCH(bool, withoutData);
    GamePrefix game;
    if (withoutData) {
      // Removing Data also removes every car, so the list is expected to be empty.
      fs::remove_all(game.game / "Data");
    } else {
      // A directory named groups.txt makes writing that file fail, while the car beside it stays
      // readable.
      fs::create_directories(game.game / "Data" / "groups.txt");
      makeTree(game.game, {{"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"}});
    }
    ui::MainWindow window;
    // Any modal that did appear would be closed and counted, so a count of zero proves load stayed
    // silent.
    auto answered = uitest::answerNextModal([](QWidget* modal) { modal->close(); });
    QVERIFY(window.load());
    // The wait gives a message queued through the event loop time to open before the count is
    // read.
    QTest::qWait(100);
    QCOMPARE(*answered, 0);
    // The unwritable groups file does not stop the cars from loading. The Data row still lists
    // NSX1 with its full name.
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->count(), withoutData ? 0 : 1);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), withoutData ? QString() : QString("Acura NSX"));
  }

  // Every entry of every menu, in order: level, name, caption, access key and state.
  void menusAreComplete() {
    GamePrefix game;
    ui::MainWindow window;
    const auto& config = platform::config();
    // The defaults on enabled, checked, visible and shortcut let each row below spell out only
    // what differs from a plain, enabled entry.
    struct Entry {
      int level;
      const char* name;
      QString caption;
      QString key;  // the access key, empty for none
      bool enabled = true;
      bool checked = false;
      bool visible = true;
      QString shortcut = {};
    };
    // The built-in site names; each has a letter of its own in its menu as its access key.
    QCOMPARE(config.carsite1name, std::string("Hollowfen Cars"));
    QCOMPARE(config.carsite3name, std::string("HS Central"));
    QCOMPARE(config.gamesitename, std::string("Need For Speed"));
    QCOMPARE(config.localservername, std::string("Local Server"));
    // Separators have the caption "-" and no key. Access keys are unique within each menu but
    // repeat across menus; for example, "A" is used in both File and View.
    const std::vector<Entry> expected = {
        {0, "mnuFile", "&File", "F"},
        {1, "mnuaddcar", "&Add Car", "A"},
        {1, "mnuremovecar", "&Remove Car", "R", true, false, true, "Del"},
        {1, "mnublk1", "-", ""},
        {1, "mnuaddgroup", "A&dd Group", "D"},
        {1, "mnuactivegroup", "A&ctive Group", "C"},
        {1, "mnublk2", "-", ""},
        {1, "mnuloadnfshs", "&Load NFS:HS", "L"},
        {1, "mnublk3", "-", ""},
        {1, "mnuexit", "E&xit", "X"},
        {0, "mnuview", "&View", "V"},
        {1, "mnucarmesh", "Car &Mesh Preview", "M", false},
        {1, "mnuviewads", "&Advertisements", "A", true, true},
        {1, "mnulanguage", "&Language", "L"},
        {2, "mnulanguage_en", "&English", "E", true, true},
        {2, "mnulanguage_de", "&Deutsch", "D"},
        {2, "mnulanguage_fr", "&Français", "F"},
        {2, "mnulanguage_es", "E&spañol", "S"},
        {2, "mnulanguage_it", "&Italiano", "I"},
        {2, "mnulanguage_pl", "&Polski", "P"},
        {2, "mnulanguage_ru", "&Русский", "Р"},
        {2, "mnulanguage_pt_BR", "Português (&Brasil)", "B"},
        {0, "mnutools", "&Tools", "T"},
        {1, "mnudlcars", "&Download Cars", "D"},
        {2, "mnudlsite1", "&Hollowfen Cars", "H"},
        {2, "mnudlsite2", "&NFS World", "N"},
        {2, "mnudlsite3", "HS &Central", "C"},
        {2, "mnudlsite4", "N&FS Cheats", "F"},
        // Qt counts a hidden entry as disabled too.
        {2, "mnudllocal", "&Local Server", "L", false, false, false},
        {2, "mnublkn1", "-", ""},
        {2, "mnudlother", "&Other", "O"},
        {1, "mnuupdchk", "Check for &Update", "U", false},
        {1, "mnublk4", "-", ""},
        {1, "mnuoptions", "&Options", "O"},
        {0, "mnulkns", "&Links", "L"},
        {1, "mnutoolstore", "NFS HS &Tool Store", "T"},
        {1, "mnublk7", "-", ""},
        {1, "mnusite1", "&Hollowfen Cars", "H"},
        {1, "mnusite2", "&NFS World", "N"},
        {1, "mnusite3", "HS &Central", "C"},
        {1, "mnusite4", "N&FS Cheats", "F"},
        {1, "mnublank1", "-", ""},
        {1, "mnugamesite", "Need For &Speed", "S"},
        {1, "mnuracing", "EA &Racing", "R"},
        {1, "mnuea", "&Electronic Arts", "E"},
        {0, "mnuhelp", "&Help", "H"},
        {1, "mnuhelpcars", "&Downloading Cars", "D", true, false, true, "F1"},
        {1, "mnuhelpgrps", "&Groups", "G"},
        {1, "mnuvlk4", "-", ""},
        {1, "mnuabout", "&About", "A"},
    };
    // Each entry becomes one line, so a failing list comparison shows the first differing entry
    // whole. For example, mnuremovecar becomes: 1 mnuremovecar "&Remove Car" key=R Del
    auto describe = [](int level, const QString& name, const QString& caption, const QString& key, bool enabled,
                       bool checked, bool visible, const QString& shortcut) {
      return QString("%1 %2 \"%3\" key=%4%5%6%7 %8")
          .arg(level)
          .arg(name, caption, key, enabled ? "" : " disabled", checked ? " checked" : "", visible ? "" : " hidden",
               shortcut);
    };
    QStringList wanted, shown;
    for (const auto& e : expected) {
      wanted << describe(e.level, e.name, e.caption, e.key, e.enabled, e.checked, e.visible, e.shortcut);
    }
    // std::function lets the lambda call itself for submenus. keys is local to each call, so
    // uniqueness is checked per menu.
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions, int level) {
      QStringList keys;  // of this menu: each opens one entry
      for (QAction* action : actions) {
        const QString caption = action->isSeparator() ? "-" : action->text();
        // mnemonic yields Alt plus the letter after the ampersand, and removing "Alt+" leaves the
        // letter. For "E&xit" that is "X"; for a separator it is empty.
        const QString key = QKeySequence::mnemonic(caption).toString().remove("Alt+");
        // Every non-separator entry needs an access key not already used in its menu. The entry's
        // objectName is reported when it fails.
        QVERIFY2(action->isSeparator() || (!key.isEmpty() && !keys.contains(key)), qPrintable(action->objectName()));
        keys << key;
        shown << describe(level, action->objectName(), caption, key, action->isEnabled(), action->isChecked(),
                          action->isVisible(), action->shortcut().toString());
        // A submenu's entries are listed right after the entry that opens it, one level deeper.
        // That is why the language entries are at level 2.
        if (action->menu()) walk(action->menu()->actions(), level + 1);
      }
    };
    walk(window.menuBar()->actions(), 0);
    QCOMPARE(shown, wanted);
  }

  // What each entry with an action opens: a dialog, or an address handed to the browser.
  void menuEntriesOpenWhatTheyShould_data() {
    const auto& config = platform::config();
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");   // the dialog that opens, empty for none
    QTest::addColumn<QString>("address");  // the address opened, empty for none
    QTest::newRow("add car") << "mnuaddcar" << "addcar" << "";
    QTest::newRow("remove car") << "mnuremovecar" << "removecar" << "";
    QTest::newRow("add group") << "mnuaddgroup" << "addgrps" << "";
    QTest::newRow("active group") << "mnuactivegroup" << "activegrps" << "";
    // The tool store is site 3's address with /toolstore appended.
    QTest::newRow("tool store") << "mnutoolstore" << "" << QString::fromStdString(config.carsite3 + "/toolstore");
    QTest::newRow("site 1") << "mnusite1" << "" << QString::fromStdString(config.carsite1);
    QTest::newRow("site 2") << "mnusite2" << "" << QString::fromStdString(config.carsite2);
    QTest::newRow("site 3") << "mnusite3" << "" << QString::fromStdString(config.carsite3);
    QTest::newRow("site 4") << "mnusite4" << "" << QString::fromStdString(config.carsite4);
    QTest::newRow("game site") << "mnugamesite" << "" << QString::fromStdString(config.gamesite);
    QTest::newRow("racing") << "mnuracing" << "" << QString::fromStdString(config.racingsite);
    // This row expects neither a dialog nor an address, so its check waits and confirms the opener
    // was never called.
    QTest::newRow("electronic arts") << "mnuea" << "" << "";
  }
  void menuEntriesOpenWhatTheyShould() {
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    QFETCH(QString, address);
    GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "v"}});
    // A Recorder named xdg-open captures the address the window hands to the opener, so no real
    // browser starts.
    testsupport::Recorder opener("xdg-open");
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString opened;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      opened = modal->objectName();
      // A dialog is closed as cancelled so nothing it would do takes effect. The triggering call
      // then returns.
      if (auto* box = qobject_cast<QDialog*>(modal)) box->done(QDialog::Rejected);
    });
    uitest::find<QAction>(window, entry)->trigger();
    // Rows with no dialog leave the count unchecked, but opened must still stay empty at the end.
    if (!dialog.isEmpty()) QCOMPARE(*answered, 1);
    if (!address.isEmpty()) {
      const auto call = opener.waitForCall();
      QVERIFY(call);
      QVERIFY2(testsupport::sameAddress(call->front(), address.toStdString()), call->front().c_str());
    } else {
      // With no address expected, the wait gives a late launch time to show up before checking
      // that none happened.
      QTest::qWait(200);
      QVERIFY(!opener.called());
    }
    QCOMPARE(opened, dialog);
  }

  // An address nothing opens is shown to the player, selectable for copying; one that opens
  // brings no message.
  void aLinkNothingOpensIsShown_data() {
    QTest::addColumn<QString>("opener");  // "none" on PATH, one that "fails", or one that "works"
    QTest::addColumn<QString>("from");
    // Three openers are crossed with two places a link comes from, giving six rows.
    for (const char* opener : {"none", "fails", "works"}) {
      QTest::addRow("%s, Links entry", opener) << opener << "mnusite2";
      QTest::addRow("%s, banner", opener) << opener << "banner";
    }
  }
  void aLinkNothingOpensIsShown() {
#ifdef _WIN32
    QSKIP("on Windows a link opens through the shell, which no test can stand in for");
#else
    QFETCH(QString, opener);
    QFETCH(QString, from);
    GamePrefix game;
    testsupport::TempDir bin;
    const QByteArray path = qgetenv("PATH");
    if (opener != "none") {
      // A stand-in that records the address and ends as xdg-open does when no program takes it.
      testsupport::writeFile(bin.path() / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$(dirname \"$0\")/asked\"\n" +
                                                        std::string(opener == "fails" ? "exit 3\n" : "exit 0\n"));
      // The script needs execute permission to be found and run on PATH.
      fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
    }
    // Put back however the test ends, so that a failure here does not spill into the next rows.
    platformtest::ScopedEnv searched("PATH", bin.path().string() + (opener == "none" ? "" : ":" + path.toStdString()));
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    // A banner click opens the advert address with the suffix appended, while the Links entry
    // opens site 2 as configured.
    const std::string address = from == "banner" ? platform::config().adaddress + "+advert=NonSSI" : platform::config().carsite2;
    QString text;
    bool selectable = false;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text = box->text();
        // The address must be selectable so the player can copy it and open it by hand.
        selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
      }
      modal->close();
    });
    if (from == "banner") {
      // The banner is shown explicitly before its AniGIFx link label is clicked.
      window.advertBanner()->show();
      QTest::mouseClick(uitest::find<ui::LinkLabel>(window.advertBanner(), "AniGIFx"), Qt::LeftButton);
    } else {
      uitest::find<QAction>(window, "mnusite2")->trigger();
    }
    if (opener == "works") {
      // Once the script has run, the wait leaves room for a message that would wrongly follow a
      // successful open.
      QTRY_VERIFY(fs::exists(bin.path() / "asked"));
      QTest::qWait(400);
      QCOMPARE(*answered, 0);
    } else {
      QTRY_COMPARE(*answered, 1);
      QVERIFY2(text.contains(QString::fromStdString(address)), qPrintable(text));
      QVERIFY(text.contains("could not be opened"));
      QVERIFY(selectable);
      // What really failed: installing xdg-utils is advised only where xdg-open is missing.
      const QString why = opener == "none" ? ui::messages::kLinkOpenerMissing : ui::messages::kNoProgramForLink;
      QVERIFY2(text.contains(why), qPrintable(text));
      QCOMPARE(text.contains("xdg-utils"), opener == "none");
    }
    // The opener got the address unchanged, as its single argument.
    if (opener != "none") QCOMPARE(readFile(bin.path() / "asked"), address + "\n");
#endif
  }

#ifndef _WIN32
  // Starting the game through wine and watching its wine server are the POSIX build's.
  void loadGameStartsItThroughWineAndMinimises() {
    GamePrefix game;
    // The stub starts with the MZ signature of a Windows executable and is never run, since wine
    // itself is recorded.
    testsupport::writeFile(game.game / "nfshs.exe", "MZ");
    testsupport::Recorder wine("wine");
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QTest::mouseClick(uitest::find<QPushButton>(window, "Command3"), Qt::LeftButton);
    // The window minimises as soon as the game is launched, before wine's call is even awaited.
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    const auto call = wine.waitForCall();
    QVERIFY(call);
    // The recording holds three items: the program, the WINEPREFIX value and the working folder.
    QCOMPARE(call->size(), size_t(3));
    // equivalent compares the files themselves, so a differently spelled path to the same
    // executable still matches.
    QVERIFY(fs::equivalent(fs::path((*call)[0]), game.game / "nfshs.exe"));
    QCOMPARE((*call)[1], "WINEPREFIX=" + game.prefix.string());
    // In the game's own folder, as its shortcut starts it, wherever Pitwright was started.
    QCOMPARE((*call)[2], "CWD=" + fs::canonical(game.game).string());
  }

  // A Wine that cannot run the game says why on its error output and ends at once: the window
  // comes back and shows its last lines.
  void aGameThatEndsAtOnceIsExplained() {
    GamePrefix game;
    testsupport::writeFile(game.game / "nfshs.exe", "MZ");
    testsupport::TempDir bin;
    testsupport::writeFile(bin.path() / "wine",
                           "#!/bin/sh\ni=1\nwhile [ $i -le 9 ]; do echo \"fixme:part $i\" >&2; i=$((i + 1)); done\n"
                           "echo 'wine: could not load kernel32.dll, status c0000135' >&2\nexit 1\n");
    fs::permissions(bin.path() / "wine", fs::perms::owner_all);
    platformtest::ScopedEnv searched("PATH", bin.path().string() + ":" + qgetenv("PATH").toStdString());
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString message;
    bool restored = false;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      // The window's state is captured while the message is up, which shows it was restored before
      // the player reads why.
      restored = window.isVisible() && !(window.windowState() & Qt::WindowMinimized);
      if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) message = box->toPlainText();
      uitest::clickButton(modal, "OK");
    });
    uitest::find<QPushButton>(window, "Command3")->click();
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    // Noticing that the process ended can take a while, so the wait allows up to twenty seconds.
    QTRY_COMPARE_WITH_TIMEOUT(*answered, 1, 20000);
    QVERIFY(restored);
    // The first line gives the reason and the second gives the exit status. The rest holds the
    // last six of the ten error lines, parts 5 to 9 and the error, after a third line that is not
    // checked.
    const QStringList lines = message.split('\n');
    QCOMPARE(lines.value(0), QString("Unable to load NFS:HS."));
    QCOMPARE(lines.value(1), QString("wine ended at once with exit status 1."));
    QCOMPARE(lines.mid(3), (QStringList{"fixme:part 5", "fixme:part 6", "fixme:part 7", "fixme:part 8", "fixme:part 9",
                                        "wine: could not load kernel32.dll, status c0000135"}));
    // Once the game has ended, the button returns to its idle caption and is enabled again.
    QCOMPARE(uitest::find<QPushButton>(window, "Command3")->text(), QString("Load NFS:HS"));
    QVERIFY(uitest::find<QPushButton>(window, "Command3")->isEnabled());
  }

  // While the game started here runs, a second Load NFS:HS starts nothing and the commands that
  // change the game's folders refuse; once it has ended they work again, and a game that ended
  // well brings no message.
  void whileTheGameRunsItsFoldersHold_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");  // what it opens once the game has ended
    QTest::newRow("Add Car") << "mnuaddcar" << "addcar";
    QTest::newRow("Remove Car") << "mnuremovecar" << "removecar";
    QTest::newRow("Add Group") << "mnuaddgroup" << "addgrps";
    QTest::newRow("Active Group") << "mnuactivegroup" << "activegrps";
  }
  void whileTheGameRunsItsFoldersHold() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    GamePrefix game;
    makeTree(game.game, {{"nfshs.exe", "MZ"}, {"Data/Cars/NSX1/car.viv", "v"}});
    testsupport::TempDir bin;
    // release is a named pipe: the script's read blocks on it until the test writes, so the fake
    // game runs exactly as long as the test wants. calls gains one line per start.
    const fs::path release = bin.path() / "release", calls = bin.path() / "calls";
    QVERIFY(::mkfifo(release.c_str(), 0600) == 0);
    // The game runs until the test writes the status it ends with.
    testsupport::writeFile(bin.path() / "wine", "#!/bin/sh\necho started >> '" + calls.string() +
                                                    "'\nread status < '" + release.string() + "'\nexit $status\n");
    fs::permissions(bin.path() / "wine", fs::perms::owner_all);
    platformtest::ScopedEnv searched("PATH", bin.path().string() + ":" + qgetenv("PATH").toStdString());
    // Opening a pipe for writing blocks until a reader has it open. The script is already waiting,
    // so the write of 0 reaches it and it exits with status 0.
    auto endGame = [&release] { std::ofstream(release) << "0\n"; };
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    uitest::find<QPushButton>(window, "Command3")->click();
    QCOMPARE(uitest::find<QPushButton>(window, "Command3")->text(), QString("NFS:HS Running"));
    QVERIFY(!uitest::find<QPushButton>(window, "Command3")->isEnabled());
    QVERIFY(!uitest::find<QAction>(window, "mnuloadnfshs")->isEnabled());
    // The button and menu entry are disabled, so these do nothing. The check on calls below shows
    // no second start came from them.
    uitest::find<QPushButton>(window, "Command3")->click();
    uitest::find<QAction>(window, "mnuloadnfshs")->trigger();
    // The captions are checked with the longer Running caption on the button.
    uitest::verifyCaptionsFit(&window);
    QStringList opened, texts;
    auto answer = [&](QWidget* modal) {
      opened << modal->objectName();
      if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) texts << box->toPlainText();
      if (auto* shown = qobject_cast<QDialog*>(modal)) shown->done(QDialog::Rejected);
    };
    auto refused = uitest::answerNextModal(answer);
    // While the game runs, the command shows the quit-first error instead of its dialog, and the
    // car's files are left in place.
    uitest::find<QAction>(window, command)->trigger();
    QCOMPARE(*refused, 1);
    QCOMPARE(opened, QStringList{"errx"});
    QCOMPARE(texts, QStringList{ui::messages::kQuitGameFirst});
    QVERIFY(fs::exists(game.game / "Data/Cars/NSX1/car.viv"));

    endGame();
    // Noticing the end can take a while, so the wait allows up to twenty seconds, after which the
    // command opens its dialog.
    QTRY_COMPARE_WITH_TIMEOUT(uitest::find<QPushButton>(window, "Command3")->text(), QString("Load NFS:HS"), 20000);
    QVERIFY(uitest::find<QPushButton>(window, "Command3")->isEnabled());
    QVERIFY(uitest::find<QAction>(window, "mnuloadnfshs")->isEnabled());
    auto works = uitest::answerNextModal(answer);
    uitest::find<QAction>(window, command)->trigger();
    QCOMPARE(*works, 1);
    // opened accumulates across both answers: first the refusal, then the dialog.
    QCOMPARE(opened, (QStringList{"errx", dialog}));

    // One game per Load NFS:HS: the second start is the second call.
    uitest::find<QPushButton>(window, "Command3")->click();
    // The second start adds a second "started" line, one per Load NFS:HS.
    QTRY_COMPARE(testsupport::readFile(calls), std::string("started\nstarted\n"));
    endGame();
    QTRY_VERIFY_WITH_TIMEOUT(uitest::find<QPushButton>(window, "Command3")->isEnabled(), 20000);
    // Only the refusal left a text, so the game ending with status 0 brought no error message.
    QCOMPARE(texts.size(), 1);
  }

  // A game the player started elsewhere in the same prefix holds the folders too, and is not
  // started a second time.
  void aGameStartedElsewhereHoldsTheCommands() {
    GamePrefix game;
    makeTree(game.game, {{"nfshs.exe", "MZ"}, {"Data/Cars/NSX1/car.viv", "v"}});
    // The prefix gets a wineserver file, and the fake server listens on the last socket path that
    // wineServerSocketPaths derives for this prefix.
    testsupport::writeFile(game.prefix / "wineserver", "wine-pwtest" + std::to_string(QRandomGenerator::global()->bounded(1000000)));
    platformtest::FakeWineServer server(platform::wineServerSocketPaths(game.prefix).back());
    QVERIFY(server.listening());
    // The fake program reports the game's executable running in the same prefix, as if the player
    // had started it outside this window.
    platformtest::FakeWineProgram elsewhere("C:\\Games\\Need For Speed High Stakes\\nfshs.exe", game.prefix.string());
    QVERIFY(elsewhere.running());
    testsupport::Recorder wine("wine");
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString message;
    auto notStarted = uitest::acknowledgeError(&message);
    uitest::find<QPushButton>(window, "Command3")->click();
    QCOMPARE(*notStarted, 1);
    // The refusal has two lines, and the window stays unminimised because nothing started.
    QCOMPARE(message, QString("Unable to load NFS:HS.\nNFS:HS is running already."));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    auto refused = uitest::acknowledgeError(&message);
    uitest::find<QAction>(window, "mnuremovecar")->trigger();
    QCOMPARE(*refused, 1);
    QCOMPARE(message, QString(ui::messages::kQuitGameFirst));

    // Once that game has ended, the folder commands open their dialogs again, and wine was never
    // called at any point.
    elsewhere.end();
    QString opened;
    auto works = uitest::answerNextModal([&](QWidget* modal) {
      opened = modal->objectName();
      if (auto* shown = qobject_cast<QDialog*>(modal)) shown->done(QDialog::Rejected);
    });
    uitest::find<QAction>(window, "mnuremovecar")->trigger();
    QCOMPARE(*works, 1);
    QCOMPARE(opened, QString("removecar"));
    QVERIFY(!wine.called());
  }

  // No nfshs.exe is written, so the start must fail before wine is ever called.
  void missingGameIsReported() {
    GamePrefix game;
    testsupport::Recorder wine("wine");
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString message;
    auto answered = uitest::acknowledgeError(&message);
    uitest::find<QAction>(window, "mnuloadnfshs")->trigger();
    QCOMPARE(*answered, 1);
    const QStringList lines = message.split('\n');
    // Exactly two lines appear: the title, then the reason naming the missing executable.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QString("Unable to load NFS:HS."));
    QVERIFY2(lines[1].contains("nfshs.exe") && lines[1].contains("not found"), qPrintable(lines[1]));
    // The game did not start: the window stays where the player reads why.
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
    QVERIFY(!wine.called());
  }

  // Wine takes only an absolute prefix; one named relative to the current folder is made so.
  void theWinePrefixIsHandedOverAbsolute() {
    GamePrefix game;
    testsupport::writeFile(game.game / "nfshs.exe", "MZ");
    testsupport::Recorder wine("wine");
    // The process's working folder is changed, so the relative prefix resolves against the temp
    // folder.
    const fs::path was = fs::current_path();
    fs::current_path(game.dir.path());
    platform::setWinePrefix(fs::relative(game.prefix, game.dir.path()));
    ui::MainWindow window;
    const bool loaded = window.load();
    window.show();
    uitest::find<QPushButton>(window, "Command3")->click();
    const auto call = wine.waitForCall();
    // The working folder is restored before any check, because a failing QVERIFY returns early and
    // would otherwise leave it changed for later tests.
    fs::current_path(was);
    QVERIFY(loaded);
    QVERIFY(call);
    QCOMPARE(call->size(), size_t(3));
    // The relative prefix reaches wine as the absolute path it names.
    QCOMPARE((*call)[1], "WINEPREFIX=" + game.prefix.string());
    QVERIFY(window.windowState() & Qt::WindowMinimized);
  }

  // Without Wine the player learns why, and how to name another one.
  void missingWineIsExplained() {
    GamePrefix game;
    testsupport::writeFile(game.game / "nfshs.exe", "MZ");
    // The override names a program that does not exist, so the start fails at finding wine.
    qputenv("PITWRIGHT_WINE", "no-such-wine");
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString message;
    auto answered = uitest::acknowledgeError(&message);
    uitest::find<QPushButton>(window, "Command3")->click();
    // It is unset before any check, so a failing check cannot leave it set for later tests.
    qunsetenv("PITWRIGHT_WINE");
    QCOMPARE(*answered, 1);
    const QStringList lines = message.split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QString("Unable to load NFS:HS."));
    QVERIFY2(lines[1].contains("\"no-such-wine\" was not found"), qPrintable(lines[1]));
    // The message names both ways to choose another wine: the wine= setting and the environment
    // variable.
    QVERIFY2(lines[1].contains("wine=") && lines[1].contains("PITWRIGHT_WINE"), qPrintable(lines[1]));
    // The player's own settings file, which needs no root.
    QVERIFY2(lines[1].contains(QString::fromStdString(platform::userConfigPath())), qPrintable(lines[1]));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
  }

#endif
  // A fixed border: the client area and the menu bar, no resizing, no maximise button; the
  // outer frame is centred on the screen.
  void windowHasAFixedSizeAndStandsCentred() {
    GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The client area is 476 by 300, and the window is taller by exactly the menu bar's height.
    QCOMPARE(window.centralWidget()->size(), QSize(476, 300));
    QCOMPARE(window.size(), QSize(476, 300 + window.menuBar()->height()));
    // Equal minimum and maximum sizes are what fix the size, so the resize below is ignored.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    window.resize(800, 600);
    QCOMPARE(window.size(), QSize(476, 300 + window.menuBar()->height()));
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QRect outer = window.frameGeometry();
    // The frame is centred on the screen by rounding half of the spare space. For example, a frame
    // 490 wide on a 1920 wide screen at x 0 stands at 715.
    QCOMPARE(outer.x(), screen.x() + qRound((screen.width() - outer.width()) / 2.0));
    QCOMPARE(outer.y(), screen.y() + qRound((screen.height() - outer.height()) / 2.0));
  }

  void otherAsksForTheSiteAddress() {
    GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QString prompt, answer;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      QVERIFY(dialog);
      prompt = dialog->labelText();
      answer = dialog->textValue();
      // Rejecting the prompt cancels it, and the window must stay visible afterwards.
      dialog->reject();
    });
    uitest::find<QAction>(window, "mnudlother")->trigger();
    QCOMPARE(*answered, 1);
    QCOMPARE(prompt, QString("Enter URL of site : "));
    QCOMPARE(answer, QString("http://"));
    QVERIFY(window.isVisible());
  }

  // Exit and the close button both hide the window and end the program's event loop.
  void exitEndsTheProgram_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Exit") << false;
    QTest::newRow("close button") << true;
  }
  void exitEndsTheProgram() {
    QFETCH(bool, closeButton);
    GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QVERIFY(window.isVisible());
    // The zero timer fires inside the event loop that exec starts below, so the close or Exit is
    // processed there.
    QTimer::singleShot(
        0, &window, [&] { closeButton ? (void)window.close() : uitest::find<QAction>(window, "mnuexit")->trigger(); });
    // exec returns 0 only if closing the window ended the loop. The fallback ends it with 1 after
    // five seconds.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // it did not end: fail, not hang
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
  }
};

PITWRIGHT_WINDOW_TEST(MainTest)

#include "mainwindow_test.moc"
