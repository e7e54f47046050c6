// Downloading a car package and installing it, the whole road: the download window on a site
// served from 127.0.0.1, the package transfer, the real archiver run through the real script
// runner, and the Add Car dialog that puts the car into the game.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cmath>
#include <random>

#include "dialogs.h"
#include "install/package.h"
#include "net/httptransfer.h"
#include "pictures.h"
#include "program.h"
#include "sitewindow.h"
#include "support/memory.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "support/httpserver.h"
#include "support/carfile.h"
#include "support/snapshot.h"
#include "support/zip.h"
#include "testmain.h"
#include "ui/cars/addcardialog.h"
#include "ui/banner/adbanner.h"
#include "ui/download/downloadwindow.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "ui/common/messages.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HttpReply;
using testsupport::HttpServer;
using testsupport::readFile;
using testsupport::ZipEntry;
using uitest::shownDownloadWindow;
using namespace std::chrono_literals;

const fs::path kSource = PITWRIGHT_SOURCE_DIR;

// A car file: the game's archive mark, then 100 KB that do not compress, so that the package
// is as big.
std::string carFile() {
  std::string bytes;
  std::minstd_rand noise(2001);
  for (int i = 0; i < 100 * 1024; ++i) bytes += static_cast<char>(noise());
  return testsupport::makeCarFile(bytes);
}

// The car file a demo package holds, as Python's own zip reader reads it.
std::optional<std::string> zipped(const fs::path& package) {
  QProcess python;
  python.start("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read('car.viv'))",
                           QString::fromStdString(package.string())});
  if (!python.waitForFinished(20000) || python.exitCode() != 0) return std::nullopt;
  return python.readAllStandardOutput().toStdString();
}

QByteArray bytesOf(const std::string& text) { return QByteArray::fromStdString(text); }

HttpReply served(const std::string& package) {
  HttpReply reply;
  reply.headers = {{"Content-Type", "application/zip"}};
  reply.body = bytesOf(package);
  return reply;
}

// What the Add Car dialog showed when the installation opened it, and how answering it went.
struct AddCarSeen {
  std::shared_ptr<int> answered;
  QString carName;
  QString vivFile;
  bool locked = false;  // only the full name and the code name can be changed
  bool mainShown = false;
  bool bannerShown = false;
  bool downloadShown = true;
  std::optional<std::string> carFileAtOpening;
  QString error;
  bool closed = false;
  int opened() const { return *answered; }
};

// Reads the dialog as it opened, types `code` and presses "Add Car"; an empty code presses
// "Cancel". A failed add is acknowledged and the dialog cancelled.
std::shared_ptr<AddCarSeen> answerAddCar(ui::MainWindow& program, const QString& code) {
  auto seen = std::make_shared<AddCarSeen>();
  AddCarSeen* into = seen.get();
  seen->answered = uitest::answerDialog<ui::AddCarDialog>([into, &program, code](ui::AddCarDialog* dialog) {
    into->carName = uitest::find<QLineEdit>(dialog, "txtcarname")->text();
    into->vivFile = uitest::find<QLineEdit>(dialog, "txtVIVFile")->text();
    // Every file row locked, the vidwall's ("txtOtherFile") and the unfinished third row's too.
    into->locked = uitest::find<QLineEdit>(dialog, "txtcarname")->isEnabled() &&
                   uitest::find<QLineEdit>(dialog, "txtcodename")->isEnabled();
    for (const char* box : {"txtVIVFile", "txtOtherFile", "txtOtherfile2"})
      into->locked = into->locked && !uitest::find<QLineEdit>(dialog, box)->isEnabled();
    for (const char* button : {"selectviv", "selectfile", "selectfile2"})
      into->locked = into->locked && !uitest::find<QPushButton>(dialog, button)->isEnabled();
    into->mainShown = program.isVisible();
    into->bannerShown = program.advertBanner() && program.advertBanner()->isVisible();
    into->downloadShown = shownDownloadWindow() != nullptr;
    into->carFileAtOpening = platform::fs::readBytes(into->vivFile.toStdString());
    if (code.isEmpty()) {
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    } else {
      QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), code);
      const auto error = uitest::expectError();
      QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
      into->error = *error;
      if (dialog->isVisible()) QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    }
    into->closed = !dialog->isVisible();
  });
  return seen;
}

// The game of a Wine prefix with its main window loaded and shown.
using Game = uitest::Program;

// Presses Close as the unpacking starts (the progress area hides just before it), and answers
// the question that asks with `answer`, or leaves it open without one.
struct CloseWhileUnpacking : QObject {
  explicit CloseWhileUnpacking(ui::DownloadWindow* window, QMessageBox::StandardButton answer = QMessageBox::NoButton)
      : window(window), answer(answer) {
    uitest::find<QFrame>(window, "Frame3")->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !tried) {
      tried = true;
      QTimer::singleShot(0, window, [this] {
        refused = !window->unload();
        if (answer != QMessageBox::NoButton) asked = uitest::answerCloseQuestion(window, answer);
      });
    }
    return false;
  }
  QPointer<ui::DownloadWindow> window;
  QMessageBox::StandardButton answer;
  bool tried = false;
  bool refused = false;
  QString asked;
};

