#include "install/package.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include <QCoreApplication>

#include "net/httptransfer.h"
#include "platform/environment.h"
#include "platform/filesystem.h"

namespace install {

namespace fs = platform::fs;

namespace {

// Why a step failed, in the player's language where a window shows it (%1, %2: its values).
template <class... Values>
std::string said(const char* words, const Values&... values) {
  QString text = QCoreApplication::translate("install", words);
  if constexpr (sizeof...(values) > 0) text = text.arg(QString::fromStdString(values)...);
  return text.toStdString();
}

}  // namespace

std::shared_ptr<const InstallFolder> InstallFolder::make(const std::string& temp, std::string& reason) {
  if (temp.empty()) {
    reason = said(QT_TRANSLATE_NOOP("install", "there is no temporary folder to unpack the package in; set TEMP to a folder you can write to"));
    return nullptr;
  }
  std::string folder = platform::makePrivateFolder(temp);
  if (folder.empty()) {
    reason = said(QT_TRANSLATE_NOOP("install", "no folder can be made in %1 to unpack the package in; check the free space there and TEMP"), temp);
    return nullptr;
  }
  return std::shared_ptr<const InstallFolder>(new InstallFolder(std::move(folder)));
}

InstallFolder::~InstallFolder() { fs::removeTree(path_); }

namespace {

// The longest a stopped archiver is waited for before its folder goes all the same.
constexpr std::chrono::seconds kMostEndingTime{10};

// One thread lets folders go, in the order given; it lives as long as the program.
class Remover {
 public:
  static Remover& the() {
    static Remover* const one = new Remover;  // never destroyed: a late callback may still come
    return *one;
  }

  void add(std::shared_ptr<const InstallFolder> folder, std::optional<platform::ScriptRun> run) {
    std::unique_lock lock(mutex_);
    if (!started_) {
      try {
        std::thread([this] { work(); }).detach();
        started_ = true;
      } catch (const std::system_error&) {
        // No thread to spare: the folder goes here and now.
        lock.unlock();
        if (run) run->wait(kMostEndingTime);
        return;
      }
    }
    waiting_.push_back({std::move(folder), std::move(run)});
    lock.unlock();
    changed_.notify_all();
  }

  bool await(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return waiting_.empty() && !busy_; });
  }

 private:
  struct Removal {
    std::shared_ptr<const InstallFolder> folder;
    std::optional<platform::ScriptRun> run;
  };

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return !waiting_.empty(); });
      Removal next = std::move(waiting_.front());
      waiting_.pop_front();
      busy_ = true;
      lock.unlock();
      // A stopped archiver is gone in a moment.
      if (next.run) next.run->wait(kMostEndingTime);
      next = {};
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Removal> waiting_;
  bool busy_ = false;
  bool started_ = false;
};

}  // namespace

void removeLater(std::shared_ptr<const InstallFolder> folder, std::optional<platform::ScriptRun> runningThere) {
  if (folder || runningThere) Remover::the().add(std::move(folder), std::move(runningThere));
}

bool awaitRemovals(std::chrono::milliseconds timeout) { return Remover::the().await(timeout); }

PackageFile::PackageFile(const InstallFolder& folder, qint64 limit)
    : QFile(QString::fromStdString(fs::nativePath(folder.path() + "\\" + kPackageFile).string())), limit_(limit) {}

bool PackageFile::create() {
  // The folder is new and nobody else's; NewOnly still never opens anything already there.
  return open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
}

qint64 PackageFile::writeData(const char* data, qint64 size) {
  if (size > limit_ - written_) {
    setErrorString(QString::fromStdString(packageTooLarge(limit_)));
    return -1;
  }
  // A short write (a full disk) is followed by one that fails and says why.
  for (qint64 done = 0; done < size;) {
    const qint64 wrote = QFile::writeData(data + done, size - done);
    if (wrote <= 0) return -1;
    done += wrote;
    written_ += wrote;
  }
  return size;
}

std::string packageTooLarge(qint64 limit) {
  return said(QT_TRANSLATE_NOOP("install", "the package is larger than %1"), net::megabytes(limit).toStdString());
}

PackageCopy copyPackage(const std::string& from, PackageFile& to, std::string& reason) {
  const auto native = fs::nativePath(from);
  QFile source(QString::fromStdString(native.string()));
  std::error_code error;
  // A pipe or a device would never end.
  if (!std::filesystem::is_regular_file(native, error) || !source.open(QIODevice::ReadOnly)) {
    return PackageCopy::Unreadable;
  }
  // Known too large before a byte is copied; the bound on the writes holds for a file that grows.
  if (source.size() > to.limit()) {
    reason = packageTooLarge(to.limit());
    return PackageCopy::NotSaved;
  }
  QByteArray piece(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 got = source.read(piece.data(), piece.size());
    if (got < 0) return PackageCopy::Unreadable;
    if (got == 0) break;
    if (to.write(piece.constData(), got) != got) {
      reason = to.errorString().toStdString();
      return PackageCopy::NotSaved;
    }
  }
  if (!to.flush()) {
    reason = to.errorString().toStdString();
    return PackageCopy::NotSaved;
  }
  return PackageCopy::Copied;
}

std::string archiverFolder() {
  const std::string own = platform::programFolder();
#ifdef PITWRIGHT_HELPER_FOLDER
  // A helper program stays off every user's PATH; it is found from where the program stands.
  const std::filesystem::path helpers = (std::filesystem::path(own) / PITWRIGHT_HELPER_FOLDER).lexically_normal();
  std::error_code error;
  if (std::filesystem::is_regular_file(helpers / kArchiver, error)) return helpers.string();
#endif
  return own;
}

std::vector<std::string> extractionScript(const std::string& folder) {
  return {"ECHO OFF", "CD " + folder, std::string("pkzip25 -extract ") + kPackageFile, "PAUSE"};
}

UnpackingStart startUnpacking(const std::string& folder, const std::string& programFolder) {
  const std::string archiver = programFolder + "\\" + kArchiver;
  if (!fs::copyToNewFile(archiver, folder + "\\" + kArchiver)) {
    return {std::nullopt, said(QT_TRANSLATE_NOOP("install", "the archiver %1 cannot be copied to %2; check that it is there"), archiver, folder)};
  }
  std::string script;
  for (const auto& line : extractionScript(folder)) script += line + "\r\n";
  std::error_code error;
  if (!fs::createFile(folder + "\\" + kScript, script, error)) {
    return {std::nullopt, said(QT_TRANSLATE_NOOP("install", "the extraction script cannot be written in %1 (%2)"), folder, error.message())};
  }
  const std::vector<platform::ScriptProgram> programs = {{"pkzip25", fs::nativePath(archiver).string()}};
  auto run = platform::runScript(folder + "\\exec.bat", folder, programs);
  if (!run) return {std::nullopt, said(QT_TRANSLATE_NOOP("install", "the extraction script in %1 cannot be started"), folder)};
  return {std::move(run), {}};
}

std::string unpackedCarFile(const std::string& folder) { return folder + "\\car.viv"; }

std::string unpackedIdFile(const std::string& folder) { return folder + "\\id.txt"; }

std::string unpackingProblem(const std::string& folder, const std::string& errorOutput) {
  std::error_code error;
  if (std::filesystem::is_regular_file(fs::nativePath(unpackedCarFile(folder)), error)) return {};
  std::string_view text = errorOutput;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("PKZIP25: ")) line.remove_prefix(9);
    if (!line.empty()) {
      // The archiver escapes names; a line cut short is still one line.
      std::string shown;
      for (char c : line.substr(0, 400)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
      return shown;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace install
