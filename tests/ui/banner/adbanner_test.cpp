#include "ui/banner/adbanner.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <optional>
#include <vector>

#include "gameprefix.h"
#include "modal.h"
#include "net/httptransfer.h"
#include "pictures.h"
#include "platform/config.h"
#include "screen.h"
#include "sitewindow.h"
#include "support/httpserver.h"
#include "support/memory.h"
#include "support/recorder.h"
#include "support/tempdir.h"
#include "testmain.h"
#include "ui/banner/animation.h"
#include "ui/banner/docking.h"
#include "ui/common/controls.h"
#include "ui/common/look.h"
#include "ui/download/downloadwindow.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::HttpReply;
using testsupport::HttpServer;
using testsupport::readFile;
using testsupport::writeFile;
using State = net::HttpTransfer::State;

const QByteArray kAdPath = "/cgi-bin/ads.pl?member=test+E+program+1";

// The 2 x 1 GIF of pictures.h and a 1 x 1 one: told apart by their size.
const QByteArray& kWide = uitest::kGif;
const QByteArray kDot = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

HttpReply failing(const QString& how) {
  HttpReply reply;
  if (how == "no answer") reply.end = HttpReply::End::Silence;
  if (how == "reset") reply.end = HttpReply::End::Reset;
  if (how == "cut short") {
    reply.body = kDot;
    reply.cutAfter = 10;
  }
  return reply;
}

// What the banner shows: the size of its picture, or an empty size.
QSize shown(const ui::AdBanner& banner) {
  const ui::Animation* animation = banner.shownAnimation();
  return animation ? animation->currentImage().size() : QSize();
}

// Where docking puts the banner: centred under the window, touching its bottom edge.
QPoint dockedUnder(const QWidget& window, const QWidget& banner) {
  const QRect frame = window.frameGeometry();
  const double left = frame.left() - (banner.frameGeometry().width() - frame.width()) / 2.0;
  return {static_cast<int>(std::lround(left)), frame.top() + frame.height()};
}

// Times of the banner transfer's state changes, and whether the rotation timer ran meanwhile.
struct StateLog {
  explicit StateLog(ui::AdBanner& banner) {
    clock.start();
    net::HttpTransfer* transfer = uitest::find<net::HttpTransfer>(banner, "inet");
    QObject::connect(transfer, &net::HttpTransfer::stateChanged, transfer, [this, &banner](State state) {
      entries.push_back({state, clock.elapsed()});
      if (uitest::find<QTimer>(banner, "tmrload")->isActive()) timerRanDuringFetch = true;
    });
  }
  // When the n-th (from 1) `state` came; -1 if it has not.
  qint64 at(State state, int n) const {
    for (const auto& [seen, when] : entries) {
      if (seen == state && --n == 0) return when;
    }
    return -1;
  }
  int count(State state) const { return static_cast<int>(std::count_if(
      entries.begin(), entries.end(), [state](const auto& entry) { return entry.first == state; })); }
  QElapsedTimer clock;
  std::vector<std::pair<State, qint64>> entries;
  bool timerRanDuringFetch = false;
};

// Records the order in which the watched windows are hidden.
class HideWatch : public QObject {
 public:
  explicit HideWatch(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) order << watched->objectName();
    return false;
  }
  QStringList order;
};

}  // namespace

class AdvertTest : public QObject {
  Q_OBJECT

  // The ad server of every test: the configuration names it once for the whole run.
  HttpServer ads;
  std::optional<uitest::RunConfig> runConfig;
  testsupport::TempDir temp;
  fs::path bannerFile() const { return temp.path() / "pitwright.gif"; }

  // A car site with one car, for opening the download window.
 private slots:
  void initTestCase() { runConfig.emplace("adaddress=" + ads.url(QString::fromLatin1(kAdPath)).toStdString() + "\n"); }
  void init() {
    qputenv("TEMP", QByteArray::fromStdString(temp.path().string()));
    fs::remove_all(bannerFile());
    ads.route(kAdPath, kWide);
  }

