// Windows path texts on a POSIX file system, the way Wine sees them: drives are links in the
// prefix's dosdevices folder, and names are found without regard to case.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "platform/filesystem.h"
#include "platform/ascii.h"
#include "platform/filesystem_detail.h"
#include "platform/wineprefix.h"

namespace platform::fs {

namespace {

using ascii::equalIgnoringCase;
using ascii::foldCase;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// What Windows' read-only attribute stands for here; a link has no rights of its own.
bool readOnly(const struct stat& info) { return !S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR); }

bool entryExists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The name of the first entry of `folder` equal to `name` without regard to case; empty when
// there is none.
std::string entryIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (equalIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// The native folder a text starts from, with `rest` left holding what follows it. The empty
// text stands for the file-system root, so that appending "/" + name gives an absolute path.
std::string nativeRoot(std::string_view& rest) {
  if (rest.size() >= 2 && rest[1] == ':' && foldCase(rest[0]) >= 'a' && foldCase(rest[0]) <= 'z') {
    const std::filesystem::path prefix = winePrefix();
    std::string drive = (prefix / "dosdevices" / std::string{foldCase(rest[0]), ':'}).string();
    struct stat info;
    // A prefix without dosdevices still has its C: drive in drive_c.
    if (foldCase(rest[0]) == 'c' && ::stat(drive.c_str(), &info) != 0) drive = (prefix / "drive_c").string();
    rest.remove_prefix(2);
    return drive;
  }
  if (!rest.empty() && isSeparator(rest[0])) return {};
  return ".";
}

std::vector<std::string_view> components(std::string_view rest) {
  std::vector<std::string_view> names;
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    if (end > 0) names.push_back(rest.substr(0, end));
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
  }
  return names;
}

// The last name of a path text, ignoring separators at its end.
std::string_view lastName(std::string_view text) {
  while (!text.empty() && isSeparator(text.back())) text.remove_suffix(1);
  const auto cut = text.find_last_of("\\/");
  return cut == std::string_view::npos ? text : text.substr(cut + 1);
}

// Classic wildcard match: '*' any run of characters, '?' exactly one, without regard to case.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starPattern = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
      ++p;
      ++n;
    } else if (starPattern != std::string_view::npos) {
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// As on Windows, a pattern ending in ".*" also matches names without that dot: "*.*" is
// every name, "readme.*" includes "readme".
bool patternMatches(std::string_view pattern, std::string_view name) {
  if (wildcardMatch(pattern, name)) return true;
  return pattern.ends_with(".*") && wildcardMatch(pattern.substr(0, pattern.size() - 2), name);
}

bool isFolderEntry(DIR* dir, const dirent* entry) {
  if (entry->d_type == DT_DIR) return true;
  if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
  // A link counts as what it points to, as Wine shows it.
  struct stat info;
  return ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// Renames without ever replacing `to`.
bool renameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // File systems without the flag leave only a check before the rename.
  if (entryExists(to)) return false;
  return ::rename(from, to) == 0;
}

}  // namespace

std::filesystem::path nativePath(const std::string& pathText) {
  std::string_view rest = pathText;
  std::string native = nativeRoot(rest);
  const auto names = components(rest);

  // Texts the program formed from names it listed exist as spelled: one lstat settles them.
  std::string exact = native;
  for (const auto name : names) (exact += '/') += name;
  if (names.empty() || entryExists(exact)) return exact.empty() ? "/" : exact;

  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string candidate = native + '/' + std::string(names[i]);
    if (entryExists(candidate)) {
      native = candidate;
      continue;
    }
    const std::string spelled = entryIgnoringCase(native, names[i]);
    if (!spelled.empty()) {
      (native += '/') += spelled;
      continue;
    }
    // Nothing further down can exist; the rest is a name about to be created.
    for (; i < names.size(); ++i) (native += '/') += names[i];
  }
  return native;
}

std::string pathText(const std::filesystem::path& native) {
  namespace stdfs = std::filesystem;
  std::error_code error;
  const stdfs::path target = stdfs::weakly_canonical(native, error);
  if (error) return native.string();
  std::string best;
  std::ptrdiff_t bestDepth = -1;
  auto consider = [&](char letter, const stdfs::path& driveFolder) {
    std::error_code missing;
    const stdfs::path root = stdfs::canonical(driveFolder, missing);
    if (missing) return;
    const auto [rootEnd, rest] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    const auto depth = std::distance(root.begin(), root.end());
    if (rootEnd != root.end() || depth <= bestDepth) return;
    std::string text{letter, ':', '\\'};
    for (auto it = rest; it != target.end(); ++it) {
      if (text.back() != '\\') text += '\\';
      text += it->string();
    }
    best = text;
    bestDepth = depth;
  };
  const stdfs::path prefix = winePrefix();
  // In letter order, so that of two drives on one folder the first wins.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    consider(static_cast<char>(letter - 'a' + 'A'), prefix / "dosdevices" / std::string{letter, ':'});
  }
  // A prefix without dosdevices still has its C: drive in drive_c.
  if (!stdfs::exists(prefix / "dosdevices" / "c:", error)) consider('C', prefix / "drive_c");
  return bestDepth < 0 ? native.string() : best;
}

