// Installing a car from a file dropped on the main window: the drag and drop events sent to the
// real window, the real archiver unpacking a package into TEMP, and the Add Car dialog that
// puts the car into the game.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "dialogs.h"
#include "install/package.h"
#include "platform/filesystem.h"
#include "program.h"
#include "support/carfile.h"
#include "support/memory.h"
#include "support/snapshot.h"
#include "support/zip.h"
#include "testmain.h"
#include "ui/cars/addcardialog.h"
#include "ui/main/mainwindow.h"
#include "ui/common/messages.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;
using testsupport::readFile;

const std::string kCar = testsupport::makeCarFile(std::string(64 * 1024, 'c'));

QUrl fileUrl(const fs::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }

// Drags `urls` onto the middle of the window and drops them there, as the window system does.
// False when the window refused the drag.
bool drop(ui::MainWindow& window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint middle = window.rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.windowHandle(), &enter);
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(window.windowHandle(), &leave);
    return false;
  }
  QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.windowHandle(), &dropped);
  return dropped.isAccepted();
}

// What the Add Car dialog showed when the drop opened it.
struct Seen {
  QString carName, vivFile;
  bool locked = false;
  std::optional<std::string> carFileAtOpening;
};

// Answers the Add Car dialog: records it, gives a full name where none is filled in, types the
// code name and presses "Add Car".
std::shared_ptr<int> answerAddCar(Seen& seen, const QString& code) {
  return uitest::answerDialog<ui::AddCarDialog>([&seen, code](ui::AddCarDialog* dialog) {
    seen.carName = uitest::find<QLineEdit>(dialog, "txtcarname")->text();
    seen.vivFile = uitest::find<QLineEdit>(dialog, "txtVIVFile")->text();
    seen.locked = !uitest::find<QLineEdit>(dialog, "txtVIVFile")->isEnabled() &&
                  !uitest::find<QPushButton>(dialog, "selectviv")->isEnabled() &&
                  !uitest::find<QLineEdit>(dialog, "txtOtherFile")->isEnabled() &&
                  !uitest::find<QPushButton>(dialog, "selectfile")->isEnabled();
    seen.carFileAtOpening = platform::fs::readBytes(seen.vivFile.toStdString());
    if (seen.carName.isEmpty()) QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcarname"), "Typed Name");
    QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), code);
    QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
  });
}

QString shown(const fs::path& path) { return QDir::toNativeSeparators(QString::fromStdString(path.string())); }

}  // namespace

class DropTest : public QObject {
  Q_OBJECT

  testsupport::TempDir scratch;
  fs::path temp() const { return scratch.path() / "temp"; }
  fs::path downloads() const { return scratch.path() / "downloads"; }

  using Game = uitest::Program;

 private slots:
  void init() {
    fs::remove_all(scratch.path());
    // An earlier package's name stays in TEMP: it must not name another package.
    makeTree(scratch.path(), {{"temp/ID.TXT", "Old Car\r\n"}, {"downloads/folder/car.viv", kCar}});
    qputenv("TEMP", QByteArray::fromStdString(temp().string()));
  }

