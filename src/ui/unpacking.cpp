/*
 * Unpacks a car package in the temporary folder by starting net::startUnpacking's script and
 * polling it on a timer instead of blocking. start() drops any earlier run, keeps the folder, the
 * script and the start time, then starts the ticker. Each tick, poll() fails the run if the script
 * never started, waits while the script runs unless sixty seconds have passed, and once the script
 * has finished it accepts the run only if the unpacked car file is a regular file. end() stops and
 * drops the run before emitting finished, so each run reports once.
 */
#include "ui/unpacking.h"

#include <QTimer>
#include <chrono>
#include <filesystem>
#include <optional>

#include "net/package.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "ui/look.h"

namespace ui {

namespace {

// The longest an installation waits for the archiver.
constexpr std::chrono::seconds kMostUnpackingTime{60};

}  // namespace

struct Unpacking::Run {
  std::string temp;
  std::optional<platform::ScriptRun> script;
  std::chrono::steady_clock::time_point started;
};

Unpacking::Unpacking(QObject* parent) : QObject(parent), ticker(new QTimer(this)) {
  ticker->setInterval(kFastTimerMs);
  connect(ticker, &QTimer::timeout, this, &Unpacking::poll);
}

Unpacking::~Unpacking() { stop(); }

void Unpacking::start(const std::string& temp) {
  stop();
  running = std::make_unique<Run>();
  running->temp = temp;
  running->script = net::startUnpacking(temp, platform::programFolder());
  running->started = std::chrono::steady_clock::now();
  // Even a script that could not start is told from the first tick, never from in here.
  ticker->start();
}

void Unpacking::stop() {
  ticker->stop();
  running.reset();
}

void Unpacking::poll() {
  if (!running) return ticker->stop();
  if (!running->script) return end(false, "the extraction script could not be started");
  if (!running->script->finished()) {
    // The limit is only checked on a tick, so a run can overstay it by up to one timer interval.
    if (std::chrono::steady_clock::now() - running->started > kMostUnpackingTime) {
      end(false, "the package could not be unpacked in time");
    }
    return;
  }
  const std::string car = net::unpackedCarFile(running->temp);
  if (!std::filesystem::is_regular_file(platform::fs::nativePath(car))) {
    return end(false, "the package holds no car.viv");
  }
  end(true, {});
}

void Unpacking::end(bool ok, const QString& message) {
  // Stopping first means a slot that calls start() from finished gets a fresh run that is not torn
  // down afterwards, and a late tick finds no run.
  stop();
  emit finished(ok, message);
}

}  // namespace ui
