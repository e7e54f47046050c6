#pragma once
// File-system operations over Windows-style path texts ("C:\Games\NFSHS\Data\Cars\NSX1").
// On Windows the texts are used as they are. Elsewhere they are mapped into the Wine prefix:
// the drive letter through dosdevices/<letter>:, backslashes to slashes, and each existing
// component matched without regard to case (an exact match first), as Wine does. A text that
// already is an absolute POSIX path is not mapped through the prefix.
// Every operation returns whether it worked and never throws.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform::fs {

// Attribute bits as the classic Windows API numbers them.
enum Attribute : unsigned {
  Normal = 0,
  ReadOnly = 1,
  Hidden = 2,
  System = 4,
  Directory = 16,
  Archive = 32,
};

// The native path a text stands for.
std::filesystem::path nativePath(const std::string& pathText);

// The text for a native path, such as a file dialog gives: on Windows the path itself;
// elsewhere the drive path Wine shows for it ("C:\users\player\Downloads\car.viv"), through
// the prefix's drive whose folder holds it most closely; the native path when no drive does.
// Its last name is then the text after its last backslash, as on Windows.
std::string pathText(const std::filesystem::path& native);

// Names (not paths) of the entries matching `pattern`, a folder text ending in a wildcard name
// such as "...\Data\Cars\*.*". Plain files are always included; folders only with Directory in
// `attributes`, hidden or system entries only with those bits. "." and ".." are left out.
// Order is the file system's own. Empty optional when the folder cannot be read.
std::optional<std::vector<std::string>> listFolder(const std::string& pattern, unsigned attributes);

bool createFolder(const std::string& path);                         // fails when the name exists
// The same, with the system's reason when it fails.
bool createFolder(const std::string& path, std::error_code& error);
bool renameFolder(const std::string& from, const std::string& to);  // fails when `to` exists
bool removeFolder(const std::string& path);                         // only an empty folder
// Replaces `to` unless it is read-only. The copy is an ordinary writable file whatever the
// source's attributes (a car from a CD is read-only), so that it can be deleted again. A link at
// `to` is replaced by the copy, never written through.
bool copyFile(const std::string& from, const std::string& to);
// The same, with the system's reason when it fails.
bool copyFile(const std::string& from, const std::string& to, std::error_code& error);
bool deleteFile(const std::string& path);                           // a read-only file is refused
bool isFolder(const std::string& path);
// A file deleteFile refuses, judged as the entry itself: on Windows by its read-only attribute;
// elsewhere by its owner's missing write right, which a link never lacks.
bool isReadOnly(const std::string& path);

// Whether the system refuses the user changes to `path`: a folder where no entry can be made, a
// file that cannot be opened for writing or is read-only. Found by trying (a folder gets a file
// that is removed at once), since only a try tells what rights, UAC and attributes allow
// together. A missing path refuses nothing.
bool refusesChanges(const std::string& path);

// Removes the folder `path` with everything in it, read-only files too. A link, at `path` or
// inside, goes as a link: nothing outside the folder is ever reached through one. False when
// anything stays.
bool removeTree(const std::string& path);

// A symbolic link (or, on Windows, a junction), judged as the entry itself.
bool isLink(const std::string& path);
// Removes a link itself; what it points to stays untouched. False for anything but a link.
bool removeLink(const std::string& path);

// The largest file the program reads whole: a package, a hive.
inline constexpr std::size_t kMostFileBytes = std::size_t{256} << 20;

// Why a file was not read.
enum class ReadFailure {
  None,
  Missing,     // nothing of that name
  NotAFile,    // a folder, a FIFO, a device: only regular files are read
  TooLarge,    // more bytes than the reader's bound
  Unreadable,  // no right to read it, or the read failed
};

// What a reader does with a file longer than its bound.
enum class Beyond {
  Refuse,  // the file is not read: TooLarge
  Cut,     // only its first bytes, up to the bound, are read; the rest is never touched
};

struct FileRead {
  std::string bytes;
  ReadFailure failure = ReadFailure::None;
  explicit operator bool() const { return failure == ReadFailure::None; }
};

// The bytes of the file at the native path `file`, at most `most` of them. Only a regular file
// (or a link to one) is read; anything else is refused without waiting on it, since opening a
// FIFO blocks until someone writes and a device never ends. Every reader of files goes through
// this one, each with the bound it states.
FileRead readFile(const std::filesystem::path& file, std::size_t most, Beyond beyond = Beyond::Refuse);

// Why a read failed, in words that follow a file's name: "it is larger than 256 MB".
std::string whyNotRead(ReadFailure failure, std::size_t most);

// A file that was not read and why, for a message that names it.
struct UnreadFile {
  std::string file;
  std::string why;
};

// Lines with their CR LF (or lone LF) stripped; the last line counts whether or not it ends
// with a line break.
std::vector<std::string> splitLines(std::string_view bytes);
// The lines of a file of at most `most` bytes. Empty optional when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path, std::size_t most);
// The first line, or empty optional when the file cannot be read or holds nothing. Only the
// file's first 4 KB are read, where a longer line is cut.
std::optional<std::string> readFirstLine(const std::string& path);

// Writes each line followed by CR LF, replacing the file.
bool writeLines(const std::string& path, const std::vector<std::string>& lines);
// The same through writeAtomically: a failure leaves either the old content or the new.
bool replaceLines(const std::string& path, const std::vector<std::string>& lines);

// Replaces the content of `file` (a native path) so that it is never seen half-written, even
// after a power loss: a temporary file in the same folder is written, flushed and renamed over
// it (write-through on Windows), with the old file's permissions, and on POSIX the folder is
// flushed too. A read-only target is refused and keeps its content, as Windows refuses it.
bool writeAtomically(const std::filesystem::path& file, const std::string& bytes);
// A new file holding `bytes`. Fails when anything of that name exists, a link included, so that
// nothing is ever written through a link; a failed write leaves no file behind. `error` says why.
bool createFile(const std::string& path, std::string_view bytes, std::error_code& error);
// A new file `to` with the content and permissions of `from`; fails as createFile does.
bool copyToNewFile(const std::string& from, const std::string& to);

// The bytes of a file of at most `most` bytes; nothing when it cannot be read.
std::optional<std::string> readBytes(const std::string& path, std::size_t most = kMostFileBytes);
// Replaces the file's content with `bytes`.
bool writeBytes(const std::string& path, const std::string& bytes);

}  // namespace platform::fs
