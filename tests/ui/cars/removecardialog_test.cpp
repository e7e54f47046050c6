#include "ui/cars/removecardialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "gameprefix.h"
#include "support/snapshot.h"
#include "support/fakehome.h"
#include "support/trash.h"
#include "support/wine.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;

// Wine's IFileOperation, through which Qt moves to the recycle bin, deletes nothing: its trash
// refuses every car.
constexpr char kWineRefusesTheTrash[] = "Wine's recycle bin refuses every file (its IFileOperation deletes nothing)";
using testsupport::readFile;
using uitest::listed;

void makeReadOnly(const fs::path& file) {
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Under Wine the trash refuses and the player is asked again; yes removes the car for good, for
// the tests whose point is not the trash. Elsewhere a question fails the test.
std::shared_ptr<QStringList> answerWhereTheTrashRefuses() {
  return testsupport::underWine() ? uitest::answerMessageBoxes(QMessageBox::Yes) : nullptr;
}

// What the Remove Car command did: whether the dialog came, the name it showed, the error
// and whether the dialog was still open after it.
struct Outcome {
  int opened = 0;
  QString shownName;
  QString error;
  bool stayedOpen = false;
};

// Selects `code` in the main list, runs the command and confirms; a failing removal's error
// is answered, then the dialog is cancelled.
Outcome removeThroughDialog(ui::MainWindow& window, const QString& code, bool failing) {
  const auto found = uitest::find<QListWidget>(window, "lstCars")->findItems(code, Qt::MatchExactly);
  if (!found.isEmpty()) uitest::find<QListWidget>(window, "lstCars")->setCurrentItem(found.first());
  Outcome outcome;
  auto ran = uitest::answerDialog<ui::RemoveCarDialog>([&](ui::RemoveCarDialog* dialog) {
    outcome.shownName = uitest::find<QLineEdit>(dialog, "txtcarname")->text();
    const auto error = failing ? uitest::expectError() : nullptr;
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdremove"), Qt::LeftButton);
    if (error) outcome.error = *error;
    outcome.stayedOpen = dialog->isVisible();
    if (outcome.stayedOpen) QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
  });
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command2"), Qt::LeftButton);
  outcome.opened = *ran;
  return outcome;
}

}  // namespace

class RemoveCarTest : public QObject {
  Q_OBJECT

