/*
 * Drives the download window end to end against local HTTP servers from testsupport. Each test
 * routes paths on an HttpServer, opens the window through MainWindow::loadsite (or builds one
 * directly), and waits for it with settle. It then checks the car list, the screenshot label, the
 * screenshot file, the message box texts recorded by answerMessageBoxes, and the requests the
 * server saw or abandoned. initTestCase writes the menuSites addresses into the run config once,
 * and init points TEMP at the class's temporary directory before every test, so the window's
 * screenshot lands at screenshotFile(). Most tests end with window->unload().
 */
#include "ui/download/downloadwindow.h"
#include "ui/banner/docking.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "captions.h"
#include "modal.h"
#include "net/httptransfer.h"
#include "pictures.h"
#include "sitewindow.h"
#include "support/memory.h"
#include "support/httpserver.h"
#include "support/recorder.h"
#include "support/tempdir.h"
#include "testmain.h"
#include "ui/download/statuspopup.h"
#include "ui/common/controls.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "ui/common/messages.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::HttpReply;
using testsupport::HttpServer;
using testsupport::readFile;
using uitest::kGif;
using uitest::listed;
using uitest::png;
using uitest::settle;

QByteArray record(const QByteArray& name, const QString& screenshot, const QString& package) {
  return name + "\r\n" + screenshot.toLatin1() + "\r\n" + package.toLatin1() + "\r\n";
}

// The popup texts of one fetch, in the order they are shown; a window that fetches the index and
// then the first screenshot shows this sequence twice.
const QStringList kFetchTexts = {"Contacting site...", "Connecting to site...", "Requesting data...",
                                 "Retrieving response...", "Disconnecting..."};

// Records the status popup's text each time it is shown.
class PopupWatch : public QObject {
 public:
  // Filtering on the whole application catches Show events of popups created after the watch, so
  // it must be constructed before the window starts fetching.
  PopupWatch() { qApp->installEventFilter(this); }
  // A popup is recognised only by its object name "cfo", and its text is read from the child label
  // "infomer". Returning false lets every event go on, so the watch never changes what is shown.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "cfo") {
      if (auto* label = watched->findChild<QLabel*>("infomer")) texts << label->text();
    }
    return false;
  }
  // One entry per Show, in order; a text shown twice is recorded twice.
  QStringList texts;
};

// The download window open on a site of one car whose package never comes; null when the
// index did not arrive.
QPointer<ui::DownloadWindow> openOnASilentPackage(HttpServer& site, ui::MainWindow& program) {
  // serveOneCar gives an index of one car, and the package route is then replaced with a reply
  // that never answers. A download started from this window stays in progress until it is
  // cancelled or abandoned.
  uitest::serveOneCar(site);
  HttpReply silent;
  silent.end = HttpReply::End::Silence;
  site.route("/car.zip", silent);
  QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
  // A window that does not settle is reported as null, so the caller's QVERIFY(window) fails
  // rather than testing a half-loaded window.
  if (window && !settle(window)) return nullptr;
  return window;
}

// Checked after settle to prove that the popup is hidden once every fetch has ended.
bool popupShown() { return uitest::shownWidget<ui::StatusPopup>() != nullptr; }

// A message of a failed fetch: the line that says which fetch failed, then what happened.
QString told(const char* fetch, const QString& what) { return fetch + QString("\n") + what; }

// The rows name the server as SERVER; the test knows its port.
QStringList withServer(QStringList texts, const HttpServer& site) {
  return texts.replaceInStrings("SERVER", "127.0.0.1:" + QString::number(site.port()));
}

