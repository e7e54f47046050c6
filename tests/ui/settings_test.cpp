/*
 * Tests the settings dialog of a loaded main window against a fresh game prefix, made new for
 * every test and thrown away after it. Each test drives the dialog's radio buttons, boxes and
 * buttons, then reads the prefix's user.reg as text. It checks the value lines OK wrote there, or
 * that the file is byte for byte unchanged after an error, a cancel or a refused save. hexLine
 * builds the expected line for one string value, and storedOptions cuts the program's key out of
 * the hive, so the two compare as lists. Modal boxes are answered by a callback set before the
 * click that opens them.
 */
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "dialogs.h"
#include "gameprefix.h"
#include "support/utf16.h"
#include "ui/look.h"
#include "platform/winehive.h"
#include "ui/main.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace {

// A value line as Wine writes REG_SZ data without its terminating zero.
QString hexLine(const char* name, std::u16string_view text) {
  // hex(1) is the hive's tag for REG_SZ data; for the name "xscreen" the line starts "xscreen" in
  // quotes, then =hex(1):.
  QString line = QString("\"%1\"=hex(1):").arg(name);
  QStringList bytes;
  // Each UTF-16LE byte becomes two zero-padded lower-case hex digits, joined by commas: u" 1"
  // gives 20,00,31,00. No 00,00 pair is added, because the expected data has no terminator.
  for (std::uint8_t byte : testsupport::utf16le(text)) bytes << QString("%1").arg(byte, 2, 16, QChar('0'));
  return line + bytes.join(',');
}

// The value lines of the program's own key in user.reg, in the order stored.
QStringList storedOptions(const std::filesystem::path& prefix) {
  const QString hive = QString::fromStdString(testsupport::readFile(prefix / "user.reg"));
  // The header is searched with its backslashes doubled, as the hive file writes them. A missing
  // key, as before anything is stored, gives an empty list.
  const qsizetype key = hive.indexOf("[Software\\\\Hollowfen\\\\Pitwright]");
  if (key < 0) return {};
  QStringList values;
  // mid(1) drops the header line itself. The next header ends the key, and only lines starting
  // with a quote, the value lines, are kept.
  for (const QString& line : hive.mid(key).split('\n').mid(1)) {
    if (line.startsWith('[')) break;
    if (line.startsWith('"')) values << line;
  }
  return values;
}

}  // namespace

