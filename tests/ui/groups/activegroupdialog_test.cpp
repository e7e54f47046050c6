#include "ui/groups/activegroupdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "gamefolder.h"
#include "gameprefix.h"
#include "owner.h"
#include "support/snapshot.h"
#include "testmain.h"
#include "ui/groups/addgroupdialog.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;
using uitest::listed;

const char* const kTwoGroups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
const char* const kNoTraffic = "This group has no Traffic folder; the game will not start with it. Switch anyway?";

// What the Active Group dialog showed when it opened, and how choosing a group ended.
struct Outcome {
  bool filled = false;  // the groups file gave the lists; the main window opens it only then
  QStringList groups;
  int selected = -2;
  QString shown;
  QString error;
  bool stayedOpen = false;
  bool accepted = false;
  QStringList questions;  // asked before switching, each answered Yes
};

void clickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// In the dialog, shown: records what it shows, clicks the group at `row` (-1: none) and presses
// "Set Active Group". A failing switch's error is answered, then the dialog is cancelled.
void choose(ui::ActiveGroupDialog* dialog, int row, bool failing, Outcome& outcome) {
  auto* groups = uitest::find<QListWidget>(dialog, "lstgrps");
  outcome.groups = listed(groups);
  const auto selected = groups->selectedItems();
  outcome.selected = selected.isEmpty() ? -1 : groups->row(selected.first());
  outcome.shown = uitest::find<QLineEdit>(dialog, "txtactgrp")->text();
  if (row >= 0) clickRow(groups, row);
  const auto error = failing ? uitest::expectError() : nullptr;
  QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);  // "Set Active Group"
  if (error) outcome.error = *error;
  outcome.stayedOpen = dialog->isVisible();
  if (outcome.stayedOpen) QTest::mouseClick(uitest::find<QPushButton>(dialog, "Command1"), Qt::LeftButton);
  outcome.accepted = dialog->result() == QDialog::Accepted;
}

// Opens Active Group on the game folder as the main window does, and chooses in it. A question
// is answered Yes.
Outcome chooseGroup(const uitest::GameFolder& game, int row, bool failing) {
  Outcome outcome;
  const auto questions = uitest::answerMessageBoxes(QMessageBox::Yes);
  ui::ActiveGroupDialog dialog(game.text(), nullptr);
  outcome.filled = dialog.fill();
  if (!outcome.filled) return outcome;
  dialog.show();
  choose(&dialog, row, failing, outcome);
  outcome.questions = *questions;
  return outcome;
}

// The same from the main window's Active Group button.
Outcome chooseGroup(ui::MainWindow& window, int row, bool failing) {
  Outcome outcome;
  const auto questions = uitest::answerMessageBoxes(QMessageBox::Yes);
  auto ran = uitest::answerDialog<ui::ActiveGroupDialog>(
      [&](ui::ActiveGroupDialog* dialog) { choose(dialog, row, failing, outcome); });
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command6"), Qt::LeftButton);
  outcome.filled = *ran == 1;
  outcome.questions = *questions;
  return outcome;
}

void addGroup(ui::MainWindow& window, const QString& name) {
  auto ran = uitest::answerDialog<ui::AddGroupDialog>([&](ui::AddGroupDialog* dialog) {
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), name);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
  });
  uitest::find<QAction>(window, "mnuaddgroup")->trigger();
  QCOMPARE(*ran, 1);
}

}  // namespace

class ActiveGroupTest : public QObject {
  Q_OBJECT

