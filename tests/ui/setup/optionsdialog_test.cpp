/*
 * Tests the options dialog on a fresh game prefix for each test. It covers the defaults, which
 * values OK refuses and with which message, what OK stores, and what a later dialog or a restarted
 * program reads back. It also checks that the stored proxy mode and time-outs change how a
 * download window fetches a site's index. On POSIX the stored values are read from the prefix's
 * user.reg text. On Windows they come from testsupport::programSettings, rebuilt into the same hex
 * line form and sorted, so one set of expected lines serves both. Message boxes are captured by
 * helpers set up before the click that opens them. cleanup clears the application-wide proxy.
 */
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstring>

#include "dialogs.h"
#include "net/httptransfer.h"
#include "sitewindow.h"
#include "support/httpproxy.h"
#include "support/httpserver.h"
#include "support/utf16.h"
#include "gameprefix.h"
#include "testmain.h"
#include "ui/download/downloadwindow.h"
#include "ui/common/look.h"
#include "platform/registry.h"
#ifdef _WIN32
#include "support/winregistry.h"
#else
#include "platform/wineserver.h"
#endif
#include "ui/main/mainwindow.h"
#include "ui/common/messages.h"
#include "ui/setup/optionsdialog.h"
#include "widgets.h"

namespace {

// A value line as Wine writes REG_SZ data without its terminating zero.
QString hexLine(const char* name, std::u16string_view text) {
  QString line = QString("\"%1\"=hex(1):").arg(name);
  QStringList bytes;
  // Each UTF-16LE byte becomes two zero-padded hex digits: u" 1" gives 20,00,31,00, with no
  // terminating 00,00.
  for (std::uint8_t byte : testsupport::utf16le(text)) bytes << QString("%1").arg(byte, 2, 16, QChar('0'));
  return line + bytes.join(',');
}

#ifdef _WIN32
// The program's own values as Wine's user.reg would show them, by name.
QStringList storedOptions(const std::filesystem::path&) {
  QStringList values;
  // Each name and raw data pair is rebuilt as the hive line hexLine would give, so both platforms
  // compare the same text.
  for (const auto& [name, data] : testsupport::programSettings()) {
    QStringList bytes;
    for (unsigned char byte : data) bytes << QString("%1").arg(byte, 2, 16, QChar('0'));
    values << QString("\"%1\"=hex(1):").arg(QString::fromStdString(name)) + bytes.join(',');
  }
  // Sorted by name, because the Windows registry lists values in its own order.
  values.sort();
  return values;
}

// What the program has stored: its own key's values.
QString storedSettings(const std::filesystem::path& prefix) { return storedOptions(prefix).join('\n'); }
#else
// The value lines of the program's own key in user.reg, in the order stored.
QStringList storedOptions(const std::filesystem::path& prefix) {
  const QString hive = QString::fromStdString(testsupport::readFile(prefix / "user.reg"));
  // Backslashes are doubled as the hive file writes them; no key yet gives an empty list.
  const qsizetype key = hive.indexOf("[Software\\\\Hollowfen\\\\Pitwright]");
  if (key < 0) return {};
  QStringList values;
  // Skips the header line, stops at the next key's header, and keeps only value lines.
  for (const QString& line : hive.mid(key).split('\n').mid(1)) {
    if (line.startsWith('[')) break;
    if (line.startsWith('"')) values << line;
  }
  return values;
}

// What the program has stored: the prefix's user.reg, whole.
QString storedSettings(const std::filesystem::path& prefix) {
  // The whole file, so a write anywhere in the hive shows as a difference.
  return QString::fromStdString(testsupport::readFile(prefix / "user.reg"));
}
#endif

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // The settings are stored in the prefix's registry; the dialog needs no main window.
  void init() { game = std::make_unique<uitest::GamePrefix>(); }
  void cleanup() {
    // The proxy is the whole program's: no test leaves one for the next.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // Each test gets a new prefix, and none sees values a previous test stored.
    game.reset();
  }

