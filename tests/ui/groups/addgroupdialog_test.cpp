#include "ui/groups/addgroupdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "dialogs.h"
#include "gamefolder.h"
#include "gameprefix.h"
#include "owner.h"
#include "support/snapshot.h"
#include "support/readonly.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;
using testsupport::snapshot;

const std::string kDefault = "1\r\n1\r\nDefault\r\nDEFAULT\r\n";

// Types `name` into the dialog, shown, and presses Add Group; returns the text of the error
// window that comes, which is answered.
QString addGroup(ui::AddGroupDialog& dialog, const QString& name) {
  QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), name);
  const auto message = uitest::expectError();
  QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
  return *message;
}

// Presses Cancel in the copy's progress window once it shows, after `meanwhile`; keeps the text
// it showed, and the text of the error window that comes after the press, if any. The copy lets
// events run once its progress shows, and the press comes then.
class CancelTheCopy : public QObject {
 public:
  explicit CancelTheCopy(std::function<void()> meanwhile = {}) : meanwhile(std::move(meanwhile)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* progress = qobject_cast<QProgressDialog*>(watched);
    if (!progress || event->type() != QEvent::Show || !shown.isEmpty()) return false;
    shown = progress->labelText();
    QTimer::singleShot(0, progress, [this, progress] {
      if (meanwhile) meanwhile();
      error = uitest::expectError();
      for (auto* button : progress->findChildren<QPushButton*>()) {
        if (button->text() == "Cancel") button->click();
      }
    });
    return false;
  }
  std::function<void()> meanwhile;
  QString shown;
  std::shared_ptr<QString> error;
};

// A Traffic folder of a few files, so that the copy's progress shows and lets events run.
void makeTraffic(const fs::path& game) {
  for (int i = 1; i <= 6; ++i) {
    makeTree(game, {{"Data/Cars/Traffic/tr0" + std::to_string(i) + ".viv", "traffic"}});
  }
}

}  // namespace

class AddGroupTest : public QObject {
  Q_OBJECT

