#include "extract.h"

#include <archive.h>
#include <archive_entry.h>

#include "platform/ascii.h"
#include "platform/utf.h"
#ifdef _WIN32
#include "platform/wintext.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "inflate64.h"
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

// `c` in lower case, as Windows file systems take letters of either case as the same: in the
// alphabets the DOS code pages spell, Latin, Greek and Cyrillic.
char16_t lowered(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7) || (c >= 0x391 && c <= 0x3ab && c != 0x3a2) ||
      (c >= 0x410 && c <= 0x42f)) {
    return static_cast<char16_t>(c + 0x20);
  }
  if (c >= 0x400 && c <= 0x40f) return static_cast<char16_t>(c + 0x50);
  if (c == 0x178) return 0xff;
  if (c == 0x386) return 0x3ac;
  if (c == 0x38c) return 0x3cc;
  if (c >= 0x388 && c <= 0x38a) return static_cast<char16_t>(c + 0x25);
  if (c == 0x38e || c == 0x38f) return static_cast<char16_t>(c + 0x3f);
  // Latin Extended-A pairs each capital with the small letter after it.
  const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14a && c <= 0x177);
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
  if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return static_cast<char16_t>(c + 1);
  return c;
}

// The name as Windows file systems compare names: letters in either case the same.
std::string folded(std::string_view name) {
  auto wide = platform::utf16FromUtf8(name);
  if (!wide) {
    std::string result(name);
    for (char& c : result) c = platform::ascii::foldCase(c);
    return result;
  }
  for (char16_t& c : *wide) c = lowered(c);
  return platform::utf8FromUtf16(*wide);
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

// The archive's bytes at any place: the zip reader leaves an entry packed with a method it does
// not know, and the archiver then reads it itself.
class ArchiveBytes {
 public:
  virtual ~ArchiveBytes() = default;
  virtual std::uint64_t size() = 0;
  // Reads at most `count` bytes at `offset`; how many it read.
  virtual std::size_t read(std::uint64_t offset, unsigned char* to, std::size_t count) = 0;
};

class FileBytes : public ArchiveBytes {
 public:
  explicit FileBytes(const std::filesystem::path& file) : stream_(file, std::ios::binary) {}
  std::uint64_t size() override {
    stream_.clear();
    stream_.seekg(0, std::ios::end);
    const auto end = stream_.tellg();
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
  }
  std::size_t read(std::uint64_t offset, unsigned char* to, std::size_t count) override {
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(std::max<std::streamsize>(stream_.gcount(), 0));
  }

 private:
  std::ifstream stream_;
};

class MemoryBytes : public ArchiveBytes {
 public:
  MemoryBytes(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}
  std::uint64_t size() override { return size_; }
  std::size_t read(std::uint64_t offset, unsigned char* to, std::size_t count) override {
    if (offset >= size_) return 0;
    const std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
    std::memcpy(to, data_ + offset, got);
    return got;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// What the archive's central directory says of one entry.
struct DirectoryEntry {
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packedSize = 0;
  std::uint64_t size = 0;
};

// The directory's entry whose data starts at `dataOffset`, as its local header places it;
// nothing when the directory cannot be read or names no such entry.
std::optional<DirectoryEntry> directoryEntryAt(ArchiveBytes& bytes, std::uint64_t dataOffset) {
  constexpr std::size_t kEndRecord = 22;
  constexpr std::size_t kDirectoryRecord = 46;
  constexpr std::size_t kLocalHeader = 30;
  // The end record, followed by a comment of at most 64 KiB.
  const std::uint64_t total = bytes.size();
  if (total < kEndRecord) return std::nullopt;
  const std::uint64_t tailStart = total > kEndRecord + 0xffff ? total - kEndRecord - 0xffff : 0;
  std::vector<unsigned char> tail(static_cast<std::size_t>(total - tailStart));
  if (bytes.read(tailStart, tail.data(), tail.size()) != tail.size()) return std::nullopt;
  std::size_t end = tail.size() - kEndRecord + 1;
  while (end > 0 && le32(&tail[end - 1]) != 0x06054b50) --end;
  if (end == 0) return std::nullopt;
  const unsigned char* record = &tail[end - 1];
  const std::uint64_t endAt = tailStart + end - 1;
  const std::uint64_t directorySize = le32(record + 12);
  const std::uint64_t directoryOffset = le32(record + 16);
  if (directorySize + directoryOffset > endAt) return std::nullopt;
  // Anything before the archive (a self-extracting program) moves every offset by as much.
  const std::uint64_t base = endAt - directorySize - directoryOffset;
  std::uint64_t at = base + directoryOffset;
  const std::uint64_t directoryEnd = at + directorySize;
  for (std::size_t n = 0; n < le16(record + 10) && n <= kMostEntries && at + kDirectoryRecord <= directoryEnd; ++n) {
    unsigned char entry[kDirectoryRecord];
    if (bytes.read(at, entry, sizeof entry) != sizeof entry || le32(entry) != 0x02014b50) return std::nullopt;
    const std::uint64_t local = base + le32(entry + 42);
    unsigned char header[kLocalHeader];
    if (bytes.read(local, header, sizeof header) == sizeof header && le32(header) == 0x04034b50 &&
        local + kLocalHeader + le16(header + 26) + le16(header + 28) == dataOffset) {
      return DirectoryEntry{le16(entry + 10), le32(entry + 16), le32(entry + 20), le32(entry + 24)};
    }
    at += kDirectoryRecord + le16(entry + 28) + le16(entry + 30) + le16(entry + 32);
  }
  return std::nullopt;
}

constexpr std::uint16_t kDeflate64 = 9;

// Whether the zip reader unpacks the method: then an entry it cannot read is damaged.
bool readerUnpacks(std::uint16_t method) {
  for (const std::uint16_t known : {0, 8, 12, 14, 93, 95, 98}) {
    if (method == known) return true;
  }
  return false;
}

// A compression method as zip programs name it, with its number.
std::string methodName(std::uint16_t method) {
  const char* name = nullptr;
  switch (method) {
    case 1: name = "Shrink"; break;
    case 2: case 3: case 4: case 5: name = "Reduce"; break;
    case 6: name = "Implode"; break;
    case 10: name = "PKWARE DCL Implode"; break;
    case 18: name = "IBM TERSE"; break;
    case 19: name = "IBM LZ77"; break;
    case 20: name = "Zstandard"; break;
    case 96: name = "JPEG"; break;
    case 97: name = "WavPack"; break;
    case 99: name = "AES encryption"; break;
    default: break;
  }
  const std::string number = "method " + std::to_string(method);
  return name ? std::string(name) + " (" + number + ")" : number;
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
EntryName withFileName(std::string stored) {
  EntryName result{std::move(stored), {}};
  const auto cut = result.stored.find_last_of("/\\");
  result.name = cut == std::string::npos ? result.stored : result.stored.substr(cut + 1);
  // Windows drops them from any name it creates; so does every system here, so that each writes
  // and lists the same name.
  while (!result.name.empty() && (result.name.back() == '.' || result.name.back() == ' ')) result.name.pop_back();
  return result;
}

EntryName nameOf(archive_entry* entry) {
#ifdef _WIN32
  // The reader holds names as UTF-16 here; its UTF-8 goes through the ANSI code page, which loses
  // every letter outside it ("Łodź" becomes "Lodz").
  if (const wchar_t* wide = archive_entry_pathname_w(entry)) return withFileName(platform::win::narrow(wide));
#endif
  const char* utf8 = archive_entry_pathname_utf8(entry);
  const char* raw = archive_entry_pathname(entry);
  return withFileName(utf8 ? utf8 : raw ? raw : "");
}

bool isPlainFile(archive_entry* entry) {
  return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
}

// One unpacking: the files it wrote, so that a stop at a bound takes all of them back.
class Unpacking {
 public:
  Unpacking(archive* reader, ArchiveBytes& bytes, OutputFolder& folder, std::ostream& err)
      : reader_(reader), bytes_(bytes), folder_(folder), err_(err) {}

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
    // Where the entry's data starts: the reader has just read its local header.
    const la_int64_t dataOffset = archive_filter_bytes(reader_, 0);
    char buffer[1 << 16];
    Outcome outcome = Written;
    for (bool first = true;; first = false) {
      const la_ssize_t got = archive_read_data(reader_, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        const auto entry = first && dataOffset >= 0 ? directoryEntryAt(bytes_, static_cast<std::uint64_t>(dataOffset))
                                                    : std::nullopt;
        if (entry && !readerUnpacks(entry->method)) {
          outcome = unpackItself(*entry, static_cast<std::uint64_t>(dataOffset), file, name);
        } else {
          err_ << "PKZIP25: " << shown(name) << " cannot be read from the archive: " << errorOf(reader_)
               << ". It is damaged; download it again.\n";
          outcome = NotWritten;
        }
        break;
      }
      outcome = take(file, name, buffer, static_cast<std::size_t>(got));
      if (outcome != Written) break;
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
  // Writes unpacked bytes of the entry, within the bound of the whole unpacking.
  Outcome take(OutputFolder::File file, const std::string& name, const void* data, std::size_t size) {
    total_ += size;
    if (total_ > kMostUnpackedBytes) return OverBound;
    if (!OutputFolder::write(file, static_cast<const char*>(data), size)) {
      err_ << "PKZIP25: cannot write " << shown(name) << ": " << OutputFolder::lastError()
           << ". Check the free space in the folder.\n";
      return NotWritten;
    }
    return Written;
  }

  // An entry the zip reader does not unpack: Deflate64 is unpacked here, from the bytes the
  // directory gives it, and checked against its size and CRC; any other method is named.
  Outcome unpackItself(const DirectoryEntry& entry, std::uint64_t at, OutputFolder::File file,
                       const std::string& name) {
    if (entry.method != kDeflate64) {
      err_ << "PKZIP25: cannot unpack " << shown(name) << ": its compression method, " << methodName(entry.method)
           << ", is one this archiver does not support. Pack it again with Deflate, as zip programs do by default.\n";
      return NotWritten;
    }
    std::uint64_t left = entry.packedSize;
    const PackedInput input = [&](unsigned char* to, std::size_t most) -> std::size_t {
      const std::size_t got = bytes_.read(at, to, static_cast<std::size_t>(std::min<std::uint64_t>(most, left)));
      at += got;
      left -= got;
      return got;
    };
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    Outcome outcome = Written;
    const UnpackedOutput output = [&](const unsigned char* data, std::size_t count) {
      crc = crc32(crc, data, count);
      size += count;
      outcome = take(file, name, data, count);
      return outcome == Written;
    };
    std::string why;
    const InflateResult result = inflate64(input, output, why);
    if (result == InflateResult::Stopped) return outcome;
    if (result == InflateResult::Damaged) {
      err_ << "PKZIP25: " << shown(name) << " cannot be unpacked: its Deflate64 data is damaged (" << why
           << "). Download it again.\n";
      return NotWritten;
    }
    if (size != entry.size || crc != entry.crc) {
      err_ << "PKZIP25: " << shown(name) << " unpacks to other bytes than the archive records (size or CRC). It is "
           << "damaged; download it again.\n";
      return NotWritten;
    }
    return Written;
  }

  archive* reader_;
  ArchiveBytes& bytes_;
  OutputFolder& folder_;
  std::ostream& err_;
  std::vector<std::string> written_;
  std::uint64_t total_ = 0;
  unsigned parts_ = 0;
};

Status extractFrom(archive* reader, ArchiveBytes& bytes, const std::string& archiveName,
                   const std::filesystem::path& target, std::ostream& out, std::ostream& err) {
  OutputFolder folder(target);
  if (!folder.usable()) {
    err << "PKZIP25: cannot open the folder " << target.string() << " to unpack into\n";
    return Failed;
  }
  Unpacking unpacking(reader, bytes, folder, err);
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
  FileBytes bytes(archive);
  return extractFrom(reader.get(), bytes, archive.filename().string(), folder, out, err);
}

Status extractMemory(const void* data, std::size_t size, const std::filesystem::path& folder, std::ostream& out,
                     std::ostream& err) {
  const Reader reader = zipReader();
  if (archive_read_open_memory(reader.get(), data, size) != ARCHIVE_OK) {
    reportUnreadable(reader.get(), "the archive", err);
    return Failed;
  }
  MemoryBytes bytes(data, size);
  return extractFrom(reader.get(), bytes, "the archive", folder, out, err);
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

}  // namespace pkzip25
