// The unpacking a window starts: the real archiver from the test program's folder, real packages
// in a real TEMP, and the answer coming back through the event loop.
#include <QSignalSpy>
#include <QtTest>
#include <unistd.h>

#include <thread>

#include "net/package.h"
#include "support/tempdir.h"
#include "support/zip.h"
#include "testmain.h"
#include "ui/messages.h"
#include "ui/unpacking.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipEntry;

// Programs whose current folder is `folder`: an archiver at work there.
std::vector<pid_t> workingIn(const fs::path& folder) {
  std::vector<pid_t> found;
  std::error_code error;
  const auto wanted = fs::canonical(folder, error);
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;
    if (fs::read_symlink(entry.path() / "cwd", unreadable) == wanted && !unreadable) found.push_back(std::stoi(name));
  }
  return found;
}

}  // namespace

class UnpackingTest : public QObject {
  Q_OBJECT

  testsupport::TempDir scratch;
  fs::path temp() const { return scratch.path() / "temp"; }
  std::string tempText() const { return temp().string(); }

  void savePackage(const std::string& bytes) const {
    std::string reason;
    QVERIFY2(net::savePackage(tempText(), bytes, reason), reason.c_str());
  }
  // The unpacked files and the archiver's part files; the installation's own are left out.
  std::vector<std::string> unpacked() const {
    auto names = testsupport::entryNames(temp());
    std::erase_if(names, [](const std::string& name) {
      return name == net::kPackageFile || name == net::kScript || name == net::kArchiver;
    });
    return names;
  }

 private slots:
  void init() {
    fs::remove_all(scratch.path());
    fs::create_directories(temp());
  }

  void answerComesFromTheEventLoop_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("car") << QByteArray::fromStdString(testsupport::makeZip({{"Elise/CAR.VIV", "VIV"}, {"id.txt", "Elise"}}))
                         << true << "" << QStringList{"CAR.VIV", "id.txt"};
    QTest::newRow("no car") << QByteArray::fromStdString(testsupport::makeZip({{"readme.txt", "R"}})) << false
                            << messages() << QStringList{"readme.txt"};
    QTest::newRow("not a zip") << QByteArray("<html>Not Found</html>") << false << "pitwrightzipa.zip cannot be read"
                               << QStringList{};
    QTest::newRow("encrypted") << QByteArray::fromStdString(testsupport::patchZip(testsupport::makeZip({{"car.viv", "V"}}), 1))
                               << false << "encrypted" << QStringList{};
  }
  void answerComesFromTheEventLoop() {
    QFETCH(QByteArray, package);
    QFETCH(bool, ok);
    QFETCH(QString, says);
    QFETCH(QStringList, left);
    savePackage(package.toStdString());
    ui::Unpacking unpacking;
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);

    unpacking.start(tempText());
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(30000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), ok);
    const QString message = finished.at(0).at(1).toString();
    QVERIFY2(ok ? message.isEmpty() : message.contains(says), qPrintable(message));
    QStringList names;
    for (const auto& name : unpacked()) names << QString::fromStdString(name);
    QCOMPARE(names, left);
  }

  // A file that would run in the archiver's place, or an old car that would be installed, stops
  // the unpacking before it starts; the answer still comes later.
  void unremovableLeftoverIsNamed() {
    savePackage(testsupport::makeZip({{"car.viv", "new"}}));
    testsupport::writeFile(temp() / "PKZIP25.COM", "#!/bin/sh\ntouch ran\n");
    fs::permissions(temp() / "PKZIP25.COM", fs::perms::owner_read | fs::perms::owner_exec);
    ui::Unpacking unpacking;
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);

    unpacking.start(tempText());
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY2(finished.at(0).at(1).toString().contains("PKZIP25.COM cannot be removed"),
             qPrintable(finished.at(0).at(1).toString()));
    QVERIFY(!fs::exists(temp() / "car.viv"));
    QVERIFY(!fs::exists(temp() / "ran"));
  }

  // An archiver still at work when the time is up is ended with what it started, what it wrote
  // is removed, and the answer says so; no car is left to install.
  void timeOutEndsTheArchiverAndRemovesItsFiles() {
    testsupport::writeZerosZip(temp() / net::kPackageFile, "car.viv", 240 << 20);
    ui::Unpacking unpacking;
    unpacking.setTimeLimit(std::chrono::milliseconds(1));
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);

    unpacking.start(tempText());
    QVERIFY(finished.wait(30000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toString(), QString(ui::messages::kUnpackingTimedOut));
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
    QCOMPARE(unpacked(), std::vector<std::string>{});
  }

  // The window going away (the program closing) ends the archiver there and then.
  void destructionEndsTheArchiver() {
    testsupport::writeZerosZip(temp() / net::kPackageFile, "car.viv", 240 << 20);
    {
      ui::Unpacking unpacking;
      QSignalSpy finished(&unpacking, &ui::Unpacking::finished);
      unpacking.start(tempText());
      QTRY_VERIFY_WITH_TIMEOUT(!workingIn(temp()).empty(), 10000);
    }
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
    QCOMPARE(unpacked(), std::vector<std::string>{});
  }

  void stopAnswersNothing() {
    savePackage(testsupport::makeZip({{"car.viv", "VIV"}}));
    ui::Unpacking unpacking;
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);
    unpacking.start(tempText());
    unpacking.stop();
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
  }

 private:
  static QString messages() { return ui::messages::kPackageHoldsNoCar; }
};

PITWRIGHT_WINDOW_TEST(UnpackingTest)
#include "unpacking_test.moc"
