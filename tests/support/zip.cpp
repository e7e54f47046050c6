/*
 * Builds zip archives for tests in three ways. makeZip has libarchive write deflated entries into
 * a string through the append callback. writeZerosZip assembles a single-entry Zip64 archive by
 * hand: one chunk of deflated zeros is repeated, and the headers and CRC are computed without ever
 * holding the unpacked data. patchZip edits the flag and method fields of an existing archive's
 * headers, found by their signatures. The add and put helpers write little-endian fields, the byte
 * order every zip field uses.
 */
#include "support/zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <zlib.h>

#include <fstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace testsupport {

namespace {

// libarchive's write callback: the client data is the output string, and returning `size` tells
// libarchive that every byte was taken.
la_ssize_t append(archive*, void* bytes, const void* data, std::size_t size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
  return static_cast<la_ssize_t>(size);
}

// Overwrites two bytes already present, low byte first, so `at + 1` must lie inside `zip`.
void put16(std::string& zip, std::size_t at, std::uint16_t value) {
  zip[at] = static_cast<char>(value & 0xff);
  zip[at + 1] = static_cast<char>(value >> 8);
}

// Appends low byte first, and add32 and add64 build on it: 0x04034b50 comes out as the bytes 50 4b
// 03 04.
void add16(std::string& zip, std::uint16_t value) { zip.append({static_cast<char>(value & 0xff), static_cast<char>(value >> 8)}); }
void add32(std::string& zip, std::uint32_t value) {
  add16(zip, static_cast<std::uint16_t>(value & 0xffff));
  add16(zip, static_cast<std::uint16_t>(value >> 16));
}
void add64(std::string& zip, std::uint64_t value) {
  add32(zip, static_cast<std::uint32_t>(value & 0xffffffff));
  add32(zip, static_cast<std::uint32_t>(value >> 32));
}

// Deflates `input` into the raw stream of `stream`, with `flush`, and gives what came out.
std::string deflated(z_stream& stream, std::string& input, int flush) {
  std::string out;
  char buffer[1 << 16];
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  // Each call fills at most 64 KiB. A buffer left with no room may mean more output is pending, so
  // the loop repeats until a call leaves space.
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    if (deflate(&stream, flush) == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0);
  return out;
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
#ifdef _WIN32
  // The writer converts names from the ANSI code page into the header's one. Each byte is a
  // character of CP437 and back, so the names keep the bytes given, as they do elsewhere.
  archive_write_set_options(writer, "zip:hdrcharset=CP437");
#endif
  // `bytes` is passed as client data, so every piece libarchive writes lands in the returned
  // string; no open or close callbacks are needed.
  if (archive_write_open(writer, &bytes, nullptr, append, nullptr) != ARCHIVE_OK) {
    throw std::runtime_error(archive_error_string(writer));
  }
  for (const auto& item : entries) {
    archive_entry* entry = archive_entry_new();
#ifdef _WIN32
    // CP437 gives one wide character per byte, so a buffer of the byte count is enough; it is then
    // trimmed to the count converted.
    std::wstring name(item.name.size(), L'\0');
    name.resize(static_cast<std::size_t>(MultiByteToWideChar(437, 0, item.name.data(), static_cast<int>(item.name.size()),
                                                             name.data(), static_cast<int>(name.size()))));
    archive_entry_copy_pathname_w(entry, name.c_str());
#else
    archive_entry_set_pathname(entry, item.name.c_str());
#endif
    // A fixed time of 2000-01-01 00:00 UTC keeps archives of the same entries byte for byte alike.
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
      // The size must be set before the header is written so that the header records it.
      archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
    }
    if (archive_write_header(writer, entry) != ARCHIVE_OK) throw std::runtime_error(archive_error_string(writer));
    // Only regular files carry data; a link's content was already given as its target.
    if (item.kind == ZipEntry::File && !item.content.empty()) {
      archive_write_data(writer, item.content.data(), item.content.size());
    }
    archive_entry_free(entry);
  }
  archive_write_close(writer);
  archive_write_free(writer);
  return bytes;
}

