/*
 * Copies a downloaded package into a fresh temporary install folder, runs the archiver there and
 * reports the result. Unpacking::start launches the archiver, and a timer polls it in check()
 * until it finishes or its deadline passes. The finished signal comes from a queued call that a
 * later start() or stop() cancels by bumping started_.
 */
#include "ui/download/unpacking.h"

#include <filesystem>

#include "platform/environment.h"
#include "platform/filesystem.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"

namespace ui {

StagedPackage stagePackage(const QString& shownPath, const std::string& package) {
  std::string reason;
  auto folder = net::InstallFolder::make(platform::tempFolder(), reason);
  if (!folder) return {nullptr, QString(messages::kPackageNotSaved).arg(shownPath, QString::fromStdString(reason))};
  net::PackageFile copy(*folder);
  // A failed create counts as NotSaved, and copyPackage then never runs.
  const auto copied = copy.create() ? net::copyPackage(package, copy, reason) : net::PackageCopy::NotSaved;
  if (copied == net::PackageCopy::Unreadable) return {nullptr, QString(messages::kPackageUnreadable).arg(shownPath)};
  if (copied == net::PackageCopy::NotSaved) {
    return {nullptr, QString(messages::kPackageNotSaved)
                         .arg(shownPath, reason.empty() ? copy.errorString() : QString::fromStdString(reason))};
  }
  return {std::move(folder), {}};
}

namespace {

// The longest an installation waits for the archiver. Its bounds keep a real package far below.
constexpr std::chrono::seconds kMostUnpackingTime{60};

}  // namespace

Unpacking::Unpacking(QObject* parent) : QObject(parent), limit_(kMostUnpackingTime) {
  poll_.setInterval(kFastTimerMs);
  connect(&poll_, &QTimer::timeout, this, &Unpacking::check);
}

Unpacking::~Unpacking() { stop(); }

void Unpacking::start(std::shared_ptr<const net::InstallFolder> folder) {
  // Ends any earlier run first, so one Unpacking never drives two archivers.
  stop();
  folder_ = std::move(folder);
  auto started = net::startUnpacking(folder_->path(), archiverFolder());
  if (!started.run) {
    folder_.reset();
    report(false, QString::fromStdString(started.problem));
    return;
  }
  run_ = std::move(started.run);
  deadline_ = std::chrono::steady_clock::now() + limit_;
  poll_.start();
}

void Unpacking::stop() {
  ++started_;  // a report already queued is dropped
  poll_.stop();
  if (run_) end();
  folder_.reset();
}

void Unpacking::check() {
  if (!run_) return;
  if (run_->finished()) {
    poll_.stop();
    const std::string errors = run_->errorOutput();
    run_.reset();
    // Complete needs no reported problem and the car file present; a clean run without the file
    // reports kPackageHoldsNoCar instead.
    const std::string problem = net::unpackingProblem(folder_->path(), errors);
    const bool complete =
        problem.empty() && std::filesystem::is_regular_file(platform::fs::nativePath(net::unpackedCarFile(folder_->path())));
    folder_.reset();
    report(complete, complete ? QString() : problem.empty() ? QString(messages::kPackageHoldsNoCar)
                                                            : QString::fromStdString(problem));
    return;
  }
  // Before the deadline the timer simply fires again; after it, the archiver is stopped and a
  // timeout is reported.
  if (std::chrono::steady_clock::now() < deadline_) return;
  poll_.stop();
  end();
  report(false, messages::kUnpackingTimedOut);
}

void Unpacking::end() {
  // Callers check run_ first; end() itself assumes a run exists.
  run_->stop();
  // The runner reaps what it killed; the folder goes once nothing writes there any more.
  run_->wait(std::chrono::seconds(5));
  run_.reset();
  folder_.reset();
}

void Unpacking::report(bool ok, const QString& message) {
  // Always from the event loop: the caller of start() is not re-entered.
  QMetaObject::invokeMethod(
      this, [this, ok, message, current = started_] {
        // A report queued before a later start() or stop() sees a different started_ and is
        // dropped.
        if (current == started_) emit finished(ok, message);
      },
      Qt::QueuedConnection);
}

void keepFolderWith(QObject* owner, std::shared_ptr<const net::InstallFolder> folder) {
  // A child goes with its owner, and the folder with it.
  struct Keeper : QObject {
    using QObject::QObject;
    std::shared_ptr<const net::InstallFolder> folder;
  };
  // The keeper is the owner's child, so this hold on the folder ends when the owner is deleted.
  auto* keeper = new Keeper(owner);
  keeper->folder = std::move(folder);
}

}  // namespace ui
