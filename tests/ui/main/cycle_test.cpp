// The demo's game, taken through a whole round of the commands a new user tries.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "gameprefix.h"
#include "support/snapshot.h"
#include "testmain.h"
#include "ui/groups/activegroupdialog.h"
#include "ui/cars/addcardialog.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "ui/cars/removecardialog.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Snapshot;
using testsupport::snapshot;

// make-demo comes from the source tree and builds the demo Wine prefix in the folder it is given.
const fs::path kMakeDemo = fs::path(PITWRIGHT_SOURCE_DIR) / "demo" / "make-demo";
const char* const kDownloads = "C:\\users\\player\\Downloads\\";

// Adds a car through the dialog, picking its files with the "..." buttons.
bool addCar(ui::MainWindow& window, const QString& name, const QString& code, const QString& viv, const QString& wall) {
  bool closed = false;
  auto ran = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
    QString answer;
    // The file dialog is replaced by a lambda that returns whatever answer holds at that moment.
    // Setting answer just before each "..." click decides which file that button picks.
    dialog->fileDialog = [&answer](QWidget*, const ui::FileRequest&) { return std::optional<QString>(answer); };
    answer = kDownloads + viv;
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectviv"), Qt::LeftButton);
    // An empty wall skips the second file, as for the Cobra.
    if (!wall.isEmpty()) {
      answer = kDownloads + wall;
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "selectfile"), Qt::LeftButton);
    }
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), name);
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), code);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
    closed = !dialog->isVisible();
  });
  // Command1 opens the add dialog. The result is true only when the handler ran once and cmdadd
  // closed the dialog.
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command1"), Qt::LeftButton);
  return *ran == 1 && closed;
}

bool makeActive(ui::MainWindow& window, int row) {
  bool closed = false;
  auto ran = uitest::answerDialog<ui::ActiveGroupDialog>([&](ui::ActiveGroupDialog* dialog) {
    // Row 0 is Default and row 1 is Classics, as the groups.txt expected below lists them.
    uitest::find<QListWidget>(dialog, "lstgrps")->setCurrentRow(row);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);  // "Set Active Group"
    closed = !dialog->isVisible();
  });
  // Command6 opens the active group dialog.
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command6"), Qt::LeftButton);
  return *ran == 1 && closed;
}

bool removeCar(ui::MainWindow& window, const QString& code) {
  // Selects the exact match. value(0) gives a null item when the code is not listed, which leaves
  // nothing selected.
  uitest::find<QListWidget>(window, "lstCars")
      ->setCurrentItem(uitest::find<QListWidget>(window, "lstCars")->findItems(code, Qt::MatchExactly).value(0));
  bool closed = false;
  auto ran = uitest::answerDialog<ui::RemoveCarDialog>([&](ui::RemoveCarDialog* dialog) {
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdremove"), Qt::LeftButton);
    closed = !dialog->isVisible();
  });
  // Command2 opens the remove dialog for the selected car.
  QTest::mouseClick(uitest::find<QPushButton>(window, "Command2"), Qt::LeftButton);
  return *ran == 1 && closed;
}

}  // namespace

class CycleTest : public QObject {
  Q_OBJECT

 private slots:
  void fullCycleLosesNothing() {
#ifdef _WIN32
    QSKIP("the demo is a Wine prefix made by a POSIX shell script");
#endif
    testsupport::TempDir dir;
    // The demo must be built with exit status 0 before the prefix exists.
    QCOMPARE(QProcess::execute(QString::fromStdString(kMakeDemo.string()), {QString::fromStdString(dir.path().string())}),
             0);
    const fs::path prefix = dir.path() / "prefix";
    const fs::path game = prefix / "drive_c/Program Files (x86)/EA GAMES/Need For Speed High Stakes";
    const fs::path downloads = prefix / "drive_c/users/player/Downloads";
    // The prefix must be set before load, so the main window reads the demo's game.
    platform::setWinePrefix(prefix);
    ui::MainWindow window;
    QVERIFY(window.load());
    const QStringList defaultCars = uitest::listed(uitest::find<QListWidget>(window, "lstCars"));
    const QStringList classicCars = {"250G", "CUDA", "E_TP"};
    // The snapshots taken here are the baseline that the whole round is compared against.
    const Snapshot before = snapshot(game);
    const Snapshot downloaded = snapshot(downloads);

    QVERIFY(addCar(window, "Lotus Elise", "ELIS", "elise.viv", "elise.qfs"));
    QVERIFY(makeActive(window, 1));
    // Once Classics is active, the list shows only its cars.
    QCOMPARE(uitest::listed(uitest::find<QListWidget>(window, "lstCars")), classicCars);
    QVERIFY(addCar(window, "Shelby Cobra", "COBR", "cobra.viv", ""));
    QVERIFY(makeActive(window, 0));
    QVERIFY(removeCar(window, "NSX1"));

    Snapshot expected = before;
    // rfind with position 0 is a prefix test. It drops NSX1's folder and every entry under it.
    for (auto it = expected.begin(); it != expected.end();) {
      it = it->first.rfind("Data/Cars/NSX1", 0) == 0 ? expected.erase(it) : std::next(it);
    }
    const std::string elise = testsupport::readFile(downloads / "elise.viv");
    const std::string cobra = testsupport::readFile(downloads / "cobra.viv");
    // The Elise was added while Default was active, so it lands in Data/Cars. The Cobra was added
    // under Classics, so it lands in Data/CAR1.
    expected["Data/Cars/ELIS"] = "/";
    expected["Data/Cars/ELIS/car.viv"] = elise;
    expected["Data/Cars/ELIS/id.txt"] = "Lotus Elise\r\n";
    expected["Data/FeArt/VidWall/elise.qfs"] = testsupport::readFile(downloads / "elise.qfs");
    expected["Data/CAR1/COBR"] = "/";
    expected["Data/CAR1/COBR/car.viv"] = cobra;
    expected["Data/CAR1/COBR/id.txt"] = "Shelby Cobra\r\n";
    expected["Data/groups.txt"] = " 1\r\n 2\r\nDefault\r\nDEFAULT\r\nClassics\r\nCAR1\r\n";
    QVERIFY(snapshot(game) == expected);
    // Downloads must be unchanged, so the car files were copied and not moved.
    QVERIFY(snapshot(downloads) == downloaded);

    // The final list is the default cars without NSX1 and with ELIS, sorted ignoring case.
    QStringList shown = defaultCars;
    shown.removeAll("NSX1");
    shown << "ELIS";
    shown.sort(Qt::CaseInsensitive);
    QCOMPARE(uitest::listed(uitest::find<QListWidget>(window, "lstCars")), shown);
  }
};

PITWRIGHT_WINDOW_TEST(CycleTest)

#include "cycle_test.moc"
