// The unpacking a window starts: the real archiver from the test program's folder, real packages
// in an installation's folder in a real TEMP, and the answer coming back through the event loop.
#include <QSignalSpy>
#include <QtTest>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#endif

#include <thread>

#include "net/package.h"
#include "platform/filesystem.h"
#include "support/tempdir.h"
#include "support/zip.h"
#include "testmain.h"
#include "ui/common/messages.h"
#include "ui/download/unpacking.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipEntry;

#ifdef _WIN32
// Programs started from `folder`: the archiver, which is copied there to work.
std::vector<pid_t> workingIn(const fs::path& folder) {
  std::vector<pid_t> found;
  std::error_code error;
  const auto wanted = fs::canonical(folder, error);
  const HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (all == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (bool more = Process32FirstW(all, &entry); more; more = Process32NextW(all, &entry)) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    wchar_t image[MAX_PATH * 2];
    DWORD size = MAX_PATH * 2;
    std::error_code unreadable;
    if (QueryFullProcessImageNameW(process, 0, image, &size) &&
        fs::canonical(fs::path(image).parent_path(), unreadable) == wanted && !unreadable)
      found.push_back(static_cast<pid_t>(entry.th32ProcessID));
    CloseHandle(process);
  }
  CloseHandle(all);
  return found;
}
#else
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
#endif

}  // namespace

class UnpackingTest : public QObject {
  Q_OBJECT

  testsupport::TempDir scratch;
  fs::path temp() const { return scratch.path() / "temp"; }
  // The installation's folder, with `bytes` as its package.
  std::shared_ptr<const net::InstallFolder> folder;
  fs::path here() const { return platform::fs::nativePath(folder->path()); }

  void savePackage(const std::string& bytes) const {
    net::PackageFile file(*folder);
    QVERIFY2(file.create(), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  // The unpacked files and the archiver's part files; the installation's own are left out.
  std::vector<std::string> unpacked() const {
    auto names = testsupport::entryNames(here());
    std::erase_if(names, [](const std::string& name) {
      return name == net::kPackageFile || name == net::kScript || name == net::kArchiver;
    });
    return names;
  }

 private slots:
  void init() {
    fs::remove_all(scratch.path());
    fs::create_directories(temp());
    std::string reason;
    folder = net::InstallFolder::make(temp().string(), reason);
    QVERIFY2(folder, reason.c_str());
  }
  void cleanup() { folder.reset(); }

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

    unpacking.start(folder);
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

  // A start that fails (here the script cannot be written) answers later all the same, with
  // why; nothing runs.
  void aFailedStartAnswersLater() {
    savePackage(testsupport::makeZip({{"car.viv", "new"}}));
    fs::create_directory(here() / "EXEC.BAT");
    ui::Unpacking unpacking;
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);

    unpacking.start(folder);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY2(finished.at(0).at(1).toString().contains("the extraction script cannot be written"),
             qPrintable(finished.at(0).at(1).toString()));
    QVERIFY(!fs::exists(here() / "car.viv"));
  }

  // An archiver still at work when the time is up is ended with what it started, and the answer
  // says so; no car is left to install.
  void timeOutEndsTheArchiver() {
    testsupport::writeZerosZip(here() / net::kPackageFile, "car.viv", 240 << 20);
    ui::Unpacking unpacking;
    unpacking.setTimeLimit(std::chrono::milliseconds(1));
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);

    unpacking.start(folder);
    QVERIFY(finished.wait(30000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toString(), QString(ui::messages::kUnpackingTimedOut));
    QCOMPARE(workingIn(here()), std::vector<pid_t>{});
    QVERIFY(!fs::exists(here() / "car.viv"));
  }

  // The unpacking holds its folder while the archiver works there: let go by everyone else, the
  // folder goes only once the window going away (the program closing) has ended the archiver.
  void theFolderGoesOnceTheArchiverHasEnded() {
    testsupport::writeZerosZip(here() / net::kPackageFile, "car.viv", 240 << 20);
    const fs::path place = here();
    {
      ui::Unpacking unpacking;
      unpacking.start(folder);
      folder.reset();
      QTRY_VERIFY_WITH_TIMEOUT(!workingIn(place).empty(), 10000);
      QVERIFY(fs::is_directory(place));
    }
    QCOMPARE(workingIn(place), std::vector<pid_t>{});
    QVERIFY(!fs::exists(fs::symlink_status(place)));
    QCOMPARE(testsupport::entryNames(temp()), std::vector<std::string>{});
  }

  void stopAnswersNothing() {
    savePackage(testsupport::makeZip({{"car.viv", "VIV"}}));
    ui::Unpacking unpacking;
    QSignalSpy finished(&unpacking, &ui::Unpacking::finished);
    unpacking.start(folder);
    unpacking.stop();
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(workingIn(here()), std::vector<pid_t>{});
  }

 private:
  static QString messages() { return ui::messages::kPackageHoldsNoCar; }
};

PITWRIGHT_WINDOW_TEST(UnpackingTest)
#include "unpacking_test.moc"