constexpr int kRoadTime = 30000;  // ms for a whole download, unpacking included, on a busy machine

}  // namespace

class DownloadTest : public QObject {
  Q_OBJECT

  // TEMP, with a neighbour that nothing may reach.
  testsupport::TempDir scratch;
  fs::path temp() const { return scratch.path() / "temp"; }
  // Whether `shown` is the unpacked car file as the Add Car dialog shows it: where it is, in the
  // installation's own folder inside TEMP, with the platform's separators.
  bool isUnpackedCarFile(const QString& shown) const {
    const fs::path file = shown.toStdString();
    return file.filename() == "car.viv" && file.parent_path().parent_path() == fs::weakly_canonical(temp()) &&
           file.parent_path().filename().string().starts_with("pitwright-");
  }
  // What the installations left in TEMP: anything but the banner's picture and the screenshot.
  std::vector<std::string> leftInTemp() const {
    // The installations' folders go on a thread of their own.
    if (!install::awaitRemovals(std::chrono::seconds(30))) return {"(still being removed)"};
    auto names = testsupport::entryNames(temp());
    std::erase_if(names, [](const std::string& name) { return name == "pitwright.gif" || name == "pitwrighta.gif"; });
    return names;
  }
  testsupport::Snapshot outside() const {
    auto entries = testsupport::snapshot(scratch.path());
    std::erase_if(entries, [](const auto& entry) { return entry.first == "temp" || entry.first.starts_with("temp/"); });
    return entries;
  }

  // A site that offers one car, "Lotus Elise", whose package answers with `package`.
  HttpServer site;
  QPointer<ui::DownloadWindow> openSite(ui::MainWindow& program, const HttpReply& package, const QByteArray& path = "/car.zip") {
    site.route("/pitwright/i.d", "Lotus Elise\r\n" + site.url("/shot.gif").toLatin1() + "\r\n" +
                                     site.url(QString::fromLatin1(path)).toLatin1() + "\r\n");
    site.route("/shot.gif", uitest::kGif);
    site.route(path, package);
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    uitest::settle(window);
    return window;
  }

