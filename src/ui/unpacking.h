#pragma once
// The unpacking of a car package saved in the temporary folder, for every window that installs
// one: the download window and the main window's drop.
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "platform/process.h"

namespace ui {

// Unpacks the car package saved in `temp` (net::startUnpacking), without waiting in any event loop.
class Unpacking : public QObject {
  Q_OBJECT
 public:
  explicit Unpacking(QObject* parent = nullptr);
  ~Unpacking() override;                // a running unpacking is stopped
  void start(const std::string& temp);  // finished() always comes later, never from inside start()
  void stop();                          // ends the unpacking; no finished() after it

  // The longest the archiver may run before it is stopped; a minute unless a test shortens it.
  void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

 signals:
  // ok: the car file is complete and may be installed. Otherwise `message` says what failed, for
  // "Error while downloading  -- " + message.
  void finished(bool ok, const QString& message);

 private:
  void check();
  // Ends the archiver and what it started, and removes what it wrote.
  void end();
  void report(bool ok, const QString& message);

  std::chrono::milliseconds limit_;
  std::string temp_;
  std::optional<platform::ScriptRun> run_;
  QTimer poll_;
  std::chrono::steady_clock::time_point deadline_;
  unsigned started_ = 0;  // tells a report queued for an earlier start from the current one
};

}  // namespace ui