// Each test runs on its own prefix and loaded main window, so nothing one test stores is seen by
// the next.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // The prefix is made before the window, so it is in place when Form_Load runs; a failed load
  // stops the test here.
  void init() {
    game = std::make_unique<uitest::GamePrefix>();
    program = std::make_unique<ui::main>();
    QVERIFY(program->Form_Load());
  }
  void cleanup() {
    // The window goes before the prefix it was loaded on, the reverse of init.
    program.reset();
    game.reset();
  }

  // The state a new dialog opens in: Option1 checked, the proxy frame Frame2 hidden and inside
  // Frame1, both proxy boxes empty, and time-outs of 60 and 120.
  void opensWithItsDefaults() {
    ui::settings dialog(*program);
    QCOMPARE(dialog.windowTitle(), QString("Options"));
    QCOMPARE(dialog.parentWidget(), program.get());
    QCOMPARE(dialog.size(), QSize(ui::px(4680), ui::px(4050)));
    QVERIFY(dialog.Option1->isChecked());
    QVERIFY(dialog.Frame2->isHidden());
    QCOMPARE(dialog.Text1->text(), QString());
    QCOMPARE(dialog.Text2->text(), QString());
    QCOMPARE(dialog.Text4->text(), QString("60"));
    QCOMPARE(dialog.Text5->text(), QString("120"));
    QVERIFY(dialog.Frame2->title().isEmpty());
    QCOMPARE(dialog.Frame2->parentWidget(), dialog.Frame1);
    QVERIFY(!program->mnuoptions->isEnabled());  // the only way in stays closed
  }

  void proxyBoxesShowWithTheProxyOption() {
    ui::settings dialog(*program);
    dialog.show();
    const struct {
      QRadioButton* option;
      bool shown;
    } clicks[] = {{dialog.Option3, true}, {dialog.Option1, false}, {dialog.Option3, true},
                  {dialog.Option3, true}, {dialog.Option2, false}, {dialog.Option1, false}};
    for (const auto& click : clicks) {
      // Pressed near the left edge at mid-height, where a player clicks the round indicator, not
      // at the widget's centre.
      QTest::mouseClick(click.option, Qt::LeftButton, {}, QPoint(6, click.option->height() / 2));
      QVERIFY(click.option->isChecked());
      QCOMPARE(dialog.Frame2->isVisible(), click.shown);
    }
  }

  // Stored numbers carry a leading space where a minus sign would go, and are written in their
  // shortest form: "60" is stored as " 60", "-5" as "-5", "-0.5" as "-.5", "+1.5E1" as " 15". An
  // empty address or port is stored as one space.
  void okStoresTheFiveValues_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QStringList>("stored");
    auto lines = [](std::u16string_view mode, std::u16string_view address, std::u16string_view port,
                    std::u16string_view screen, std::u16string_view download) {
      // The five lines in the order the key is expected to hold them: mode, address, port,
      // screen-shot time-out, download time-out.
      return QStringList{hexLine("xproxy", mode), hexLine("xproxyurl", address), hexLine("xproxyport", port),
                         hexLine("xscreen", screen), hexLine("xdlcars", download)};
    };
    QTest::newRow("defaults") << 1 << "" << "" << "60" << "120" << lines(u" 1", u" ", u" ", u" 60", u" 120");
    QTest::newRow("proxy without address") << 3 << "" << "" << "60" << "120"
                                           << lines(u" 3", u" ", u" ", u" 60", u" 120");
    QTest::newRow("proxy with address") << 3 << "px.lan" << "8080" << "60" << "120"
                                        << lines(u" 3", u"px.lan", u"8080", u" 60", u" 120");
    QTest::newRow("direct") << 2 << "" << "" << "60" << "120" << lines(u" 2", u" ", u" ", u" 60", u" 120");
    QTest::newRow("spaces around") << 1 << "" << "" << "  45  " << " 90" << lines(u" 1", u" ", u" ", u" 45", u" 90");
    QTest::newRow("negative") << 1 << "" << "" << "-5" << "-0.5" << lines(u" 1", u" ", u" ", u"-5", u"-.5");
    QTest::newRow("sign, point, exponent") << 1 << "" << "" << "+1.5E1" << "2e2"
                                           << lines(u" 1", u" ", u" ", u" 15", u" 200");
    // The address and port typed while the frame was shown are still stored, spaces and all, while
    // the mode stored is 1.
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
    ui::settings dialog(*program);
    dialog.show();
    // -3: the proxy boxes are filled, then Option1 hides them again.
    QRadioButton* options[] = {dialog.Option1, dialog.Option2, dialog.Option3};
    // abs maps -3 to index 2, Option3, the same button as row value 3.
    options[std::abs(option) - 1]->click();
    dialog.Text1->setText(address);
    dialog.Text2->setText(port);
    if (option < 0) dialog.Option1->click();
    dialog.Text4->setText(screen);
    dialog.Text5->setText(download);
    dialog.cmdOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Compared as whole lists, so a missing, extra or reordered value fails too.
    QCOMPARE(storedOptions(game->prefix), stored);
  }

  // Empty text, only spaces, and a number followed by letters all count as not a number.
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
  void anyNonNumberStopsWithError() {
    QFETCH(QString, screen);
    QFETCH(QString, download);
    // The hive as it was before the dialog, to prove afterwards that nothing was written.
    const std::string before = testsupport::readFile(game->prefix / "user.reg");
    ui::settings dialog(*program);
    dialog.show();
    dialog.Option3->click();
    dialog.Text1->setText("px.lan");
    dialog.Text4->setText(screen);
    dialog.Text5->setText(download);
    QString text, caption;
    // Set up before the click, because the message box is modal and click() would not return until
    // it closes. answered counts the boxes the callback handled.
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      text = box->text();
      caption = box->windowTitle();
      uitest::clickButton(box, "OK");
    });
    // OK with a bad value: exactly one box is expected, with the text "Error".
    dialog.cmdOK->click();
    QCOMPARE(*answered, 1);
    QCOMPARE(text, QString("Error"));
    QCOMPARE(caption, QString("Pitwright"));
    // Still open with everything typed, and nothing stored.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.Option3->isChecked());
    QCOMPARE(dialog.Text1->text(), QString("px.lan"));
    QCOMPARE(dialog.Text4->text(), screen);
    QCOMPARE(testsupport::readFile(game->prefix / "user.reg"), before);
  }

  // A save Wine's registry refuses is told, and the dialog stays for another OK.
  void refusedSaveShowsAMessage_data() {
    QTest::addColumn<bool>("serverRuns");
    QTest::newRow("read-only user.reg") << false;
    QTest::newRow("the prefix's wine server runs") << true;
  }
  void refusedSaveShowsAMessage() {
    QFETCH(bool, serverRuns);
    namespace fs = std::filesystem;
    const fs::path hive = game->prefix / "user.reg";
    const std::string before = testsupport::readFile(hive);
    // -1 means no socket was opened, so none is closed below.
    int server = -1;
    fs::path socketPath;
    std::vector<fs::path> created;  // innermost first
    if (serverRuns) {
      // The first socket path where the prefix's server would listen; a bound, listening socket
      // there makes a server look like it is running.
      socketPath = platform::winehive::serverSocketPaths(game->prefix).front();
      // Collects each missing folder up from the socket's own, stopping at the first folder that
      // exists. Being innermost first, they can be removed in that order, each one empty by then.
      for (fs::path folder = socketPath.parent_path(); !fs::exists(folder); folder = folder.parent_path())
        created.push_back(folder);
      fs::create_directories(socketPath.parent_path());
      // Wine refuses a server folder that others may enter.
      for (const fs::path& folder : created) fs::permissions(folder, fs::perms::owner_all);
      server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Copies at most sizeof sun_path - 1 bytes, so the last byte stays the zero from the
      // value-initialised address.
      std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
      QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(server, 4) == 0);
    } else {
      // Write permission is taken away from everyone, so saving to the hive fails.
      fs::permissions(hive, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    ui::settings dialog(*program);
    dialog.show();
    dialog.Option2->click();
    QString text;
    auto answered = uitest::answerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      text = box->text();
      uitest::clickButton(box, "OK");
    });
    dialog.cmdOK->click();
    // The socket and folders are removed before any QCOMPARE, which returns from the function on a
    // mismatch and would skip this.
    if (server >= 0) ::close(server);
    if (serverRuns) fs::remove(socketPath);
    for (const fs::path& folder : created) fs::remove(folder);
    QCOMPARE(*answered, 1);
    QCOMPARE(text, QString(ui::messages::kOptionsNotSaved));
    QVERIFY(dialog.isVisible());
    // The refused save leaves the hive exactly as read before.
    QCOMPARE(testsupport::readFile(hive), before);
  }

  void cancelAndCloseBoxStoreNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
  }
  void cancelAndCloseBoxStoreNothing() {
    QFETCH(bool, closeBox);
    const std::string before = testsupport::readFile(game->prefix / "user.reg");
    // The callback runs once the dialog is shown by exec below; answered counts how often it ran.
    auto answered = uitest::answerDialog<ui::settings>([&](ui::settings* dialog) {
      dialog->Text4->setText("abc");
      // A failed OK comes first, to check that an earlier refused value still leads to Rejected
      // and nothing stored.
      auto error = uitest::answerNextModal([](QWidget* box) { uitest::clickButton(box, "OK"); });
      dialog->cmdOK->click();  // a failed OK first
      QCOMPARE(*error, 1);
      dialog->Text4->setText("60");
      if (closeBox) {
        dialog->close();
      } else {
        dialog->cmdCancel->click();
      }
    });
    ui::settings dialog(*program);
    // Cancel and the close box both end exec with Rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(*answered, 1);
    QCOMPARE(testsupport::readFile(game->prefix / "user.reg"), before);
  }

  void enterPressesTheFocusedButton() {
    ui::settings dialog(*program);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Text4->setFocus();
    QTest::keyClick(dialog.Text4, Qt::Key_Return);
    QVERIFY(dialog.isVisible());  // Enter in a box presses nothing
    // With the focus on Cancel, Return presses it and closes the dialog as rejected.
    dialog.cmdCancel->setFocus();
    QTest::keyClick(dialog.cmdCancel, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

 private:
  // The prefix of the running test, made by init and released by cleanup after program.
  std::unique_ptr<uitest::GamePrefix> game;
  // The loaded main window, the dialog's parent in every test.
  std::unique_ptr<ui::main> program;
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
