// Fetches a big car package from the demo's car-site server on 127.0.0.1 as the download window
// does (HttpTransfer writing the package file as the body comes, then the package unpacked by
// PKZIP25.EXE through the script runner), and the same file with `curl -o` in the same run,
// alternating. Prints the medians, their ratio and the probe's peak memory above its idle size.
//
//   download_probe [MEGABYTES] [RUNS]      (defaults: 50 and 7)
//   download_probe fetch URL FOLDER        one download into a folder in FOLDER as the window makes it, for
//                                          timing from outside against another client
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "net/httptransfer.h"
#include "install/package.h"
#include "platform/filesystem.h"
#include "support/memory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double peakMegabytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

bool run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct ProgramRun {
  double transfer = 0;  // seconds until the whole body is in
  double saved = 0;     // seconds until it is in the package file as well
  double unpacked = 0;  // seconds until the archiver has ended
  bool ok = false;
};

ProgramRun fetchWithTheProgram(const QString& url, const std::string& temp) {
  ProgramRun result;
  net::HttpTransfer transfer(120s);
  QElapsedTimer clock;
  clock.start();
  std::string reason;
  const auto folder = install::InstallFolder::make(temp, reason);
  if (!folder) {
    std::fprintf(stderr, "no installation folder: %s\n", reason.c_str());
    return result;
  }
  install::PackageFile package(*folder);
  if (!package.create()) return result;
  transfer.setBodyDevice(&package);
  QEventLoop loop;
  bool ok = false;
  QObject::connect(&transfer, &net::HttpTransfer::finished, [&](bool done) {
    ok = done;
    loop.quit();
  });
  if (!transfer.execute(url, "GET")) return result;
  loop.exec();
  result.transfer = clock.nsecsElapsed() / 1e9;
  if (!ok || !package.flush()) return result;
  package.close();
  result.saved = clock.nsecsElapsed() / 1e9;
  const auto unpacking = install::startUnpacking(folder->path(), PITWRIGHT_PKZIP25_DIR);
  if (!unpacking.run || !unpacking.run->wait(300s)) return result;
  result.unpacked = clock.nsecsElapsed() / 1e9;
  result.ok = fs::file_size(platform::fs::nativePath(install::unpackedCarFile(folder->path()))) > 0;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double idle = testsupport::residentMegabytes();
  if (argc == 4 && std::string(argv[1]) == "fetch") {
    // The transfer alone: the package written to its file as it comes, nothing unpacked.
    net::HttpTransfer transfer(120s);
    std::string reason;
    const auto folder = install::InstallFolder::make(argv[3], reason);
    if (!folder) return 1;
    install::PackageFile package(*folder);
    if (!package.create()) return 1;
    transfer.setBodyDevice(&package);
    bool ok = false;
    QObject::connect(&transfer, &net::HttpTransfer::finished, [&](bool done) {
      ok = done;
      QCoreApplication::quit();
    });
    QElapsedTimer clock;
    clock.start();
    if (!transfer.execute(QString::fromLocal8Bit(argv[2]), "GET")) return 1;
    QCoreApplication::exec();
    ok = ok && package.flush();
    std::printf("%s in %.3f s, peak above idle %.1f MB\n", ok ? "fetched" : "failed", clock.nsecsElapsed() / 1e9,
                testsupport::peakMegabytes() - idle);
    return ok ? 0 : 1;
  }
  const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
  const fs::path work = fs::temp_directory_path() / ("pitwright-download-probe-" + std::to_string(::getpid()));
  const fs::path site = work / "site";
  const fs::path temp = work / "temp";
  fs::create_directories(site / "cars");
  fs::create_directories(temp);

  // Random bytes do not compress: the package is as big as its car file.
  const QString package = QString::fromStdString((site / "cars" / "big.zip").string());
  if (!run("python3", {"-c",
                       "import os, sys, zipfile\n"
                       "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                       "    z.writestr('car.viv', os.urandom(int(sys.argv[2]) << 20))\n",
                       package, QString::number(megabytes)})) {
    std::fprintf(stderr, "could not make the package (python3)\n");
    return 1;
  }
  const double packageMegabytes = static_cast<double>(fs::file_size(package.toStdString())) / (1 << 20);

  QProcess server;
  server.start("python3", {QString(PITWRIGHT_SOURCE_DIR) + "/demo/serve-site", QString::fromStdString(site.string())});
  if (!server.waitForReadyRead(10000)) {
    std::fprintf(stderr, "the demo server did not start\n");
    return 1;
  }
  const QString url = "http://127.0.0.1:" + QString::fromLatin1(server.readLine().trimmed()) + "/cars/big.zip";
  const QString curlFile = QString::fromStdString((work / "curl.zip").string());

  std::vector<double> curl, transfer, saved, unpacked;
  for (int i = 0; i < runs; ++i) {
    // Alternating who goes first keeps a warming cache from favouring one of them.
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == (i % 2 == 0)) {
        fs::remove(curlFile.toStdString());
        QElapsedTimer clock;
        clock.start();
        if (!run("curl", {"-s", "-f", "-o", curlFile, url})) {
          std::fprintf(stderr, "curl failed\n");
          return 1;
        }
        curl.push_back(clock.nsecsElapsed() / 1e9);
      } else {
        const ProgramRun fetched = fetchWithTheProgram(url, temp.string());
        if (!fetched.ok) {
          std::fprintf(stderr, "the program's download failed\n");
          return 1;
        }
        transfer.push_back(fetched.transfer);
        saved.push_back(fetched.saved);
        unpacked.push_back(fetched.unpacked);
      }
    }
  }
  server.kill();
  server.waitForFinished();

  const double peak = testsupport::peakMegabytes() - idle;
  const double limit = 60;
  std::printf("package                 %.1f MB, %d runs each, medians\n", packageMegabytes, runs);
  std::printf("curl -o                 %.3f s  %.0f MB/s\n", median(curl), packageMegabytes / median(curl));
  std::printf("program, transfer       %.3f s  %.0f MB/s  %.0f %% of curl's throughput\n", median(transfer),
              packageMegabytes / median(transfer), 100 * median(curl) / median(transfer));
  std::printf("program, fetch + save   %.3f s  %.0f MB/s  %.0f %% of curl's throughput\n", median(saved),
              packageMegabytes / median(saved), 100 * median(curl) / median(saved));
  std::printf("program, unpacked too   %.3f s\n", median(unpacked));
  std::printf("peak memory above idle  %.1f MB (limit %.1f MB); server, archiver and curl at most %.1f MB\n", peak, limit,
              peakMegabytes(RUSAGE_CHILDREN));
  fs::remove_all(work);
  // Both write the file as the body comes, so the transfer's time holds the saving too.
  return median(curl) / median(transfer) >= 0.95 && peak < limit ? 0 : 2;
}