std::optional<std::vector<std::string>> listFolder(const std::string& pattern, unsigned attributes) {
  const auto cut = pattern.find_last_of("\\/");
  const std::string folderText = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
  std::string_view namePattern = cut == std::string::npos ? std::string_view(pattern)
                                                          : std::string_view(pattern).substr(cut + 1);
  if (namePattern.empty()) namePattern = "*";

  DIR* dir = ::opendir(nativePath(folderText).c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !patternMatches(namePattern, name)) continue;
    if (name.front() == '.' && !(attributes & Hidden)) continue;
    if (!(attributes & Directory) && isFolderEntry(dir, entry)) continue;
    names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

bool createFolder(const std::string& path) {
  std::error_code error;
  return createFolder(path, error);
}

bool createFolder(const std::string& path, std::error_code& error) {
  if (::mkdir(nativePath(path).c_str(), 0777) == 0) return true;
  error = std::error_code(errno, std::generic_category());
  return false;
}

bool renameFolder(const std::string& from, const std::string& to) {
  const auto source = nativePath(from);
  auto target = nativePath(to);
  struct stat sourceInfo, targetInfo;
  if (::lstat(source.c_str(), &sourceInfo) != 0) return false;
  if (::lstat(target.c_str(), &targetInfo) == 0) {
    // The target text found the source itself under another case: on Windows that renames
    // the spelling.
    if (sourceInfo.st_dev != targetInfo.st_dev || sourceInfo.st_ino != targetInfo.st_ino) return false;
    target = target.parent_path() / std::string(lastName(to));
  }
  return renameNoReplace(source.c_str(), target.c_str());
}

bool removeFolder(const std::string& path) { return ::rmdir(nativePath(path).c_str()) == 0; }

bool copyFile(const std::string& from, const std::string& to) {
  std::error_code error;
  return copyFile(from, to, error);
}

bool copyFile(const std::string& from, const std::string& to, std::error_code& error) {
  const auto source = nativePath(from);
  const auto target = nativePath(to);
  auto fail = [&error](std::error_code why) {
    error = why;
    return false;
  };
  auto failed = [&fail] { return fail(std::error_code(errno, std::generic_category())); };
  struct stat info;
  if (::stat(source.c_str(), &info) != 0) return failed();
  if (!S_ISREG(info.st_mode)) return fail(std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                                                      : std::errc::invalid_argument));
  if (::lstat(target.c_str(), &info) == 0) {
    // Writing through a link would overwrite a file outside the folder the program works in.
    if (S_ISLNK(info.st_mode)) {
      if (::unlink(target.c_str()) != 0) return failed();
    } else if (!S_ISREG(info.st_mode)) {
      return fail(std::make_error_code(std::errc::is_a_directory));
    } else if (readOnly(info)) {
      return fail(std::make_error_code(std::errc::permission_denied));
    }
  }
  if (!std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error)) {
    return false;
  }
  // copy_file gives the copy the source's permissions; a read-only copy could not be deleted.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, error);
  return !error;
}

bool isReadOnly(const std::string& path) {
  struct stat info;
  return ::lstat(nativePath(path).c_str(), &info) == 0 && readOnly(info);
}

bool deleteFile(const std::string& path) {
  const auto native = nativePath(path);
  struct stat info;
  if (::lstat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  // unlink() asks only for the folder's rights; Windows refuses a read-only file itself.
  if (readOnly(info)) return false;
  return ::unlink(native.c_str()) == 0;
}

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Opens a new file that nothing of that name stood for before, not even a dangling link.
int openNew(const std::string& native, mode_t mode) {
  return ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Closes a file written in full, or removes what was written of it.
bool finishNew(int fd, const std::string& native, bool written) {
  if (::close(fd) != 0) written = false;
  if (!written) {
    const int error = errno;
    ::unlink(native.c_str());
    errno = error;
  }
  return written;
}

}  // namespace

bool createFile(const std::string& path, std::string_view bytes, std::error_code& error) {
  const std::string native = nativePath(path);
  const int fd = openNew(native, 0666);
  if (fd < 0 || !finishNew(fd, native, writeAll(fd, bytes.data(), bytes.size()))) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  return true;
}

bool copyToNewFile(const std::string& from, const std::string& to) {
  const int source = ::open(nativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  struct stat info;
  int target = -1;
  const std::string native = nativePath(to);
  if (::fstat(source, &info) == 0 && S_ISREG(info.st_mode)) target = openNew(native, info.st_mode & 0777);
  bool copied = target >= 0;
  char buffer[1 << 16];
  while (copied) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      copied = got == 0;
      break;
    }
    copied = writeAll(target, buffer, static_cast<std::size_t>(got));
  }
  ::close(source);
  // The umask may have taken bits away; the copy gets the source's permissions back.
  if (copied) copied = ::fchmod(target, info.st_mode & 0777) == 0;
  return target >= 0 && finishNew(target, native, copied);
}

