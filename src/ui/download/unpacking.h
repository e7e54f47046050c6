#pragma once
// The unpacking of a car package in its installation's folder, for every window that installs
// one: the download window and the main window's drop.
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "net/package.h"
#include "platform/process.h"

namespace ui {

// A car package from a file, copied into a new installation folder of its own in TEMP, within
// the download's bound: the folder, or the message that says why not (`shownPath` names the
// package there).
struct StagedPackage {
  std::shared_ptr<const net::InstallFolder> folder;
  QString error;
};
StagedPackage stagePackage(const QString& shownPath, const std::string& package);

// Unpacks the car package in `folder` (net::startUnpacking), without waiting in any event loop.
// It holds the folder while the archiver runs there, so that the folder goes only once nothing
// writes into it any more.
class Unpacking : public QObject {
  Q_OBJECT
 public:
  explicit Unpacking(QObject* parent = nullptr);
  ~Unpacking() override;  // a running unpacking is stopped
  // finished() always comes later, never from inside start().
  void start(std::shared_ptr<const net::InstallFolder> folder);
  void stop();  // ends the unpacking; no finished() after it

  // The longest the archiver may run before it is stopped; a minute unless a test shortens it.
  void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

 signals:
  // ok: the car file is complete and may be installed. Otherwise `message` says what failed, for
  // "Error while downloading  -- " + message.
  void finished(bool ok, const QString& message);

 private:
  void check();
  // Ends the archiver and what it started, and lets the folder go.
  void end();
  void report(bool ok, const QString& message);

  std::chrono::milliseconds limit_;
  std::shared_ptr<const net::InstallFolder> folder_;
  std::optional<platform::ScriptRun> run_;
  QTimer poll_;
  std::chrono::steady_clock::time_point deadline_;
  unsigned started_ = 0;  // tells a report queued for an earlier start from the current one
};

// Keeps an installation's folder for as long as `owner` lives: a dialog showing its car file.
void keepFolderWith(QObject* owner, std::shared_ptr<const net::InstallFolder> folder);

}  // namespace ui