  // Presses "Download and Install Car" and waits for the one message of a failed download; the
  // window is then back in its list, ready to try again, with nothing of the package kept.
  QString failedDownload(Game& game, const QPointer<ui::DownloadWindow>& window, int ms = kRoadTime) {
    auto messages = uitest::answerMessageBoxes();
    auto seen = answerAddCar(game.program, "ELI1");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !messages->isEmpty(); }, ms)) return "no message";
    QTest::qWait(100);
    if (messages->size() != 1) return "more than one message: " + messages->join(" | ");
    if (!window || !window->isVisible() || !uitest::find<QListView>(window, "lstCars")->isVisible() || uitest::find<QFrame>(window, "Frame3")->isVisible() ||
        !uitest::find<QPushButton>(window, "cmdload")->isEnabled() || uitest::find<QListView>(window, "lstCars")->currentIndex().row() != 0 ||
        window->stage() != ui::DownloadWindow::Stage::Browsing) {
      return "the list view did not come back";
    }
    if (seen->opened() != 0) return "the Add Car dialog opened";
    return messages->front();
  }

 private slots:
  void init() {
    fs::remove_all(scratch.path());
    testsupport::makeTree(scratch.path(), {{"temp/", ""}, {"outside/keep.txt", "keep"}});
    qputenv("TEMP", QByteArray::fromStdString(temp().string()));
  }

  void theWholeRoadPutsTheCarIntoTheGame() {
    // A stored banner picture, so that the banner is on screen when the ad server fails.
    testsupport::writeFile(temp() / "pitwright.gif", std::string(uitest::kGif.constData(), uitest::kGif.size()));
    Game game;
    QVERIFY(game.loaded);
    const std::string car = carFile();
    const std::string package = testsupport::makeZip({{"car.viv", car}, {"readme.txt", "Lotus Elise GT1\r\n"}});
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(package));
    QVERIFY(window);
    QCOMPARE(uitest::listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Lotus Elise"});
    QTRY_VERIFY(game.program.advertBanner() && game.program.advertBanner()->isVisible());

    auto seen = answerAddCar(game.program, "ELI1");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);

    QCOMPARE(seen->opened(), 1);
    QCOMPARE(seen->carName, QString("Lotus Elise"));
    // The unpacked car file is shown where it is, with the platform's separators.
    QVERIFY2(isUnpackedCarFile(seen->vivFile), qPrintable(seen->vivFile));
    QVERIFY(seen->locked);
    QVERIFY(seen->mainShown);
    // The banner came back with the main window, under it, before the dialog opened.
    QVERIFY(seen->bannerShown);
    QVERIFY(!seen->downloadShown);
    // The dialog opened once the archiver had written the whole car file.
    QCOMPARE(seen->carFileAtOpening, car);
    QCOMPARE(seen->error, QString());
    QVERIFY(seen->closed);

    QCOMPARE(game.installed("ELI1"), car);
    QCOMPARE(game.installed("ELI1", "id.txt"), std::string("Lotus Elise\r\n"));
    QVERIFY(uitest::listed(uitest::find<QListWidget>(game.program, "lstCars")).contains("ELI1"));
    QVERIFY(game.program.isVisible());
    QVERIFY(!game.program.waitingAddCar());
    // Handed back: the banner is centred under the main window again.
    QVERIFY(game.program.advertBanner());
    const QRect frame = game.program.frameGeometry();
    const int bannerWidth = game.program.advertBanner()->frameGeometry().width();
    QTRY_COMPARE(game.program.advertBanner()->pos(),
                 QPoint(static_cast<int>(std::lround(frame.left() - (bannerWidth - frame.width()) / 2.0)),
                        frame.top() + frame.height()));

    // The installation's files are gone from TEMP once the car is in; the screenshot stays.
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(testsupport::entryNames(temp()), (std::vector<std::string>{"pitwright.gif", "pitwrighta.gif"}));
    QCOMPARE(site.requests().back(), QByteArray("/car.zip"));
  }

  // The unpacked car goes to the window the download window stands in for, by signal: the car's
  // name on the site and the whole car file, with that window back on screen. The download
  // window closes once the receiver returns. No main window and no game are needed for that.
  void theUnpackedCarIsHandedToTheWindowItStandsIn() {
    const std::string car = carFile();
    site.route("/pitwright/i.d", "Lotus Elise\r\n" + site.url("/shot.gif").toLatin1() + "\r\n" +
                                     site.url("/car.zip").toLatin1() + "\r\n");
    site.route("/shot.gif", uitest::kGif);
    site.route("/car.zip", served(testsupport::makeZip({{"car.viv", car}})));
    QWidget standIn;
    standIn.show();
    QPointer<ui::DownloadWindow> window = new ui::DownloadWindow(&standIn, nullptr);
    QStringList handed;
    std::optional<std::string> carFileThen;
    bool standInShown = false;
    bool downloadShown = true;
    fs::perms folderRights = fs::perms::unknown;
    connect(window, &ui::DownloadWindow::carReady, this, [&](const QString& fullName, const QString& file) {
      handed << fullName << file;
      carFileThen = platform::fs::readBytes(file.toStdString());
      folderRights = fs::symlink_status(platform::fs::nativePath(file.toStdString()).parent_path()).permissions();
      standInShown = standIn.isVisible();
      downloadShown = shownDownloadWindow() != nullptr;
    });
    QSignalSpy closed(window.data(), &ui::DownloadWindow::closed);
    window->open(site.url());
    QVERIFY(uitest::settle(window));
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QCOMPARE(handed.size(), 2);
    QCOMPARE(handed[0], QString("Lotus Elise"));
    QCOMPARE(carFileThen, car);
    // The car file lies in a folder of the installation's own inside TEMP, closed to everyone
    // else, and that folder is gone once the receiver has returned.
    const fs::path folder = platform::fs::nativePath(handed[1].toStdString()).parent_path();
    QCOMPARE(folder.parent_path(), temp());
#ifndef _WIN32  // Windows closes it by its owner and access list, which a mode does not show
    QCOMPARE(folderRights, fs::perms::owner_all);
#endif
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QVERIFY(!fs::exists(folder));
    QCOMPARE(testsupport::entryNames(temp()), std::vector<std::string>{"pitwrighta.gif"});
    QVERIFY(standInShown);
    QVERIFY(!downloadShown);
    QCOMPARE(closed.size(), 1);
    QVERIFY(standIn.isVisible());
  }

  void aSecondDownloadFindsNoCarFileOfTheFirst() {
    Game game;
    QVERIFY(game.loaded);
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(testsupport::makeZip({{"car.viv", carFile()}})));
    auto first = answerAddCar(game.program, "ELI1");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QCOMPARE(game.installed("ELI1"), carFile());

    // The second package holds no car: the first one's car file must not be installed again.
    window = openSite(game.program, served(testsupport::makeZip({{"readme.txt", "no car in here"}})));
    QVERIFY(window);
    QCOMPARE(failedDownload(game, window), QString(ui::messages::kDownloadError) + ui::messages::kPackageHoldsNoCar);
    QCOMPARE(game.installed("ELI2"), std::nullopt);
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
  }

  // Every installation works in a folder of its own inside TEMP and removes it whole, whether
  // the car went in or the package failed: the player's files in TEMP and the banner's picture
  // stay as they were, even when the package holds files of those names.
  void theFilesInTempStayAsTheyWere_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("installs");
    const std::string car = carFile();
    QTest::newRow("installed")
        << bytesOf(testsupport::makeZip({{"car.viv", car}, {"notes.txt", "the package's"}, {"PITWRIGHT.GIF", "GIF"}}))
        << true;
    QTest::newRow("holds no car.viv")
        << bytesOf(testsupport::makeZip({{"notes.txt", "the package's"}, {"pitwright.gif", "GIF"}})) << false;
    QTest::newRow("not a zip") << QByteArray("<html>Moved elsewhere</html>") << false;
  }
  void theFilesInTempStayAsTheyWere() {
    QFETCH(QByteArray, package);
    QFETCH(bool, installs);
    testsupport::makeTree(temp(), {{"notes.txt", "the player's notes"},
                                   {"pitwright.gif", std::string(uitest::kGif.constData(), uitest::kGif.size())}});
    Game game;
    QVERIFY(game.loaded);
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(package.toStdString()));
    QVERIFY(window);
    // The screenshot the window has just stored is its own.
    const auto before = testsupport::snapshot(temp());
    if (installs) {
      auto seen = answerAddCar(game.program, "ELI1");
      QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
      QCOMPARE(game.installed("ELI1"), carFile());
    } else {
      const QString told = failedDownload(game, window);
      QVERIFY2(told.startsWith(ui::messages::kDownloadError), qPrintable(told));
      window->unload();
    }
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(testsupport::snapshot(temp()), before);
  }

  void packages_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("installs");
    const std::string car = carFile();
    QTest::newRow("car.viv at the top") << bytesOf(testsupport::makeZip({{"car.viv", car}})) << true;
    QTest::newRow("CAR.VIV in capitals") << bytesOf(testsupport::makeZip({{"CAR.VIV", car}})) << true;
    QTest::newRow("car.viv in a folder")
        << bytesOf(testsupport::makeZip({{"Elise/", "", ZipEntry::Folder}, {"Elise/car.viv", car}})) << true;
    QTest::newRow("no car.viv") << bytesOf(testsupport::makeZip({{"elise.viv", car}})) << false;
    QTest::newRow("not a zip") << QByteArray("<html><body>Moved elsewhere</body></html>") << false;
    QTest::newRow("truncated") << bytesOf(testsupport::makeZip({{"car.viv", car}})).left(30000) << false;
    QTest::newRow("names that lead out of TEMP")
        << bytesOf(testsupport::makeZip({{"../x", "1"},
                                          {(scratch.path() / "outside" / "abs").string(), "2"},
                                          {"C:\\x", "3"},
                                          {"link", "../outside/keep.txt", ZipEntry::Link},
                                          {"car.viv", car}}))
        << true;
    QTest::newRow("EXEC.BAT and pitwrightzipa.zip inside")
        << bytesOf(testsupport::makeZip({{"exec.bat", "ECHO evil"}, {"Cars/PITWRIGHTZIPA.ZIP", "evil"}, {"car.viv", car}}))
        << true;
  }
  void packages() {
    QFETCH(QByteArray, package);
    QFETCH(bool, installs);
    Game game;
    QVERIFY(game.loaded);
    const auto before = outside();
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(package.toStdString()));
    QVERIFY(window);
    if (installs) {
      auto seen = answerAddCar(game.program, "ELI1");
      QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
      QCOMPARE(seen->opened(), 1);
      QVERIFY(seen->closed);
      QCOMPARE(seen->error, QString());
      QCOMPARE(game.installed("ELI1"), carFile());
    } else {
      // Unpacked as a downloaded package is, and refused in the archiver's words: no dialog.
      const QString told = failedDownload(game, window);
      QVERIFY2(told.startsWith(ui::messages::kDownloadError) && told.size() > QString(ui::messages::kDownloadError).size(),
               qPrintable(told));
      QCOMPARE(game.installed("ELI1"), std::nullopt);
      window->unload();
    }
    QCOMPARE(outside(), before);
    // Installed or refused, nothing of the installation stays in TEMP.
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
  }

  void theProgressAreaFollowsTheTransfer_data() {
    QTest::addColumn<bool>("sizeKnown");
    QTest::newRow("Content-Length given") << true;
    QTest::newRow("no Content-Length") << false;
  }
  void theProgressAreaFollowsTheTransfer() {
    QFETCH(bool, sizeKnown);
    Game game;
    QVERIFY(game.loaded);
    const std::string package = testsupport::makeZip({{"car.viv", carFile()}});
    // About 100 KB in 4 KB pieces a tenth of a second apart: long enough to tell a speed.
    HttpReply slow = served(package);
    slow.contentLength = sizeKnown;
    slow.pieceBytes = 4 * 1024;
    slow.pieceGapMs = 100;
    QPointer<ui::DownloadWindow> window = openSite(game.program, slow);
    QVERIFY(window);
    QCOMPARE(uitest::find<QLabel>(window, "Label1")->text(), QString("Downloading in Progress"));
    QCOMPARE(uitest::find<QLabel>(window, "Label5")->text(), QString("???" "/??? Completed"));
    QCOMPARE(uitest::find<QLabel>(window, "lblsize")->text(),
             QString("Progress unknown! You will be informed when the download completes."));
    QCOMPARE(uitest::find<QFrame>(window, "picobar")->size(), QSize(ui::px(3135), ui::px(315)));
    QCOMPARE(uitest::find<QFrame>(window, "picobar")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(uitest::find<QFrame>(window, "picbar")->palette().color(QPalette::Window), ui::kHighlight);
    const int fullBar = ui::px(4185);
    QCOMPARE(uitest::find<QFrame>(window, "picbar")->width(), fullBar);
    const int room = uitest::find<QFrame>(window, "picobar")->contentsRect().width();

    // Read after the window's own handlers have run.
    struct Step {
      qint64 received;
      QString label;
      int bar;
      QString rate;
    };
    QString atResponse;
    QString sizeAtResponse;
    int barAtResponse = -1;
    QList<Step> steps;
    connect(uitest::find<net::HttpTransfer>(window, "Inet2"), &net::HttpTransfer::stateChanged, this, [&](net::HttpTransfer::State state) {
      if (state != net::HttpTransfer::ResponseReceived) return;
      atResponse = uitest::find<QLabel>(window, "Label5")->text();
      sizeAtResponse = uitest::find<QLabel>(window, "lblsize")->text();
      barAtResponse = uitest::find<QFrame>(window, "picbar")->width();
    });
    connect(uitest::find<net::HttpTransfer>(window, "Inet2"), &net::HttpTransfer::progress, this, [&](qint64 received, qint64) {
      if (received > 0) {
        steps.append({received, uitest::find<QLabel>(window, "Label5")->text(), uitest::find<QFrame>(window, "picbar")->width(),
                      uitest::find<QLabel>(window, "lblrate")->text()});
      }
    });
    auto seen = answerAddCar(game.program, "");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    // The progress takes the list's place; the site, the car's name and its screenshot stay.
    QVERIFY(!uitest::find<QListView>(window, "lstCars")->isVisible());
    QVERIFY(uitest::find<QFrame>(window, "Frame3")->isVisible());
    QVERIFY(uitest::find<ui::LinkLabel>(window, "lblURL")->isVisible());
    QCOMPARE(uitest::find<QLabel>(window, "lblcar")->text(), QString("Lotus Elise"));
    QVERIFY(uitest::find<QLabel>(window, "lblcar")->isVisible());
    QVERIFY(uitest::find<QLabel>(window, "imgcar")->isVisible());
    QVERIFY(!uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    const QRect screenshotPlace(uitest::find<QLabel>(window, "imgcar")->mapTo(window, QPoint()), uitest::find<QLabel>(window, "imgcar")->size());
    QVERIFY(!uitest::find<QFrame>(window, "Frame3")->geometry().intersects(screenshotPlace));
    QVERIFY(!uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    QTRY_VERIFY(steps.size() >= 2);
    if (const char* folder = std::getenv("PITWRIGHT_SCREENSHOTS"); folder && sizeKnown) {
      QVERIFY(window->grab().save(QString(folder) + "/download-progress.png"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QCOMPARE(seen->opened(), 1);

    const auto size = static_cast<qint64>(package.size());
    QCOMPARE(atResponse, sizeKnown ? "???" "/" + QString::number(size) + " Completed" : QString("???" "/ Completed"));
    // With a size to go by the area says it downloads and the bar grows from empty; without
    // one it says the progress is unknown and the bar stays full.
    QCOMPARE(sizeAtResponse, sizeKnown ? QString("Downloading...")
                                       : QString("Progress unknown! You will be informed when the download completes."));
    QCOMPARE(barAtResponse, sizeKnown ? 0 : fullBar);
    QVERIFY2(steps.size() >= 3, "the package came in pieces");
    const auto amount = [](qint64 bytes) { return QString::number(bytes / 1024.0, 'f', 1) + " KB"; };
    for (const Step& step : steps) {
      QCOMPARE(step.label, amount(step.received) + "/" + (sizeKnown ? amount(size) : QString("???")) + " Completed");
      QCOMPARE(step.bar, sizeKnown ? static_cast<int>(room * step.received / size) : fullBar);
    }
    QCOMPARE(steps.back().received, size);
    if (sizeKnown) QCOMPARE(steps.back().bar, room);
    // Beside the bytes, once it can be told, the speed over the latest seconds and, with a size
    // to go by, the time left.
    QCOMPARE(steps.front().rate, QString());
    QVERIFY2(!steps.back().rate.isEmpty(), "no speed was shown");
    const QRegularExpression rate(sizeKnown ? R"(^\d+\.\d KB/s, \d+:\d\d left$)" : R"(^\d+\.\d KB/s$)");
    for (const Step& step : steps) {
      QVERIFY2(step.rate.isEmpty() || rate.match(step.rate).hasMatch(), qPrintable(step.rate));
    }
  }

  void theProgressCaptionsFit() {
    Game game;
    QPointer<ui::DownloadWindow> window = openSite(game.program, served("PK"));
    QVERIFY(window);
    uitest::find<QLabel>(window, "lblcar")->setText(QString::fromLatin1("Citro\xEBn SM 2.7 Injection \xC9lectronique"));
    uitest::find<QLabel>(window, "lblrate")->setText("1023.9 KB/s, 99:59:59 left");
    for (QLabel* label : {uitest::find<QLabel>(window, "Label1"), uitest::find<QLabel>(window, "lblcar"), uitest::find<QLabel>(window, "Label5"), uitest::find<QLabel>(window, "lblrate")}) {
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
      QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->objectName()));
    }
    QVERIFY(uitest::find<QLabel>(window, "lblsize")->heightForWidth(uitest::find<QLabel>(window, "lblsize")->width()) <= uitest::find<QLabel>(window, "lblsize")->height());
    // The widest amount the bar's label shows.
    uitest::find<QLabel>(window, "Label5")->setText("1023.9 KB/1023.9 KB Completed");
    QVERIFY(uitest::find<QLabel>(window, "Label5")->sizeHint().width() <= uitest::find<QLabel>(window, "Label5")->width());
    QVERIFY(uitest::find<QFrame>(window, "picbar")->height() <= uitest::find<QFrame>(window, "picobar")->contentsRect().height());
    window->unload();
  }

  void closingDuringTheTransferAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes: the transfer is cancelled") << true;
    QTest::newRow("No: the installation goes on") << false;
  }
  void closingDuringTheTransferAsksFirst() {
    QFETCH(bool, yes);
    Game game;
    QVERIFY(game.loaded);
    HttpReply slow = served(testsupport::makeZip({{"car.viv", carFile()}}));
    slow.delayMs = 800;
    QPointer<ui::DownloadWindow> window = openSite(game.program, slow);
    QVERIFY(window);
    const qsizetype asked = site.requests().count("/car.zip");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QVERIFY(uitest::find<net::HttpTransfer>(window, "Inet2")->stillExecuting());
    QTRY_VERIFY(site.requests().count("/car.zip") > asked);  // the server has the request

    auto seen = answerAddCar(game.program, "ELI1");
    const qsizetype abandonedBefore = site.abandoned().size();
    window->close();
    QCOMPARE(uitest::answerCloseQuestion(window, yes ? QMessageBox::Yes : QMessageBox::No),
             QString(ui::messages::kStillDownloading));
    if (yes) {
      QTRY_VERIFY(!window);
      QVERIFY(game.program.isVisible());
      // The server saw the transfer go before its answer: no package can come any more.
      QTRY_COMPARE(site.abandoned().mid(abandonedBefore), QList<QByteArray>{"/car.zip"});
      QCOMPARE(seen->opened(), 0);
      QCOMPARE(leftInTemp(), std::vector<std::string>{});
      QCOMPARE(game.installed("ELI1"), std::nullopt);
    } else {
      QVERIFY(window->isVisible());
      QVERIFY(uitest::find<QFrame>(window, "Frame3")->isVisible());
      QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
      QCOMPARE(seen->opened(), 1);
      QCOMPARE(game.installed("ELI1"), carFile());
    }
  }

  // The transfer ends while the close question waits: the user never confirmed, so the question
  // goes and the installation goes on to the Add Car dialog.
  void completingUnderTheCloseQuestionGoesOnToAddCar() {
    Game game;
    QVERIFY(game.loaded);
    HttpReply slow = served(testsupport::makeZip({{"car.viv", carFile()}}));
    slow.delayMs = 300;
    QPointer<ui::DownloadWindow> window = openSite(game.program, slow);
    QVERIFY(window);
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);

    window->close();
    QPointer<QMessageBox> question = window->findChild<QMessageBox*>();
    QVERIFY(question);
    QCOMPARE(question->text(), QString(ui::messages::kStillDownloading));
    // The Add Car dialog is answered from the moment the question goes, by itself.
    std::shared_ptr<AddCarSeen> seen;
    connect(question, &QObject::destroyed, this, [&] { seen = answerAddCar(game.program, "ELI1"); });
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QVERIFY(!question);
    QVERIFY(seen);
    QCOMPARE(seen->opened(), 1);
    QCOMPARE(seen->carName, QString("Lotus Elise"));
    QVERIFY(seen->locked);
    QVERIFY(seen->mainShown);
    QCOMPARE(seen->carFileAtOpening, carFile());
    QCOMPARE(game.installed("ELI1"), carFile());
    QVERIFY(!game.program.waitingAddCar());
  }

  // Close pressed while a package unpacks, and that unpacking fails: the window stays, and the
  // next car it unpacks opens the Add Car dialog at once, as any car does.
  void aCloseDuringAFailedUnpackingLeavesNoLaterCarUnseen() {
    Game game;
    QVERIFY(game.loaded);
    const QByteArray shot = site.url("/shot.gif").toLatin1();
    site.route("/pitwright/i.d", "No Car\r\n" + shot + "\r\n" + site.url("/empty.zip").toLatin1() + "\r\nLotus Elise\r\n" +
                                     shot + "\r\n" + site.url("/car.zip").toLatin1() + "\r\n");
    site.route("/shot.gif", uitest::kGif);
    site.route("/empty.zip", served(testsupport::makeZip({{"readme.txt", "no car in here"}})));
    site.route("/car.zip", served(testsupport::makeZip({{"car.viv", carFile()}})));
    QPointer<ui::DownloadWindow> window = game.program.loadsite(site.url());
    QVERIFY(uitest::settle(window));
    CloseWhileUnpacking closer(window);
    auto messages = uitest::answerMessageBoxes();
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!messages->isEmpty(), kRoadTime);
    QVERIFY(closer.tried);
    QCOMPARE(*messages, QStringList{QString(ui::messages::kDownloadError) + ui::messages::kPackageHoldsNoCar});
    QVERIFY(window);
    QVERIFY(window->isVisible());

    auto* list = uitest::find<QAbstractItemView>(window, "lstCars");
    list->setCurrentIndex(list->model()->index(1, 0));
    QVERIFY(uitest::settle(window));
    auto seen = answerAddCar(game.program, "ELI1");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QCOMPARE(seen->opened(), 1);
    QCOMPARE(seen->carName, QString("Lotus Elise"));
    QVERIFY(!game.program.waitingAddCar());
    QCOMPARE(game.installed("ELI1"), carFile());
  }

  // Close while the archiver runs asks first. No: the window closes once the car is unpacked,
  // and the car waits, filled in, for the next Add Car command. Yes: the unpacking stops and
  // nothing of it stays.
  void closingWhileTheArchiverRunsAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No: the car waits for Add Car") << false;
    QTest::newRow("Yes: the unpacking is cancelled") << true;
  }
  void closingWhileTheArchiverRunsAsksFirst() {
    QFETCH(bool, yes);
    Game game;
    QVERIFY(game.loaded);
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(testsupport::makeZip({{"car.viv", carFile()}})));
    QVERIFY(window);
    CloseWhileUnpacking closer(window, yes ? QMessageBox::Yes : QMessageBox::No);
    auto seen = answerAddCar(game.program, "ELI1");
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
    QVERIFY(closer.refused);
    QCOMPARE(closer.asked, QString(ui::messages::kStillUnpacking));
    QCOMPARE(seen->opened(), 0);
    QVERIFY(game.program.isVisible());
    if (yes) {
      QVERIFY(!game.program.waitingAddCar());
      QCOMPARE(leftInTemp(), std::vector<std::string>{});
      return;
    }
    QVERIFY(game.program.waitingAddCar());
    QCOMPARE(platform::fs::readBytes(
                 uitest::find<QLineEdit>(game.program.waitingAddCar(), "txtVIVFile")->text().toStdString()),
             carFile());
    delete game.program.waitingAddCar();
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
  }

  void aTransferErrorIsReportedAndTheListComesBack() {
    Game game;
    QVERIFY(game.loaded);
    HttpReply reset;
    reset.end = HttpReply::End::Reset;
    QPointer<ui::DownloadWindow> window = openSite(game.program, reset);
    QVERIFY(window);
    const QString message = failedDownload(game, window);
    // What happened, in words: no number of the network library's.
    QCOMPARE(message, ui::messages::kDownloadError + QString("The server at 127.0.0.1:%1 closed the connection before "
                                                             "its answer was complete.")
                                                         .arg(site.port()));
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    auto asked = uitest::answerMessageBoxes();
    window->unload();
    QVERIFY(asked->isEmpty());  // no close question: nothing is downloading any more
  }

  // An answer that is no package: nothing is saved or unpacked, the list comes back with the car
  // still selected, and the message gives the status line.
  void anAnswerThatIsNoPackageIsRefused_data() {
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("message");
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray()
                         << "The server at SERVER answered 404 Not Found.";
    QTest::newRow("500") << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray()
                         << "The server at SERVER answered 500 Internal Server Error.";
    QTest::newRow("redirect to a local file") << QByteArray("HTTP/1.1 302 Found") << QByteArray("file:///etc/hostname")
                                              << "The server at SERVER answered 302 Found.";
  }
  void anAnswerThatIsNoPackageIsRefused() {
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, location);
    QFETCH(QString, message);
    Game game;
    QVERIFY(game.loaded);
    HttpReply answer = served(testsupport::makeZip({{"car.viv", carFile()}}));
    answer.statusLine = statusLine;
    if (!location.isEmpty()) answer.headers.push_back({"Location", location});
    QPointer<ui::DownloadWindow> window = openSite(game.program, answer);
    QVERIFY(window);
    QCOMPARE(failedDownload(game, window),
             ui::messages::kDownloadError + message.replace("SERVER", "127.0.0.1:" + QString::number(site.port())));
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
  }

  void aPackageAddressThatIsNoWebAddressIsRefused() {
    Game game;
    QVERIFY(game.loaded);
    site.route("/pitwright/i.d", "Lotus Elise\r\n" + site.url("/shot.gif").toLatin1() + "\r\nfile:///etc/hostname\r\n");
    site.route("/shot.gif", uitest::kGif);
    QPointer<ui::DownloadWindow> window = game.program.loadsite(site.url());
    QVERIFY(uitest::settle(window));
    const QString message = failedDownload(game, window);
    QVERIFY2(message.startsWith(ui::messages::kDownloadError + QString("\"file:///etc/hostname\"")), qPrintable(message));
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
  }

  // A package without end stops at its bound; it goes to its file as it comes, so the program
  // never holds it.
  void anEndlessPackageStopsAtItsBound() {
    Game game;
    QVERIFY(game.loaded);
    HttpReply endless;
    endless.endless = true;
    QPointer<ui::DownloadWindow> window = openSite(game.program, endless);
    QVERIFY(window);
    testsupport::resetPeakMemory();
    const double before = testsupport::residentMegabytes();
    // A quarter of a gigabyte through a debug build on a busy machine.
    QCOMPARE(failedDownload(game, window, 150000),
             ui::messages::kDownloadError + QString("the package is larger than 256 MB"));
    QVERIFY2(testsupport::peakMegabytes() - before < 100, qPrintable(QString::number(testsupport::peakMegabytes() - before)));
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
  }

  void aPackageThatOnlyDripsTimesOut() {
    Game game;
    QVERIFY(game.loaded);
    HttpReply drip = served(testsupport::makeZip({{"car.viv", carFile()}}));
    drip.pieceBytes = 1;
    drip.pieceGapMs = 50;
    QPointer<ui::DownloadWindow> window = openSite(game.program, drip);
    QVERIFY(window);
    uitest::find<net::HttpTransfer>(window, "Inet2")->setSlowestRate(1024, 500ms);
    QCOMPARE(failedDownload(game, window),
             ui::messages::kDownloadError + QString("The server at 127.0.0.1:%1 sent its answer too slowly: less than "
                                                    "1 KB in 0.5 seconds.")
                                                .arg(site.port()));
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
  }

  // A TEMP that takes no folder (here mounted read-only): the download stops and says why.
  void aPackageThatCannotBeSavedStops() {
#ifndef __linux__
    QSKIP("a TEMP that takes no folder is played by a read-only bind mount, which Linux alone has");
#else
    Game game;
    QVERIFY(game.loaded);
    QPointer<ui::DownloadWindow> window = openSite(game.program, served(testsupport::makeZip({{"car.viv", carFile()}})));
    QVERIFY(window);
    const std::string folder = temp().string();
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      window->unload();
      QSKIP("TEMP cannot be mounted read-only here (it needs root, or CAP_SYS_ADMIN)");
    }
    const std::shared_ptr<void> unmount(nullptr, [&](void*) { ::umount2(folder.c_str(), MNT_DETACH); });
    QCOMPARE(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const QString message = failedDownload(game, window);
    QVERIFY2(message.startsWith(ui::messages::kDownloadError + QString("no folder can be made in ")), qPrintable(message));
    QVERIFY(!game.program.isVisible());
    QCOMPARE(leftInTemp(), std::vector<std::string>{});
    window->unload();
#endif
  }

  // The demo car site, served as scripts/run serves it, its packages slowed down: every car installs.
  void theDemoSitesCarsInstall() {
#ifdef _WIN32
    QSKIP("the demo's site server is a Python program of the POSIX side");
#endif
    Game game;
    QVERIFY(game.loaded);
    testsupport::TempDir siteFolder;
    QProcess server;
    fs::create_directory(siteFolder.path() / "site");
    server.start("python3", {QString::fromStdString((kSource / "demo" / "serve-site").string()),
                             QString::fromStdString((siteFolder.path() / "site").string()), "--rate", "300000"});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
    const QString address = "http://127.0.0.1:" + QString::fromLatin1(server.readLine().trimmed());
    QProcess makeSite;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PITWRIGHT_SITE", PITWRIGHT_SITE_TOOL);
    makeSite.setProcessEnvironment(environment);
    makeSite.start(QString::fromStdString((kSource / "demo" / "make-site").string()),
                   {QString::fromStdString((siteFolder.path() / "site").string()), address});
    QVERIFY(makeSite.waitForFinished(60000));
    QCOMPARE(makeSite.exitCode(), 0);
    const char* shots = std::getenv("PITWRIGHT_SCREENSHOTS");

    for (int car = 0;; ++car) {
      QPointer<ui::DownloadWindow> window = game.program.loadsite(address);
      QVERIFY(window);
      QVERIFY(uitest::settle(window));
      if (car == uitest::find<QListView>(window, "lstCars")->model()->rowCount()) {
        window->unload();
        break;
      }
      uitest::selectCar(window, car);
      QVERIFY(uitest::settle(window));
      const QString package = uitest::carData(window, ui::SiteCarList::PackageRole).at(car).mid(address.size() + 1);
      const QString code = QString("DEM%1").arg(car);
      std::shared_ptr<AddCarSeen> seen;
      if (shots && car == 0) {
        seen = std::make_shared<AddCarSeen>();
        seen->answered = uitest::answerDialog<ui::AddCarDialog>([&](ui::AddCarDialog* dialog) {
          QTest::keyClicks(uitest::find<QLineEdit>(dialog, "txtcodename"), code);
          dialog->grab().save(QString(shots) + "/download-addcar.png");
          QTest::mouseClick(uitest::find<QPushButton>(dialog, "cmdadd"), Qt::LeftButton);
        });
        QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
        QTRY_VERIFY(uitest::find<QLabel>(window, "Label5")->text().contains("KB/"));
        window->grab().save(QString(shots) + "/download-demo-progress.png");
      } else {
        seen = answerAddCar(game.program, code);
        QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
      }
      QTRY_VERIFY_WITH_TIMEOUT(!window, kRoadTime);
      QCOMPARE(seen->opened(), 1);
      QCOMPARE(game.installed(code.toLatin1().constData()), zipped(siteFolder.path() / "site" / package.toStdString()));
    }
    server.kill();
    server.waitForFinished();
  }
};

PITWRIGHT_WINDOW_TEST(DownloadTest)

#include "download_test.moc"
