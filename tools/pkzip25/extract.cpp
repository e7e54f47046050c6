#include "extract.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/winname.h"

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
    const File file = CreateFileW(pathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != kNoFile) names_.insert(folded(name));
    return file;
  }
  static bool write(File file, const char* data, std::size_t size) {
    DWORD written = 0;
    return size <= MAXDWORD && WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
  }
  static bool close(File file) { return CloseHandle(file); }
  void remove(const std::string& name) { DeleteFileW(pathOf(name).c_str()); }
  // Fails when `to` exists.
  bool rename(const std::string& from, const std::string& to) {
    if (!MoveFileExW(pathOf(from).c_str(), pathOf(to).c_str(), 0)) return false;
    names_.insert(folded(to));
    return true;
  }
  std::filesystem::path pathOf(const std::string& name) const {
    return folder_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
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
  // Fails when `to` exists, a link of that name included.
  bool rename(const std::string& from, const std::string& to) {
    if (::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno != EINVAL && errno != ENOSYS) return false;
      // A file system without the flag: a hard link fails on an existing name all the same.
      if (::linkat(fd_, from.c_str(), fd_, to.c_str(), 0) != 0) return false;
      ::unlinkat(fd_, from.c_str(), 0);
    }
    names_.insert(folded(to));
    return true;
  }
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

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Whether the name holds a control character, C1 ones (U+0080 to U+009F in UTF-8) included:
// a terminal would act on them when the name is printed, and no car file is named so.
bool holdsControl(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (isControl(c)) return true;
    if (c == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(name[i + 1]) <= 0x9f) {
      return true;
    }
  }
  return false;
}

// Why a stored name is not unpacked, or nothing when its last part can be.
const char* refusal(std::string_view stored, std::string_view name) {
  if (stored.size() >= 2 && stored[1] == ':' &&
      ((stored[0] >= 'A' && stored[0] <= 'Z') || (stored[0] >= 'a' && stored[0] <= 'z'))) {
    return "it names a drive";
  }
  if (name.empty() || name == "." || name == "..") return "it has no file name";
  if (holdsControl(stored)) return "its name holds control characters";
  // On Windows "name:stream" writes into the file `name`.
  if (name.find(':') != std::string_view::npos) return "its name holds a colon";
  // Windows refuses them in a name; elsewhere a wildcard would make the name a pattern.
  if (name.find_first_of("*?\"<>|") != std::string_view::npos) return "its name holds a character Windows refuses";
  if (platform::namesDevice(name)) return "it names a Windows device";
  return nullptr;
}

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

Reader zipReader(bool seekable = false) {
  Reader reader(archive_read_new(), archive_read_free);
  if (seekable) {
    archive_read_support_format_zip_seekable(reader.get());
  } else {
    archive_read_support_format_zip(reader.get());
  }
  // Names without the zip's UTF-8 flag are in the DOS code page, as PKZIP wrote them.
  archive_read_set_format_option(reader.get(), "zip", "hdrcharset", "CP437");
  return reader;
}

std::string errorOf(archive* reader) {
  const char* text = archive_error_string(reader);
  return text ? text : "unknown error";
}

void reportUnreadable(archive* reader, const std::string& archiveName, std::ostream& err) {
  err << "PKZIP25: " << archiveName << " cannot be read: " << errorOf(reader)
      << ". It is not a zip file or it is damaged; download it again.\n";
}

// Opens `file` for `reader`; when it cannot, says why on `err` and gives false.
bool openFile(archive* reader, const std::filesystem::path& file, std::ostream& err) {
#ifdef _WIN32
  const int opened = archive_read_open_filename_w(reader, file.c_str(), 1 << 16);
#else
  const int opened = archive_read_open_filename(reader, file.c_str(), 1 << 16);
#endif
  if (opened == ARCHIVE_OK) return true;
  // A file that is there but no zip fails here too: libarchive looks at its format on opening.
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) {
    reportUnreadable(reader, file.filename().string(), err);
  } else {
    err << "PKZIP25: cannot open " << file.filename().string() << ": " << errorOf(reader) << "\n";
  }
  return false;
}

