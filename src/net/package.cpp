/*
 * Prepares a private folder under the temporary folder, saves a car package into it through a
 * size-bounded file, and starts the archiver on it with a generated script. InstallFolder::make
 * creates the folder, and its destructor removes the whole tree, so the folder lasts as long as
 * any shared owner holds it. PackageFile, copyPackage and startUnpacking all work inside that
 * folder. Once the script's run has ended, unpackingProblem turns the archiver's error output into
 * a reason, unless the car file appeared.
 */
#include "net/package.h"

#include <filesystem>

#include "net/httptransfer.h"
#include "platform/environment.h"
#include "platform/filesystem.h"

namespace net {

namespace fs = platform::fs;

// Returns null with `reason` set when there is no temporary folder or no folder can be made in it;
// `reason` is left untouched on success.
std::shared_ptr<const InstallFolder> InstallFolder::make(const std::string& temp, std::string& reason) {
  if (temp.empty()) {
    reason = "there is no temporary folder to unpack the package in; set TEMP to a folder you can write to";
    return nullptr;
  }
  std::string folder = platform::makePrivateFolder(temp);
  if (folder.empty()) {
    reason = "no folder can be made in " + temp + " to unpack the package in; check the free space there and TEMP";
    return nullptr;
  }
  return std::shared_ptr<const InstallFolder>(new InstallFolder(std::move(folder)));
}

// Runs when the last shared owner lets go, taking the package, the archiver copy, the script and
// anything unpacked with it.
InstallFolder::~InstallFolder() { fs::removeTree(path_); }

PackageFile::PackageFile(const InstallFolder& folder, qint64 limit)
    : QFile(QString::fromStdString(fs::nativePath(folder.path() + "\\" + kPackageFile).string())), limit_(limit) {}

bool PackageFile::create() {
  // The folder is new and nobody else's; NewOnly still never opens anything already there.
  return open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
}

qint64 PackageFile::writeData(const char* data, qint64 size) {
  // The check runs before any byte is written, so a write past the bound writes nothing at all.
  // For example, with a limit of 256 MiB and 255 MiB already written, a 2 MiB write fails whole.
  if (size > limit_ - written_) {
    setErrorString(QString::fromStdString(packageTooLarge(limit_)));
    return -1;
  }
  // A short write (a full disk) is followed by one that fails and says why.
  for (qint64 done = 0; done < size;) {
    const qint64 wrote = QFile::writeData(data + done, size - done);
    // Bytes from earlier rounds of this loop stay counted in written_, so a later write is still
    // checked against everything already on disk.
    if (wrote <= 0) return -1;
    done += wrote;
    written_ += wrote;
  }
  return size;
}

std::string packageTooLarge(qint64 limit) { return "the package is larger than " + megabytes(limit).toStdString(); }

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
  // A single 1 MiB buffer is reused for the whole copy, so memory use does not grow with the
  // package.
  QByteArray piece(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 got = source.read(piece.data(), piece.size());
    if (got < 0) return PackageCopy::Unreadable;
    if (got == 0) break;
    // Goes through PackageFile::writeData, so a source that grows past the limit fails here, and
    // `reason` then carries the too-large message.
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

std::vector<std::string> extractionScript(const std::string& folder) {
  return {"ECHO OFF", "CD " + folder, std::string("pkzip25 -extract ") + kPackageFile, "PAUSE"};
}

UnpackingStart startUnpacking(const std::string& folder, const std::string& programFolder) {
  const std::string archiver = programFolder + "\\" + kArchiver;
  if (!fs::copyToNewFile(archiver, folder + "\\" + kArchiver)) {
    return {std::nullopt, "the archiver " + archiver + " cannot be copied to " + folder + "; check that it is there"};
  }
  std::string script;
  for (const auto& line : extractionScript(folder)) script += line + "\r\n";
  std::error_code error;
  if (!fs::createFile(folder + "\\" + kScript, script, error)) {
    return {std::nullopt, "the extraction script cannot be written in " + folder + " (" + error.message() + ")"};
  }
  const std::vector<platform::ScriptProgram> programs = {{"pkzip25", fs::nativePath(archiver).string()}};
  // The runner is told that pkzip25 means the archiver in programFolder, together with the working
  // folder.
  auto run = platform::runScript(folder + "\\exec.bat", folder, programs);
  if (!run) return {std::nullopt, "the extraction script in " + folder + " cannot be started"};
  return {std::move(run), {}};
}

std::string unpackedCarFile(const std::string& folder) { return folder + "\\car.viv"; }

std::string unpackedIdFile(const std::string& folder) { return folder + "\\id.txt"; }

std::string unpackingProblem(const std::string& folder, const std::string& errorOutput) {
  std::error_code error;
  if (std::filesystem::is_regular_file(fs::nativePath(unpackedCarFile(folder)), error)) return {};
  std::string_view text = errorOutput;
  // Only the first non-empty line is kept: "\r\nPKZIP25: bad CRC\r\n" yields "bad CRC".
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("PKZIP25: ")) line.remove_prefix(9);
    if (!line.empty()) {
      // The archiver escapes names; a line cut short is still one line.
      std::string shown;
      // At most 400 bytes are shown, and each control byte becomes '?'.
      for (char c : line.substr(0, 400)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
      return shown;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace net
