#include "ui/unpacking.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "net/package.h"
#include "platform/environment.h"
#include "ui/look.h"

namespace ui {

namespace {

// The longest an installation waits for the archiver before the Add Car dialog opens anyway.
constexpr std::chrono::seconds kMostUnpackingTime{60};

}  // namespace

void unpackPackage(const std::string& temp) {
  const auto run = net::startUnpacking(temp, platform::programFolder());
  if (!run || run->finished()) return;
  // The Add Car dialog must not read the car file before the archiver has written all of it.
  QEventLoop waiting;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
    if (run->finished()) waiting.quit();
  });
  poll.start(kFastTimerMs);
  QTimer::singleShot(kMostUnpackingTime, &waiting, &QEventLoop::quit);
  waiting.exec();
}

}  // namespace ui