// A port on this machine where nothing listens.
quint16 closedPort() {
  // Port 0 lets the system choose a free port. The listener is destroyed on return, which leaves
  // that port with nothing listening.
  QTcpServer listener;
  // 0 reports failure; the caller verifies that the port is not 0.
  if (!listener.listen(QHostAddress::LocalHost, 0)) return 0;
  return listener.serverPort();
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name.
class DownloadWindowTest : public QObject {
  Q_OBJECT

  // The car sites of the menus, all on this machine; the menus read their addresses once.
  HttpServer menuSites;
  // Built in initTestCase, once menuSites has a port to put in the addresses.
  std::optional<uitest::RunConfig> runConfig;
  // The temporary directory that init names as TEMP.
  testsupport::TempDir temp;
  // Where the window writes each fetched screenshot, given the TEMP value set in init.
  fs::path screenshotFile() const { return temp.path() / "pitwrighta.gif"; }

 private slots:
  // Each menu site is a path prefix on the single menuSites server, so a test routes
  // "/one/pitwright/i.d" and similar paths to serve a menu entry.
  void initTestCase() {
    const auto address = [&](const char* path) { return menuSites.url(path).toStdString(); };
    runConfig.emplace("carsite1=" + address("/one") + "\ncarsite2=" + address("/two") + "\ncarsite3=" +
                      address("/three") + "\ncarsite4=" + address("/four") + "\nlocalserver=" + address("/local") + "\n");
  }
  // Runs before every test, so each window writes its screenshot into the temporary directory.
  void init() {
    qputenv("TEMP", QByteArray::fromStdString(temp.path().string()));
    // Removed so that no test sees a screenshot left behind by an earlier one.
    fs::remove(screenshotFile());
  }

  // Checks the window's fixed look, the list and its data roles, the transfer time-outs and the
  // banner docking, and that every screenshot is fetched afresh.
  void opensOnTheSiteInPlaceOfTheMainWindow() {
    HttpServer site;
    site.route("/pitwright/i.d", record("Lotus Elise", site.url("/shots/elise.gif"), site.url("/cars/elise.zip")) +
                                     record("Citro\xEBn SM", site.url("/shots/sm.gif"), site.url("/cars/sm.zip")));
    site.route("/shots/elise.gif", kGif);
    // The picture is decoded from its bytes, not from its name: this PNG is shown at 4 by 3.
    site.route("/shots/sm.gif", png());  // named .gif, holding a PNG
    ui::MainWindow program;
    program.show();
    program.bannerDocking().x = 5;
    PopupWatch popup;
    // Records the text of every message box answered from here on; this test expects none.
    auto messages = uitest::answerMessageBoxes();

    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QVERIFY(window->isVisible());
    QVERIFY(!program.isVisible());
    QCOMPARE(window->windowTitle(), QString("Download Cars - Pitwright"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->size(), QSize(ui::px(7020), ui::px(3900)));
    QCOMPARE(window->palette().color(QPalette::Window), ui::kGrey);
    // Grey from edge to edge: no black strips down its sides.
    QVERIFY(!window->findChild<QFrame*>("Picture1"));
    QVERIFY(!window->findChild<QFrame*>("Picture2"));
    QCOMPARE(uitest::find<ui::LinkLabel>(window, "lblURL")->text(), site.url());
    QVERIFY(uitest::find<ui::LinkLabel>(window, "lblURL")->font().underline());
    QCOMPARE(uitest::find<QLabel>(window, "Label3")->text(), QString("Cars available at site for download :"));

    QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), (QStringList{"Lotus Elise", QString::fromLatin1("Citro\xEBn SM")}));
    QCOMPARE(uitest::carData(window, ui::SiteCarList::ScreenshotRole),
             (QStringList{site.url("/shots/elise.gif"), site.url("/shots/sm.gif")}));
    QCOMPARE(uitest::carData(window, ui::SiteCarList::PackageRole),
             (QStringList{site.url("/cars/elise.zip"), site.url("/cars/sm.zip")}));
    QVERIFY(uitest::find<QListView>(window, "lstCars")->uniformItemSizes());
    QVERIFY(uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    QVERIFY(uitest::find<QFrame>(window, "Frame1")->isVisible());
    QVERIFY(!uitest::find<QFrame>(window, "Frame3")->isVisible());
    QCOMPARE(uitest::find<QListView>(window, "lstCars")->currentIndex().row(), 0);
    // inet carries the index and screenshot fetches, with 60 seconds.
    QCOMPARE(uitest::find<net::HttpTransfer>(window, "inet")->requestTimeout(), 60s);
    // Inet2 carries the package download, with twice as long.
    QCOMPARE(uitest::find<net::HttpTransfer>(window, "Inet2")->requestTimeout(), 120s);
    QCOMPARE(window->bannerDocking().x, 1);
    QCOMPARE(window->bannerDocking().y, 1);

    // The first car's screenshot came with the index, through the temporary file.
    QVERIFY(!uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    QCOMPARE(uitest::find<QLabel>(window, "imgcar")->pixmap().size(), QSize(2, 1));
    // The file holds the bytes exactly as the server sent them.
    QCOMPARE(QByteArray::fromStdString(readFile(screenshotFile())), kGif);
    // Only the first car's screenshot is fetched with the index; the second car's is not fetched
    // ahead.
    QCOMPARE(site.requests(), (QList<QByteArray>{"/pitwright/i.d", "/shots/elise.gif"}));
    // Five popup texts per fetch: one run for the index, one for the screenshot.
    QCOMPARE(popup.texts, kFetchTexts + kFetchTexts);
    QVERIFY(!popupShown());

    // Every selection fetches again: there is no cache.
    uitest::selectCar(window, 1);
    QVERIFY(settle(window));
    QCOMPARE(uitest::find<QLabel>(window, "imgcar")->pixmap().size(), QSize(4, 3));
    QCOMPARE(QByteArray::fromStdString(readFile(screenshotFile())), png());
    uitest::selectCar(window, 0);
    QVERIFY(settle(window));
    QCOMPARE(uitest::find<QLabel>(window, "imgcar")->pixmap().size(), QSize(2, 1));
    QCOMPARE(site.requests().size(), 4);
    QCOMPARE(site.requests().back(), QByteArray("/shots/elise.gif"));
    QVERIFY(messages->isEmpty());
    QCOMPARE(program.bannerDocking().x, 5);  // untouched until the window closes
    window->unload();
  }

  // Opens a one-car site and hands the settled window to the shared caption and accessible-name
  // checks.
  void captionsFitTheirControls() {
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    uitest::verifyCaptionsFit(window);
    uitest::verifyAccessibleNames(window);
    window->unload();
  }

  // Columns: the status line of the index reply; an optional X-Note header; the index body, whose
  // SHOT and PKG are replaced with this server's addresses; and the expected cars, count of
  // screenshot addresses, Load button state, current row (-1 for none) and messages (SERVER for
  // the address).
  void readsTheIndex_data() {
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("cars");
    QTest::addColumn<int>("screenshots");  // the cars with a screenshot address
    QTest::addColumn<bool>("loadEnabled");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("messages");
    const QByteArray ok = "HTTP/1.1 200 OK";
    const QStringList none;
    const QStringList cutShort{told(ui::messages::kNoConnection, ui::messages::kIndexCutShort)};
    const QStringList notSetUp{ui::messages::kSiteNotSetUp};
    const QByteArray two = "Elise\r\nSHOT\r\nPKG\r\nViper\r\nSHOT\r\nPKG\r\n";
    // The well-formed case: two records of CR LF lines give two cars, both with screenshots, and
    // the first car selected.
    QTest::newRow("CR LF") << ok << QByteArray() << two << QStringList{"Elise", "Viper"} << 2 << true << 0 << none;
    // Without CR the body holds no finished line, so the index counts as cut short: no cars, Load
    // disabled, nothing selected.
    QTest::newRow("LF alone") << ok << QByteArray() << QByteArray("Elise\nSHOT\nPKG\n") << none << 0 << false << -1
                              << cutShort;
    // Each later line loses its first byte: the screenshot address is no web address.
    QTest::newRow("CR alone") << ok << QByteArray() << QByteArray("Elise\rSHOT\rPKG\r") << QStringList{"Elise"} << 1
                              << true << 0
                              << QStringList{told(ui::messages::kScreenshotFailed,
                                                  QString(ui::messages::kNotAWebAddress).arg("ttp://SERVER/shot"))};
    // Two whole records and then "Vip" with no line end: both cars are listed, yet Load is
    // disabled, no row is current, and the index is reported as cut short.
    QTest::newRow("trailing bytes") << ok << QByteArray() << two + "Vip" << QStringList{"Elise", "Viper"} << 2 << false
                                    << -1 << cutShort;
    // The closing blank line becomes a car with an empty name and no screenshot address, so one of
    // the two cars has a screenshot.
    QTest::newRow("blank line at the end") << ok << QByteArray() << QByteArray("Elise\r\nSHOT\r\nPKG\r\n\r\n")
                                           << QStringList{"Elise", ""} << 1 << true << 0 << none;
    // A last record of only a name is still listed, with no screenshot address.
    QTest::newRow("lines not a multiple of three") << ok << QByteArray() << QByteArray("Elise\r\nSHOT\r\nPKG\r\nViper\r\n")
                                                   << QStringList{"Elise", "Viper"} << 1 << true << 0 << none;
    // An empty body lists nothing and leaves Load enabled, but it brings the index-empty message.
    QTest::newRow("empty") << ok << QByteArray() << QByteArray() << none << 0 << true << -1
                           << QStringList{told(ui::messages::kNoConnection, ui::messages::kIndexEmpty)};
    // Any 404, whatever its reason phrase or body, means the site is not set up and the window
    // closes.
    QTest::newRow("404 page") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray()
                              << QByteArray("<html><body>Not Found</body></html>") << none << 0 << false << -1
                              << notSetUp;
    QTest::newRow("404 in lower case") << QByteArray("HTTP/1.1 404 not found") << QByteArray() << two << none << 0
                                       << false << -1 << notSetUp;
    QTest::newRow("404 in other words") << QByteArray("HTTP/1.1 404 File missing") << QByteArray() << two << none << 0
                                        << false << -1 << notSetUp;
    // An error page is never read as an index, whatever it holds.
    const QStringList answered500{
        told(ui::messages::kNoConnection, "The server at SERVER answered 500 Internal Server Error.")};
    // Other error statuses are reported with their code and reason phrase, and the body is
    // ignored.
    QTest::newRow("500 page") << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray()
                              << QByteArray("<html>\r\n</html>\r\n") << none << 0 << false << -1 << answered500;
    QTest::newRow("500 whose page reads as an index")
        << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray() << two << none << 0 << false << -1
        << answered500;
    QTest::newRow("403") << QByteArray("HTTP/1.1 403 Forbidden") << QByteArray() << two << none << 0 << false << -1
                         << QStringList{told(ui::messages::kNoConnection, "The server at SERVER answered 403 Forbidden.")};
    // Only the status line decides: a header value that reads "404 Not Found" still leaves a
    // normal 200 index.
    QTest::newRow("200 whose header holds the three words")
        << ok << QByteArray("404 Not Found") << two << QStringList{"Elise", "Viper"} << 2 << true << 0 << none;
  }
  // A site that is not set up has nothing to show: its window closes with the message, and the
  // window it stood in for is back.
  void readsTheIndex() {
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, index);
    HttpServer site;
    HttpReply reply;
    reply.statusLine = statusLine;
    // The header is added only for the row that has one.
    if (!note.isEmpty()) reply.headers = {{"X-Note", note}};
    // replace changes the fetched copy in place, so the served body carries this server's own
    // addresses.
    reply.body = index.replace("SHOT", site.url("/shot").toLatin1()).replace("PKG", site.url("/car.zip").toLatin1());
    site.route("/pitwright/i.d", reply);
    site.route("/shot", kGif);
    ui::MainWindow program;
    auto shown = uitest::answerMessageBoxes();

    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QFETCH(QStringList, messages);
    // The messages must match in full, in number and order as well as text.
    QCOMPARE(*shown, withServer(messages, site));
    QVERIFY(!popupShown());
    // A site that is not set up deletes its window later, hence QTRY_VERIFY, and leaves the main
    // window shown again.
    if (shown->contains(ui::messages::kSiteNotSetUp)) {
      QTRY_VERIFY(!window);
      QVERIFY(program.isVisible());
      return;
    }
    QTEST(listed(uitest::find<QListView>(window, "lstCars")), "cars");
    const QStringList shots = uitest::carData(window, ui::SiteCarList::ScreenshotRole);
    // Counts the cars whose screenshot address is not empty.
    QTEST(static_cast<int>(std::count_if(shots.begin(), shots.end(), [](const QString& a) { return !a.isEmpty(); })),
          "screenshots");
    QTEST(uitest::find<QPushButton>(window, "cmdload")->isEnabled(), "loadEnabled");
    QTEST(uitest::find<QListView>(window, "lstCars")->currentIndex().row(), "selected");
    QVERIFY(window->isVisible());
    window->unload();
  }

  // Each row sets the reply for the second car's screenshot. The file column is what the
  // screenshot file holds afterwards: "old picture" where the fetch wrote nothing, or the body
  // where it was written yet could not be shown.
  void showsTheScreenshot_data() {
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<HttpReply::End>("end");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");
    const QByteArray ok = "HTTP/1.1 200 OK";
    const QByteArray page = "<html><body>No such picture</body></html>";
    const QByteArray old = "old picture";
    const auto close = HttpReply::End::Close;
    QTest::newRow("GIF") << ok << kGif << close << true << kGif << QStringList();
    QTest::newRow("PNG named .gif") << ok << png() << close << true << png() << QStringList();
    // A 200 page is written to the file but not shown, and is reported as a page rather than a
    // picture.
    QTest::newRow("HTML page with status 200")
        << ok << page << close << false << page
        << QStringList{told(ui::messages::kScreenshotFailed, ui::messages::kScreenshotIsAPage)};
    // A 404 gets its own message, without the fetch line, and leaves the old file untouched.
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found") << page << close << false << old
                         << QStringList{ui::messages::kScreenshotMissing};
    QTest::newRow("404 in other words") << QByteArray("HTTP/1.1 404 File not found") << page << close << false << old
                                        << QStringList{ui::messages::kScreenshotMissing};
    // One message, naming what happened.
    QTest::newRow("connection reset")
        << ok << kGif << HttpReply::End::Reset << false << old
        << QStringList{told(ui::messages::kScreenshotFailed,
                            "The server at SERVER closed the connection before its answer was complete.")};
    QTest::newRow("500 with a picture")
        << QByteArray("HTTP/1.1 500 Internal Server Error") << kGif << close << false << old
        << QStringList{told(ui::messages::kScreenshotFailed, "The server at SERVER answered 500 Internal Server Error.")};
    QTest::newRow("403") << QByteArray("HTTP/1.1 403 Forbidden") << kGif << close << false << old
                         << QStringList{told(ui::messages::kScreenshotFailed, "The server at SERVER answered 403 Forbidden.")};
    // It waits no longer than its time-out, and says how long that was.
    QTest::newRow("no answer") << ok << kGif << HttpReply::End::Silence << false << old
                               << QStringList{told(ui::messages::kScreenshotFailed,
                                                   "The server at SERVER sent nothing for 0.4 seconds.")};
    // Bytes that begin like a GIF but do not decode are written to the file, not shown, and
    // reported as no picture.
    QTest::newRow("text that is no picture")
        << ok << QByteArray("GIF89a, or so it says") << close << false << QByteArray("GIF89a, or so it says")
        << QStringList{told(ui::messages::kScreenshotFailed, ui::messages::kScreenshotNoPicture)};
  }
  // Opens a two-car index whose first screenshot is good, then selects the second car, whose reply
  // comes from the row.
  void showsTheScreenshot() {
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, body);
    QFETCH(HttpReply::End, end);
    QFETCH(QStringList, messages);
    testsupport::writeFile(screenshotFile(), "old picture");
    HttpServer site;
    site.route("/pitwright/i.d", record("Elise", site.url("/good"), site.url("/car.zip")) +
                                     record("Viper", site.url("/shot"), site.url("/car.zip")));
    site.route("/good", kGif);
    HttpReply shot;
    shot.statusLine = statusLine;
    shot.body = body;
    // HTML bodies are served as HTML, as a web server would send an error page.
    if (body.startsWith("<html>")) shot.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    shot.end = end;
    site.route("/shot", shot);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QVERIFY(!uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    testsupport::writeFile(screenshotFile(), "old picture");
    // Shortened only for the silent reply, so the row ends quickly; the message then reports 0.4
    // seconds.
    if (end == HttpReply::End::Silence) uitest::find<net::HttpTransfer>(window, "inet")->setRequestTimeout(400ms);

    // Recording starts after the first screenshot, so only the messages of the row's own fetch
    // count.
    auto shown = uitest::answerMessageBoxes();
    uitest::selectCar(window, 1);
    QVERIFY(settle(window));
    // On failure the label holds no picture, so the first car's screenshot does not stay on
    // screen.
    QTEST(!uitest::find<QLabel>(window, "imgcar")->pixmap().isNull(), "shown");
    QTEST(QByteArray::fromStdString(readFile(screenshotFile())), "file");
    QCOMPARE(*shown, withServer(messages, site));
    QVERIFY(!popupShown());
    window->unload();
  }

  // The index ends with a name line alone, so the second car has no screenshot address.
  void aCarWithoutAScreenshotLineShowsNothing() {
    HttpServer site;
    site.route("/pitwright/i.d", record("Elise", site.url("/shot"), site.url("/car.zip")) + "Viper\r\n");
    site.route("/shot", kGif);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    auto messages = uitest::answerMessageBoxes();
    uitest::selectCar(window, 1);
    QVERIFY(settle(window));
    // Selecting it reports the missing address and shows no picture.
    QCOMPARE(*messages, QStringList{told(ui::messages::kScreenshotFailed, ui::messages::kNoScreenshotAddress)});
    QVERIFY(uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    // No request is made for it: the server has seen only the index and the first screenshot.
    QCOMPARE(site.requests().size(), 2);
    window->unload();
  }

  // The package addresses "p" are never fetched here; only the screenshots matter.
  void aNewSelectionOvertakesAScreenshotStillOnItsWay() {
    HttpServer site;
    site.route("/pitwright/i.d", record("Elise", site.url("/first"), "p") + record("Viper", site.url("/slow"), "p") +
                                     record("Cobra", site.url("/third"), "p"));
    site.route("/first", kGif);
    HttpReply slow;
    slow.body = kGif;
    // The second screenshot is held back for a second, long enough to select the third car while
    // it is still on its way.
    slow.delayMs = 1000;
    site.route("/slow", slow);
    site.route("/third", png());
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    auto messages = uitest::answerMessageBoxes();
    uitest::selectCar(window, 1);
    // Waits until the server has the slow request, so the new selection really does overtake a
    // fetch in progress.
    QTRY_COMPARE(site.requests().size(), 3);  // the slow one is on its way
    uitest::selectCar(window, 2);
    QVERIFY(settle(window));
    // The slow one was given up: the server saw its client go, so it can bring no message.
    QTRY_COMPARE(site.abandoned(), QList<QByteArray>{"/slow"});
    QVERIFY(messages->isEmpty());
    // The picture and the file are the third car's PNG, not the late GIF.
    QCOMPARE(uitest::find<QLabel>(window, "imgcar")->pixmap().size(), QSize(4, 3));
    QCOMPARE(QByteArray::fromStdString(readFile(screenshotFile())), png());
    QCOMPARE(site.requests(), (QList<QByteArray>{"/pitwright/i.d", "/first", "/slow", "/third"}));
    window->unload();
  }

  // The first load succeeds; the index route is then swapped for one that never answers, and the
  // index is fetched again.
  void aSiteThatNeverAnswersFailsWithinTheTimeOut() {
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    HttpReply silent;
    silent.end = HttpReply::End::Silence;
    site.route("/pitwright/i.d", silent);
    // With a 300 ms time-out the message reports 0.3 seconds.
    uitest::find<net::HttpTransfer>(window, "inet")->setRequestTimeout(300ms);
    auto messages = uitest::answerMessageBoxes();
    window->fetchIndex();
    QVERIFY(settle(window));
    // One message, and it says what happened.
    QCOMPARE(*messages, withServer({told(ui::messages::kNoConnection, "The server at SERVER sent nothing for 0.3 seconds.")},
                                   site));
    QVERIFY(!popupShown());
    window->unload();
  }

  // Nothing listens where the site or its screenshot is: which fetch failed, then that.
  void aRefusedConnectionIsToldAsSuch() {
    const QString refused = "The server at 127.0.0.1:%1 refused the connection: no web server is running there.";
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    ui::MainWindow program;
    auto messages = uitest::answerMessageBoxes();
    // Part one: the site itself is on the closed port, so the index fetch is refused.
    QPointer<ui::DownloadWindow> window = program.loadsite(QString("http://127.0.0.1:%1").arg(port));
    QVERIFY(window);
    QVERIFY(settle(window));
    QCOMPARE(*messages, QStringList{told(ui::messages::kNoConnection, refused.arg(port))});
    window->unload();

    HttpServer site;
    // Part two: a live index whose only screenshot is on the closed port.
    site.route("/pitwright/i.d", record("Elise", QString("http://127.0.0.1:%1/shot.gif").arg(port), site.url("/car.zip")));
    // Cleared so that only the second window's messages are compared.
    messages->clear();
    window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QCOMPARE(*messages, QStringList{told(ui::messages::kScreenshotFailed, refused.arg(port))});
    // A refused screenshot leaves the label empty.
    QVERIFY(uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    window->unload();
  }

  // A site address typed without a usable scheme is named in the message.
  void anUnusableSiteAddressIsNamed() {
    ui::MainWindow program;
    auto messages = uitest::answerMessageBoxes();
    // ftp is not accepted; the message names the full index address, the site with
    // "/pitwright/i.d" added.
    QPointer<ui::DownloadWindow> window = program.loadsite("ftp://127.0.0.1");
    QVERIFY(window);
    QVERIFY(settle(window));
    QCOMPARE(*messages, QStringList{told(ui::messages::kNoConnection,
                                         QString(ui::messages::kNotAWebAddress).arg("ftp://127.0.0.1/pitwright/i.d"))});
    window->unload();
  }

  void closingBringsTheMainWindowBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Enter on Close") << "Enter";
  }
  // Each way of closing must show the main window at once and then delete the download window.
  void closingBringsTheMainWindowBack() {
    QFETCH(QString, how);
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    program.show();
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    program.bannerDocking().x = 300;
    program.bannerDocking().y = 200;
    if (how == "Close") {
      QTest::mouseClick(uitest::find<QPushButton>(window, "cmdclose"), Qt::LeftButton);
    } else if (how == "close box") {
      window->close();
    } else {
      uitest::find<QPushButton>(window, "cmdclose")->setFocus();
      QTest::keyClick(uitest::find<QPushButton>(window, "cmdclose"), Qt::Key_Return);
    }
    QVERIFY(program.isVisible());
    QCOMPARE(program.bannerDocking().x, 1);
    QCOMPARE(program.bannerDocking().y, 1);
    // The window is deleted after the close returns, hence QTRY_VERIFY.
    QTRY_VERIFY(!window);
  }

  // The window needs no main window: any window can be the one it stands in for. Closing shows
  // that window again and says so once; the window goes with it.
  void anyWindowCanBeTheOneItStandsIn() {
    HttpServer site;
    uitest::serveOneCar(site);
    QWidget standIn;
    standIn.show();
    auto messages = uitest::answerMessageBoxes();
    // Built directly with the plain widget as the first argument, the window it stands in for.
    QPointer<ui::DownloadWindow> window = new ui::DownloadWindow(&standIn, nullptr);
    QSignalSpy closed(window.data(), &ui::DownloadWindow::closed);
    window->open(site.url());
    QVERIFY(settle(window));
    QVERIFY(window->isVisible());
    QVERIFY(!standIn.isVisible());
    QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Elise"});
    QVERIFY(!uitest::find<QLabel>(window, "imgcar")->pixmap().isNull());
    QCOMPARE(closed.size(), 0);
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdclose"), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QVERIFY(standIn.isVisible());
    QTRY_VERIFY(!window);
    QCOMPARE(closed.size(), 1);
    QVERIFY(messages->isEmpty());

    // The main window deletes the download window it opened when it goes itself.
    auto* program = new ui::MainWindow;
    program->show();
    window = program->loadsite(site.url());
    QVERIFY(settle(window));
    delete program;
    QVERIFY(!window);
  }

  // Rows give the answer to the close question: No keeps the window and its download, Yes closes
  // both.
  void closingWhileDownloadingAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void closingWhileDownloadingAsksFirst() {
    QFETCH(bool, yes);
    HttpServer site;
    ui::MainWindow program;
    program.show();
    QPointer<ui::DownloadWindow> window = openOnASilentPackage(site, program);
    QVERIFY(window);
    // Starts downloading the package, which never arrives.
    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QVERIFY(uitest::find<net::HttpTransfer>(window, "Inet2")->stillExecuting());
    // Waits until the server has the request, so that giving it up can be seen in abandoned().
    QTRY_VERIFY(site.requests().contains("/car.zip"));  // the server has the request
    // Set so that the Yes branch can prove closing resets it to 1 and the No branch can prove it
    // is untouched.
    program.bannerDocking().x = 300;

    // Closing asks first; the window stays shown until the question is answered.
    window->close();
    QVERIFY(window->isVisible());  // until the question is answered
    // answerCloseQuestion answers with the given button and returns the question's text.
    QCOMPARE(uitest::answerCloseQuestion(window, yes ? QMessageBox::Yes : QMessageBox::No),
             QString(ui::messages::kStillDownloading));
    if (yes) {
      QVERIFY(program.isVisible());
      QCOMPARE(program.bannerDocking().x, 1);
      QTRY_VERIFY(!window);
      // The download was given up: the server saw its client go.
      QTRY_COMPARE(site.abandoned(), QList<QByteArray>{"/car.zip"});
    } else {
      // No leaves everything as it was: the window shown, the main window hidden, the transfer
      // running and the progress frame showing.
      QVERIFY(window->isVisible());
      QVERIFY(!program.isVisible());
      QCOMPARE(program.bannerDocking().x, 300);
      QVERIFY(uitest::find<net::HttpTransfer>(window, "Inet2")->stillExecuting());
      QVERIFY(uitest::find<QFrame>(window, "Frame3")->isVisible());
      QVERIFY(site.abandoned().isEmpty());
      // Asked again, the question goes on with the download.
      window->close();
      // A Yes on the second asking still closes the window.
      QCOMPARE(uitest::answerCloseQuestion(window, QMessageBox::Yes), QString(ui::messages::kStillDownloading));
      QTRY_VERIFY(!window);
    }
  }

  void downloadCarsEntriesOpenTheirSite_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");
    QTest::newRow("site 1") << "mnudlsite1" << "/one";
    QTest::newRow("site 2") << "mnudlsite2" << "/two";
    QTest::newRow("site 3") << "mnudlsite3" << "/three";
    QTest::newRow("site 4") << "mnudlsite4" << "/four";
    QTest::newRow("local server") << "mnudllocal" << "/local";
  }
  // menuSites is shared by all rows, so its routes and requests pile up; before marks where this
  // row's requests begin.
  void downloadCarsEntriesOpenTheirSite() {
    QFETCH(QString, entry);
    QFETCH(QString, path);
    const QByteArray site = path.toLatin1();
    menuSites.route(site + "/pitwright/i.d", record("Car of " + site, menuSites.url(path + "/shot"), "p"));
    menuSites.route(site + "/shot", kGif);
    ui::MainWindow program;
    program.show();
    const qsizetype before = menuSites.requests().size();

    // Twice: every opening starts from empty lists and reads the index again.
    for (int opening = 1; opening <= 2; ++opening) {
      // Each opening runs the menu action again, so the row checks that a second opening starts
      // from nothing.
      program.findChild<QAction*>(entry)->trigger();
      auto* window = uitest::shownDownloadWindow();
      QVERIFY(window);
      QVERIFY(settle(window));
      QCOMPARE(uitest::find<ui::LinkLabel>(window, "lblURL")->text(), menuSites.url(path));
      QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Car of " + path});
      QVERIFY(!program.isVisible());
      // Held in a QPointer so the loop can wait for the deferred deletion before opening again.
      QPointer<ui::DownloadWindow> held(window);
      window->unload();
      QTRY_VERIFY(!held);
    }
    // Both openings fetch the index and the screenshot again.
    QCOMPARE(menuSites.requests().mid(before),
             (QList<QByteArray>{site + "/pitwright/i.d", site + "/shot", site + "/pitwright/i.d", site + "/shot"}));
  }

  void otherOpensTheTypedSite_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    // Columns: what is typed into the input dialog, the address the window then shows (PORT
    // becomes the server's port), and the first path the server must see.
    QTest::addColumn<QByteArray>("indexPath");
    // The trailing slash stays in the address; the server sees the path without the doubled one.
    QTest::newRow("address with its scheme") << "http://127.0.0.1:PORT/" << "http://127.0.0.1:PORT/" << QByteArray("/pitwright/i.d");
    // As people type addresses: the scheme is understood.
    QTest::newRow("host and port alone") << "127.0.0.1:PORT" << "http://127.0.0.1:PORT" << QByteArray("/pitwright/i.d");
    // A path after the port comes before the index path.
    QTest::newRow("host with a path") << "127.0.0.1:PORT/cars" << "http://127.0.0.1:PORT/cars"
                                      << QByteArray("/cars/pitwright/i.d");
  }
  void otherOpensTheTypedSite() {
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QFETCH(QByteArray, indexPath);
    HttpServer site;
    const QString port = QString::number(site.port());
    typed.replace("PORT", port);
    opened.replace("PORT", port);
    site.route(indexPath, record("Elise", site.url("/shot"), site.url("/car.zip")));
    site.route("/shot", kGif);
    ui::MainWindow program;
    program.show();
    auto messages = uitest::answerMessageBoxes();
    // Fills and accepts the first input dialog that opens; any other modal is passed over.
    auto answered = uitest::answerNextModal([typed](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      if (!dialog) return;
      dialog->setTextValue(typed);
      dialog->accept();
    });
    uitest::find<QAction>(program, "mnudlother")->trigger();
    // Exactly one modal was handled by the callback.
    QCOMPARE(*answered, 1);
    ui::DownloadWindow* window = uitest::shownDownloadWindow();
    QVERIFY(window);
    QVERIFY(settle(window));
    QCOMPARE(uitest::find<ui::LinkLabel>(window, "lblURL")->text(), opened);
    QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Elise"});
    // The first request proves where the window looked for the index.
    QCOMPARE(site.requests().front(), indexPath);
    QVERIFY(messages->isEmpty());
    window->unload();
  }

  // While the server thinks, the popup says the program waits for its answer.
  void thePopupStandsWhileTheServerThinks() {
    // The index is held back 1.5 seconds, and the popup is sampled twice within that wait.
    HttpServer site;
    HttpReply slow;
    slow.delayMs = 1500;
    slow.body = record("Elise", site.url("/shot"), site.url("/car.zip"));
    site.route("/pitwright/i.d", slow);
    site.route("/shot", kGif);
    ui::MainWindow program;
    QStringList seen;
    // Records the text of the visible popup, or "hidden" if none is shown, once each time it runs.
    auto sample = [&seen] {
      for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == "cfo" && widget->isVisible()) {
          seen << widget->findChild<QLabel*>("infomer")->text();
          return;
        }
      }
      seen << "hidden";
    };
    // The timers are started before loadsite and fire at 0.5 and 1 second, while settle is still
    // waiting for the delayed index.
    QTimer::singleShot(500, sample);
    QTimer::singleShot(1000, sample);
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    // The popup stays on its waiting text throughout the delay.
    QCOMPARE(seen, (QStringList{"Retrieving response...", "Retrieving response..."}));
    QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Elise"});
    QVERIFY(!popupShown());
    window->unload();
  }

  // An index that never ends stops at its bound, with the connection message; the program
  // holds no more than that.
  void anEndlessIndexStopsAtItsBound() {
    // The reply keeps sending, and its 1000 records serve as the body; only the program's 16 MB
    // bound ends the fetch.
    HttpServer site;
    HttpReply endless;
    endless.endless = true;
    QByteArray records;
    for (int i = 0; i < 1000; ++i) records += record("Elise", site.url("/shot"), site.url("/car.zip"));
    endless.body = records;
    site.route("/pitwright/i.d", endless);
    site.route("/shot", kGif);
    ui::MainWindow program;
    auto messages = uitest::answerMessageBoxes();
    // Peak memory is reset before opening, so that the growth in peak use is measured against the
    // resident size read here.
    testsupport::resetPeakMemory();
    const double before = testsupport::residentMegabytes();
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    // A longer bound than the usual one for settle, as reading up to the limit takes a while.
    QVERIFY(settle(window, 60000));
    QCOMPARE(*messages, QStringList{told(ui::messages::kNoConnection, "The server's answer is larger than 16 MB.")});
    // An index cut off at the bound lists no cars and leaves Load disabled.
    QCOMPARE(uitest::find<QListView>(window, "lstCars")->model()->rowCount(), 0);
    QVERIFY(!uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    // Peak growth must stay below 200 MB; the measured figure is printed when it does not.
    QVERIFY2(testsupport::peakMegabytes() - before < 200, qPrintable(QString::number(testsupport::peakMegabytes() - before)));
    window->unload();
  }

  // The first load lists Elise; the index is then re-served one byte every 50 ms, about 20 bytes a
  // second.
  void anIndexThatOnlyDripsTimesOut() {
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    HttpReply drip;
    drip.body = record("Viper", site.url("/shot"), site.url("/car.zip")).repeated(100);
    drip.pieceBytes = 1;
    drip.pieceGapMs = 50;
    site.route("/pitwright/i.d", drip);
    // The lowest acceptable rate is 1024 bytes in 500 ms, which the drip cannot reach, so the
    // fetch fails within about half a second.
    uitest::find<net::HttpTransfer>(window, "inet")->setSlowestRate(1024, 500ms);
    auto messages = uitest::answerMessageBoxes();
    window->fetchIndex();
    QVERIFY(settle(window));
    QCOMPARE(*messages,
             withServer({told(ui::messages::kNoConnection,
                              "The server at SERVER sent its answer too slowly: less than 1 KB in 0.5 seconds.")},
                        site));
    // A failed refetch leaves the earlier list in place.
    QCOMPARE(listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Elise"});
    window->unload();
  }

  // The site's server goes away while the window is open: each failure is told once, as it is.
  void theSiteStoppingMidSessionIsToldOnceEachTime() {
    // Both cars share one screenshot, so the first load succeeds; the server is then stopped.
    HttpServer site;
    site.route("/pitwright/i.d", record("Elise", site.url("/shot"), site.url("/car.zip")) +
                                     record("Viper", site.url("/shot"), site.url("/car.zip")));
    site.route("/shot", kGif);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    const QString refused = QString("The server at 127.0.0.1:%1 refused the connection: no web server is running there.")
                                .arg(site.port());
    site.stop();
    auto messages = uitest::answerMessageBoxes();
    uitest::selectCar(window, 1);
    QVERIFY(settle(window));
    // The screenshot of the newly selected car is refused, and this is reported once.
    QCOMPARE(*messages, QStringList{told(ui::messages::kScreenshotFailed, refused)});

    QTest::mouseClick(uitest::find<QPushButton>(window, "cmdload"), Qt::LeftButton);
    QTRY_COMPARE(messages->size(), 2);
    // The download error is the download prefix directly followed by the refusal, with no newline
    // between them.
    QCOMPARE(messages->back(), ui::messages::kDownloadError + refused);
    // Waits a while to make sure no second copy of the message follows.
    QTest::qWait(200);
    QCOMPARE(messages->size(), 2);
    // Back in the list, ready to try again.
    QVERIFY(uitest::find<QFrame>(window, "Frame1")->isVisible());
    QVERIFY(!uitest::find<QFrame>(window, "Frame3")->isVisible());
    QVERIFY(uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    // The selection stays on the car whose download failed.
    QCOMPARE(uitest::find<QListView>(window, "lstCars")->currentIndex().row(), 1);
    window->unload();
  }

  // After an index that ends inside a line no car is selected, and the list taking the focus
  // (which makes its first row current) selects none either.
  void theFocusSelectsNoCarAfterABrokenIndex() {
    HttpServer site;
    // Two whole records and the start of a third that never ends, so the index counts as cut
    // short.
    site.route("/pitwright/i.d", record("Elise", site.url("/shot"), site.url("/car.zip")) + "Vip");
    site.route("/shot", kGif);
    ui::MainWindow program;
    auto messages = uitest::answerMessageBoxes();
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QCOMPARE(*messages, QStringList{told(ui::messages::kNoConnection, ui::messages::kIndexCutShort)});
    // A focus-in event sent directly to the list, without depending on the window being active.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(uitest::find<QListView>(window, "lstCars"), &focus);
    // Allows time for any reaction queued by the focus.
    QTest::qWait(200);
    QVERIFY(uitest::find<QListView>(window, "lstCars")->selectionModel()->selectedRows().isEmpty());
    // No screenshot was requested: only the index was fetched.
    QCOMPARE(site.requests(), QList<QByteArray>{"/pitwright/i.d"});
    QCOMPARE(messages->size(), 1);
    window->unload();
  }

  // Escape presses Close from wherever the focus is, and the main window comes back.
  // Enter or a double-click on a car downloads it, as the button does.
  void enterOrDoubleClickOnACarDownloadsIt_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("Enter") << true;
    QTest::newRow("double-click") << false;
  }
  // Opens on a package that never arrives, so the download is still in progress when the checks
  // run.
  void enterOrDoubleClickOnACarDownloadsIt() {
    QFETCH(bool, enter);
    HttpServer site;
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = openOnASilentPackage(site, program);
    QVERIFY(window);
    // Confirms that nothing was downloading before the key press or the click.
    QVERIFY(!uitest::find<net::HttpTransfer>(window, "Inet2")->stillExecuting());
    QListView* list = uitest::find<QListView>(window, "lstCars");
    list->setFocus();
    if (enter) {
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      // A double-click: the first click, then the second that makes it one.
      const QPoint car = list->visualRect(list->model()->index(0, 0)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, car);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, car);
    }
    // The download has begun: the list gives way to the progress.
    QVERIFY(!uitest::find<QPushButton>(window, "cmdload")->isEnabled());
    QVERIFY(uitest::find<QFrame>(window, "Frame3")->isVisible());
    // The transfer that can never finish is cancelled before the window is unloaded.
    uitest::find<net::HttpTransfer>(window, "Inet2")->cancel();
    window->unload();
  }

  // Escape on the focused list closes the window, deletes it later and shows the main window
  // again.
  void escapeClosesTheWindow() {
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    QVERIFY(!program.isVisible());
    // Activated so the key event reaches the window as it would from a user.
    window->activateWindow();
    uitest::find<QListView>(window, "lstCars")->setFocus();
    QTest::keyClick(uitest::find<QListView>(window, "lstCars"), Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QVERIFY(program.isVisible());
  }

  // The link must be opened by running xdg-open with the site's address.
  void theSiteAddressOpensInTheBrowser() {
    HttpServer site;
    uitest::serveOneCar(site);
    ui::MainWindow program;
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QVERIFY(settle(window));
    // Records calls to the command named xdg-open, so the click's effect can be read back here.
    testsupport::Recorder opener("xdg-open");
    QTest::mouseClick(uitest::find<ui::LinkLabel>(window, "lblURL"), Qt::LeftButton);
    const auto call = opener.waitForCall();
    QVERIFY(call);
    // Compared with sameAddress rather than as plain strings; on a mismatch the recorded argument
    // is printed.
    QVERIFY2(testsupport::sameAddress(call->front(), site.url().toStdString()), call->front().c_str());
    window->unload();
  }
};

PITWRIGHT_WINDOW_TEST(DownloadWindowTest)

#include "downloadwindow_test.moc"