  void opensWithItsDefaults() {
    // A loaded main window is needed here only to check the parent and its options action.
    ui::MainWindow program;
    QVERIFY(program.load());
    ui::OptionsDialog dialog(&program);
    QCOMPARE(dialog.parentWidget(), &program);
    QVERIFY(uitest::find<QRadioButton>(dialog, "Option1")->isChecked());
    QVERIFY(uitest::find<QGroupBox>(dialog, "Frame2")->isHidden());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text1")->text(), QString());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text2")->text(), QString());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text4")->text(), QString("60"));
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text5")->text(), QString("120"));
    QVERIFY(uitest::find<QGroupBox>(dialog, "Frame2")->title().isEmpty());
    QCOMPARE(uitest::find<QGroupBox>(dialog, "Frame2")->parentWidget(), uitest::find<QGroupBox>(dialog, "Frame1"));
    // The menu action that opens this dialog is enabled once the window has loaded.
    QVERIFY(uitest::find<QAction>(program, "mnuoptions")->isEnabled());
  }

  void proxyBoxesShowWithTheProxyOption() {
    // No parent: the dialog works without a main window.
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    const struct {
      QRadioButton* option;
      bool shown;
    } clicks[] = {
        {uitest::find<QRadioButton>(dialog, "Option3"), true},  {uitest::find<QRadioButton>(dialog, "Option1"), false},
        {uitest::find<QRadioButton>(dialog, "Option3"), true},  {uitest::find<QRadioButton>(dialog, "Option3"), true},
        {uitest::find<QRadioButton>(dialog, "Option2"), false}, {uitest::find<QRadioButton>(dialog, "Option1"), false}};
    for (const auto& click : clicks) {
      // Pressed near the left edge at mid-height, where the round indicator is; Option3 twice in a
      // row checks a repeated click keeps the frame shown.
      QTest::mouseClick(click.option, Qt::LeftButton, {}, QPoint(6, click.option->height() / 2));
      QVERIFY(click.option->isChecked());
      QCOMPARE(uitest::find<QGroupBox>(dialog, "Frame2")->isVisible(), click.shown);
    }
  }

  void okStoresTheFiveValues_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QStringList>("stored");
    auto lines = [](std::u16string_view mode, std::u16string_view address, std::u16string_view port,
                    std::u16string_view screen, std::u16string_view download) {
      return QStringList{hexLine("xproxy", mode), hexLine("xproxyurl", address), hexLine("xproxyport", port),
                         hexLine("xscreen", screen), hexLine("xdlcars", download)};
    };
    // Numbers are stored with a leading space where a minus sign would go, and in shortest form:
    // "+1.5E1" becomes " 15" and "2e2" becomes " 200". An empty address or port is stored as one
    // space.
    QTest::newRow("defaults") << 1 << "" << "" << "60" << "120" << lines(u" 1", u" ", u" ", u" 60", u" 120");
    QTest::newRow("proxy with address") << 3 << "127.0.0.1" << "1" << "60" << "120"
                                        << lines(u" 3", u"127.0.0.1", u"1", u" 60", u" 120");
    QTest::newRow("direct") << 2 << "" << "" << "60" << "120" << lines(u" 2", u" ", u" ", u" 60", u" 120");
    QTest::newRow("spaces around") << 1 << "" << "" << "  45  " << " 90" << lines(u" 1", u" ", u" ", u" 45", u" 90");
    // 5 and 3600 are the lowest and highest time-outs OK takes; 4 and 3601 are refused below.
    QTest::newRow("the bounds") << 1 << "" << "" << "5" << "3600" << lines(u" 1", u" ", u" ", u" 5", u" 3600");
    QTest::newRow("sign, point, exponent") << 1 << "" << "" << "+1.5E1" << "2e2"
                                           << lines(u" 1", u" ", u" ", u" 15", u" 200");
    // The address and port typed while the frame was shown are stored as typed, spaces in " 3128 "
    // kept, while the mode stored is 1.
    QTest::newRow("typed then hidden") << -3 << "px.lan" << " 3128 " << "60" << "120"
                                       << lines(u" 1", u"px.lan", u" 3128 ", u" 60", u" 120");
  }
  void okStoresTheFiveValues() {
    QFETCH(int, option);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, screen);
    QFETCH(QString, download);
    QFETCH(QStringList, stored);
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    // -3: the proxy boxes are filled, then Option1 hides them again.
    QRadioButton* options[] = {uitest::find<QRadioButton>(dialog, "Option1"),
                               uitest::find<QRadioButton>(dialog, "Option2"),
                               uitest::find<QRadioButton>(dialog, "Option3")};
    // abs maps -3 to index 2, Option3, the same button as row value 3.
    options[std::abs(option) - 1]->click();
    uitest::find<QLineEdit>(dialog, "Text1")->setText(address);
    uitest::find<QLineEdit>(dialog, "Text2")->setText(port);
    if (option < 0) uitest::find<QRadioButton>(dialog, "Option1")->click();
    uitest::find<QLineEdit>(dialog, "Text4")->setText(screen);
    uitest::find<QLineEdit>(dialog, "Text5")->setText(download);
    uitest::find<QPushButton>(dialog, "cmdOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
#ifdef _WIN32
    // Only the expected list is sorted here; storedOptions already sorts on Windows.
    stored.sort();  // the registry lists values in an order of its own (Wine's: by name)
#endif
    // Compared as whole lists, so a missing or extra value fails as well as a wrong one.
    QCOMPARE(storedOptions(game->prefix), stored);
  }

  void anyNonNumberStopsWithError_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("download");
    QTest::newRow("letters") << "sixty" << "120";
    QTest::newRow("empty screen shot") << "" << "120";
    QTest::newRow("empty download") << "60" << "";
    QTest::newRow("only spaces") << "   " << "120";
    QTest::newRow("number and letters") << "60" << "120s";
    QTest::newRow("both") << "x" << "y";
  }
  // Told in the words for a number out of range: what the boxes take.
  void anyNonNumberStopsWithError() {
    QFETCH(QString, screen);
    QFETCH(QString, download);
    // Snapshot of what is stored, to show afterwards that the refused OK wrote nothing.
    const QString before = storedSettings(game->prefix);
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    uitest::find<QRadioButton>(dialog, "Option3")->click();
    uitest::find<QLineEdit>(dialog, "Text1")->setText("px.lan");
    uitest::find<QLineEdit>(dialog, "Text4")->setText(screen);
    uitest::find<QLineEdit>(dialog, "Text5")->setText(download);
    // Set up before the click, because the modal box would otherwise block click(); it records
    // each box's text and title.
    auto asked = uitest::answerQuestions();
    uitest::find<QPushButton>(dialog, "cmdOK")->click();
    QCOMPARE(asked->size(), 1);
    // Text that is not a number gets the same message as a number out of range.
    QCOMPARE(asked->front().text, QString(ui::messages::kOptionsTimeoutRange));
    QCOMPARE(asked->front().title, QString("Pitwright"));
    // Still open with everything typed, and nothing stored.
    QVERIFY(dialog.isVisible());
    QVERIFY(uitest::find<QRadioButton>(dialog, "Option3")->isChecked());
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text1")->text(), QString("px.lan"));
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text4")->text(), screen);
    QCOMPARE(storedSettings(game->prefix), before);
  }

  // Values OK refuses with a message of their own, before anything is stored.
  void refusedValuesKeepTheDialog_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("message");
    // Each row expects exactly one message, and names which of the three checks it trips.
    const QString range = ui::messages::kOptionsTimeoutRange;
    const QString address = ui::messages::kOptionsProxyAddress;
    const QString port = ui::messages::kOptionsProxyPort;
    // The time-out range runs from 5 to 3600: 4, 3601, 0 and negatives are all refused, in direct
    // mode too.
    QTest::newRow("screen shot below 5") << 1 << "" << "" << "4" << "120" << range;
    QTest::newRow("download above 3600") << 1 << "" << "" << "60" << "3601" << range;
    QTest::newRow("negative") << 2 << "" << "" << "-5" << "-0.5" << range;
    QTest::newRow("zero") << 1 << "" << "" << "0" << "120" << range;
    // Address rules shown here: not empty, no space, no scheme prefix, IPv4 parts no more than
    // 255, no label ending in a hyphen.
    QTest::newRow("proxy without address") << 3 << "" << "8080" << "60" << "120" << address;
    QTest::newRow("proxy address with a space") << 3 << "px lan" << "8080" << "60" << "120" << address;
    QTest::newRow("proxy address a web address") << 3 << "http://px.lan" << "8080" << "60" << "120" << address;
    QTest::newRow("proxy address bad IPv4") << 3 << "10.0.0.256" << "8080" << "60" << "120" << address;
    QTest::newRow("proxy label ends in hyphen") << 3 << "px-.lan" << "8080" << "60" << "120" << address;
    // Port rules: not empty, digits only, 1 to 65535. Each port row uses an address that passes,
    // so the port is the one reported.
    QTest::newRow("proxy without port") << 3 << "px.lan" << "" << "60" << "120" << port;
    QTest::newRow("proxy port 0") << 3 << "px.lan" << "0" << "60" << "120" << port;
    QTest::newRow("proxy port 65536") << 3 << "10.0.0.1" << "65536" << "60" << "120" << port;
    QTest::newRow("proxy port letters") << 3 << "::1" << "80a" << "60" << "120" << port;
  }
  void refusedValuesKeepTheDialog() {
    QFETCH(int, option);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, screen);
    QFETCH(QString, download);
    QFETCH(QString, message);
    const QString before = storedSettings(game->prefix);
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    QRadioButton* options[] = {uitest::find<QRadioButton>(dialog, "Option1"),
                               uitest::find<QRadioButton>(dialog, "Option2"),
                               uitest::find<QRadioButton>(dialog, "Option3")};
    // Only the values 1 to 3 appear in this table, so option - 1 indexes directly.
    options[option - 1]->click();
    uitest::find<QLineEdit>(dialog, "Text1")->setText(address);
    uitest::find<QLineEdit>(dialog, "Text2")->setText(port);
    uitest::find<QLineEdit>(dialog, "Text4")->setText(screen);
    uitest::find<QLineEdit>(dialog, "Text5")->setText(download);
    auto messages = uitest::answerMessageBoxes();
    uitest::find<QPushButton>(dialog, "cmdOK")->click();
    // Exactly one box: the first failed check is the only one reported.
    QCOMPARE(*messages, QStringList{message});
    QVERIFY(dialog.isVisible());
    // The dialog keeps everything typed, so the player can correct it and press OK again.
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text1")->text(), address);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text2")->text(), port);
    QCOMPARE(uitest::find<QLineEdit>(dialog, "Text4")->text(), screen);
    QCOMPARE(storedSettings(game->prefix), before);
  }

  void acceptedProxyAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("host name") << "proxy.school-net.example";
    QTest::newRow("single label") << "squid";
    QTest::newRow("IPv4") << "192.168.1.254";
    QTest::newRow("IPv6") << "fe80::1";
    QTest::newRow("IPv6 in brackets") << "[::1]";
    QTest::newRow("spaces around") << "  px.lan ";
  }
  void acceptedProxyAddresses() {
    QFETCH(QString, address);
    // Calls the check directly with mode 3, a port with spaces around it, and valid time-outs;
    // None means no check refused it. Surrounding spaces on the address are accepted too.
    QVERIFY(core::checkOptions(3, address.toStdString(), " 3128 ", "60", "120") == core::OptionsFault::None);
  }

  // What OK stored is what the dialog shows when it opens again, and after a restart.
  void reopensOnTheStoredValues() {
    {
      // Scoped so this dialog is destroyed before the reopened ones below read the stored values.
      ui::OptionsDialog dialog(nullptr);
      dialog.show();
      uitest::find<QRadioButton>(dialog, "Option3")->click();
      uitest::find<QLineEdit>(dialog, "Text1")->setText("127.0.0.1");
      uitest::find<QLineEdit>(dialog, "Text2")->setText("1");
      // Typed with spaces; the reopened dialog is expected to show it as "45".
      uitest::find<QLineEdit>(dialog, "Text4")->setText(" 45 ");
      uitest::find<QLineEdit>(dialog, "Text5")->setText("900");
      uitest::find<QPushButton>(dialog, "cmdOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Run 0 opens the dialog over a main window that was never loaded; run 1 loads it first, as a
    // restarted program does. Both must show what was stored.
    for (int run = 0; run < 2; ++run) {
      ui::MainWindow restarted;
      if (run == 1) QVERIFY(restarted.load());
      ui::OptionsDialog dialog(&restarted);
      dialog.show();
      QVERIFY(uitest::find<QRadioButton>(dialog, "Option3")->isChecked());
      QVERIFY(!uitest::find<QRadioButton>(dialog, "Option1")->isChecked());
      QVERIFY(uitest::find<QGroupBox>(dialog, "Frame2")->isVisible());
      QCOMPARE(uitest::find<QLineEdit>(dialog, "Text1")->text(), QString("127.0.0.1"));
      QCOMPARE(uitest::find<QLineEdit>(dialog, "Text2")->text(), QString("1"));
      QCOMPARE(uitest::find<QLineEdit>(dialog, "Text4")->text(), QString("45"));
      QCOMPARE(uitest::find<QLineEdit>(dialog, "Text5")->text(), QString("900"));
      // activeOptions holds the time-outs in effect, as numbers taken from the stored text.
      QCOMPARE(ui::activeOptions().screenTimeout, 45);
      QCOMPARE(ui::activeOptions().downloadTimeout, 900);
    }
  }

  // Values stored by hand or by another build that the program cannot use are read as the
  // defaults, each on its own.
  void unusableStoredValuesGiveTheDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mode 4") << "xproxy" << " 4";
    QTest::newRow("mode in letters") << "xproxy" << "three";
    QTest::newRow("screen shot too long") << "xscreen" << " 3601";
    QTest::newRow("screen shot negative") << "xscreen" << "-60";
    QTest::newRow("download empty") << "xdlcars" << " ";
    QTest::newRow("download letters") << "xdlcars" << "x";
  }
  void unusableStoredValuesGiveTheDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    // A full valid set that differs from every default, so the one broken value below is the only
    // one to fall back.
    QVERIFY(core::saveOptions(2, "127.0.0.1", "3128", "30", "300"));
    // Overwrites one value with the row's text, as a hand edit would.
    QVERIFY(platform::writeRegValue(platform::HKEY_CURRENT_USER_ROOT, core::kOptionsKey, name.toStdString(),
                                    stored.toStdString()));
    const core::Options read = core::loadOptions();
    // Only a broken xproxy falls back to mode 1; every other row keeps the stored mode 2.
    QCOMPARE(read.mode, std::int16_t(name == "xproxy" ? 1 : 2));
    QCOMPARE(read.proxyAddress, std::string("127.0.0.1"));
    QCOMPARE(read.proxyPort, std::string("3128"));
    // The defaults are 60 seconds for screen shots and 120 for downloads; address and port are
    // never touched by these rows.
    QCOMPARE(read.screenTimeout, name == "xscreen" ? 60 : 30);
    QCOMPARE(read.downloadTimeout, name == "xdlcars" ? 120 : 300);
  }

  // Through the dialog, as a player sets it: with a proxy server the next index fetch goes
  // through it; with a direct connection it does not. Qt never sends a loopback address through
  // a proxy, so the site is named 0.0.0.0, which Linux connects on this machine all the same.
  void theProxyModeRoutesTheNextIndexFetch_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("throughProxy");
    QTest::newRow("proxy server") << 3 << true;
    QTest::newRow("direct connection") << 2 << false;
  }
  void theProxyModeRoutesTheNextIndexFetch() {
    QFETCH(int, option);
    QFETCH(bool, throughProxy);
    testsupport::HttpProxy proxy;
    testsupport::HttpServer site;
    // The index lists a car name, then its screen-shot address and its archive address, each line
    // ending in CRLF.
    site.route("/pitwright/i.d", QByteArray("Elise\r\n" + site.url("/shot").toLatin1() + "\r\n" +
                                            site.url("/car.zip").toLatin1() + "\r\n"));
    site.route("/shot", QByteArray("GIF89a"));
    // The proxy server first, then the setting under test: a change takes effect at once.
    for (int chosen : {3, option}) {
      ui::OptionsDialog dialog(nullptr);
      dialog.show();
      QRadioButton* options[] = {uitest::find<QRadioButton>(dialog, "Option1"),
                                 uitest::find<QRadioButton>(dialog, "Option2"),
                                 uitest::find<QRadioButton>(dialog, "Option3")};
      // Direct mode is given the address and port too; only mode 3 is expected to route through
      // the proxy.
      options[chosen - 1]->click();
      uitest::find<QLineEdit>(dialog, "Text1")->setText("127.0.0.1");
      // The port the local test proxy listens on.
      uitest::find<QLineEdit>(dialog, "Text2")->setText(QString::number(proxy.port()));
      uitest::find<QPushButton>(dialog, "cmdOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Captures any message box the fetch raises, so none blocks the test.
    auto messages = uitest::answerMessageBoxes();
    const QString address = site.url().replace("127.0.0.1", "0.0.0.0");
    ui::MainWindow program;
    QVERIFY(program.load());
    // The QPointer turns null if the window is deleted, which the checks below would catch.
    QPointer<ui::DownloadWindow> window = program.loadsite(address);
    QVERIFY(window);
    QVERIFY(uitest::settle(window));
    // The car name in the list shows the index was fetched and parsed, whichever route it took.
    QCOMPARE(uitest::listed(uitest::find<QListView>(window, "lstCars")), QStringList{"Elise"});
    QVERIFY(!site.requests().isEmpty());
    // The site always gets the index request, either straight from the program or passed on by the
    // proxy.
    QCOMPARE(site.requests().front(), QByteArray("/pitwright/i.d"));
    if (throughProxy) {
      QVERIFY(!proxy.requests().isEmpty());
      // A proxy is sent the absolute address of what it should fetch, so the first request it saw
      // names the site in full.
      QCOMPARE(proxy.requests().front(), (address + "/pitwright/i.d").toLatin1());
    } else {
      // In direct mode the proxy saw no request at all.
      QCOMPARE(proxy.requests(), QList<QByteArray>{});
    }
    // Unloaded here, before the server and proxy go out of scope.
    window->unload();
  }

  // A screen-shot time-out of 5 seconds is the one the index fetch waits on a silent site.
  void aStoredTimeOutTakesEffect() {
    testsupport::HttpServer site;
    testsupport::HttpReply silent;
    // The site takes the request but never answers, so only a time-out ends the fetch.
    silent.end = testsupport::HttpReply::End::Silence;
    site.route("/pitwright/i.d", silent);
    {
      ui::OptionsDialog dialog(nullptr);
      dialog.show();
      uitest::find<QRadioButton>(dialog, "Option2")->click();
      // Text4 is the screen-shot time-out and Text5 the download time-out: 5 and 7 seconds become
      // 5000 ms on inet and 7000 ms on Inet2.
      uitest::find<QLineEdit>(dialog, "Text4")->setText("5");
      uitest::find<QLineEdit>(dialog, "Text5")->setText("7");
      uitest::find<QPushButton>(dialog, "cmdOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    auto messages = uitest::answerMessageBoxes();
    ui::MainWindow program;
    QVERIFY(program.load());
    QPointer<ui::DownloadWindow> window = program.loadsite(site.url());
    QVERIFY(window);
    QCOMPARE(uitest::find<net::HttpTransfer>(window, "inet")->requestTimeout(), std::chrono::milliseconds(5000));
    QCOMPARE(uitest::find<net::HttpTransfer>(window, "Inet2")->requestTimeout(), std::chrono::milliseconds(7000));
    // The default of 60 seconds would still be waiting.
    QTRY_VERIFY_WITH_TIMEOUT(!messages->isEmpty(), 30000);
    // The message names the server as host and port and gives the seconds waited, 5 here.
    QCOMPARE(*messages, (QStringList{QString(ui::messages::kNoConnection) + "\nThe server at 127.0.0.1:" +
                                     QString::number(site.port()) + " sent nothing for 5 seconds."}));
    // The window may already be gone once the error is shown, so it is checked before unload.
    if (window) window->unload();
  }

  // A save Wine's registry refuses is told, and the dialog stays for another OK.
  void refusedSaveShowsAMessage_data() {
    QTest::addColumn<bool>("serverRuns");
    QTest::newRow("read-only user.reg") << false;
    QTest::newRow("the prefix's wine server runs") << true;
  }
  void refusedSaveShowsAMessage() {
#ifdef _WIN32
    // On Windows the values go to the system registry, which neither condition below affects.
    QSKIP("a read-only user.reg and a running wine server refuse a save to the POSIX build only");
#else
    QFETCH(bool, serverRuns);
    namespace fs = std::filesystem;
    const fs::path hive = game->prefix / "user.reg";
    const std::string before = testsupport::readFile(hive);
    int server = -1;
    fs::path socketPath;
    std::vector<fs::path> created;  // innermost first
    if (serverRuns) {
      // The first socket path where the prefix's server would listen; a bound, listening socket
      // there makes a server look like it is running.
      socketPath = platform::wineServerSocketPaths(game->prefix).front();
      // Collects each missing folder up from the socket's own, stopping at the first that exists.
      // Being innermost first, they can be removed in that order, each empty by then.
      for (fs::path folder = socketPath.parent_path(); !fs::exists(folder); folder = folder.parent_path())
        created.push_back(folder);
      fs::create_directories(socketPath.parent_path());
      // Wine refuses a server folder that others may enter.
      for (const fs::path& folder : created) fs::permissions(folder, fs::perms::owner_all);
      server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // At most sizeof sun_path - 1 bytes are copied, so the value-initialised last byte stays
      // zero.
      std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
      QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(server, 4) == 0);
    } else {
      // Write permission is taken away from everyone, so saving to the hive fails.
      fs::permissions(hive, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    uitest::find<QRadioButton>(dialog, "Option2")->click();
    auto asked = uitest::answerMessageBoxes();
    uitest::find<QPushButton>(dialog, "cmdOK")->click();
    // Removed before any QCOMPARE, which returns from the function on a mismatch and would skip
    // this.
    if (server >= 0) ::close(server);
    if (serverRuns) fs::remove(socketPath);
    for (const fs::path& folder : created) fs::remove(folder);
    // Exactly one box, the not-saved message; the dialog stays open for another OK.
    QCOMPARE(*asked, QStringList{ui::messages::kOptionsNotSaved});
    QVERIFY(dialog.isVisible());
    QCOMPARE(testsupport::readFile(hive), before);
#endif
  }

  void cancelAndCloseBoxStoreNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
  }
  void cancelAndCloseBoxStoreNothing() {
    QFETCH(bool, closeBox);
    const QString before = storedSettings(game->prefix);
    // The callback runs once exec below shows the dialog; answered counts how often it ran.
    auto answered = uitest::answerDialog<ui::OptionsDialog>([&](ui::OptionsDialog* dialog) {
      uitest::find<QLineEdit>(dialog, "Text4")->setText("abc");
      auto error = uitest::answerMessageBoxes();
      // A refused OK first, to check that an earlier failure still leads to Rejected and nothing
      // stored.
      uitest::find<QPushButton>(dialog, "cmdOK")->click();  // a failed OK first
      QCOMPARE(error->size(), 1);
      uitest::find<QLineEdit>(dialog, "Text4")->setText("60");
      if (closeBox) {
        dialog->close();
      } else {
        uitest::find<QPushButton>(dialog, "cmdCancel")->click();
      }
    });
    ui::OptionsDialog dialog(nullptr);
    // Cancel and the close box both end exec with Rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(*answered, 1);
    QCOMPARE(storedSettings(game->prefix), before);
  }

  // Enter in a box presses OK, which saves; on a button it presses that button.
  void enterInABoxSaves() {
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A valid value typed first, so the OK that Return presses succeeds.
    uitest::find<QLineEdit>(dialog, "Text5")->setText("90");
    uitest::find<QLineEdit>(dialog, "Text5")->setFocus();
    QTest::keyClick(uitest::find<QLineEdit>(dialog, "Text5"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The new value is in effect as soon as the dialog closes.
    QCOMPARE(ui::activeOptions().downloadTimeout, 90);
  }

  void enterPressesTheFocusedButton() {
    ui::OptionsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With the focus on Cancel, Return presses Cancel, not OK.
    uitest::find<QPushButton>(dialog, "cmdCancel")->setFocus();
    QTest::keyClick(uitest::find<QPushButton>(dialog, "cmdCancel"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

 private:
  // The prefix of the running test, made in init and released in cleanup.
  std::unique_ptr<uitest::GamePrefix> game;
};

PITWRIGHT_WINDOW_TEST(SettingsTest)
#include "optionsdialog_test.moc"