  void aDroppedCarFileOrPackageInstallsTheCar_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("carName");
    QTest::addColumn<bool>("fromTemp");
    QTest::addColumn<QString>("installedName");
    QTest::addColumn<QString>("shownFile");  // the car file the dialog shows, from TEMP
    const QByteArray car = QByteArray::fromStdString(kCar);
    QTest::newRow("car file") << "Elise.VIV" << car << "" << false << "Typed Name" << "";
    QTest::newRow("package with its id.txt")
        << "elise-gt1.zip"
        << QByteArray::fromStdString(testsupport::makeZip({{"Elise/CAR.VIV", kCar}, {"id.txt", "Lotus Elise GT1\r\n"}}))
        << "Lotus Elise GT1" << true << "Lotus Elise GT1" << "CAR.VIV";
    QTest::newRow("package without id.txt")
        << "elise-gt1.ZIP" << QByteArray::fromStdString(testsupport::makeZip({{"car.viv", kCar}})) << "elise-gt1"
        << true << "elise-gt1" << "car.viv";
  }
  void aDroppedCarFileOrPackageInstallsTheCar() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, carName);
    QFETCH(bool, fromTemp);
    QFETCH(QString, installedName);
    QFETCH(QString, shownFile);
    Game game;
    QVERIFY(game.loaded);
    const fs::path dropped = downloads() / file.toStdString();
    testsupport::writeFile(dropped, content.toStdString());

    Seen seen;
    const auto answered = answerAddCar(seen, "ELI1");
    QVERIFY(drop(game.program, {fileUrl(dropped)}));
    QTRY_COMPARE(*answered, 1);

    QCOMPARE(seen.carName, carName);
    // The car file is shown where it is, as it is named there, with the platform's separators:
    // a package's in its installation's own folder inside TEMP.
    const fs::path shownPath = seen.vivFile.toStdString();
    if (fromTemp) {
#ifdef _WIN32
      // Windows finds a file by its name in any case, and the program names it as it asks for it.
      QCOMPARE(QString::fromStdString(shownPath.filename().string()).toLower(), shownFile.toLower());
#else
      QCOMPARE(QString::fromStdString(shownPath.filename().string()), shownFile);
#endif
      QCOMPARE(shownPath.parent_path().parent_path(), fs::canonical(temp()));
      QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
      QVERIFY(!fs::exists(shownPath.parent_path()));
    } else {
      QCOMPARE(shownPath, dropped);
    }
    QCOMPARE(seen.locked, fromTemp);
    // A package's car file was whole when the dialog opened.
    QCOMPARE(seen.carFileAtOpening, kCar);
    const fs::path installed = game.prefix.game / "Data" / "Cars" / "ELI1";
    QCOMPARE(readFile(installed / "car.viv"), kCar);
    QCOMPARE(QString::fromStdString(readFile(installed / "id.txt")), installedName + "\r\n");
    QVERIFY(uitest::listed(uitest::find<QListWidget>(game.program, "lstCars")).contains("ELI1"));
  }

  void anythingElseDroppedIsNamedAndChangesNothing_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("message");
    const fs::path folder = fs::path(scratch.path()) / "downloads" / "folder";
    const fs::path text = downloads() / "readme.txt";
    const fs::path missing = downloads() / "gone.viv";
    const fs::path hollow = downloads() / "hollow.zip";
    QTest::newRow("folder") << QList<QUrl>{fileUrl(folder)}
                            << QString(ui::messages::kDroppedFolder).arg(shown(folder));
    QTest::newRow("two files") << QList<QUrl>{fileUrl(folder / "car.viv"), fileUrl(folder / "car.viv")}
                               << QString(ui::messages::kDropOneFile);
    QTest::newRow("web address") << QList<QUrl>{QUrl("http://127.0.0.1/car.zip")} << QString(ui::messages::kDropOneFile);
    QTest::newRow("other type") << QList<QUrl>{fileUrl(text)} << QString(ui::messages::kNotACarFile).arg(shown(text));
    QTest::newRow("missing file") << QList<QUrl>{fileUrl(missing)}
                                  << QString(ui::messages::kCarFileMissing).arg(shown(missing));
    QTest::newRow("package without a car file") << QList<QUrl>{fileUrl(hollow)}
                                                << QString(ui::messages::kPackageWithoutCar).arg(shown(hollow));
  }
  void anythingElseDroppedIsNamedAndChangesNothing() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, message);
    Game game;
    QVERIFY(game.loaded);
    makeTree(downloads(), {{"readme.txt", "a car"}, {"hollow.zip", testsupport::makeZip({{"readme.txt", "a car"}})}});
    const auto before = testsupport::snapshot(game.prefix.game);
    const QStringList cars = uitest::listed(uitest::find<QListWidget>(game.program, "lstCars"));

    const auto error = uitest::expectError();
    QVERIFY(drop(game.program, urls));
    QTRY_COMPARE(*error, message);
    QCOMPARE(testsupport::snapshot(game.prefix.game), before);
    QCOMPARE(uitest::listed(uitest::find<QListWidget>(game.program, "lstCars")), cars);
  }

  // A dropped package is installed in a folder of its own inside TEMP, removed whole afterwards:
  // the player's files there stay as they were, even when the package holds files of those names.
  void theFilesInTempStayAsTheyWere_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("installs");
    QTest::newRow("installed") << QByteArray::fromStdString(testsupport::makeZip(
                                      {{"car.viv", kCar}, {"notes.txt", "the package's"}, {"pitwright.gif", "GIF"}}))
                               << true;
    QTest::newRow("holds no car.viv")
        << QByteArray::fromStdString(testsupport::makeZip({{"NOTES.TXT", "the package's"}, {"pitwright.gif", "GIF"}}))
        << false;
    QTest::newRow("not a zip") << QByteArray("<html>Moved elsewhere</html>") << false;
  }
  void theFilesInTempStayAsTheyWere() {
    QFETCH(QByteArray, package);
    QFETCH(bool, installs);
    Game game;
    QVERIFY(game.loaded);
    makeTree(temp(), {{"notes.txt", "the player's notes"}, {"pitwright.gif", "the banner's picture"}});
    makeTree(downloads(), {{"elise.zip", package.toStdString()}});
    const auto before = testsupport::snapshot(temp());

    if (installs) {
      Seen seen;
      const auto answered = answerAddCar(seen, "ELI1");
      QVERIFY(drop(game.program, {fileUrl(downloads() / "elise.zip")}));
      QTRY_COMPARE(*answered, 1);
      QCOMPARE(readFile(game.prefix.game / "Data" / "Cars" / "ELI1" / "car.viv"), kCar);
    } else {
      const auto error = uitest::expectError();
      QVERIFY(drop(game.program, {fileUrl(downloads() / "elise.zip")}));
      QTRY_VERIFY(!error->isEmpty());
    }
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(testsupport::snapshot(temp()), before);
  }

  // A package on the disk has the bound of a downloaded one: a larger one is refused without
  // being read whole, and nothing of it is left in TEMP.
  void aPackageLargerThanADownloadMayBeIsRefused() {
    Game game;
    QVERIFY(game.loaded);
    const fs::path big = downloads() / "big.zip";
    testsupport::writeFile(big, "PK");
    fs::resize_file(big, (std::uintmax_t{256} << 20) + 1);  // sparse: nothing of it is on the disk
    const auto before = testsupport::snapshot(temp());
    testsupport::resetPeakMemory();
    const double resident = testsupport::residentMegabytes();

    const auto error = uitest::expectError();
    QVERIFY(drop(game.program, {fileUrl(big)}));
    QTRY_VERIFY_WITH_TIMEOUT(!error->isEmpty(), 60000);

    QCOMPARE(*error, QString(ui::messages::kPackageNotSaved).arg(shown(big), "the package is larger than 256 MB"));
    QVERIFY2(testsupport::peakMegabytes() - resident < 64, qPrintable(QString::number(testsupport::peakMegabytes() - resident)));
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(testsupport::snapshot(temp()), before);
  }

  void theCarLimitComesBeforeAnyUnpacking() {
    Game game;
    for (int i = 0; i < 50; ++i) makeTree(game.prefix.game, {{"Data/Cars/C" + std::to_string(100 + i) + "/", ""}});
    game.program.reloadCars();
    makeTree(downloads(), {{"elise.zip", testsupport::makeZip({{"car.viv", kCar}})}});
    const auto tempBefore = testsupport::snapshot(temp());

    const auto error = uitest::expectError();
    QVERIFY(drop(game.program, {fileUrl(downloads() / "elise.zip")}));
    QTRY_COMPARE(*error, QString(ui::messages::kMaxCars));
    QCOMPARE(testsupport::snapshot(temp()), tempBefore);
  }

  void aDropIsRefusedWhileADialogIsOpen() {
    Game game;
    bool refused = false;
    const auto answered = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
      refused = !drop(game.program, {fileUrl(downloads() / "folder" / "car.viv")});
      uitest::find<QPushButton>(dialog, "cmdCancel")->click();
    });
    uitest::find<QPushButton>(game.program, "Command1")->click();
    QCOMPARE(*answered, 1);
    QVERIFY(refused);
    // Nothing was waiting to come after the dialog either.
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    // Once it has closed, drops are taken again.
    Seen seen;
    const auto again = answerAddCar(seen, "ELI1");
    QVERIFY(drop(game.program, {fileUrl(downloads() / "folder" / "car.viv")}));
    QTRY_COMPARE(*again, 1);
  }
};

PITWRIGHT_WINDOW_TEST(DropTest)
#include "drop_test.moc"
