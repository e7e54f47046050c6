// Path texts are Windows paths already; only the UTF-8 to UTF-16 step is ours.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/filesystem.h"
#include "platform/filesystem_detail.h"
#include "platform/wintext.h"

namespace platform::fs {

using win::narrow;
using win::widen;

// The result keeps the separators of the text as given; only pathText below turns them into
// backslashes.
std::filesystem::path nativePath(const std::string& pathText) { return widen(pathText); }

std::string pathText(const std::filesystem::path& native) {
  // make_preferred works on a copy, so the caller's path is left as it was; "C:/Games/x" comes
  // back as "C:\Games\x".
  return narrow(std::filesystem::path(native).make_preferred().wstring());
}

// Gives bare names, without the folder, in the order FindNextFile yields them. `attributes` is a
// mask of Directory, Hidden and System that lets those kinds through; plain files always pass.
std::optional<std::vector<std::string>> listFolder(const std::string& pattern, unsigned attributes) {
  std::wstring search = widen(pattern);
  // Dir("folder\") lists the folder; FindFirstFile wants a name to match.
  if (search.empty() || search.back() == L'\\' || search.back() == L'/') search += L'*';
  WIN32_FIND_DATAW found;
  // FindExInfoBasic leaves out the short 8.3 name, which nothing here reads, and large fetch asks
  // for bigger batches per call.
  const HANDLE handle = FindFirstFileExW(search.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH);
  std::vector<std::string> names;
  if (handle == INVALID_HANDLE_VALUE) {
    // The folder is there and nothing in it matches.
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return names;
    // Any other failure, such as a missing folder (ERROR_PATH_NOT_FOUND), gives nullopt, so the
    // caller can tell it from an empty match.
    return std::nullopt;
  }
  do {
    const std::wstring_view name = found.cFileName;
    const DWORD kind = found.dwFileAttributes;
    // A "*" search yields the two dot entries, which name no real entry of the folder.
    if (name == L"." || name == L"..") continue;
    // An entry carrying several of these bits must be let through by each of them; a hidden folder
    // needs both Directory and Hidden.
    if ((kind & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & Directory)) continue;
    if ((kind & FILE_ATTRIBUTE_HIDDEN) && !(attributes & Hidden)) continue;
    if ((kind & FILE_ATTRIBUTE_SYSTEM) && !(attributes & System)) continue;
    names.push_back(narrow(found.cFileName));
  } while (FindNextFileW(handle, &found));
  FindClose(handle);
  return names;
}

bool createFolder(const std::string& path) {
  std::error_code error;
  // The reason is dropped; callers that need it use the overload taking an error_code.
  return createFolder(path, error);
}

bool createFolder(const std::string& path, std::error_code& error) {
  // Only the last component is created, so a missing parent or an existing folder makes this fail.
  if (CreateDirectoryW(widen(path).c_str(), nullptr)) return true;
  error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
  return false;
}

bool renameFolder(const std::string& from, const std::string& to) {
  // No MOVEFILE_REPLACE_EXISTING: an existing target makes the rename fail.
  return MoveFileExW(widen(from).c_str(), widen(to).c_str(), 0);
}

// RemoveDirectory removes only an empty folder; one that still has entries fails.
bool removeFolder(const std::string& path) { return RemoveDirectoryW(widen(path).c_str()); }

namespace {

bool isReparsePoint(DWORD attributes) {
  // INVALID_FILE_ATTRIBUTES has every bit set, the reparse bit among them, so it is ruled out
  // first; otherwise a missing path would count as a link.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

bool copyFile(const std::string& from, const std::string& to) {
  std::error_code error;
  return copyFile(from, to, error);
}

// Refuses a folder as the source and a read-only target, replaces a link at the target with a
// plain file, and leaves the copy writable and visible. Every failure sets `error` from a Win32
// code.
bool copyFile(const std::string& from, const std::string& to, std::error_code& error) {
  auto failed = [&error](DWORD code) {
    error = std::error_code(static_cast<int>(code), std::system_category());
    return false;
  };
  const std::wstring target = widen(to);
  const DWORD sourceAttributes = GetFileAttributesW(widen(from).c_str());
  if (sourceAttributes == INVALID_FILE_ATTRIBUTES) return failed(GetLastError());
  // A folder as the source is refused before CopyFile, with ERROR_ACCESS_DENIED.
  if (sourceAttributes & FILE_ATTRIBUTE_DIRECTORY) return failed(ERROR_ACCESS_DENIED);
  const DWORD old = GetFileAttributesW(target.c_str());
  // Windows refuses a read-only target; Wine's CopyFile does not, so ask first.
  if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY)) return failed(ERROR_ACCESS_DENIED);
  // CopyFile writes through a link at the target; the link goes instead.
  if (isReparsePoint(old) && !(old & FILE_ATTRIBUTE_DIRECTORY) && !DeleteFileW(target.c_str())) {
    return failed(GetLastError());
  }
  // FALSE for bFailIfExists lets the copy replace an ordinary target that exists.
  if (!CopyFileW(widen(from).c_str(), target.c_str(), FALSE)) return failed(GetLastError());
  // CopyFile keeps the source's read-only attribute; such a copy could not be deleted again.
  const DWORD copied = GetFileAttributesW(target.c_str());
  // These three bits are cleared on the copy, and ARCHIVE is added so the value is never zero. A
  // source with READONLY|ARCHIVE gives a copy with ARCHIVE alone, and so does a source with HIDDEN
  // alone.
  const DWORD ordinary = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if (copied == INVALID_FILE_ATTRIBUTES) return failed(GetLastError());
  // SetFileAttributes runs only when one of the three bits is set; if it fails, false is returned
  // even though the copy exists.
  if ((copied & ordinary) && !SetFileAttributesW(target.c_str(), (copied & ~ordinary) | FILE_ATTRIBUTE_ARCHIVE)) {
    return failed(GetLastError());
  }
  return true;
}

bool createFile(const std::string& path, std::string_view bytes, std::error_code& error) {
  const std::wstring file = widen(path);
  // CREATE_NEW fails when the file exists, so nothing already there is overwritten. Share mode 0
  // keeps others out until the handle is closed.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return false;
  }
  DWORD written = 0;
  // The whole buffer goes in one WriteFile call. A size above MAXDWORD, a failed call or a short
  // count all count as failure.
  const BOOL wrote = bytes.size() <= MAXDWORD &&
                     WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  // The error is read right after the write, before CloseHandle can change the last error.
  if (!wrote) error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
  const BOOL closed = CloseHandle(handle);
  if (wrote && closed) return true;
  // When the write succeeded but closing failed, the error comes from CloseHandle instead.
  if (wrote) error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
  // A failed write or close leaves no partial file behind. The file was created new, so nothing
  // older is lost.
  DeleteFileW(file.c_str());
  return false;
}