// An entry's stored name, and the name it would be written under.
struct EntryName {
  std::string stored;
  std::string name;
};
EntryName nameOf(archive_entry* entry) {
  const char* utf8 = archive_entry_pathname_utf8(entry);
  const char* raw = archive_entry_pathname(entry);
  EntryName result{utf8 ? utf8 : raw ? raw : "", {}};
  const auto cut = result.stored.find_last_of("/\\");
  result.name = cut == std::string::npos ? result.stored : result.stored.substr(cut + 1);
  return result;
}

bool isPlainFile(archive_entry* entry) {
  return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
}

// One unpacking: the files it wrote, so that a stop at a bound takes all of them back.
class Unpacking {
 public:
  Unpacking(archive* reader, OutputFolder& folder, std::ostream& err) : reader_(reader), folder_(folder), err_(err) {}

  enum Outcome { Written, NotWritten, OverBound };

  // Copies the entry's data into a new file under a part name, then gives it its name; on
  // failure removes what was written.
  Outcome unpack(const std::string& name) {
    std::string part;
    auto file = OutputFolder::kNoFile;
    // A part name left by an archiver stopped earlier is passed over.
    for (int attempt = 0; attempt < 100 && file == OutputFolder::kNoFile; ++attempt) {
      part = kPartPrefix + std::to_string(++parts_);
      if (!folder_.holds(part)) file = folder_.create(part);
    }
    if (file == OutputFolder::kNoFile) {
      err_ << "PKZIP25: cannot create " << shown(name) << ": " << OutputFolder::lastError() << "\n";
      return NotWritten;
    }
    written_.push_back(part);
    char buffer[1 << 16];
    Outcome outcome = Written;
    for (;;) {
      const la_ssize_t got = archive_read_data(reader_, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        err_ << "PKZIP25: " << shown(name) << " cannot be read from the archive: " << errorOf(reader_)
             << ". It is damaged; download it again.\n";
        outcome = NotWritten;
        break;
      }
      total_ += static_cast<std::uint64_t>(got);
      if (total_ > kMostUnpackedBytes) {
        outcome = OverBound;
        break;
      }
      if (!OutputFolder::write(file, buffer, static_cast<std::size_t>(got))) {
        err_ << "PKZIP25: cannot write " << shown(name) << ": " << OutputFolder::lastError()
             << ". Check the free space in the folder.\n";
        outcome = NotWritten;
        break;
      }
    }
    if (!OutputFolder::close(file) && outcome == Written) {
      err_ << "PKZIP25: cannot write " << shown(name) << ": " << OutputFolder::lastError() << "\n";
      outcome = NotWritten;
    }
    if (outcome != Written) {
      folder_.remove(part);
      written_.pop_back();
      return outcome;
    }
    if (!folder_.rename(part, name)) {
      // Only a file that appeared meanwhile under that name stops this.
      err_ << "PKZIP25: cannot create " << shown(name) << ": " << OutputFolder::lastError() << "\n";
      folder_.remove(part);
      written_.pop_back();
      return NotWritten;
    }
    written_.back() = name;
    return Written;
  }

  void removeAll() {
    for (const auto& name : written_) folder_.remove(name);
    written_.clear();
  }

 private:
  archive* reader_;
  OutputFolder& folder_;
  std::ostream& err_;
  std::vector<std::string> written_;
  std::uint64_t total_ = 0;
  unsigned parts_ = 0;
};