 private slots:
  void removesCar_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("with name") << "NSX1" << "Acura NSX";
    QTest::newRow("without id.txt") << "Z8BM" << "Z8BM";
  }
  void removesCar() {
    QFETCH(QString, code);
    QFETCH(QString, shownName);
    if (testsupport::underWine()) QSKIP(kWineRefusesTheTrash);
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"},
                         {"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"},
                         {"Data/Cars/NSX1/.hidden", "h"},
                         {"Data/Cars/F355/car.viv", "f"},
                         {"Data/Cars/F355/id.txt", "Ferrari F355\r\n"},
                         {"Data/Cars/Z8BM/car.viv", "z"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    const Outcome outcome = removeThroughDialog(window, code, false);
    QCOMPARE(outcome.opened, 1);
    QCOMPARE(outcome.shownName, shownName);
    QVERIFY(!outcome.stayedOpen);
    const fs::path folder = game.game / "Data/Cars" / code.toStdString();
    QVERIFY(!fs::exists(folder));
    // The whole folder is in the trash, with where it came from.
    const fs::path trash = testsupport::homeTrash(home.path());
    QCOMPARE(testsupport::trashedFrom(trash, code.toStdString()), std::optional<fs::path>(folder));
    QVERIFY(fs::exists(trash / "files" / code.toStdString() / "car.viv"));
    if (code == "NSX1") QVERIFY(fs::exists(trash / "files/NSX1/.hidden"));
    QStringList left{"F355", "NSX1", "Z8BM"};
    left.removeAll(code);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), left);
    QCOMPARE(uitest::find<QListWidget>(window, "lstCars")->currentRow(), 0);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(),
             QString(left.first() == "F355" ? "Ferrari F355" : "Acura NSX"));
  }

  // Each failing removal says so, keeps the dialog open and the car listed, and leaves the
  // car's folder as it was.
  void failingRemoval_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("readOnly");  // a file below Data/Cars made read-only
    QTest::addColumn<QString>("deletedAfterLoad");  // removed below Data/Cars once listed
    QTest::addColumn<QStringList>("leftInCars");
    QTest::newRow("read-only file") << "NSX1" << "NSX1/car.viv" << "" << QStringList{"NSX1", "NSX1/car.viv"};
    QTest::newRow("subfolder") << "SUB1" << "" << ""
                               << QStringList{"SUB1", "SUB1/car.viv", "SUB1/id.txt", "SUB1/parts", "SUB1/parts/wheel.fce"};
    QTest::newRow("plain file entry") << "zz.v" << "" << "" << QStringList{"zz.v"};
    QTest::newRow("deleted by other means") << "GONE" << "" << "GONE" << QStringList{};
  }
  void failingRemoval() {
    QFETCH(QString, code);
    QFETCH(QString, readOnly);
    QFETCH(QString, deletedAfterLoad);
    QFETCH(QStringList, leftInCars);
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    home.write(".local/share/Trash", "not a folder");  // the trash cannot take anything
    const auto asked = uitest::answerQuestions(QMessageBox::Yes);
    uitest::GamePrefix game;
    const fs::path cars = game.game / "Data/Cars";
    makeTree(cars, {{"NSX1/car.viv", "nsx"},
                    {"SUB1/car.viv", "s"},
                    {"SUB1/id.txt", "Sub\r\n"},
                    {"SUB1/parts/wheel.fce", "w"},
                    {"zz.v", "plain"},
                    {"GONE/car.viv", "g"}});
    if (!readOnly.isEmpty()) makeReadOnly(cars / readOnly.toStdString());
    // Writable again however the test ends: Windows deletes no read-only file, not even the
    // test's own at its end.
    const struct Writable {
      fs::path file;
      ~Writable() {
        std::error_code ignored;
        if (!file.empty()) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ignored);
      }
    } writable{readOnly.isEmpty() ? fs::path() : cars / readOnly.toStdString()};
    ui::MainWindow window;
    QVERIFY(window.load());
    if (!deletedAfterLoad.isEmpty()) fs::remove_all(cars / deletedAfterLoad.toStdString());
    const QStringList listedBefore = listed(uitest::find<QListWidget>(window, "lstCars"));

    for (int attempt = 0; attempt < 2; ++attempt) {  // trying again ends the same way
      const Outcome outcome = removeThroughDialog(window, code, true);
      QCOMPARE(outcome.opened, 1);
      QCOMPARE(outcome.error, QString("Unable to remove car."));
      QCOMPARE(asked->size(), deletedAfterLoad.isEmpty() ? attempt + 1 : 0);
      QVERIFY(outcome.stayedOpen);
      QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), listedBefore);
      QStringList left;
      for (const auto& [name, content] : testsupport::snapshot(cars)) {
        if (name.rfind(code.toStdString(), 0) == 0) left << QString::fromStdString(name);
      }
      QCOMPARE(left, leftInCars);
    }
  }

  // Where the trash cannot take the car, the player is asked again, told that it cannot be
  // undone: Yes deletes it for good, No leaves it as it was with the dialog open.
  void trashRefusedAsksAgain_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  void trashRefusedAsksAgain() {
    QFETCH(bool, yes);
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    home.write(".local/share/Trash", "not a folder");
    const auto asked = uitest::answerQuestions(yes ? QMessageBox::Yes : QMessageBox::No);
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/NSX1/id.txt", "Acura NSX\r\n"}});
    const auto before = testsupport::snapshot(game.game);
    ui::RemoveCarDialog dialog(std::string(uitest::kInstallPath) + "\\", "NSX1", "Acura NSX", nullptr);
    dialog.show();
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdremove"), Qt::LeftButton);
    QCOMPARE(asked->size(), 1);
    QCOMPARE(asked->first().text,
             QString("The trash cannot take the car NSX1.\nThis action cannot be undone. Are you sure you want to remove this car?"));
    QCOMPARE(asked->first().preset, QMessageBox::No);
    QCOMPARE(dialog.isVisible(), !yes);
    if (yes) {
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QVERIFY(!fs::exists(game.game / "Data/Cars/NSX1"));
    } else {
      QVERIFY(testsupport::snapshot(game.game) == before);
    }
    QCOMPARE(readFile(home.path() / ".local/share/Trash"), std::string("not a folder"));
  }

  // Ctrl+click deselects the selected car while Qt keeps it as the current item: nothing is
  // selected, so nothing may be removed.
  void deselectedCarIsNotRemoved() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/F355/car.viv", "f"}, {"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QListWidget* list = uitest::find<QListWidget>(window, "lstCars");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(list->currentItem());
    const auto before = testsupport::snapshot(game.game);
    QString opened, error;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      opened = modal->objectName();
      if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) error = box->toPlainText();
      if (auto* confirm = modal->findChild<QPushButton*>("cmdremove")) QTest::mouseClick(confirm, Qt::LeftButton);
      if (modal->isVisible()) static_cast<QDialog*>(modal)->done(QDialog::Rejected);
    });
    QTest::mouseClick(uitest::find<QPushButton>(window, "Command2"), Qt::LeftButton);
    QCOMPARE(*answered, 1);
    QCOMPARE(opened, QString("errx"));
    QCOMPARE(error, QString("No cars to remove."));
    QVERIFY(testsupport::snapshot(game.game) == before);
    QCOMPARE(uitest::find<QLineEdit>(window, "txtcarname")->text(), QString());
  }

  void emptyListSaysNoCars() {
    uitest::GamePrefix game;
    ui::MainWindow window;
    QVERIFY(window.load());
    const auto error = uitest::expectError();
    uitest::find<QAction>(window, "mnuremovecar")->trigger();  // the menu entry is the same command
    QCOMPARE(*error, QString("No cars to remove."));
    QVERIFY(!QApplication::activeModalWidget());
  }

  void cancelRemovesNothing() {
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    const auto before = testsupport::snapshot(game.game);
    auto ran = uitest::answerDialog<ui::RemoveCarDialog>([](ui::RemoveCarDialog* dialog) {
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(uitest::find<QPushButton>(window, "Command2"), Qt::LeftButton);
    QCOMPARE(*ran, 1);
    QVERIFY(testsupport::snapshot(game.game) == before);
    QCOMPARE(listed(uitest::find<QListWidget>(window, "lstCars")), QStringList{"NSX1"});
  }

  // Given the game folder and the car, the dialog works on its own: Remove Car removes the car
  // and answers Accepted, Cancel answers Rejected and removes nothing. Listing the cars anew is
  // the main window's part.
  void theDialogAnswersWhatItDid_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Remove Car") << true;
    QTest::newRow("Cancel") << false;
  }
  void theDialogAnswersWhatItDid() {
    QFETCH(bool, confirmed);
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    const auto askedAgain = answerWhereTheTrashRefuses();
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}, {"Data/Cars/F355/car.viv", "f"}});
    ui::RemoveCarDialog dialog(std::string(uitest::kInstallPath) + "\\", "NSX1", "Acura NSX", nullptr);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "txtcarname")->text(), QString("Acura NSX"));
    dialog.show();
    QTest::mouseClick(
        confirmed ? uitest::find<QPushButton>(dialog, "cmdremove") : uitest::find<QPushButton>(dialog, "cmdCancel"),
        Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(confirmed ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(fs::exists(game.game / "Data/Cars/NSX1"), !confirmed);
    QVERIFY(fs::exists(game.game / "Data/Cars/F355/car.viv"));
  }

  // It opens on its Remove Car button, so Enter removes; the car's name is read, not tabbed to.
  void opensOnItsButtonAndEnterRemoves() {
    const testsupport::FakeHome home;
    testsupport::makeDataFolder(home.path());
    const auto askedAgain = answerWhereTheTrashRefuses();
    uitest::GamePrefix game;
    makeTree(game.game, {{"Data/Cars/NSX1/car.viv", "nsx"}});
    ui::RemoveCarDialog dialog(std::string(uitest::kInstallPath) + "\\", "NSX1", "Acura NSX", nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), uitest::find<QPushButton>(dialog, "cmdremove"));
    QVERIFY(!(uitest::find<QLineEdit>(dialog, "txtcarname")->focusPolicy() & Qt::TabFocus));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!fs::exists(game.game / "Data/Cars/NSX1"));
  }

  void controlsAsDesigned() {
    ui::RemoveCarDialog dialog(std::string(), std::string(), QString(), nullptr);
    QVERIFY(uitest::find<QLineEdit>(dialog, "txtcarname")->isReadOnly());
    QVERIFY(uitest::find<QPushButton>(dialog, "cmdremove")->geometry().right() <
            uitest::find<QPushButton>(dialog, "cmdCancel")->geometry().left());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

PITWRIGHT_WINDOW_TEST(RemoveCarTest)

#include "removecardialog_test.moc"
