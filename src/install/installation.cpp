/*
 * begin() makes a private TEMP folder and opens the package file, which the download or copyFrom()
 * fills; unpack() flushes it, starts the archiver script and arms the deadline, and ended() or
 * timedOut() then emits finished(). started_ counts runs, so an answer queued by an earlier run,
 * or queued before cancel(), is dropped. fail() and cancel() both close the package, stop the
 * archiver and hand the folder to removeLater.
 */
#include "install/installation.h"

#include <filesystem>
#include <utility>

#include "core/cars.h"
#include "platform/environment.h"
#include "platform/filesystem.h"

namespace install {

namespace {

// The longest an installation waits for the archiver. Its bounds keep a real package far below.
constexpr std::chrono::seconds kMostUnpackingTime{60};

}  // namespace

Installation::Installation(QObject* parent) : QObject(parent), limit_(kMostUnpackingTime) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &Installation::timedOut);
}

Installation::~Installation() { cancel(); }

bool Installation::begin() {
  // Drops any earlier installation, so begin() may be called again on the same object.
  cancel();
  failure_ = {};
  std::string reason;
  folder_ = InstallFolder::make(platform::tempFolder(), reason);
  if (!folder_) return fail(Failure::NotSaved, reason);
  package_ = std::make_unique<PackageFile>(*folder_);
  if (!package_->create()) {
    return fail(Failure::NotSaved, tr("the package file cannot be written: %1").arg(package_->errorString()).toStdString());
  }
  return true;
}

bool Installation::copyFrom(const std::string& from) {
  if (!package_) return false;
  std::string reason;
  const PackageCopy copied = copyPackage(from, *package_, reason);
  if (copied == PackageCopy::Unreadable) return fail(Failure::Unreadable);
  if (copied == PackageCopy::NotSaved) {
    return fail(Failure::NotSaved, reason.empty() ? package_->errorString().toStdString() : reason);
  }
  return true;
}

void Installation::unpack() {
  // Counted even when saving fails below, so that the answer report() queues belongs to this run
  // alone.
  ++started_;
  if (!package_ || !package_->flush()) {
    fail(Failure::NotSaved,
         tr("the package could not be saved in %1").arg(QString::fromStdString(folder_ ? folder_->path() : platform::tempFolder())).toStdString());
    return report(false);
  }
  // Closes the package file before the archiver reads it.
  package_.reset();
  auto started = startUnpacking(folder_->path(), archiverFolder());
  if (!started.run) {
    fail(Failure::Failed, started.problem);
    return report(false);
  }
  run_ = std::move(started.run);
  // The end comes on the runner's thread; it is answered on this object's.
  run_->whenEnded([this, run = started_] {
    QMetaObject::invokeMethod(this, [this, run] { ended(run); }, Qt::QueuedConnection);
  });
  deadline_.start(limit_);
}

void Installation::ended(unsigned run) {
  // Also drops an answer that arrives after timedOut() or fail() has already cleared run_.
  if (run != started_ || !run_) return;
  deadline_.stop();
  const std::string errors = run_->errorOutput();
  run_.reset();
  // unpackingProblem() is empty when car.viv exists, so the else branch only catches an archiver
  // that said nothing yet left no car file.
  if (auto problem = unpackingProblem(folder_->path(), errors); !problem.empty()) {
    fail(Failure::Failed, std::move(problem));
  } else if (std::error_code error; !std::filesystem::is_regular_file(platform::fs::nativePath(carFile()), error)) {
    fail(Failure::NoCar);
  }
  // On success folder_ is kept, so that carFile() and carName() still find the unpacked files.
  emit finished(failure_.kind == Failure::None);
}

void Installation::timedOut() {
  // fail() stops the archiver and clears its end callback, so no ended() follows this.
  fail(Failure::TimedOut);
  emit finished(false);
}

void Installation::cancel() {
  ++started_;  // an answer already queued is dropped
  deadline_.stop();
  package_.reset();
  stopRun();
  // A null folder is simply not handed on.
  removeLater(std::exchange(folder_, nullptr));
}

bool Installation::fail(Failure::Kind kind, std::string detail) {
  failure_ = {kind, std::move(detail)};
  package_.reset();
  stopRun();
  removeLater(std::exchange(folder_, nullptr));
  return false;
}

void Installation::stopRun() {
  if (!run_) return;
  // The end callback is cleared before stopping, so the stop queues no answer for this object.
  run_->whenEnded({});
  run_->stop();
  // The folder goes once nothing writes there any more, away from this thread.
  removeLater(folder_, std::exchange(run_, std::nullopt));
}

void Installation::report(bool ok) {
  // Always from the event loop: the caller of unpack() is not re-entered.
  QMetaObject::invokeMethod(
      this, [this, ok, current = started_] {
        if (current == started_) emit finished(ok);
      },
      Qt::QueuedConnection);
}

// Empty once fail() or cancel() has let the folder go.
std::string Installation::carFile() const { return folder_ ? unpackedCarFile(folder_->path()) : std::string(); }

std::string Installation::carName(const std::string& fallback) const {
  const auto name = folder_ ? core::readCarName(unpackedIdFile(folder_->path())) : std::nullopt;
  // An id.txt without a name falls back as well.
  return name && !name->empty() ? *name : fallback;
}

void keepFolderWith(QObject* owner, std::shared_ptr<const InstallFolder> folder) {
  // A child goes with its owner, and the folder with it.
  struct Keeper : QObject {
    using QObject::QObject;
    // The folder is handed to removeLater, so the removal never holds up the owner's thread.
    ~Keeper() override { removeLater(std::move(folder)); }
    std::shared_ptr<const InstallFolder> folder;
  };
  // As a child of owner, the keeper is deleted along with it.
  auto* keeper = new Keeper(owner);
  keeper->folder = std::move(folder);
}

}  // namespace install
