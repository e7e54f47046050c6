// The installation job the windows and the add command run: the real archiver from the test
// program's folder, real packages in a real TEMP, and the answer coming back through the event
// loop once the archiver's end is signalled.
#include "install/installation.h"

#include <QSignalSpy>
#include <QtTest>
#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#else
#include <unistd.h>
#endif

#include "platform/filesystem.h"
#include "platform/process.h"
#include "support/tempdir.h"
#include "support/zip.h"

namespace {

namespace fs = std::filesystem;
using Kind = install::Failure::Kind;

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

class InstallationTest : public QObject {
  Q_OBJECT

  testsupport::TempDir scratch;
  fs::path temp() const { return scratch.path() / "temp"; }
  static fs::path here(const install::Installation& job) { return platform::fs::nativePath(job.folder()->path()); }

  // Begins `job` with `bytes` as its package, written as a download writes it.
  static void save(install::Installation& job, const std::string& bytes) {
    QVERIFY(job.begin());
    QCOMPARE(job.package()->write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  // The unpacked files and the archiver's part files; the installation's own are left out.
  static std::vector<std::string> unpacked(const install::Installation& job) {
    auto names = testsupport::entryNames(here(job));
    std::erase_if(names, [](const std::string& name) {
      return name == install::kPackageFile || name == install::kScript || name == install::kArchiver;
    });
    return names;
  }
  // Everything let go has been removed, and TEMP is as empty as it started.
  void expectNothingLeft() {
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(testsupport::entryNames(temp()), std::vector<std::string>{});
  }

 private slots:
  void init() {
    // An earlier test's folder may still be going on its own thread: removing it from here at
    // the same time, one of the two meets a file the other just took away.
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    fs::remove_all(scratch.path());
    fs::create_directories(temp());
    fs::permissions(temp(), fs::perms::owner_all);
    qputenv("TEMP", QByteArray::fromStdString(temp().string()));
  }

  void answerComesFromTheEventLoop_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("car") << QByteArray::fromStdString(testsupport::makeZip({{"Elise/CAR.VIV", "VIV"}, {"id.txt", "Elise"}}))
                         << int(Kind::None) << "" << QStringList{"CAR.VIV", "id.txt"};
    QTest::newRow("no car") << QByteArray::fromStdString(testsupport::makeZip({{"readme.txt", "R"}})) << int(Kind::NoCar)
                            << "" << QStringList{"readme.txt"};
    QTest::newRow("not a zip") << QByteArray("<html>Not Found</html>") << int(Kind::Failed)
                               << "pitwrightzipa.zip cannot be read" << QStringList{};
    QTest::newRow("encrypted") << QByteArray::fromStdString(testsupport::patchZip(testsupport::makeZip({{"car.viv", "V"}}), 1))
                               << int(Kind::Failed) << "encrypted" << QStringList{};
  }
  void answerComesFromTheEventLoop() {
    QFETCH(QByteArray, package);
    QFETCH(int, kind);
    QFETCH(QString, says);
    QFETCH(QStringList, left);
    {
      install::Installation job;
      save(job, package.toStdString());
      QSignalSpy finished(&job, &install::Installation::finished);

      job.unpack();
      QCOMPARE(finished.count(), 0);
      QVERIFY(finished.wait(30000));

      QCOMPARE(finished.count(), 1);
      QCOMPARE(finished.at(0).at(0).toBool(), kind == int(Kind::None));
      QCOMPARE(int(job.failure().kind), kind);
      const QString detail = QString::fromStdString(job.failure().detail);
      QVERIFY2(detail.contains(says), qPrintable(detail));
      if (kind == int(Kind::None)) {
        QStringList names;
        for (const auto& name : unpacked(job)) names << QString::fromStdString(name);
        QCOMPARE(names, left);
        QCOMPARE(job.carFile(), job.folder()->path() + "\\car.viv");
      } else {
        // A failed installation lets its folder go at once.
        QVERIFY(!job.folder());
      }
    }
    expectNothingLeft();
  }

  // The package's own name comes from its id.txt; without one, the caller's.
  void theCarsNameIsThePackagesOwn_data() {
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("name");
    QTest::newRow("id.txt") << QByteArray::fromStdString(testsupport::makeZip({{"car.viv", "V"}, {"id.txt", "Lotus Elise\r\n"}}))
                            << "Lotus Elise";
    QTest::newRow("none") << QByteArray::fromStdString(testsupport::makeZip({{"car.viv", "V"}})) << "elise";
    QTest::newRow("empty") << QByteArray::fromStdString(testsupport::makeZip({{"car.viv", "V"}, {"id.txt", ""}}))
                           << "elise";
  }
  void theCarsNameIsThePackagesOwn() {
    QFETCH(QByteArray, package);
    QFETCH(QString, name);
    install::Installation job;
    save(job, package.toStdString());
    QSignalSpy finished(&job, &install::Installation::finished);
    job.unpack();
    QVERIFY(finished.wait(30000));
    QVERIFY(finished.at(0).at(0).toBool());
    QCOMPARE(QString::fromStdString(job.carName("elise")), name);
  }

  // A package from the disk is copied in, within the bound; one that cannot be read leaves
  // nothing in TEMP.
  void aPackageFromTheDiskIsCopiedIn() {
    const fs::path package = scratch.path() / "car.zip";
    testsupport::writeFile(package, testsupport::makeZip({{"car.viv", "VIV"}}));
    {
      install::Installation job;
      QVERIFY(job.begin());
      QVERIFY(job.copyFrom(package.string()));
      QSignalSpy finished(&job, &install::Installation::finished);
      job.unpack();
      QVERIFY(finished.wait(30000));
      QVERIFY(finished.at(0).at(0).toBool());
      QCOMPARE(testsupport::readFile(platform::fs::nativePath(job.carFile())), std::string("VIV"));

      QVERIFY(job.begin());
      QVERIFY(!job.copyFrom((scratch.path() / "gone.zip").string()));
      QCOMPARE(int(job.failure().kind), int(Kind::Unreadable));
    }
    expectNothingLeft();
  }

  // A start that fails (here the script cannot be written) answers later all the same, with
  // why; nothing runs.
  void aFailedStartAnswersLater() {
    install::Installation job;
    save(job, testsupport::makeZip({{"car.viv", "new"}}));
    const fs::path place = here(job);
    fs::create_directory(place / "EXEC.BAT");
    QSignalSpy finished(&job, &install::Installation::finished);

    job.unpack();
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(int(job.failure().kind), int(Kind::Failed));
    QVERIFY2(job.failure().detail.find("the extraction script cannot be written") != std::string::npos,
             job.failure().detail.c_str());
    expectNothingLeft();
  }

  // An archiver still at work when the time is up is ended with what it started, and the answer
  // says so; no car is left to install.
  void timeOutEndsTheArchiver() {
    install::Installation job;
    QVERIFY(job.begin());
    const fs::path place = here(job);
    testsupport::writeZerosZip(place / install::kPackageFile, "car.viv", 240 << 20);
    job.setTimeLimit(std::chrono::milliseconds(1));
    QSignalSpy finished(&job, &install::Installation::finished);

    job.unpack();
    QVERIFY(finished.wait(30000));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(int(job.failure().kind), int(Kind::TimedOut));
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
    QVERIFY(!fs::exists(fs::symlink_status(place)));
  }

  // The folder goes only once the archiver working there has ended: the job going away (the
  // program closing) stops it, and the removal follows, off the caller's thread.
  void theFolderGoesOnceTheArchiverHasEnded() {
    fs::path place;
    {
      install::Installation job;
      QVERIFY(job.begin());
      place = here(job);
      testsupport::writeZerosZip(place / install::kPackageFile, "car.viv", 240 << 20);
      job.unpack();
      QTRY_VERIFY_WITH_TIMEOUT(!workingIn(place).empty(), 10000);
    }
    QVERIFY(install::awaitRemovals(std::chrono::seconds(30)));
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
    QVERIFY(!fs::exists(fs::symlink_status(place)));
    QCOMPARE(testsupport::entryNames(temp()), std::vector<std::string>{});
  }

  // Cancelling leaves the waiting to another thread: the stopped archiver's end and the folder's
  // removal come there, here held up behind an earlier removal that waits for a script still
  // running, so the folder is still there when cancel() has returned.
  void cancelLeavesTheWaitingToAnotherThread() {
    const fs::path release = scratch.path() / "release";
    const fs::path holder = scratch.path() / "holder";
#ifdef _WIN32
    // cmd has no sleep of its own: a ping of this machine waits about a second.
    testsupport::writeFile(scratch.path() / "HOLD.BAT",
                           "@echo off\r\nset n=0\r\n:wait\r\nif exist \"" + release.string() +
                               "\" goto :eof\r\nset /a n+=1\r\nif %n% geq 60 goto :eof\r\n"
                               "ping -n 2 127.0.0.1 > nul\r\ngoto wait\r\n");
#else
    testsupport::writeFile(holder, "#!/bin/sh\nn=0\nwhile [ ! -e '" + release.string() +
                                       "' ] && [ $n -lt 6000 ]; do sleep 0.01; n=$((n + 1)); done\n");
    fs::permissions(holder, fs::perms::owner_all);
    testsupport::writeFile(scratch.path() / "HOLD.BAT", "holder\r\n");
#endif
    auto held = platform::runScript((scratch.path() / "HOLD.BAT").string(), scratch.path().string(),
                                    {{"holder", holder.string()}});
    QVERIFY(held);
    install::removeLater(nullptr, held);

    install::Installation job;
    QVERIFY(job.begin());
    const fs::path place = here(job);
    testsupport::writeZerosZip(place / install::kPackageFile, "car.viv", 240 << 20);
    job.unpack();
    QTRY_VERIFY_WITH_TIMEOUT(!workingIn(place).empty(), 10000);
    job.cancel();
    QVERIFY(fs::is_directory(place));
    QVERIFY(!held->finished());

    testsupport::writeFile(release, "");
    expectNothingLeft();
    QCOMPARE(workingIn(temp()), std::vector<pid_t>{});
  }

  // A cancelled unpacking never answers: the next one's answer is the only one that comes.
  void aCancelledUnpackingAnswersNothing() {
    install::Installation job;
    QSignalSpy finished(&job, &install::Installation::finished);
    save(job, testsupport::makeZip({{"readme.txt", "no car"}}));
    job.unpack();
    job.cancel();
    save(job, testsupport::makeZip({{"car.viv", "VIV"}}));
    job.unpack();

    QVERIFY(finished.wait(30000));
    // Whatever was queued for the first comes before the second's answer.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
  }
};

QTEST_GUILESS_MAIN(InstallationTest)
#include "installation_test.moc"
