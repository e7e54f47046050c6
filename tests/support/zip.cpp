#include "support/zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>

namespace testsupport {

namespace {

la_ssize_t append(archive*, void* bytes, const void* data, std::size_t size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
  return static_cast<la_ssize_t>(size);
}

void put16(std::string& zip, std::size_t at, std::uint16_t value) {
  zip[at] = static_cast<char>(value & 0xff);
  zip[at + 1] = static_cast<char>(value >> 8);
}

std::uint16_t get16(const std::string& zip, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(zip[at]) | static_cast<unsigned char>(zip[at + 1]) << 8);
}

}  // namespace

std::string makeZip(const std::vector<ZipEntry>& entries) {
  std::string bytes;
  archive* writer = archive_write_new();
  archive_write_set_format_zip(writer);
  archive_write_set_options(writer, "zip:compression=deflate");
  if (archive_write_open(writer, &bytes, nullptr, append, nullptr) != ARCHIVE_OK) {
    throw std::runtime_error(archive_error_string(writer));
  }
  for (const auto& item : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, item.name.c_str());
    archive_entry_set_mtime(entry, 946684800, 0);
    if (item.kind == ZipEntry::Folder) {
      archive_entry_set_filetype(entry, AE_IFDIR);
      archive_entry_set_perm(entry, 0755);
    } else if (item.kind == ZipEntry::Link) {
      archive_entry_set_filetype(entry, AE_IFLNK);
      archive_entry_set_perm(entry, 0777);
      archive_entry_set_symlink(entry, item.content.c_str());
    } else {
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_perm(entry, 0644);
      archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
    }
    if (archive_write_header(writer, entry) != ARCHIVE_OK) throw std::runtime_error(archive_error_string(writer));
    if (item.kind == ZipEntry::File && !item.content.empty()) {
      archive_write_data(writer, item.content.data(), item.content.size());
    }
    archive_entry_free(entry);
  }
  archive_write_close(writer);
  archive_write_free(writer);
  return bytes;
}

std::string patchZip(std::string zip, std::uint16_t flags, int method) {
  // Local headers keep flags and method at 6 and 8, central ones at 8 and 10.
  for (const auto& [signature, at] : {std::pair{std::string("PK\x03\x04", 4), 6}, std::pair{std::string("PK\x01\x02", 4), 8}}) {
    for (auto found = zip.find(signature); found != std::string::npos; found = zip.find(signature, found + 4)) {
      put16(zip, found + at, get16(zip, found + at) | flags);
      if (method >= 0) put16(zip, found + at + 2, static_cast<std::uint16_t>(method));
    }
  }
  return zip;
}

}  // namespace testsupport
