/*
 * Drives the Add Group dialog from the main window against a scratch game folder, then checks
 * Data/groups.txt and the group folders. An add appends a name and folder record and raises the
 * count line. It also creates a CARn folder holding a copy of Data/Cars/Traffic, while the first
 * line and Data/Cars stay as they were. Each test registers a handler with answerDialog and opens
 * the dialog with Command7 or the menu entry. The handler types a name and presses a button, and
 * the test then compares the file and snapshots. Refusals and failures show "Unable to add group."
 * and leave the dialog open.
 */
#include "ui/addgrps.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "gameprefix.h"
#include "support/snapshot.h"
#include "testmain.h"
#include "ui/look.h"
#include "ui/main.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;

// The groups file as it stands after Form_Load in a fresh game folder: Default, alone and active.
const std::string kDefault = "1\r\n1\r\nDefault\r\nDEFAULT\r\n";

}  // namespace

class AddGroupTest : public QObject {
  Q_OBJECT

 private slots:
  void addsGroup_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << "Rally Cars";
    // An empty name is accepted and written as an empty name line.
    QTest::newRow("empty name") << "";
  }
  void addsGroup() {
    QFETCH(QString, name);
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    // Only Data/Cars is compared, because groups.txt and CAR1 are expected to change.
    const auto cars = snapshot(game.game / "Data/Cars");
    bool closed = false;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, name);
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      closed = !dialog->isVisible();
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(closed);
    // The first line "1" is kept. The count becomes " 2", and the new record goes last with folder
    // CAR1.
    QCOMPARE(readFile(game.game / "Data/groups.txt"), "1\r\n 2\r\nDefault\r\nDEFAULT\r\n" + name.toStdString() + "\r\nCAR1\r\n");
    QVERIFY(fs::is_directory(game.game / "Data/CAR1"));
    // CAR1 is empty because Data/Cars has no Traffic folder to copy.
    QVERIFY(fs::is_empty(game.game / "Data/CAR1"));
    QVERIFY(snapshot(game.game / "Data/Cars") == cars);
    QCOMPARE(uitest::listed(window.lstCars), QStringList{"NSX1"});
  }

  // A taken folder name fails; the record stays, and the next try gets the next folder.
  void takenFolderThenRetry() {
    uitest::GamePrefix game;
    // CAR1 already exists, so the first attempt's folder is taken.
    makeTree(game.game, {{"Data/CAR1/old.txt", "kept"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    QString error;
    bool keptName = false;
    bool closedOnRetry = false;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, "Rally");
      const auto message = uitest::expectError();
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      error = *message;
      // The dialog stays open with the name still typed, so the second click retries with the same
      // name.
      keptName = dialog->isVisible() && dialog->txtcarname->text() == "Rally";
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      closedOnRetry = !dialog->isVisible();
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(error, QString("Unable to add group."));
    QVERIFY(keptName);
    QVERIFY(closedOnRetry);
    // The CAR1 folder that already existed is left as it was.
    QCOMPARE(readFile(game.game / "Data/CAR1/old.txt"), std::string("kept"));
    QVERIFY(fs::is_directory(game.game / "Data/CAR2"));
    // Both attempts left a Rally record. The failed one points at CAR1 and the retry at CAR2, so
    // the count is 3 and the first line is still "1".
    QCOMPARE(readFile(game.game / "Data/groups.txt"),
             std::string("1\r\n 3\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\nRally\r\nCAR2\r\n"));
  }

  void unreadableGroupsFileCreatesNothing() {
    uitest::GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    fs::remove(game.game / "Data/groups.txt");
    // A directory standing in for groups.txt makes the file unreadable while its path still
    // exists.
    fs::create_directory(game.game / "Data/groups.txt");
    const auto before = snapshot(game.game);
    QString error;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, "Rally");
      const auto message = uitest::expectError();
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      error = *message;
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    window.mnuaddgroup->trigger();  // the menu entry is the same command
    QCOMPARE(*ran, 1);
    QCOMPARE(error, QString("Unable to add group."));
    // Equal snapshots mean no CAR folder was made and nothing else changed.
    QVERIFY(snapshot(game.game) == before);
  }

  // A name some group has already, in any case, is refused; the dialog stays open with it.
  void takenNameRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("as it is") << "Classics";
    QTest::newRow("in other case") << "CLASSICS";
    // The default group's name counts as taken too, and names are compared without regard to case.
    QTest::newRow("the default group") << "default";
  }
  void takenNameRefused() {
    QFETCH(QString, name);
    uitest::GamePrefix game;
    const std::string groups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    makeTree(game.game, {{"Data/groups.txt", groups}, {"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    const auto before = snapshot(game.game);
    QString error;
    bool keptName = false;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, name);
      const auto message = uitest::expectError();
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      error = *message;
      keptName = dialog->isVisible() && dialog->txtcarname->text() == name;
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    // The message quotes the name as typed, not the spelling stored in the file.
    QCOMPARE(error, "Unable to add group.\nThere is a group named \"" + name + "\" already; choose another name.");
    QVERIFY(keptName);
    QVERIFY(snapshot(game.game) == before);
  }

  // The new group gets the folders the game needs from "Data\Cars" (Traffic), and none of its
  // cars; Enter in the name box adds it.
  void newGroupGetsTheTrafficFolder() {
    uitest::GamePrefix game;
    // Traffic has a subfolder, to show that the copy goes through it; NSX1 must not be copied.
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/Traffic/tr01.viv", "traffic"},
                         {"Data/Cars/Traffic/Pursuit/cop1.viv", "police"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    bool closed = false;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, "Rally Cars");
      // Return in the name box adds the group the same way the Add button does.
      QTest::keyClick(dialog->txtcarname, Qt::Key_Return);
      closed = !dialog->isVisible();
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(closed);
    // In a snapshot "/" marks a folder, and the other entries hold file contents.
    const testsupport::Snapshot traffic{{"Traffic", "/"},
                                        {"Traffic/tr01.viv", "traffic"},
                                        {"Traffic/Pursuit", "/"},
                                        {"Traffic/Pursuit/cop1.viv", "police"}};
    QVERIFY(snapshot(game.game / "Data/CAR1") == traffic);
    QCOMPARE(readFile(game.game / "Data/groups.txt"), "1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally Cars\r\nCAR1\r\n");
  }

  // A copy that fails takes the new group back: no folder, no record.
  void failedCopyTakesTheGroupBack() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/Traffic/tr01.viv", "traffic"}});
    // A link that points to nothing inside Traffic makes the copy of Traffic fail.
    fs::create_symlink("nowhere", game.game / "Data/Cars/Traffic/gone.viv");  // no file to copy
    ui::main window;
    QVERIFY(window.Form_Load());
    const auto before = snapshot(game.game);
    QString error;
    auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, "Rally");
      const auto message = uitest::expectError();
      QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
      error = *message;
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(error, QString("Unable to add group."));
    // Equal snapshots mean no CAR1 folder remains and groups.txt is back as it was.
    QVERIFY(snapshot(game.game) == before);
  }

  // Over the main window wherever it stands, not in the middle of the screen.
  void opensOverTheMainWindow() {
    uitest::GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    window.show();
    // Moving the window away from the screen's centre makes a dialog centred on the screen fail
    // this test.
    window.move(10, 20);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui::addgrps dialog(window);
    const QPoint middle = dialog.frameGeometry().center();
    const QPoint expected = window.frameGeometry().center();
    QVERIFY2((middle - expected).manhattanLength() <= 2,
             qPrintable(QString("%1,%2 not %3,%4").arg(middle.x()).arg(middle.y()).arg(expected.x()).arg(expected.y())));
  }

  void cancelChangesNothing() {
    uitest::GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    auto ran = uitest::answerDialog<ui::addgrps>([](ui::addgrps* dialog) {
      QTest::keyClicks(dialog->txtcarname, "Rally");
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(window.Command7, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(readFile(game.game / "Data/groups.txt"), kDefault);
    // Cancel created no CAR folder.
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"Cars", "groups.txt"}));
  }

  void controlsAsDesigned() {
    uitest::GamePrefix game;
    ui::main window;
    // Built without Form_Load, because only the dialog's controls are inspected.
    ui::addgrps dialog(window);
    // 32767 is QLineEdit's default maximum length.
    QCOMPARE(dialog.txtcarname->maxLength(), 32767);  // no limit of its own
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

PITWRIGHT_WINDOW_TEST(AddGroupTest)

#include "addgrps_test.moc"