 private slots:
  void addsGroup_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << "Rally Cars";
    QTest::newRow("empty name") << "";
  }
  void addsGroup() {
    QFETCH(QString, name);
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    const auto cars = snapshot(game.game / "Data/Cars");
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), name);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(game.game / "Data/groups.txt"), "1\r\n 2\r\nDefault\r\nDEFAULT\r\n" + name.toStdString() + "\r\nCAR1\r\n");
    QVERIFY(fs::is_directory(game.game / "Data/CAR1"));
    QVERIFY(fs::is_empty(game.game / "Data/CAR1"));
    QVERIFY(snapshot(game.game / "Data/Cars") == cars);
  }

  // A taken folder name fails; the record stays, and the next try gets the next folder.
  void takenFolderThenRetry() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/CAR1/old.txt", "kept"}});
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QCOMPARE(addGroup(dialog, "Rally"), QString("Unable to add group."));
    QVERIFY(dialog.isVisible() && uitest::find<QLineEdit>(dialog, "txtcarname")->text() == "Rally");
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(readFile(game.game / "Data/CAR1/old.txt"), std::string("kept"));
    QVERIFY(fs::is_directory(game.game / "Data/CAR2"));
    QCOMPARE(readFile(game.game / "Data/groups.txt"),
             std::string("1\r\n 3\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\nRally\r\nCAR2\r\n"));
  }

  // A groups file that cannot be read creates nothing; a copy that fails takes the new group
  // back: no folder, no record.
  void failedAddChangesNothing_data() {
    QTest::addColumn<bool>("copyFails");  // otherwise the groups file cannot be read
    QTest::addColumn<QString>("told");
    QTest::newRow("unreadable groups file")
        << false
        << "Unable to add group.\nThe groups file, groups.txt in the game's Data folder, could not be read or written.";
    QTest::newRow("copy fails") << true
                                << "Unable to add group.\nThe folders of Data\\Cars that are not cars, such as Traffic, "
                                   "could not be copied into it, so it was taken back.";
  }
  void failedAddChangesNothing() {
    QFETCH(bool, copyFails);
    QFETCH(QString, told);
    uitest::GameFolder game;
    if (copyFails) {
      makeTree(game.game, {{"Data/Cars/Traffic/tr01.viv", "traffic"}});
#ifndef _WIN32
      fs::create_symlink("nowhere", game.game / "Data/Cars/Traffic/gone.viv");  // no file to copy
#endif
    } else {
      fs::remove(game.game / "Data/groups.txt");
      fs::create_directory(game.game / "Data/groups.txt");
    }
    const auto before = snapshot(game.game);
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
#ifdef _WIN32
    // Windows makes links for some accounts only: a file another program holds cannot be copied either.
    std::optional<testsupport::InUse> held;
    if (copyFails) QVERIFY(held.emplace(game.game / "Data/Cars/Traffic/tr01.viv").ok());
    QCOMPARE(addGroup(dialog, "Rally"), told);
    held.reset();
#else
    QCOMPARE(addGroup(dialog, "Rally"), told);
#endif
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    QVERIFY(snapshot(game.game) == before);
  }

  // A name some group has already, in any case, is refused; the dialog stays open with it.
  void takenNameRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("as it is") << "Classics";
    QTest::newRow("in other case") << "CLASSICS";
    QTest::newRow("the default group") << "default";
  }
  void takenNameRefused() {
    QFETCH(QString, name);
    uitest::GameFolder game;
    const std::string groups = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    makeTree(game.game, {{"Data/groups.txt", groups}, {"Data/CAR1/CUDA/car.viv", "cuda"}});
    const auto before = snapshot(game.game);
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QCOMPARE(addGroup(dialog, name),
             "Unable to add group.\nThere is a group named \"" + name + "\" already; choose another name.");
    QVERIFY(dialog.isVisible() && uitest::find<QLineEdit>(dialog, "txtcarname")->text() == name);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    QVERIFY(snapshot(game.game) == before);
  }

  // The new group gets the folders the game needs from "Data\Cars" (Traffic), and none of its
  // cars; Enter in the name box adds it.
  void newGroupGetsTheTrafficFolder() {
    uitest::GameFolder game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/Traffic/tr01.viv", "traffic"},
                         {"Data/Cars/Traffic/Pursuit/cop1.viv", "police"}});
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Rally Cars");
    QTest::keyClick(uitest::find<QLineEdit>(dialog, "txtcarname"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    const testsupport::Snapshot traffic{{"Traffic", "/"},
                                        {"Traffic/tr01.viv", "traffic"},
                                        {"Traffic/Pursuit", "/"},
                                        {"Traffic/Pursuit/cop1.viv", "police"}};
    QVERIFY(snapshot(game.game / "Data/CAR1") == traffic);
    QCOMPARE(readFile(game.game / "Data/groups.txt"), "1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally Cars\r\nCAR1\r\n");
  }


  // Over the window that opened it wherever that stands, not in the middle of the screen.
  void opensOverTheMainWindow() {
    const QString off = uitest::offCentreOfItsOwner<ui::AddGroupDialog>(std::string());
    QVERIFY2(off.isEmpty(), qPrintable(off));
  }

  void cancelChangesNothing() {
    uitest::GameFolder game;
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Rally");
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(readFile(game.game / "Data/groups.txt"), kDefault);
    QCOMPARE(testsupport::entryNames(game.game / "Data"), (std::vector<std::string>{"Cars", "groups.txt"}));
  }

  // The main window opens the dialog from its button and its menu entry, and reloads its own car
  // list once a group was added: the first car is selected again. Cancel leaves the list alone.
  void theMainWindowReloadsItsListAfterAnAddedGroup_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("add");
    QTest::newRow("button, added") << false << true;
    QTest::newRow("menu entry, added") << true << true;
    QTest::newRow("button, cancelled") << false << false;
  }
  void theMainWindowReloadsItsListAfterAnAddedGroup() {
    QFETCH(bool, fromMenu);
    QFETCH(bool, add);
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/F355/car.viv", "f355"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    uitest::find<QListWidget>(window, "lstCars")->setCurrentRow(1);
    bool closed = false;
    auto ran = uitest::answerDialog<ui::AddGroupDialog>([&](ui::AddGroupDialog* dialog) {
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Rally Cars");
      QTest::mouseClick(
          add ? uitest::find<QPushButton>(dialog, "cmdadd") : uitest::find<QPushButton>(dialog, "cmdCancel"),
          Qt::LeftButton);
      closed = !dialog->isVisible();
    });
    if (fromMenu) {
      uitest::find<QAction>(window, "mnuaddgroup")->trigger();  // the menu entry is the same command
    } else {
      QTest::mouseClick(uitest::find<QPushButton>(window, "Command7"), Qt::LeftButton);
    }
    QCOMPARE(*ran, 1);
    QVERIFY(closed);
    QCOMPARE(readFile(game.game / "Data/groups.txt"),
             add ? std::string("1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally Cars\r\nCAR1\r\n") : kDefault);
    QCOMPARE(uitest::listed(uitest::find<QListWidget>(window, "lstCars")), (QStringList{"F355", "NSX1"}));
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->currentRow(), add ? 0 : 1);
  }

  // Cancel pressed while the copy runs stops it: the group is taken back and the dialog waits
  // with the name typed; the player stopped it, so nothing is called a failure.
  void cancelWhileCopyingTakesTheGroupBack() {
    uitest::GameFolder game;
    makeTraffic(game.game);
    const auto before = snapshot(game.game);
    ui::AddGroupDialog::progressDelayMs = 0;
    CancelTheCopy cancel;
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Rally");
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    ui::AddGroupDialog::progressDelayMs = 500;
    QVERIFY(cancel.error);  // the copy showed its progress, and Cancel was pressed
    QCOMPARE(*cancel.error, QString());
    QCOMPARE(cancel.shown, QString("Copying the folders the game needs, such as Traffic, from Data\\Cars into the new "
                                   "group..."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtcarname")->text(), QString("Rally"));
    QVERIFY(snapshot(game.game) == before);
  }

  // A groups file that cannot get its old lines back after a stopped copy is told: its record
  // stays, and the same name may be tried again.
  void aGroupsFileThatCannotBeSetBackIsTold() {
    uitest::GameFolder game;
    makeTraffic(game.game);
    const fs::path groups = game.game / "Data/groups.txt";
    ui::AddGroupDialog::progressDelayMs = 0;
    CancelTheCopy cancel([&groups] {
      fs::permissions(groups, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    });
    ui::AddGroupDialog dialog(game.text(), nullptr);
    dialog.show();
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Rally");
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    ui::AddGroupDialog::progressDelayMs = 500;
    fs::permissions(groups, fs::perms::owner_write, fs::perm_options::add);
    QVERIFY(cancel.error);
    QCOMPARE(*cancel.error, QString("Unable to add group.\nIt was taken back, but groups.txt in the game's Data folder could not "
                           "be set back: it still lists \"Rally\", without a folder, and making that group active will "
                           "fail. Check that groups.txt may be written."));
    QVERIFY(!fs::exists(game.game / "Data/CAR1"));
    QCOMPARE(readFile(groups), std::string("1\r\n 2\r\nDefault\r\nDEFAULT\r\nRally\r\nCAR1\r\n"));
    // The name is the failed try's own: trying it again adds the group.
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(fs::is_directory(game.game / "Data/CAR2/Traffic"));
  }

  void controlsAsDesigned() {
    ui::AddGroupDialog dialog(std::string(), nullptr);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtcarname")->maxLength(), 32767);  // no limit of its own
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

PITWRIGHT_WINDOW_TEST(AddGroupTest)

#include "addgroupdialog_test.moc"
