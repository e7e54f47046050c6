// A car site made by pitwright-site, as the program meets it: the real tool builds it from car
// folders, the demo's server serves it on 127.0.0.1, and the program's own download window
// reads it.
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "gameprefix.h"
#include "support/carfile.h"
#include "sitewindow.h"
#include "support/run.h"
#include "testmain.h"
#include "ui/download/downloadwindow.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::makeTree;

const fs::path kTool = PITWRIGHT_SITE_TOOL;

// A 2 x 1 GIF.
const std::string kGif = QByteArray::fromHex("47494638396102000100910000ff00000000ff0000000000002c0000000002000100000202440a003b")
                             .toStdString();

}  // namespace

class CarSiteTest : public QObject {
  Q_OBJECT

  testsupport::TempDir root;
  QProcess server;
  QString address;

 private slots:
  void initTestCase() {
#ifdef _WIN32
    QSKIP("the demo's site server is a Python program of the POSIX side");
#endif
    // Names written in code page 1252, the one of a prefix without a registry.
    qputenv("WINEPREFIX", QByteArray::fromStdString((root.path() / "no-prefix").string()));
    makeTree(root.path() / "cars", {{"elise/car.viv", testsupport::makeCarFile("elise")},
                                    {"elise/id.txt", "Lotus Elise GT1\r\n"},
                                    {"elise/shot.gif", kGif},
                                    {"sm/car.viv", testsupport::makeCarFile("sm")},
                                    {"sm/id.txt", "Citro\xebn SM\r\n"},  // ANSI, as the game's own car folders hold it
                                    {"xj220/car.viv", testsupport::makeCarFile("xj220")},
                                    {"xj220/id.txt", "Jaguar XJ220\r\n"}});
    server.start("python3", {QString(PITWRIGHT_SOURCE_DIR) + "/demo/serve-site",
                             QString::fromStdString((root.path() / "site").string())});
    QVERIFY2(server.waitForReadyRead(10000), "the demo site server did not start");
    address = "http://127.0.0.1:" + QString::fromLatin1(server.readLine().trimmed());
    const auto built = testsupport::runProcess(
        kTool, {"build", "cars", "site", "--base-url", address.toStdString()}, root.path());
    QVERIFY2(built.status == 0, built.err.c_str());
  }

  void cleanupTestCase() {
    server.kill();
    server.waitForFinished(5000);
  }

  void theDownloadWindowListsEveryCarWithItsScreenshot() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    QPointer<ui::DownloadWindow> window = program.loadsite(address);
    QVERIFY(window);
    QVERIFY(uitest::settle(window));
    QCOMPARE(uitest::listed(uitest::find<QListView>(window, "lstCars")), (QStringList{"Lotus Elise GT1", "Citro\u00ebn SM", "Jaguar XJ220"}));
    QVERIFY(uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    // The site's own screenshot, and the blank one that stands in where a car folder had none.
    QList<QSize> shown;
    for (int row = 0; row < uitest::find<QListView>(window, "lstCars")->model()->rowCount(); ++row) {
      uitest::selectCar(window, row);
      QVERIFY(uitest::settle(window));
      shown << uitest::find<QLabel>(window, "imgcar")->pixmap().size();
    }
    QCOMPARE(shown, (QList<QSize>{{2, 1}, {1, 1}, {1, 1}}));
    window->close();
  }

  void itsCheckPasses() {
    const auto checked = testsupport::runProcess(kTool, {"check", address.toStdString()}, root.path());
    QVERIFY2(checked.status == 0, checked.out.c_str());
  }
};

PITWRIGHT_WINDOW_TEST(CarSiteTest)
#include "carsite_test.moc"