bool refusesChanges(const std::string& path) {
  const std::string native = nativePath(path);
  struct stat info;
  if (::stat(native.c_str(), &info) != 0) return false;
  const auto refused = [] { return errno == EACCES || errno == EPERM || errno == EROFS; };
  if (S_ISDIR(info.st_mode)) {
    const std::string probe = detail::temporaryBeside(std::filesystem::path(native) / "pitwright").string();
    const int fd = openNew(probe, 0600);
    if (fd < 0) return refused();
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }
  if (readOnly(info)) return true;
  const int fd = ::open(native.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return refused();
  ::close(fd);
  return false;
}

bool isFolder(const std::string& path) {
  struct stat info;
  return ::stat(nativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isLink(const std::string& path) {
  struct stat info;
  return ::lstat(nativePath(path).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool removeLink(const std::string& path) {
  const auto native = nativePath(path);
  struct stat info;
  return ::lstat(native.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::unlink(native.c_str()) == 0;
}

FileRead readFile(const std::filesystem::path& file, std::size_t most, Beyond beyond) {
  auto failed = [](ReadFailure failure) { return FileRead{{}, failure}; };
  auto failure = [] { return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable; };
  // A FIFO or a device is not even opened: opening some devices acts on them.
  struct stat info;
  if (::stat(file.c_str(), &info) != 0) return failed(failure());
  if (!S_ISREG(info.st_mode)) return failed(ReadFailure::NotAFile);
  // Non-blocking, should the name have become a FIFO meanwhile; the check below then refuses it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed(failure());
  FileRead read;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    read.failure = S_ISREG(info.st_mode) ? ReadFailure::Unreadable : ReadFailure::NotAFile;
  } else {
    read = detail::readOpenFile(static_cast<std::uintmax_t>(info.st_size), most, beyond,
                                [fd](char* into, std::size_t room) -> std::ptrdiff_t {
                                  for (;;) {
                                    const ssize_t count = ::read(fd, into, room);
                                    if (count >= 0 || errno != EINTR) return count;
                                  }
                                });
  }
  ::close(fd);
  return read;
}

namespace {

// Deeper than anything the program writes; a deeper tree is left, not followed down.
constexpr int kMostTreeDepth = 32;

// Empties the folder open as `fd` (and closes it). Every step goes from the folder's own handle,
// never through a path, and a subfolder is opened only when it is no link: a link swapped in
// while the tree goes is still removed as a link.
bool emptyFolder(int fd, int depth) {
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  bool emptied = true;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) continue;
    if (errno != EISDIR && errno != EPERM) {
      emptied = false;
      continue;
    }
    const int sub = depth < kMostTreeDepth
                        ? ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                        : -1;
    if (sub < 0 || !emptyFolder(sub, depth + 1) || ::unlinkat(::dirfd(dir), entry->d_name, AT_REMOVEDIR) != 0) {
      emptied = false;
    }
  }
  ::closedir(dir);
  return emptied;
}

}  // namespace

bool removeTree(const std::string& path) {
  const auto native = nativePath(path);
  const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // A link, or a file, in the folder's place goes by itself.
  if (fd < 0) return (errno == ELOOP || errno == ENOTDIR) && ::unlink(native.c_str()) == 0;
  return emptyFolder(fd, 0) && ::rmdir(native.c_str()) == 0;
}

namespace {

// The rename is only durable once the folder that records it is on disk.
void flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeAtomically(const std::filesystem::path& file, const std::string& bytes) {
  struct stat old;
  const bool exists = ::stat(file.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || readOnly(old))) return false;
  const std::filesystem::path temporary = detail::temporaryBeside(file);
  // 0666 lets the umask decide for a new file, as for any file the program creates.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = writeAll(fd, bytes.data(), bytes.size());
  if (exists) written = ::fchmod(fd, old.st_mode & 07777) == 0 && written;
  written = ::fsync(fd) == 0 && written;
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  flushFolder(file.parent_path());
  return true;
}

}  // namespace platform::fs