  void startupPlacesTheBannerUnderTheMainWindowThenCentresIt() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    QPointer<ui::AdBanner> banner = program.advertBanner();
    QVERIFY(banner);
    QVERIFY(banner->wanted());
    QCOMPARE(banner->frameGeometry().topLeft(), program.frameGeometry().bottomLeft() + QPoint(0, 1));
    QCOMPARE(uitest::find<QWidget>(banner, "client")->size(), QSize(476, 67));
    QCOMPARE(uitest::find<ui::LinkLabel>(banner, "AniGIFx")->geometry(), QRect(4, 4, 468, 60));
    QCOMPARE(uitest::find<net::HttpTransfer>(banner, "inet")->requestTimeout(), std::chrono::milliseconds(25s));
    QVERIFY(banner->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus));

    program.show();
    QTRY_VERIFY(banner->isVisible());
    QTRY_COMPARE(banner->pos(), dockedUnder(program, *banner));
    QCOMPARE(program.bannerDocking().x, program.frameGeometry().left());
    QCOMPARE(program.bannerDocking().y, program.frameGeometry().top());
    // The first rotation runs as soon as the program is idle.
    QTRY_COMPARE(shown(*banner), QSize(2, 1));
  }

  // The network stack starts with the first fetch; the main window's first paint comes before it.
  void theFirstFetchWaitsUntilTheMainWindowIsOnScreen() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    const qsizetype before = ads.requests().size();
    QTest::qWait(200);
    QCOMPARE(ads.requests().size(), before);
    QVERIFY(!uitest::find<QTimer>(program.advertBanner(), "tmrload")->isActive());

    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    QTRY_COMPARE(ads.requests().size(), before + 1);
    QTRY_COMPARE(shown(*program.advertBanner()), QSize(2, 1));
  }

  void dockingFollowsTheMainWindowOnly_data() {
    QTest::addColumn<QPoint>("by");
    QTest::newRow("stays put") << QPoint(0, 0);
    QTest::newRow("one pixel right") << QPoint(1, 0);
    QTest::newRow("one pixel down") << QPoint(0, 1);
    QTest::newRow("up and left") << QPoint(-37, -20);
    QTest::newRow("far") << QPoint(150, 90);
  }
  void dockingFollowsTheMainWindowOnly() {
    QFETCH(QPoint, by);
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    ui::AdBanner& banner = *program.advertBanner();
    QTRY_COMPARE(banner.pos(), dockedUnder(program, banner));

    // Moved aside, the banner shows whether a tick moved it again.
    banner.move(3, 3);
    program.move(program.pos() + by);
    QTest::qWait(150);
    QCOMPARE(banner.pos(), by.isNull() ? QPoint(3, 3) : dockedUnder(program, banner));
  }

  void aWindowAtExactlyOneOneIsNotDockedUntilItMoves_data() {
    QTest::addColumn<bool>("downloadWindow");
    QTest::newRow("main window") << false;
    QTest::newRow("download window") << true;
  }
  void aWindowAtExactlyOneOneIsNotDockedUntilItMoves() {
    QFETCH(bool, downloadWindow);
    uitest::GamePrefix game;
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    QPointer<ui::DownloadWindow> download = downloadWindow ? program.loadsite(site.url()) : nullptr;
    QWidget& window = downloadWindow ? static_cast<QWidget&>(*download) : program;
    ui::Docking& docking = downloadWindow ? download->bannerDocking() : program.bannerDocking();
    int& x = docking.x;
    int& y = docking.y;
    ui::AdBanner& banner = *program.advertBanner();

    QTRY_COMPARE(banner.pos(), dockedUnder(window, banner));
    window.move(1, 1);
    QTRY_COMPARE(banner.pos(), dockedUnder(window, banner));
    banner.move(300, 300);
    x = 1;
    y = 1;
    QTest::qWait(150);
    QCOMPARE(banner.pos(), QPoint(300, 300));
    window.move(1, 2);
    QTRY_COMPARE(banner.pos(), dockedUnder(window, banner));
    if (download) download->unload();
  }

  void theBannerGoesUnderTheDownloadWindowAndBack() {
    uitest::GamePrefix game;
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    ui::AdBanner& banner = *program.advertBanner();
    QTRY_COMPARE(banner.pos(), dockedUnder(program, banner));
    const QPoint underMain = banner.pos();

    QPointer<ui::DownloadWindow> download = program.loadsite(site.url());
    QVERIFY(download);
    QVERIFY(!program.isVisible());
    QTRY_COMPARE(banner.pos(), dockedUnder(*download, banner));
    QVERIFY(banner.pos() != underMain);
    download->move(download->pos() + QPoint(-25, 40));
    QTRY_COMPARE(banner.pos(), dockedUnder(*download, banner));
    // The hidden main window stays put, so it never takes the banner back meanwhile.
    QTest::qWait(150);
    QCOMPARE(banner.pos(), dockedUnder(*download, banner));

    download->unload();
    QTRY_COMPARE(banner.pos(), underMain);
    QTRY_VERIFY(!download);
  }

  void theAdvertisementsEntryHidesTheBannerWhichStillFollows() {
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    ui::AdBanner& banner = *program.advertBanner();
    banner.rotationInterval = 50ms;
    QVERIFY(uitest::find<QAction>(program, "mnuviewads")->isChecked());
    QVERIFY(uitest::find<QAction>(program, "mnuviewads")->isEnabled());
    QTRY_COMPARE(banner.pos(), dockedUnder(program, banner));
    // Shown once its first picture came; docking may come before that.
    QTRY_VERIFY(banner.isVisible());
    // The choice outlives the test: whatever happens, the next program shows the banner again.
    struct Restore {
      ~Restore() { platform::writeUserSetting("ads", "1"); }
    } restore;

    // Through the entry itself, as a user does: Qt sets the check mark before the handler
    // runs, which must not set it back.
    uitest::find<QAction>(program, "mnuviewads")->trigger();
    QVERIFY(!uitest::find<QAction>(program, "mnuviewads")->isChecked());
    QVERIFY(!banner.isVisible());
    QCOMPARE(platform::loadConfig(platform::userConfigPath()).ads, std::string("0"));
    {
      // Started again, the program keeps the banner hidden and the entry unchecked.
      ui::MainWindow again;
      QVERIFY(again.load());
      again.show();
      QVERIFY(!uitest::find<QAction>(again, "mnuviewads")->isChecked());
      QVERIFY(!again.advertBanner()->isVisible());
      QTest::qWait(100);
      QVERIFY(!again.advertBanner()->isVisible());
      again.close();
    }
    program.move(program.pos() + QPoint(60, -30));
    QTRY_COMPARE(banner.pos(), dockedUnder(program, banner));
    // Off, it fetches nothing: nobody would see the picture.
    const qsizetype fetched = ads.requests().size();
    QTest::qWait(300);
    QCOMPARE(ads.requests().size(), fetched);

    uitest::find<QAction>(program, "mnuviewads")->trigger();
    QVERIFY(uitest::find<QAction>(program, "mnuviewads")->isChecked());
    QVERIFY(banner.isVisible());
    QCOMPARE(banner.pos(), dockedUnder(program, banner));
    QCOMPARE(platform::loadConfig(platform::userConfigPath()).ads, std::string("1"));
    // Back on, the rotation goes on.
    QTRY_VERIFY(ads.requests().size() > fetched + 1);
  }

  // While the window it sits under is minimised or hidden, the banner is not on screen and its
  // frames stand still; the window back, the banner is back in its docked place.
  void theBannerGoesAndComesBackWithItsWindow_data() {
    QTest::addColumn<bool>("downloadWindow");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main window minimised") << false << true;
    QTest::newRow("main window hidden") << false << false;
    QTest::newRow("download window minimised") << true << true;
    QTest::newRow("download window hidden") << true << false;
  }
  void theBannerGoesAndComesBackWithItsWindow() {
    QFETCH(bool, downloadWindow);
    QFETCH(bool, minimise);
    uitest::GamePrefix game;
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QVERIFY(program.load());
    ui::AdBanner& banner = *program.advertBanner();
    banner.rotationInterval = 50ms;
    program.show();
    QTRY_VERIFY(banner.isVisible());
    QPointer<ui::DownloadWindow> download = downloadWindow ? program.loadsite(site.url()) : nullptr;
    QWidget& window = downloadWindow ? static_cast<QWidget&>(*download) : program;
    QTRY_COMPARE(banner.pos(), dockedUnder(window, banner));
    QTRY_VERIFY(banner.isVisible());
    QVERIFY(banner.shownAnimation());
    QCOMPARE(banner.shownAnimation()->state(), ui::Animation::State::Running);

    if (minimise) {
      window.setWindowState(window.windowState() | Qt::WindowMinimized);
    } else {
      window.hide();
    }
    QTRY_VERIFY(!banner.isVisible());
    QCOMPARE(banner.shownAnimation()->state(), ui::Animation::State::Paused);
    // The rotation goes on meanwhile, and a new picture waits paused too.
    ads.route(kAdPath, kDot);
    QTRY_COMPARE(shown(banner), QSize(1, 1));
    QVERIFY(!banner.isVisible());
    QCOMPARE(banner.shownAnimation()->state(), ui::Animation::State::Paused);
    QTest::qWait(100);
    QVERIFY(!banner.isVisible());

    if (minimise) {
      window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    } else {
      window.show();
    }
    QTRY_VERIFY(banner.isVisible());
    QCOMPARE(banner.pos(), dockedUnder(window, banner));
    QCOMPARE(banner.shownAnimation()->state(), ui::Animation::State::Running);
    if (download) download->unload();
  }

  // An empty box is never shown: the banner waits for its first picture, from the server or
  // from the file stored by an earlier run.
  void noBannerBeforeAFirstPicture_data() {
    QTest::addColumn<bool>("stored");
    QTest::newRow("nothing stored") << false;
    QTest::newRow("a picture stored earlier") << true;
  }
  void noBannerBeforeAFirstPicture() {
    QFETCH(bool, stored);
    if (stored) writeFile(bannerFile(), kDot.toStdString());
    ads.route(kAdPath, failing("reset"));
    uitest::GamePrefix game;
    ui::MainWindow program;
    QVERIFY(program.load());
    ui::AdBanner& banner = *program.advertBanner();
    banner.rotationInterval = 100ms;
    bool everShown = false;
    QObject::connect(uitest::find<net::HttpTransfer>(banner, "inet"), &net::HttpTransfer::stateChanged, &banner,
                     [&] { everShown |= banner.isVisible(); });
    StateLog log(banner);
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    if (stored) {
      QTRY_VERIFY(banner.isVisible());
      QCOMPARE(shown(banner), QSize(1, 1));
    } else {
      // Two refused requests, each after a rotation: on a busy machine under Wine, more than
      // QTRY's five seconds.
      QTRY_VERIFY_WITH_TIMEOUT(log.count(net::HttpTransfer::Error) >= 2, 30000);
      QVERIFY(!banner.isVisible());
      QVERIFY(!everShown);
      ads.route(kAdPath, kWide);
      QTRY_VERIFY(banner.isVisible());
      QCOMPARE(shown(banner), QSize(2, 1));
    }
    // From then on a failure keeps the picture on screen.
    ads.route(kAdPath, failing("reset"));
    const int errors = log.count(net::HttpTransfer::Error);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(net::HttpTransfer::Error) > errors, 30000);
    QVERIFY(banner.isVisible());
    QVERIFY(shown(banner).isValid());
  }

  void eachRotationStoresAndShowsThePicture() {
    // Whatever stood at the banner file's name goes, a link as a link: what it pointed to
    // is never written.
    testsupport::TempDir elsewhere;
    const fs::path victim = elsewhere.path() / "precious.txt";
    writeFile(victim, "keep me");
    std::error_code noLink;
    fs::create_symlink(victim, bannerFile(), noLink);
#ifndef _WIN32
    QVERIFY(!noLink);
#endif  // Windows makes links for some accounts only, Wine for none: then the picture alone

    ui::AdBanner banner;
    banner.rotationInterval = 100ms;
    QTRY_COMPARE(shown(banner), QSize(2, 1));
    QCOMPARE(ads.requests().back(), kAdPath);
    QVERIFY(!fs::is_symlink(bannerFile()));
    QCOMPARE(QByteArray::fromStdString(readFile(bannerFile())), kWide);
    QCOMPARE(readFile(victim), std::string("keep me"));

    ads.route(kAdPath, kDot);
    QTRY_COMPARE(shown(banner), QSize(1, 1));
    QCOMPARE(QByteArray::fromStdString(readFile(bannerFile())), kDot);
  }

  // A new picture repaints only itself; the raised border stays on screen all the same.
  void theBorderStaysWhenThePictureChanges() {
    ui::AdBanner banner;
    banner.rotationInterval = 100ms;
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    QTRY_COMPARE(shown(banner), QSize(2, 1));
    const QImage first = uitest::onScreen(banner);
    QCOMPARE(first, uitest::repaintedWhole(banner));
    const QRgb black = qRgb(0, 0, 0);
    QVERIFY(first.pixel(0, 0) != black);
    QVERIFY(first.pixel(first.width() - 1, first.height() - 1) != black);

    ads.route(kAdPath, kDot);
    QTRY_COMPARE(shown(banner), QSize(1, 1));
    const QImage second = uitest::onScreen(banner);
    QVERIFY(second != first);
    QCOMPARE(second, uitest::repaintedWhole(banner));
  }

  void aBodyThatIsNoPictureIsStoredWithoutAWord() {
    ui::AdBanner banner;
    banner.rotationInterval = 100ms;
    QTRY_COMPARE(shown(banner), QSize(2, 1));

    HttpReply page;
    page.statusLine = "HTTP/1.1 500 Internal Server Error";
    page.headers = {{"Content-Type", "text/html"}};
    page.body = "<html><body><h1>500 Internal Server Error</h1></body></html>";
    ads.route(kAdPath, page);
    auto modal = uitest::answerNextModal([](QWidget* window) { window->close(); });
    QTRY_COMPARE(QByteArray::fromStdString(readFile(bannerFile())), page.body);
    QCOMPARE(shown(banner), QSize(2, 1));

    // The banner goes on: the next good picture shows.
    ads.route(kAdPath, kDot);
    QTRY_COMPARE(shown(banner), QSize(1, 1));
    QCOMPARE(*modal, 0);
  }

  void aFailedRotationComesBackAnIntervalAfterTheFailure_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("transferError");
    QTest::newRow("no answer") << "no answer" << true;
    QTest::newRow("reset") << "reset" << true;
    QTest::newRow("cut short") << "cut short" << true;
    QTest::newRow("banner file unwritable") << "unwritable" << false;
  }
  void aFailedRotationComesBackAnIntervalAfterTheFailure() {
    QFETCH(QString, how);
    QFETCH(bool, transferError);
    constexpr int kInterval = 400;
    constexpr int kTimeout = 600;
    ui::AdBanner banner;
    banner.rotationInterval = std::chrono::milliseconds(kInterval);
    uitest::find<net::HttpTransfer>(banner, "inet")->setRequestTimeout(std::chrono::milliseconds(kTimeout));
    StateLog log(banner);
    QTRY_COMPARE(shown(banner), QSize(2, 1));

    // The error state shows the stored picture again, whatever the screen showed last.
    writeFile(bannerFile(), kDot.toStdString());
    if (how == "unwritable") {
      fs::remove(bannerFile());
      fs::create_directory(bannerFile());
      ads.route(kAdPath, kDot);
    } else {
      ads.route(kAdPath, failing(how));
    }
    // The windows keep going while the banner waits: a timer fires in the middle of it.
    bool firedDuringWait = false;
    QObject::connect(
        uitest::find<net::HttpTransfer>(banner, "inet"), &net::HttpTransfer::stateChanged, &banner, [&](State state) {
          if (state == net::HttpTransfer::Resolving && log.count(state) == 2) {
            QTimer::singleShot(50, &banner, [&] {
              firedDuringWait =
                  log.count(net::HttpTransfer::Resolving) == 2 && log.count(net::HttpTransfer::Disconnected) == 1;
            });
          }
        });
    auto modal = uitest::answerNextModal([](QWidget* window) { window->close(); });
    QTRY_VERIFY_WITH_TIMEOUT(log.count(net::HttpTransfer::Resolving) == 3, 5000);

    const qint64 failedStart = log.at(net::HttpTransfer::Resolving, 2);
    const qint64 failedEnd = log.at(transferError ? net::HttpTransfer::Error : net::HttpTransfer::ResponseCompleted,
                                     transferError ? 1 : 2);
    const qint64 retried = log.at(net::HttpTransfer::Resolving, 3);
    QVERIFY(failedEnd >= failedStart);
    // A coarse timer may fire up to a twentieth early.
    QVERIFY2(retried - failedEnd >= kInterval * 9 / 10, qPrintable(QString::number(retried - failedEnd)));
    QVERIFY(retried - failedEnd < kInterval + 3000);
    if (how == "no answer") QVERIFY(failedEnd - failedStart >= kTimeout * 9 / 10);
    QVERIFY(firedDuringWait || how != "no answer");
    QVERIFY(!log.timerRanDuringFetch);
    QCOMPARE(shown(banner), transferError ? QSize(1, 1) : QSize(2, 1));
    QCOMPARE(*modal, 0);
  }

  void aFirstFailureWithNothingStoredLeavesTheBannerEmpty() {
    ads.route(kAdPath, failing("reset"));
    ui::AdBanner banner;
    banner.rotationInterval = 100ms;
    StateLog log(banner);
    QTRY_VERIFY(log.count(net::HttpTransfer::Error) >= 2);
    QCOMPARE(shown(banner), QSize());
    QVERIFY(!fs::exists(bannerFile()));
    ads.route(kAdPath, kWide);
    QTRY_COMPARE(shown(banner), QSize(2, 1));
  }

  // A download window whose frame grows where it stands (a window manager putting its title
  // bar around it after the first docking) has the banner docked under the frame it now has.
  void theBannerFollowsTheDownloadWindowsFrameAsItIsPlaced() {
    uitest::GamePrefix game;
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    ui::AdBanner& banner = *program.advertBanner();
    QPointer<ui::DownloadWindow> download = program.loadsite(site.url());
    QVERIFY(download);
    QTRY_COMPARE(banner.pos(), dockedUnder(*download, banner));
    const QPoint where = download->pos();
    download->setFixedSize(download->width(), download->height() + 30);
    QCOMPARE(download->pos(), where);
    QTRY_COMPARE(banner.pos(), dockedUnder(*download, banner));
    download->unload();
  }

  // The banner's server takes 4 s; the car site's index comes after 300 ms and is listed then.
  void aSlowBannerNeverHoldsUpTheDownloadWindow() {
    uitest::GamePrefix game;
    HttpServer site;
    uitest::serveOneCar(site);
    HttpReply index;
    index.body = "Elise\r\n" + site.url("/shot").toLatin1() + "\r\n" + site.url("/car.zip").toLatin1() + "\r\n";
    index.delayMs = 300;
    site.route("/pitwright/i.d", index);
    ui::MainWindow program;
    QVERIFY(program.load());
    program.show();
    ui::AdBanner& banner = *program.advertBanner();
    QTRY_COMPARE(shown(banner), QSize(2, 1));
    HttpReply slowAd;
    slowAd.body = kDot;
    slowAd.delayMs = 4000;
    ads.route(kAdPath, slowAd);
    // The next rotation starts while the index is on its way.
    uitest::find<QTimer>(banner, "tmrload")->start(50);
    QElapsedTimer clock;
    clock.start();
    QPointer<ui::DownloadWindow> download = program.loadsite(site.url());
    QVERIFY(download);
    QTRY_COMPARE_WITH_TIMEOUT(uitest::find<QListView>(download, "lstCars")->model()->rowCount(), 1, 1000);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ads.requests().back(), kAdPath);
    QVERIFY(uitest::find<net::HttpTransfer>(banner, "inet")->statusCode() ==
            0);  // the banner still waits for its server
    download->unload();
  }

  // A few kilobytes that say "2000 x 2000, 300 frames": decoded whole, gigabytes. The banner
  // refuses it and keeps what it showed, and the program stays small.
  void aPictureBombIsRefused() {
    ui::AdBanner banner;
    banner.rotationInterval = 200ms;
    QTRY_COMPARE(shown(banner), QSize(2, 1));
    QVERIFY(banner.shownAnimation()->keepsFrames());  // a few small frames are kept
    const QByteArray bomb = uitest::gifBomb(2000, 2000, 300);
    QVERIFY(bomb.size() < 10000);
    ads.route(kAdPath, bomb);
    testsupport::resetPeakMemory();
    const double before = testsupport::residentMegabytes();
    StateLog log(banner);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(net::HttpTransfer::ResponseCompleted) >= 2, 5000);
    QCOMPARE(QByteArray::fromStdString(readFile(bannerFile())), bomb);
    QCOMPARE(shown(banner), QSize(2, 1));
    QVERIFY2(testsupport::peakMegabytes() - before < 200, qPrintable(QString::number(testsupport::peakMegabytes())));

    // Within the bounds, many frames are fine: kept at one byte a pixel while they fit, else
    // decoded as they come.
    ads.route(kAdPath, uitest::gifBomb(300, 40, 200));
    QTRY_COMPARE(shown(banner), QSize(300, 40));
    QVERIFY(banner.shownAnimation()->keepsFrames());  // 2.4 MB
    ads.route(kAdPath, uitest::gifBomb(1000, 40, 200));
    QTRY_COMPARE(shown(banner), QSize(1000, 40));
    QVERIFY(!banner.shownAnimation()->keepsFrames());  // 8 MB: frame by frame
  }

  // Past the banner's 1 MiB the fetch fails and the stored picture stays.
  void aBannerPastItsBoundIsNotTaken() {
    ui::AdBanner banner;
    banner.rotationInterval = 200ms;
    QTRY_COMPARE(shown(banner), QSize(2, 1));
    HttpReply endless;
    endless.endless = true;
    ads.route(kAdPath, endless);
    StateLog log(banner);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(net::HttpTransfer::Error) >= 1, 5000);
    QCOMPARE(uitest::find<net::HttpTransfer>(banner, "inet")->failure(), net::HttpTransfer::Failure::TooLarge);
    QCOMPARE(QByteArray::fromStdString(readFile(bannerFile())), kWide);
    QCOMPARE(shown(banner), QSize(2, 1));
  }

  void aClickOpensTheClickAddress() {
    ui::AdBanner banner;
    banner.show();
    testsupport::Recorder opener("xdg-open");
    QTest::mouseClick(uitest::find<ui::LinkLabel>(banner, "AniGIFx"), Qt::LeftButton);
    const auto call = opener.waitForCall();
    QVERIFY(call);
    QCOMPARE(call->front(), (ads.url(kAdPath) + "+advert=NonSSI").toStdString());
  }

  void shutdownDuringAWaitingRotationEndsTheProgram() {
    uitest::GamePrefix game;
    auto program = std::make_unique<ui::MainWindow>();
    QVERIFY(program->load());
    QPointer<ui::AdBanner> banner = program->advertBanner();
    banner->rotationInterval = 50ms;
    program->show();
    // On screen with its first picture, between two rotations; the next one waits for a
    // server that never answers.
    QTRY_VERIFY(banner->isVisible() && uitest::find<QTimer>(banner, "tmrload")->isActive());
    HttpReply silent;
    silent.end = HttpReply::End::Silence;
    ads.route(kAdPath, silent);
    const qsizetype before = ads.requests().size();
    HideWatch hidden{banner, program.get()};
    // Closed while the banner waits for its server, which would keep it for 25 s.
    QObject::connect(uitest::find<net::HttpTransfer>(banner, "inet"), &net::HttpTransfer::stateChanged, program.get(),
                     [&](State state) {
                       if (state == net::HttpTransfer::RequestSent)
                         QTimer::singleShot(100, program.get(), [&] { program->close(); });
                     });
    auto modal = uitest::answerNextModal([](QWidget* window) { window->close(); });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(hidden.order, (QStringList{"advert", "main"}));
    QCOMPARE(ads.requests().size(), before + 1);
    QTRY_VERIFY(!banner);
    QCOMPARE(*modal, 0);
    program.reset();
  }
};

PITWRIGHT_WINDOW_TEST(AdvertTest)

#include "adbanner_test.moc"