bool copyToNewFile(const std::string& from, const std::string& to) {
  // TRUE makes the copy fail when `to` exists, so this never overwrites.
  return CopyFileW(widen(from).c_str(), widen(to).c_str(), TRUE);
}

// DeleteFile refuses read-only files and folders by itself.
bool deleteFile(const std::string& path) { return DeleteFileW(widen(path).c_str()); }

bool isReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  // A missing path reads as not read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Whether writing at `path` would be refused. For a folder it tries to create a probe file inside
// it; for a file it checks the read-only bit and then tries to open the file for writing. A
// missing path counts as not refusing.
bool refusesChanges(const std::string& path) {
  std::wstring native = widen(path);
  while (native.size() > 3 && (native.back() == L'\\' || native.back() == L'/')) native.pop_back();
  const DWORD attributes = GetFileAttributesW(native.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // Gone again when closed.
    const std::wstring probe = detail::temporaryBeside(std::filesystem::path(native) / L"pitwright").wstring();
    // CREATE_NEW never opens an existing file, and DELETE access is asked for alongside
    // FILE_FLAG_DELETE_ON_CLOSE.
    handle = CreateFileW(probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  } else {
    if (attributes & FILE_ATTRIBUTE_READONLY) return true;
    // The file is opened for writing with full sharing. If it still fails because another handle
    // conflicts, that is not a refusal, since only the two errors below count as one.
    handle = CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Only denied access and write-protected media mean refusal; any other error, such as a
    // sharing violation, gives false.
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
  }
  CloseHandle(handle);
  return false;
}

bool isFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Any reparse point counts, whether a junction, a symbolic link or another kind, and whether it is
// a folder or a file.
bool isLink(const std::string& path) { return isReparsePoint(GetFileAttributesW(widen(path).c_str())); }

// RemoveDirectory on a junction or a folder link removes the link, not the folder it names.
bool removeLink(const std::string& path) {
  const std::wstring link = widen(path);
  const DWORD attributes = GetFileAttributesW(link.c_str());
  // A path that is missing or is no reparse point is left alone, and false is returned.
  if (!isReparsePoint(attributes)) return false;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(link.c_str()) : DeleteFileW(link.c_str());
}

namespace {

// Deeper than anything the program writes; a deeper tree is left, not followed down.
constexpr int kMostTreeDepth = 32;

// Removes one entry found with `attributes`. A junction or folder link goes by RemoveDirectory,
// which removes the link and not what it names; a real folder is emptied first.
bool removeEntry(const std::wstring& path, DWORD attributes, int depth) {
  // A link is removed before any attribute change or descent, so the tree it names is never
  // touched.
  if (isReparsePoint(attributes)) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    // DIRECTORY is dropped along with READONLY. When nothing is left, as with READONLY|DIRECTORY,
    // FILE_ATTRIBUTE_NORMAL is set, and that value is valid only on its own.
    const DWORD writable = attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
    SetFileAttributesW(path.c_str(), writable ? writable : FILE_ATTRIBUTE_NORMAL);
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(path.c_str());
  // At depth 32 a folder is neither listed nor removed, and false goes up; removeTree starts the
  // count at 0.
  if (depth >= kMostTreeDepth) return false;
  bool emptied = true;
  WIN32_FIND_DATAW found;
  const HANDLE handle = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (handle != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring_view name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      // A child that fails marks the folder as not emptied, but the listing goes on, so everything
      // that can go is removed.
      if (!removeEntry(path + L"\\" + found.cFileName, found.dwFileAttributes, depth + 1)) emptied = false;
    } while (FindNextFileW(handle, &found));
    FindClose(handle);
  }
  // RemoveDirectory is still tried after a failed child and fails while entries remain. True only
  // when every entry and the folder itself went.
  return RemoveDirectoryW(path.c_str()) && emptied;
}

}  // namespace

