#pragma once
// One car package installed up to its car file, whether it came from a car site or from the
// player's disk: a folder of its own in TEMP, the package streamed into it within the download's
// bound, the archiver run there, and the car file checked. Never waits in an event loop.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "install/package.h"
#include "platform/process.h"

class QIODevice;

namespace install {

// Why an installation failed, for the window to say.
struct Failure {
  enum Kind {
    None,
    Unreadable,  // the package file on the disk cannot be read
    NotSaved,    // the package could not be put into TEMP: `detail` says why
    NoCar,       // the package holds no car.viv
    TimedOut,    // the archiver did not end in its time
    Failed,      // the unpacking failed: `detail` says why, in the archiver's words or ours
  };
  Kind kind = None;
  std::string detail;
};

class Installation : public QObject {
  Q_OBJECT
 public:
  explicit Installation(QObject* parent = nullptr);
  ~Installation() override;  // as cancel()

  // A new folder in TEMP with the package file open for writing. False, with failure(), when
  // there is none.
  bool begin();
  // Where the package is written as it comes, within the bound: open from begin() until
  // unpack() or cancel(). The download writes the body into it.
  QIODevice* package() const { return package_.get(); }
  // Streams the package at `from` (a path text) into package() in pieces; it is never held
  // whole. False, with failure(), when it cannot be read or written, or is past the bound.
  bool copyFrom(const std::string& from);
  // Closes the package file and unpacks it; finished() always comes later, never from inside.
  void unpack();
  // Ends the installation: the package file closes, a running archiver is stopped, and the
  // folder goes once nothing works there. No finished() after it.
  void cancel();

  // The longest the archiver may run before it is stopped; a minute unless a test shortens it.
  void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

  const Failure& failure() const { return failure_; }
  // The folder; after finished(true), it holds the car file until its last holder lets it go
  // (keepFolderWith).
  std::shared_ptr<const InstallFolder> folder() const { return folder_; }
  // After finished(true): the car file, as the Add Car dialog is given it, and the package's own
  // full name from its id.txt, or `fallback` when it has none.
  std::string carFile() const;
  std::string carName(const std::string& fallback) const;

 signals:
  // ok: the car file is complete and may be installed; otherwise failure() says why.
  void finished(bool ok);

 private:
  bool fail(Failure::Kind kind, std::string detail = {});
  void ended(unsigned run);
  void timedOut();
  // Stops the archiver, and lets the folder go once it has ended.
  void stopRun();
  void report(bool ok);

  std::chrono::milliseconds limit_;
  std::shared_ptr<const InstallFolder> folder_;
  std::unique_ptr<PackageFile> package_;
  std::optional<platform::ScriptRun> run_;
  QTimer deadline_;
  Failure failure_;
  unsigned started_ = 0;  // tells the answer of an earlier run from the current one's
};

// Keeps an installation's folder for as long as `owner` lives: a dialog showing its car file.
void keepFolderWith(QObject* owner, std::shared_ptr<const InstallFolder> folder);

}  // namespace install
