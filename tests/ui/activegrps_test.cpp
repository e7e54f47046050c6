/*
 * Drives the Active Group dialog through the main window, as a player would, against a scratch
 * game folder, then checks the groups file, the car folders and the car list. In Data/groups.txt
 * the first line is the active group's 1-based index, the second the count, then a name line and a
 * folder line for each group. The active group's cars sit in Data/Cars, and each other group keeps
 * its own folder, so a switch renames two folders and rewrites only the first line. chooseGroup
 * opens the dialog with Command6, records what it showed, and presses the button captioned "Set
 * Active Group". Each test builds a tree, calls Form_Load, and compares snapshots taken before and
 * after.
 */
#include "ui/activegrps.h"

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
#include "ui/addgrps.h"
#include "ui/look.h"
#include "ui/main.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;
using uitest::listed;

// Two groups with the first (Default) active: index 1 selects row 0. Classics keeps its cars in
// Data/CAR1.
const char* const kTwoGroups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";

// What the Active Group dialog showed when it opened, and how choosing a group ended.
struct Outcome {
  // Counts the runs of the dialog handler; it is 1 when the Command6 click opened the dialog once.
  int opened = 0;
  QStringList groups;
  // The handler stores either -1 or a row and never -2, so -2 is left only when the dialog never
  // opened.
  int selected = -2;
  QString shown;
  QString error;
  // True when the dialog was still visible after "Set Active Group", which happens on a failed
  // switch or a question answered No.
  bool stayedOpen = false;
  QStringList questions;  // asked before switching, each answered Yes
};

// Clicks the centre of the row's rectangle in the viewport, so the selection and the text box
// react as they would to a real click.
void clickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Opens Active Group, clicks the group at `row` (-1: none) and presses "Set Active Group".
// A question is answered Yes. A failing switch's error is answered, then the dialog is cancelled.
Outcome chooseGroup(ui::main& window, int row, bool failing) {
  Outcome outcome;
  // Installed before anything opens, so every question the switch asks is answered Yes and its
  // text is collected in order.
  const auto questions = uitest::answerMessageBoxes(QMessageBox::Yes);
  // Registered before the Command6 click so that it runs while the dialog is open. The state it
  // records is read before any click changes the selection.
  auto ran = uitest::answerDialog<ui::activegrps>([&](ui::activegrps* dialog) {
    outcome.groups = listed(dialog->lstgrps);
    const auto selected = dialog->lstgrps->selectedItems();
    outcome.selected = selected.isEmpty() ? -1 : dialog->lstgrps->row(selected.first());
    outcome.shown = dialog->txtactgrp->text();
    if (row >= 0) clickRow(dialog->lstgrps, row);
    // The error expectation has to be in place before the click that raises the message. A switch
    // expected to succeed has no error to wait for.
    const auto error = failing ? uitest::expectError() : nullptr;
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);  // captioned "Set Active Group"
    if (error) outcome.error = *error;
    outcome.stayedOpen = dialog->isVisible();
    // Cancel closes a dialog left open, so in every case the handler ends with the dialog closed.
    if (outcome.stayedOpen) QTest::mouseClick(dialog->Command1, Qt::LeftButton);  // "Cancel"
  });
  QTest::mouseClick(window.Command6, Qt::LeftButton);
  outcome.opened = *ran;
  outcome.questions = *questions;
  return outcome;
}

// Adds a group through the menu entry's Add Group dialog. The new group gets folder CAR1 here,
// with a copy of Data/Cars/Traffic.
void addGroup(ui::main& window, const QString& name) {
  auto ran = uitest::answerDialog<ui::addgrps>([&](ui::addgrps* dialog) {
    QTest::keyClicks(dialog->txtcarname, name);
    QTest::mouseClick(dialog->cmdadd, Qt::LeftButton);
  });
  window.mnuaddgroup->trigger();
  QCOMPARE(*ran, 1);
}

}  // namespace

class ActiveGroupTest : public QObject {
  Q_OBJECT