void writeZerosZip(const std::filesystem::path& file, const std::string& name, std::uint64_t size) {
  constexpr std::uint64_t kChunk = 1 << 20;
  // For example, 16 GiB passes as 16384 chunks of 1 MiB, while 0 or 1.5 MiB are refused.
  if (size == 0 || size % kChunk != 0) throw std::invalid_argument("the size must be a whole number of MiB");
  // After a full flush deflate starts afresh, so every chunk of zeros compresses to the same bytes:
  // the stream is one chunk's bytes again and again, and a final empty block.
  z_stream stream{};
  // Window bits of -15 give raw deflate with no zlib wrapper, which is what zip entry data holds.
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("no deflate");
  std::string zeros(kChunk, '\0');
  const std::string first = deflated(stream, zeros, Z_FULL_FLUSH);
  const std::string again = deflated(stream, zeros, Z_FULL_FLUSH);
  const std::string third = deflated(stream, zeros, Z_FULL_FLUSH);
  std::string none;
  const std::string end = deflated(stream, none, Z_FINISH);
  deflateEnd(&stream);
  // The first chunk's output is kept on its own; reusing `again` for every later chunk rests on
  // the second and third matching.
  if (again != third) throw std::runtime_error("deflate does not repeat itself");
  const std::uint64_t chunks = size / kChunk;
  // With 3 chunks this is first + 2 × again + end, exactly the bytes written at 160–162.
  const std::uint64_t packed = first.size() + (chunks - 1) * again.size() + end.size();
  const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(kChunk));
  uLong crc = chunkCrc;
  // Each step extends the CRC by another MiB of zeros, so after the loop it covers all `size`
  // bytes.
  for (std::uint64_t i = 1; i < chunks; ++i) crc = crc32_combine(crc, chunkCrc, static_cast<z_off_t>(kChunk));

  // Sizes past 4 GiB go into the Zip64 extra field, the headers holding 0xFFFFFFFF.
  const auto header = [&](bool central) {
    std::string bytes;
    add32(bytes, central ? 0x02014b50 : 0x04034b50);
    if (central) add16(bytes, 45);
    add16(bytes, 45);          // version needed: Zip64
    add16(bytes, 0);           // flags
    add16(bytes, 8);           // deflate
    add16(bytes, 0);           // time
    // The DOS date is (2000−1980)<<9 | 1<<5 | 1 = 0x2800 + 0x20 + 1.
    add16(bytes, 0x2821);      // 1 January 2000
    add32(bytes, static_cast<std::uint32_t>(crc));
    add32(bytes, 0xffffffff);  // sizes: see the extra field
    add32(bytes, 0xffffffff);
    add16(bytes, static_cast<std::uint16_t>(name.size()));
    // 20 is the extra field's length: a 4-byte id and size, then two 64-bit sizes.
    add16(bytes, 20);
    if (central) {
      add16(bytes, 0);  // comment
      add16(bytes, 0);  // disk
      add16(bytes, 0);  // internal attributes
      add32(bytes, 0);  // external attributes
      // Zero, because the local header begins the file.
      add32(bytes, 0);  // the local header's offset
    }
    bytes += name;
    // Zip64 extra id 1 with 16 data bytes: the unpacked size, then the packed size.
    add16(bytes, 1);
    add16(bytes, 16);
    add64(bytes, size);
    add64(bytes, packed);
    return bytes;
  };
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string local = header(false);
  out << local << first;
  // Writing the repeated chunk in a loop keeps memory at one chunk's bytes whatever `size` is.
  for (std::uint64_t i = 1; i < chunks; ++i) out << again;
  out << end;
  const std::string central = header(true);
  out << central;
  std::string tail;
  // The end record gives disk 0, one entry on this disk and in all, the central directory's size,
  // and its offset, which is the local header plus the packed data.
  add32(tail, 0x06054b50);
  add16(tail, 0);
  add16(tail, 0);
  add16(tail, 1);
  add16(tail, 1);
  add32(tail, static_cast<std::uint32_t>(central.size()));
  add32(tail, static_cast<std::uint32_t>(local.size() + packed));
  add16(tail, 0);
  out << tail;
  out.close();
  // The stream is checked only after close, so a failed write or flush is caught too.
  if (!out) throw std::runtime_error("the zip of zeros cannot be written");
}

std::string patchZip(std::string zip, std::uint16_t flags, int method) {
  // Local headers keep flags and method at 6 and 8, central ones at 8 and 10.
  for (const auto& [signature, at] : {std::pair{std::string("PK\x03\x04", 4), 6}, std::pair{std::string("PK\x01\x02", 4), 8}}) {
    for (auto found = zip.find(signature); found != std::string::npos; found = zip.find(signature, found + 4)) {
      // ORing keeps the flags already set. The method is replaced only when `method` is
      // non-negative, and the search goes on past each signature found.
      put16(zip, found + at, get16(zip, found + at) | flags);
      if (method >= 0) put16(zip, found + at + 2, static_cast<std::uint16_t>(method));
    }
  }
  return zip;
}

}  // namespace testsupport
