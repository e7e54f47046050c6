// Fetches a big car package from the demo's car-site server on 127.0.0.1 as the download window
// does (HttpTransfer, then the package saved and unpacked by PKZIP25.EXE through the script
// runner), and the same file with `curl -o` in the same run, alternating. Prints the medians,
// their ratio and the probe's peak memory.
//
//   download_probe [MEGABYTES] [RUNS]      (defaults: 50 and 7)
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
#include <limits>
#include <string>
#include <vector>

#include "net/httptransfer.h"
#include "net/package.h"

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
  QEventLoop loop;
  int last = 0;
  QObject::connect(&transfer, &net::HttpTransfer::StateChanged, [&](int state) {
    last = state;
    if (state == net::HttpTransfer::Error || state == net::HttpTransfer::ResponseCompleted) loop.quit();
  });
  QElapsedTimer clock;
  clock.start();
  if (!transfer.Execute(url, "GET")) return result;
  loop.exec();
  result.transfer = clock.nsecsElapsed() / 1e9;
  if (last != net::HttpTransfer::ResponseCompleted) return result;
  {
    const QByteArray package = transfer.GetChunk(std::numeric_limits<qint64>::max());
    std::string reason;
    if (!net::savePackage(temp, std::string_view(package.constData(), static_cast<std::size_t>(package.size())),
                          reason)) {
      std::fprintf(stderr, "saving failed: %s\n", reason.c_str());
      return result;
    }
  }
  result.saved = clock.nsecsElapsed() / 1e9;
  const auto unpacking = net::startUnpacking(temp, PITWRIGHT_PKZIP25_DIR);
  if (!unpacking.run || !unpacking.run->wait(300s)) return result;
  result.unpacked = clock.nsecsElapsed() / 1e9;
  result.ok = fs::file_size(fs::path(temp) / "car.viv") > 0;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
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

  const double peak = peakMegabytes(RUSAGE_SELF);
  const double limit = 2 * packageMegabytes + 40;
  std::printf("package                 %.1f MB, %d runs each, medians\n", packageMegabytes, runs);
  std::printf("curl -o                 %.3f s  %.0f MB/s\n", median(curl), packageMegabytes / median(curl));
  std::printf("program, transfer       %.3f s  %.0f MB/s  %.0f %% of curl's throughput\n", median(transfer),
              packageMegabytes / median(transfer), 100 * median(curl) / median(transfer));
  std::printf("program, fetch + save   %.3f s  %.0f MB/s  %.0f %% of curl's throughput\n", median(saved),
              packageMegabytes / median(saved), 100 * median(curl) / median(saved));
  std::printf("program, unpacked too   %.3f s\n", median(unpacked));
  std::printf("peak memory             %.1f MB (limit %.1f MB); server, archiver and curl at most %.1f MB\n", peak, limit,
              peakMegabytes(RUSAGE_CHILDREN));
  fs::remove_all(work);
  // curl's time holds its start and its writing of the file; the program saves after the
  // transfer, as the installation's steps go, which the second ratio shows.
  return median(curl) / median(transfer) >= 0.9 && peak < limit ? 0 : 2;
}