 private slots:
  // The default groups file: choosing Default again leaves every folder where it was.
  void defaultGroupAgain() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    // Only the car folder is compared here, because groups.txt is expected to change in its first
    // line.
    const auto before = snapshot(game.game / "Data/Cars");
    // Row -1 presses Set Active Group without clicking, so the active row 0 stays selected.
    const Outcome outcome = chooseGroup(window, -1, false);
    QCOMPARE(outcome.opened, 1);
    QCOMPARE(outcome.groups, QStringList{"Default"});
    QCOMPARE(outcome.selected, 0);
    QCOMPARE(outcome.shown, QString("Default"));
    QVERIFY(!outcome.stayedOpen);
    // No DEFAULT folder appears, because choosing the group that is already active renames
    // nothing.
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"Cars", "groups.txt"}));
    QVERIFY(snapshot(game.game / "Data/Cars") == before);
    // Form_Load writes the first line as "1". The switch rewrites only that line, as " 1", and the
    // count line keeps its "1".
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 1\r\n1\r\nDefault\r\nDEFAULT\r\n"));
  }

  // The default groups file, a group added, made active and Default made active again.
  void addedGroupThereAndBack() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/Traffic/tr01.viv", "traffic"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    addGroup(window, "Rally");
    // Adding copied Traffic into the new group's folder CAR1. Because of that copy, the switch
    // below asks no question.
    QCOMPARE(testsupport::entryNames(game.game / "Data/CAR1"), std::vector<std::string>{"Traffic"});

    // Row 1 is Rally. Default, row 0, is the selected row when the dialog opens.
    Outcome outcome = chooseGroup(window, 1, false);
    QCOMPARE(outcome.groups, (QStringList{"Default", "Rally"}));
    QCOMPARE(outcome.selected, 0);
    QVERIFY(!outcome.stayedOpen);
    // Data/Cars was renamed to DEFAULT and CAR1 became Data/Cars, so CAR1 no longer exists.
    QCOMPARE(testsupport::entryNames(game.game / "Data"),
             (std::vector<std::string>{"Cars", "DEFAULT", "groups.txt"}));
    QCOMPARE(outcome.questions, QStringList());  // the group has its Traffic folder
    QCOMPARE(testsupport::entryNames(game.game / "Data/Cars"), std::vector<std::string>{"Traffic"});
    QCOMPARE(readFile(game.game / "Data/Cars/Traffic/tr01.viv"), std::string("traffic"));
    QCOMPARE(readFile(game.game / "Data/DEFAULT/NSX1/car.viv"), std::string("nsx"));
    // Index 2 now names Rally, and the " 2" count line written by Add Group is kept as it was.
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 2\r\n 2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n"));
    // Data/Cars now holds only Traffic, and the car list does not show Traffic.
    QCOMPARE(window.lstCars->count(), 0);

    // Back to Default: Rally's Data/Cars returns to CAR1, and DEFAULT becomes Data/Cars again.
    outcome = chooseGroup(window, 0, false);
    QCOMPARE(outcome.selected, 1);
    QCOMPARE(outcome.shown, QString("Rally"));
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"CAR1", "Cars", "groups.txt"}));
    QCOMPARE(testsupport::entryNames(game.game / "Data/CAR1"), std::vector<std::string>{"Traffic"});
    QCOMPARE(readFile(game.game / "Data/Cars/NSX1/car.viv"), std::string("nsx"));
    QCOMPARE(readFile(game.game / "Data/groups.txt"), std::string(" 1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n"));
    // Traffic sits in Data/Cars beside NSX1, yet only NSX1 is listed.
    QCOMPARE(listed(window.lstCars), QStringList{"NSX1"});
  }

  // Failed switches say so, keep the dialog open and leave folders and file as they were.
  void failedSwitch_data() {
    QTest::addColumn<QString>("groups");
    QTest::addColumn<bool>("withClassicsFolder");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    // Index 0 matches no group. The dialog opens with nothing selected and an empty box, and a
    // switch from it fails whichever row is clicked.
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
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/groups.txt", groups.toStdString()}, {"Data/Cars/NSX1/car.viv", "nsx"}});
    // Only the active-0 rows get a CAR1 folder. Without it, renaming CAR1 into Data/Cars is the
    // step that fails after Data/Cars has moved.
    if (withClassicsFolder) makeTree(game.game, {{"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    // The whole tree, groups.txt included, has to match this after the failed attempt.
    const auto before = snapshot(game.game);
    const Outcome outcome = chooseGroup(window, row, true);
    QCOMPARE(outcome.opened, 1);
    QCOMPARE(outcome.groups, (QStringList{"Default", "Classics"}));
    QCOMPARE(outcome.selected, selected);
    QCOMPARE(outcome.shown, shown);
    QCOMPARE(outcome.error, QString("Unable to set active group."));
    QVERIFY(outcome.stayedOpen);
    QVERIFY(snapshot(game.game) == before);
    QCOMPARE(listed(window.lstCars), QStringList{"NSX1"});
  }

  void unreadableList_data() {
    QTest::addColumn<QString>("groups");  // empty: no groups file once the program runs
    // Index 3 with only two groups names no group.
    QTest::newRow("active beyond the groups") << " 3\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    // With two groups, a first line of -1 is refused here, while 0 still opens the dialog in
    // failedSwitch.
    QTest::newRow("active below -1") << "-1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    // The count says 2, but only Default's record follows.
    QTest::newRow("fewer records than counted") << " 1\r\n 2\r\nDefault\r\nDEFAULT\r\n";
    QTest::newRow("no groups file") << "";
  }
  void unreadableList() {
    QFETCH(QString, groups);
    uitest::GamePrefix game;
    ui::main window;
    QVERIFY(window.Form_Load());
    if (groups.isEmpty()) {
      // Form_Load leaves a groups file behind, so it is removed after loading to test a missing
      // file.
      fs::remove(game.game / "Data/groups.txt");
    } else {
      makeTree(game.game, {{"Data/groups.txt", groups.toStdString()}});
    }
    const auto before = snapshot(game.game);
    const auto error = uitest::expectError();
    window.mnuactivegroup->trigger();  // the menu entry is the same command
    QCOMPARE(*error, QString("Unable to get list of car groups."));
    // The dialog is not left open behind the error.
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
    uitest::GamePrefix game;
    // CAR1 holds a car but no Traffic folder, while the active Data/Cars has one.
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups},
                         {"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/Traffic/tr01.viv", "traffic"},
                         {"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    const auto before = snapshot(game.game);
    const auto questions = uitest::answerMessageBoxes(switchAnyway ? QMessageBox::Yes : QMessageBox::No);
    bool stayedOpen = false;
    auto ran = uitest::answerDialog<ui::activegrps>([&](ui::activegrps* dialog) {
      clickRow(dialog->lstgrps, 1);
      QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
      stayedOpen = dialog->isVisible();
      if (stayedOpen) QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(window.Command6, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QCOMPARE(*questions, QStringList{"This group has no Traffic folder; the game will not start with it. Switch anyway?"});
    // Answering No keeps the dialog open for another choice; answering Yes switches and closes it.
    QCOMPARE(stayedOpen, !switchAnyway);
    if (switchAnyway) {
      QCOMPARE(readFile(game.game / "Data/Cars/CUDA/car.viv"), std::string("cuda"));
      // CUDA came over from CAR1 into Data/Cars, and the car list was refilled from it.
      QCOMPARE(listed(window.lstCars), QStringList{"CUDA"});
    } else {
      // Answering No moved nothing and left groups.txt unchanged.
      QVERIFY(snapshot(game.game) == before);
    }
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
    // The dialog's place is read straight after construction, without showing it.
    ui::activegrps dialog(window);
    const QPoint middle = dialog.frameGeometry().center();
    const QPoint expected = window.frameGeometry().center();
    // Up to two pixels of slack allows for rounding when the centres are computed.
    QVERIFY2((middle - expected).manhattanLength() <= 2,
             qPrintable(QString("%1,%2 not %3,%4").arg(middle.x()).arg(middle.y()).arg(expected.x()).arg(expected.y())));
  }

  // Clicking a name only shows it; Cancel discards the choice.
  void clickThenCancelChangesNothing() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups}, {"Data/CAR1/CUDA/car.viv", "cuda"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    const auto before = snapshot(game.game);
    QString shown;
    bool movedNothing = false;
    auto ran = uitest::answerDialog<ui::activegrps>([&](ui::activegrps* dialog) {
      clickRow(dialog->lstgrps, 1);
      shown = dialog->txtactgrp->text();
      // Taken inside the handler, while the dialog is still open, to show that the click alone
      // moved no folder.
      movedNothing = snapshot(game.game) == before;
      QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(window.Command6, Qt::LeftButton);
    QCOMPARE(*ran, 1);
    // The box follows the clicked row, not the active group.
    QCOMPARE(shown, QString("Classics"));
    QVERIFY(movedNothing);
    QVERIFY(snapshot(game.game) == before);
  }

  // The box shows a long name from its start, as a clicked entry is read.
  void longNameShowsItsStart() {
    uitest::GamePrefix game;
    const std::string name = "Classic sports cars of the seventies and eighties, all with pop-up lights";
    // The second group, the one with the long name, is the active one.
    makeTree(game.game, {{"Data/groups.txt", " 2\r\n 2\r\nDefault\r\nDEFAULT\r\n" + name + "\r\nCAR1\r\n"}});
    ui::main window;
    QVERIFY(window.Form_Load());
    ui::activegrps dialog(window);
    // The test calls fill() itself because this dialog is not opened through Command6, and fill()
    // is what loads the groups the dialog shows.
    QVERIFY(dialog.fill());
    dialog.show();
    QCOMPARE(dialog.txtactgrp->text(), QString::fromStdString(name));
    // A cursor at 0 keeps the start of the name in view rather than its end.
    QCOMPARE(dialog.txtactgrp->cursorPosition(), 0);
    // Clicking away and then back makes the text be set anew from a click.
    clickRow(dialog.lstgrps, 0);
    clickRow(dialog.lstgrps, 1);
    QCOMPARE(dialog.txtactgrp->cursorPosition(), 0);
  }

  void controlsAsDesigned() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/groups.txt", kTwoGroups}});
    ui::main window;
    QVERIFY(window.Form_Load());
    ui::activegrps dialog(window);
    QVERIFY(dialog.fill());
    QCOMPARE(listed(dialog.lstgrps), (QStringList{"Default", "Classics"}));
    QCOMPARE(listed(dialog.lstdirs), (QStringList{"DEFAULT", "CAR1"}));
    // lstdirs holds each group's folder, row for row with lstgrps, and is kept hidden.
    QVERIFY(dialog.lstdirs->isHidden());
    // Sorting stays off, so lstgrps keeps the file's order, which is the order of lstdirs.
    QVERIFY(!dialog.lstgrps->isSortingEnabled());
    QVERIFY(dialog.txtactgrp->isReadOnly());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

PITWRIGHT_WINDOW_TEST(ActiveGroupTest)

#include "activegrps_test.moc"