bool removeTree(const std::string& path) {
  const std::wstring folder = widen(path);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  // A missing path gives false. A file or link at `path` is removed too, since removeEntry takes
  // any kind.
  return attributes != INVALID_FILE_ATTRIBUTES && removeEntry(folder, attributes, 0);
}

FileRead readFile(const std::filesystem::path& file, std::size_t most, Beyond beyond) {
  auto failed = [](ReadFailure failure) { return FileRead{{}, failure}; };
  // Full sharing lets a file that others hold open be read. A failed open is sorted into Missing,
  // NotAFile or Unreadable.
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A missing file and a missing parent folder both give Missing.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return failed(ReadFailure::Missing);
    // A folder cannot be opened as a file.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return failed(ReadFailure::NotAFile);
    }
    return failed(ReadFailure::Unreadable);
  }
  FileRead read;
  LARGE_INTEGER size{};
  // A pipe, a console or a device (NUL, COM1) is no file on a disk.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    read.failure = ReadFailure::NotAFile;
  } else if (!GetFileSizeEx(handle, &size) || size.QuadPart < 0) {
    read.failure = ReadFailure::Unreadable;
  } else {
    // A disk file's size, the `most` limit and `beyond` go to detail::readOpenFile, which pulls
    // bytes through the lambda.
    read = detail::readOpenFile(static_cast<std::uintmax_t>(size.QuadPart), most, beyond,
                                [handle](char* into, std::size_t room) -> std::ptrdiff_t {
                                  DWORD count = 0;
                                  // Each call asks for at most 16 MiB (1 << 24), so the count fits
                                  // a DWORD whatever `room` is. The lambda returns -1 on failure
                                  // and otherwise the count read, which is 0 at the end of the
                                  // file.
                                  const auto asked = static_cast<DWORD>(std::min<std::size_t>(room, 1 << 24));
                                  if (!ReadFile(handle, into, asked, &count, nullptr)) return -1;
                                  return static_cast<std::ptrdiff_t>(count);
                                });
  }
  // Every path that follows a successful open closes the handle here, including the NotAFile and
  // Unreadable ones.
  CloseHandle(handle);
  return read;
}

// Writes a new temporary file and then moves it over `file`, so a reader sees either the old
// content or all of the new. A read-only file or a folder at `file` is refused.
bool writeAtomically(const std::filesystem::path& file, const std::string& bytes) {
  const DWORD old = GetFileAttributesW(file.c_str());
  if (old != INVALID_FILE_ATTRIBUTES && (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) return false;
  const std::filesystem::path temporary = detail::temporaryBeside(file);
  // The temporary takes the old file's attributes, such as HIDDEN, so the replacement keeps them;
  // a new file gets NORMAL.
  const DWORD attributes = old == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : old;
  const HANDLE handle =
      CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes & ~FILE_ATTRIBUTE_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    DWORD count = 0;
    // Chunks are at most 1 MiB; 2.5 MiB goes in three writes of 1, 1 and 0.5 MiB.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    // A count of zero is treated as failure, so the loop cannot spin without progress.
    written = WriteFile(handle, bytes.data() + done, chunk, &count, nullptr) && count > 0;
    done += count;
  }
  // The call comes first in each &&, so flushing and closing run even when `written` is already
  // false, and the handle is always released.
  written = FlushFileBuffers(handle) && written;
  written = CloseHandle(handle) && written;
  if (!written ||
      !MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // Every failure removes the temporary and leaves `file` as it was.
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::fs
