#include "extract.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pkzip25 {

namespace {

// ASCII folding, as Windows file systems compare the names an archive of cars holds.
std::string folded(std::string_view name) {
  std::string result(name);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// The folder files go into, held open, so that every name is created in it and nowhere else.
// Each file is new: an existing name, or a link of that name, makes the creation fail.
class OutputFolder {
 public:
#ifdef _WIN32
  using File = HANDLE;
  static inline const File kNoFile = INVALID_HANDLE_VALUE;

  explicit OutputFolder(const std::filesystem::path& folder) : folder_(folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const auto name = entry.path().filename().u8string();
      names_.insert(folded(std::string(name.begin(), name.end())));
    }
    usable_ = !error;
  }
  bool usable() const { return usable_; }
  File create(const std::string& name) {
    const auto path = folder_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    const File file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != kNoFile) names_.insert(folded(name));
    return file;
  }
  static bool write(File file, const char* data, std::size_t size) {
    DWORD written = 0;
    return size <= MAXDWORD && WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
  }
  static bool close(File file) { return CloseHandle(file); }
  void remove(const std::string& name) {
    DeleteFileW((folder_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).c_str());
  }
  static std::string lastError() { return "Windows error " + std::to_string(GetLastError()); }

 private:
  std::filesystem::path folder_;
  bool usable_ = false;
#else
  using File = int;
  static constexpr File kNoFile = -1;

  explicit OutputFolder(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    DIR* dir = ::fdopendir(::dup(fd_));
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) names_.insert(folded(entry->d_name));
    ::closedir(dir);
  }
  ~OutputFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
  bool usable() const { return fd_ >= 0; }
  File create(const std::string& name) {
    const File file = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file >= 0) names_.insert(folded(name));
    return file;
  }
  static bool write(File file, const char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t written = ::write(file, data, size);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }
  static bool close(File file) { return ::close(file) == 0; }
  void remove(const std::string& name) { ::unlinkat(fd_, name.c_str(), 0); }
  static std::string lastError() { return std::strerror(errno); }

 private:
  int fd_;
#endif

 public:
  // Whether a file of this name, in any letter case, is there already.
  bool holds(const std::string& name) const { return names_.count(folded(name)) > 0; }

 private:
  std::set<std::string> names_;
};

// Why a stored name is not unpacked, or nothing when its last part can be.
const char* refusal(std::string_view stored, std::string_view name) {
  if (stored.size() >= 2 && stored[1] == ':' &&
      ((stored[0] >= 'A' && stored[0] <= 'Z') || (stored[0] >= 'a' && stored[0] <= 'z'))) {
    return "it names a drive";
  }
  if (name.empty() || name == "." || name == "..") return "it has no file name";
  // On Windows "name:stream" writes into the file `name`.
  if (name.find(':') != std::string_view::npos) return "its name holds a colon";
  return nullptr;
}

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

Reader zipReader() {
  Reader reader(archive_read_new(), archive_read_free);
  archive_read_support_format_zip(reader.get());
  // Names without the zip's UTF-8 flag are in the DOS code page, as PKZIP wrote them.
  archive_read_set_format_option(reader.get(), "zip", "hdrcharset", "CP437");
  return reader;
}

std::string errorOf(archive* reader) {
  const char* text = archive_error_string(reader);
  return text ? text : "unknown error";
}

void reportUnreadable(archive* reader, const std::string& archiveName, std::ostream& err) {
  err << "PKZIP25: cannot read " << archiveName << ": " << errorOf(reader)
      << ". It is not a zip file or it is damaged; download it again.\n";
}

// Copies the entry's data into a new file; on failure removes what was written.
bool unpackEntry(archive* reader, OutputFolder& folder, const std::string& name, std::ostream& err) {
  const auto file = folder.create(name);
  if (file == OutputFolder::kNoFile) {
    err << "PKZIP25: cannot create " << name << ": " << OutputFolder::lastError() << "\n";
    return false;
  }
  char buffer[1 << 16];
  bool written = true;
  for (;;) {
    const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      err << "PKZIP25: cannot unpack " << name << ": " << errorOf(reader) << "\n";
      written = false;
      break;
    }
    if (!OutputFolder::write(file, buffer, static_cast<std::size_t>(got))) {
      err << "PKZIP25: cannot write " << name << ": " << OutputFolder::lastError()
          << ". Check the free space in the folder.\n";
      written = false;
      break;
    }
  }
  if (!OutputFolder::close(file) && written) {
    err << "PKZIP25: cannot write " << name << ": " << OutputFolder::lastError() << "\n";
    written = false;
  }
  if (!written) folder.remove(name);
  return written;
}

Status extractFrom(archive* reader, const std::string& archiveName, const std::filesystem::path& target,
                   std::ostream& out, std::ostream& err) {
  OutputFolder folder(target);
  if (!folder.usable()) {
    err << "PKZIP25: cannot open the folder " << target.string() << " to unpack into\n";
    return Failed;
  }
  Status status = Done;
  for (;;) {
    archive_entry* entry = nullptr;
    const int result = archive_read_next_header(reader, &entry);
    if (result == ARCHIVE_EOF) break;
    if (result == ARCHIVE_FATAL || result == ARCHIVE_FAILED) {
      reportUnreadable(reader, archiveName, err);
      status = Failed;
      break;
    }
    const char* utf8 = archive_entry_pathname_utf8(entry);
    const char* raw = archive_entry_pathname(entry);
    const std::string stored = utf8 ? utf8 : raw ? raw : "";
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const auto cut = stored.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? stored : stored.substr(cut + 1);

    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry)) {
      out << "Skipping: " << stored << " (not a plain file)\n";
    } else if (const char* why = refusal(stored, name)) {
      out << "Skipping: " << stored << " (" << why << ")\n";
    } else if (folder.holds(name)) {
      out << "Skipping: " << name << " (a file of that name exists)\n";
    } else if (archive_entry_is_encrypted(entry)) {
      err << "PKZIP25: cannot unpack " << name << ": it is encrypted, which this archiver does not support\n";
      status = Failed;
    } else {
      out << "Extracting: " << name << "\n";
      if (!unpackEntry(reader, folder, name, err)) status = Failed;
    }
  }
  out.flush();
  return status;
}

}  // namespace

Status extractFile(const std::filesystem::path& archive, const std::filesystem::path& folder, std::ostream& out,
                   std::ostream& err) {
  const Reader reader = zipReader();
  const std::string name = archive.filename().string();
#ifdef _WIN32
  const int opened = archive_read_open_filename_w(reader.get(), archive.c_str(), 1 << 16);
#else
  const int opened = archive_read_open_filename(reader.get(), archive.c_str(), 1 << 16);
#endif
  if (opened != ARCHIVE_OK) {
    // A file that is there but no zip fails here too: libarchive looks at its format on opening.
    std::error_code error;
    if (std::filesystem::is_regular_file(archive, error)) {
      reportUnreadable(reader.get(), name, err);
    } else {
      err << "PKZIP25: cannot open " << name << ": " << errorOf(reader.get()) << "\n";
    }
    return Failed;
  }
  return extractFrom(reader.get(), name, folder, out, err);
}

Status extractMemory(const void* data, std::size_t size, const std::filesystem::path& folder, std::ostream& out,
                     std::ostream& err) {
  const Reader reader = zipReader();
  if (archive_read_open_memory(reader.get(), data, size) != ARCHIVE_OK) {
    reportUnreadable(reader.get(), "the archive", err);
    return Failed;
  }
  return extractFrom(reader.get(), "the archive", folder, out, err);
}

}  // namespace pkzip25