Status extractFrom(archive* reader, const std::string& archiveName, const std::filesystem::path& target,
                   std::ostream& out, std::ostream& err) {
  OutputFolder folder(target);
  if (!folder.usable()) {
    err << "PKZIP25: cannot open the folder " << target.string() << " to unpack into\n";
    return Failed;
  }
  Unpacking unpacking(reader, folder, err);
  Status status = Done;
  for (std::size_t entries = 0;;) {
    archive_entry* entry = nullptr;
    const int result = archive_read_next_header(reader, &entry);
    if (result == ARCHIVE_EOF) break;
    if (result == ARCHIVE_FATAL || result == ARCHIVE_FAILED) {
      reportUnreadable(reader, archiveName, err);
      status = Failed;
      break;
    }
    if (++entries > kMostEntries) {
      out.flush();
      unpacking.removeAll();
      err << "PKZIP25: " << archiveName << " holds more than " << kMostEntries
          << " entries, more than any car package; nothing was unpacked\n";
      return TooLarge;
    }
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const auto [stored, name] = nameOf(entry);

    if (!isPlainFile(entry)) {
      out << "Skipping: " << shown(stored) << " (not a plain file)\n";
    } else if (const char* why = refusal(stored, name)) {
      out << "Skipping: " << shown(stored) << " (" << why << ")\n";
    } else if (folder.holds(name)) {
      out << "Skipping: " << name << " (a file of that name exists)\n";
    } else if (archive_entry_is_encrypted(entry)) {
      err << "PKZIP25: cannot unpack " << name << ": it is encrypted, which this archiver does not support\n";
      status = Failed;
    } else {
      out << "Extracting: " << name << "\n";
      const auto outcome = unpacking.unpack(name);
      if (outcome == Unpacking::OverBound) {
        out.flush();
        unpacking.removeAll();
        err << "PKZIP25: " << archiveName << " unpacks to more than " << (kMostUnpackedBytes >> 20)
            << " MiB, more than any car package; nothing was unpacked\n";
        return TooLarge;
      }
      if (outcome == Unpacking::NotWritten) status = Failed;
    }
  }
  out.flush();
  return status;
}

Listing listFrom(archive* reader) {
  Listing listing;
  std::set<std::string> seen;
  for (;;) {
    archive_entry* entry = nullptr;
    const int result = archive_read_next_header(reader, &entry);
    if (result == ARCHIVE_EOF) break;
    if (result == ARCHIVE_FATAL || result == ARCHIVE_FAILED) {
      listing.error = errorOf(reader);
      return listing;
    }
    ++listing.entries;
    if (archive_entry_filetype(entry) == AE_IFDIR || !isPlainFile(entry)) continue;
    const auto [stored, name] = nameOf(entry);
    if (refusal(stored, name) || archive_entry_is_encrypted(entry)) continue;
    if (archive_entry_size_is_set(entry)) listing.unpackedSize += static_cast<std::uint64_t>(archive_entry_size(entry));
    // The first of names equal in any case is the one written.
    if (seen.insert(folded(name)).second) listing.names.push_back(name);
    // A bomb's directory is not read to its end.
    if (listing.tooLarge()) break;
  }
  listing.readable = true;
  return listing;
}

}  // namespace

std::string shown(const std::string& name) {
  std::string result;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool c1 = c == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(name[i + 1]) <= 0x9f;
    if (!isControl(c) && !c1) {
      result += name[i];
      continue;
    }
    const auto escaped = c1 ? static_cast<unsigned char>(name[++i]) : c;
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", escaped);
    result += text;
  }
  return result;
}

Status extractFile(const std::filesystem::path& archive, const std::filesystem::path& folder, std::ostream& out,
                   std::ostream& err) {
  const Reader reader = zipReader();
  if (!openFile(reader.get(), archive, err)) return Failed;
  return extractFrom(reader.get(), archive.filename().string(), folder, out, err);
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

Listing listFile(const std::filesystem::path& archive) {
  const Reader reader = zipReader(true);
#ifdef _WIN32
  const int opened = archive_read_open_filename_w(reader.get(), archive.c_str(), 1 << 16);
#else
  const int opened = archive_read_open_filename(reader.get(), archive.c_str(), 1 << 16);
#endif
  if (opened != ARCHIVE_OK) {
    Listing listing;
    listing.error = errorOf(reader.get());
    return listing;
  }
  return listFrom(reader.get());
}

Listing listMemory(const void* data, std::size_t size) {
  const Reader reader = zipReader(true);
  if (archive_read_open_memory(reader.get(), data, size) != ARCHIVE_OK) {
    Listing listing;
    listing.error = errorOf(reader.get());
    return listing;
  }
  return listFrom(reader.get());
}

Status viewFile(const std::filesystem::path& archive, std::ostream& out, std::ostream& err) {
  const Reader reader = zipReader(true);
  if (!openFile(reader.get(), archive, err)) return Failed;
  const Listing listing = listFrom(reader.get());
  for (const auto& name : listing.names) out << name << '\n';
  out.flush();
  if (listing.readable) return Done;
  reportUnreadable(reader.get(), archive.filename().string(), err);
  return Failed;
}

}  // namespace pkzip25