 private slots:
  // The default groups file: choosing Default again leaves every folder where it was.
  void defaultGroupAgain() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    const auto before = snapshot(game.game / "Data/Cars");
    const Outcome outcome = chooseGroup(game, -1, false);
    QVERIFY(outcome.filled);
    QCOMPARE(outcome.groups, QStringList{"Default"});
    QCOMPARE(outcome.selected, 0);
    QCOMPARE(outcome.shown, QString("Default"));
    QVERIFY(!outcome.stayedOpen);
    QVERIFY(outcome.accepted);
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"Cars", "groups.txt"}));
    QVERIFY(snapshot(game.game / "Data/Cars") == before);
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 1\r\n1\r\nDefault\r\nDEFAULT\r\n"));
  }

  // From the main window: the default groups file, a group added, made active and Default made
  // active again; the main window's car list follows each switch.
  void addedGroupThereAndBack() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/Traffic/tr01.viv", "traffic"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    addGroup(window, "Rally");
    QCOMPARE(testsupport::entryNames(game.game / "Data/CAR1"), std::vector<std::string>{"Traffic"});

    Outcome outcome = chooseGroup(window, 1, false);
    QCOMPARE(outcome.groups, (QStringList{"Default", "Rally"}));
    QCOMPARE(outcome.selected, 0);
    QVERIFY(!outcome.stayedOpen);
    QCOMPARE(testsupport::entryNames(game.game / "Data"),
             (std::vector<std::string>{"Cars", "DEFAULT", "groups.txt"}));
    QCOMPARE(outcome.questions, QStringList());  // the group has its Traffic folder
    QCOMPARE(testsupport::entryNames(game.game / "Data/Cars"), std::vector<std::string>{"Traffic"});
    QCOMPARE(readFile(game.game / "Data/Cars/Traffic/tr01.viv"), std::string("traffic"));
    QCOMPARE(readFile(game.game / "Data/DEFAULT/NSX1/car.viv"), std::string("nsx"));
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 2\r\n 2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n"));
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->count(), 0);

    outcome = chooseGroup(window, 0, false);
    QCOMPARE(outcome.selected, 1);
    QCOMPARE(outcome.shown, QString("Rally"));
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"CAR1", "Cars", "groups.txt"}));
    QCOMPARE(testsupport::entryNames(game.game / "Data/CAR1"), std::vector<std::string>{"Traffic"});
    QCOMPARE(readFile(game.game / "Data/Cars/NSX1/car.viv"), std::string("nsx"));
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n"));
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});
  }

  // Failed switches say so, keep the dialog open and leave folders and file as they were.
  void failedSwitch_data() {
    QTest::addColumn<QString>("groups");
    QTest::addColumn<bool>("withClassicsFolder");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    const QString zero = "0\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    QTest::newRow("active 0, nothing chosen") << zero << true << -1 << -1 << "";
    QTest::newRow("active 0, Default chosen") << zero << true << 0 << -1 << "";
    QTest::newRow("active 0, Classics chosen") << zero << true << 1 << -1 << "";
    // The second rename fails: Data\Cars must come back.
    QTest::newRow("group folder missing") << QString(kTwoGroups) << false << 1 << 0 << "Default";
  }
  void failedSwitch() {
    QFETCH(QString, groups);
    QFETCH(bool, withClassicsFolder);
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", groups.toStdString()}, {"Data/Cars/NSX1/car.viv", "nsx"}});
    if (withClassicsFolder) makeTree(game.game, {{"Data/CAR1/CUDA/car.viv", "cuda"}});
    const auto before = snapshot(game.game);
    const Outcome outcome = chooseGroup(game, row, true);
    QVERIFY(outcome.filled);
    QCOMPARE(outcome.groups, (QStringList{"Default", "Classics"}));
    QCOMPARE(outcome.selected, selected);
    QCOMPARE(outcome.shown, shown);
    QCOMPARE(outcome.error, QString("Unable to set active group."));
    QVERIFY(outcome.stayedOpen);
    QVERIFY(!outcome.accepted);
    QVERIFY(snapshot(game.game) == before);
  }

  // The main window shows the error and opens no dialog.
  void unreadableList_data() {
    QTest::addColumn<QString>("groups");  // empty: no groups file once the program runs
    QTest::addColumn<QString>("fault");   // the error's second line, after the groups file's path text
    QTest::newRow("active beyond the groups") << " 3\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n" << "";
    QTest::newRow("active below -1") << "-1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n" << "";
    QTest::newRow("fewer records than counted") << " 1\r\n 2\r\nDefault\r\nDEFAULT\r\n" << "";
    QTest::newRow("no groups file") << "" << "";
    // Switching would have renamed Data\Cars to a folder outside the game.
    QTest::newRow("active folder out of Data") << " 1\r\n 2\r\nDefault\r\n..\\..\\..\\..\\outside\r\nClassics\r\nCAR1\r\n"
                                               << "Line 4 of %1 is not the name of a folder in Data";
    QTest::newRow("other folder out of Data") << " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\n../../outside\r\n"
                                              << "Line 6 of %1 is not the name of a folder in Data";
    QTest::newRow("larger than 256 KB") << " 1\r\n1\r\nDefault\r\nDEFAULT\r\n" + QString(256 * 1024, '\n')
                                        << "%1: it is larger than 256 KB.";
  }
  void unreadableList() {
    QFETCH(QString, groups);
    QFETCH(QString, fault);
    uitest::GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    if (groups.isEmpty()) {
      fs::remove(game.game / "Data/groups.txt");
    } else {
      makeTree(game.game, {{"Data/groups.txt", groups.toStdString()}});
    }
    const auto before = snapshot(game.game);
    const auto error = uitest::expectError();
    uitest::find<QAction>(window, "mnuactivegroup")->trigger();  // the menu entry is the same command
    if (fault.isEmpty()) {
      QCOMPARE(*error, QString("Unable to get list of car groups."));
    } else {
      const QString expected = "Unable to get list of car groups.\n" +
                               fault.arg(QString::fromStdString(window.gameFolder()) + "Data\\groups.txt");
      QVERIFY2(error->startsWith(expected), qPrintable(*error));
    }
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(snapshot(game.game) == before);
  }

  // A group without the Traffic folder is made active only when the player says so.
  void groupWithoutTrafficAsksFirst_data() {
    QTest::addColumn<bool>("switchAnyway");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void groupWithoutTrafficAsksFirst() {
    QFETCH(bool, switchAnyway);
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups},
                         {"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/Traffic/tr01.viv", "traffic"},
                         {"Data/CAR1/CUDA/car.viv", "cuda"}});
    const auto before = snapshot(game.game);
    const auto questions = uitest::answerMessageBoxes(switchAnyway ? QMessageBox::Yes : QMessageBox::No);
    ui::ActiveGroupDialog dialog(game.text(), nullptr);
    QVERIFY(dialog.fill());
    dialog.show();
    clickRow(uitest::find<QListWidget>(dialog, "lstgrps"), 1);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);  // "Set Active Group"
    const bool stayedOpen = dialog.isVisible();
    if (stayedOpen) QTest::mouseClick(uitest::find<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    QCOMPARE(*questions, QStringList{kNoTraffic});
    QCOMPARE(stayedOpen, !switchAnyway);
    QCOMPARE(dialog.result() == QDialog::Accepted, switchAnyway);
    if (switchAnyway) {
      QCOMPARE(readFile(game.game / "Data/Cars/CUDA/car.viv"), std::string("cuda"));
    } else {
      QVERIFY(snapshot(game.game) == before);
    }
  }

  // From the main window: after a failed switch its car list stays as it was.
  void failedSwitchFromTheMainWindowKeepsItsList_data() { failedSwitch_data(); }
  void failedSwitchFromTheMainWindowKeepsItsList() {
    QFETCH(QString, groups);
    QFETCH(bool, withClassicsFolder);
    QFETCH(int, row);
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/groups.txt", groups.toStdString()}, {"Data/Cars/NSX1/car.viv", "nsx"}});
    if (withClassicsFolder) makeTree(game.game, {{"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    const Outcome outcome = chooseGroup(window, row, true);
    QVERIFY(outcome.filled);
    QVERIFY(outcome.stayedOpen);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});
  }

  // From the main window: a group without the Traffic folder, made active anyway, is what its
  // car list shows then.
  void switchFromTheMainWindowReloadsItsList() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups},
                         {"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/Traffic/tr01.viv", "traffic"},
                         {"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    const Outcome outcome = chooseGroup(window, 1, false);
    QVERIFY(outcome.filled);
    QCOMPARE(outcome.questions, QStringList{kNoTraffic});
    QVERIFY(!outcome.stayedOpen);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"CUDA"});
  }

  // Over the window that opened it wherever that stands, not in the middle of the screen.
  void opensOverTheMainWindow() {
    const QString off = uitest::offCentreOfItsOwner<ui::ActiveGroupDialog>(std::string());
    QVERIFY2(off.isEmpty(), qPrintable(off));
  }

  // Clicking a name only shows it; Cancel discards the choice.
  void clickThenCancelChangesNothing() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups}, {"Data/CAR1/CUDA/car.viv", "cuda"}});
    const auto before = snapshot(game.game);
    ui::ActiveGroupDialog dialog(game.text(), nullptr);
    QVERIFY(dialog.fill());
    dialog.show();
    clickRow(uitest::find<QListWidget>(dialog, "lstgrps"), 1);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtactgrp")->text(), QString("Classics"));
    QVERIFY(snapshot(game.game) == before);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(snapshot(game.game) == before);
  }

  // Enter on the list makes the chosen group active, as Set Active Group does.
  void enterOnTheListSetsTheGroup() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups}, {"Data/CAR1/CUDA/car.viv", "cuda"}});
    auto asked = uitest::answerQuestions(QMessageBox::Yes);
    ui::ActiveGroupDialog dialog(game.text(), nullptr);
    QVERIFY(dialog.fill());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickRow(uitest::find<QListWidget>(dialog, "lstgrps"), 1);
    uitest::find<QListWidget>(dialog, "lstgrps")->setFocus();
    QTest::keyClick(uitest::find<QListWidget>(dialog, "lstgrps"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(fs::exists(game.game / "Data/Cars/CUDA/car.viv"));
  }

  // The box shows a long name from its start, as a clicked entry is read.
  void longNameShowsItsStart() {
    uitest::GameFolder game;
    const std::string name = "Classic sports cars of the seventies and eighties, all with pop-up lights";
    makeTree(game.game, {{"Data/groups.txt", " 2\r\n 2\r\nDefault\r\nDEFAULT\r\n" + name + "\r\nCAR1\r\n"}});
    ui::ActiveGroupDialog dialog(game.text(), nullptr);
    QVERIFY(dialog.fill());
    dialog.show();
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtactgrp")->text(), QString::fromStdString(name));
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtactgrp")->cursorPosition(), 0);
    clickRow(uitest::find<QListWidget>(dialog, "lstgrps"), 0);
    clickRow(uitest::find<QListWidget>(dialog, "lstgrps"), 1);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtactgrp")->cursorPosition(), 0);
  }

  void controlsAsDesigned() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups}});
    ui::ActiveGroupDialog dialog(game.text(), nullptr);
    QVERIFY(dialog.fill());
    QCOMPARE(listed(uitest::find<QListWidget>(dialog, "lstgrps")), (QStringList{"Default", "Classics"}));
    // The groups' folders are data of the dialog, not a list kept out of sight.
    for (const QListWidget* list : dialog.findChildren<QListWidget*>()) QVERIFY(!list->isHidden());
    QVERIFY(!uitest::find<QListWidget>(dialog, "lstgrps")->isSortingEnabled());
    QVERIFY(uitest::find<QLineEdit>(dialog, "txtactgrp")->isReadOnly());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

PITWRIGHT_WINDOW_TEST(ActiveGroupTest)

#include "activegroupdialog_test.moc"
