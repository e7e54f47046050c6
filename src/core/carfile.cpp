/*
 * Validates and decodes car archives from untrusted bytes: the BIGF directory, the mesh in its
 * "car.fce" entry and a TGA texture. The public entry points follow one path: readStart takes the
 * file's real length and up to a byte limit of its contents, readArchive parses the directory
 * against that length, checkArchive demands a mesh entry, entryBytes slices an entry out, and
 * readMesh decodes it. Every failure becomes a Parsed with no value and a Text cause.
 * checkCarBytes and checkCarFile add the "damaged" prefix to the cause, while readCarModel adds
 * its own wording.
 */
#include "core/carfile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/ascii.h"
#include "platform/filesystem.h"

namespace core {

namespace {

constexpr std::string_view kArchiveMagic = "BIGF";
constexpr std::uint32_t kMeshMagic = 0x00101014;
constexpr std::size_t kMeshHeader = 0x2038;
constexpr std::size_t kVertexBytes = 12;
constexpr std::size_t kTriangleBytes = 56;
constexpr std::size_t kPartNameBytes = 64;

// Reads four bytes at `at`, most significant first. The caller must already know they lie inside
// `bytes`, because nothing is checked here.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

// Reads the same four bytes in the opposite order, least significant first. It is used for every
// mesh and TGA field.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

// Reinterprets the 32 bits as an IEEE float without conversion, so NaN and infinity patterns come
// through unchanged for bounded to handle.
float littleFloat(std::string_view bytes, std::size_t at) { return std::bit_cast<float>(littleEndian(bytes, at)); }

Vec3 littleVec3(std::string_view bytes, std::size_t at) {
  return {littleFloat(bytes, at), littleFloat(bytes, at + 4), littleFloat(bytes, at + 8)};
}

// Whether `count` records of `size` bytes from `offset` lie within `total` bytes; 64-bit sums, so
// that no stored number can wrap around.
bool fits(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t total) {
  // Checking offset <= total first keeps total - offset from wrapping. The product cannot
  // overflow, because count and size come from 32-bit fields or small constants: 2^32 * 56 is far
  // below 2^64.
  return offset <= total && count * size <= total - offset;
}

template <class T>
Parsed<T> refused(Text cause) {
  // Pairs an empty optional with the cause, so the Parsed tests false.
  return {std::nullopt, std::move(cause)};
}

// Words of a car file's fault, for the catalogues; their values follow.
Text fault(const char* words, std::vector<Text> values = {}) { return text(words, std::move(values)); }
Text number(std::uint64_t n) { return plainText(std::to_string(n)); }
// Wraps an archive-level cause in the sentence shown to the player.
Text damaged(Text cause) { return fault(CORE_TEXT("core", "The car file is damaged: %1"), {std::move(cause)}); }

// A coordinate the drawing can use: NaN and infinities, which a damaged file may hold, become 0,
// and a number past the bound the bound.
float bounded(float value) {
  // For example, 5000 becomes 1000, -1e30 becomes -1000, and NaN becomes 0.
  return std::isfinite(value) ? std::clamp(value, -kMaxMeshCoordinate, kMaxMeshCoordinate) : 0.0f;
}
Vec3 bounded(Vec3 v) { return {bounded(v.x), bounded(v.y), bounded(v.z)}; }

std::string lower(std::string_view text) {
  std::string folded(text);
  // Folds ASCII letters only, so bytes of other encodings pass through unchanged.
  std::transform(folded.begin(), folded.end(), folded.begin(), platform::ascii::foldCase);
  return folded;
}

// The file's real length and its first `limit` bytes; nothing when it cannot be read.
struct FileStart {
  std::uint64_t size = 0;
  std::string bytes;
};
// Returns `size` as the file's full length even when only `limit` bytes are read. Callers rely on
// this to test entry offsets against the real end of the file.
std::optional<FileStart> readStart(const std::string& path, std::uint64_t limit) {
  const auto native = platform::fs::nativePath(path);
  std::error_code error;
  // Only a regular file has a size; the read below refuses anything else as well.
  const std::uint64_t size = std::filesystem::file_size(native, error);
  if (error) return std::nullopt;
  auto read = platform::fs::readFile(native, static_cast<std::size_t>(std::min(size, limit)), platform::fs::Beyond::Cut);
  if (!read) return std::nullopt;
  return FileStart{size, std::move(read.bytes)};
}

// Returns the archive's own cause when it was refused, a cause when it has no mesh entry, and
// nothing only when both are fine.
std::optional<Text> checkArchive(const Parsed<Archive>& archive) {
  if (!archive) return archive.cause;
  if (!archive.value->find(kMeshEntry)) return fault(CORE_TEXT("core", "it holds no car.fce."));
  return std::nullopt;
}

}  // namespace

const ArchiveEntry* Archive::find(std::string_view name) const {
  // Entries are searched in directory order, so with duplicate names the first one wins.
  for (const auto& entry : entries) {
    if (platform::ascii::equalIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

Parsed<Archive> readArchive(std::string_view head, std::uint64_t fileSize) {
  // The 16 bytes cover the magic and the big-endian entry count at offset 8, which are the only
  // header fields read.
  if (head.size() < 16 || head.substr(0, 4) != kArchiveMagic) return refused<Archive>(fault(CORE_TEXT("core", "it is not a BIGF archive.")));
  if (fileSize > kMaxCarFileBytes) return refused<Archive>(fault(CORE_TEXT("core", "it is larger than 64 MiB.")));
  const std::uint32_t count = bigEndian(head, 8);
  // The entry count is capped before reserve, so a hostile count cannot force a large allocation.
  if (count > kMaxArchiveEntries) {
    return refused<Archive>(fault(CORE_TEXT("core", "its directory counts %1 entries, more than 4096."), {number(count)}));
  }
  // Each entry takes at least its two numbers and the NUL of its name.
  if (!fits(16, count, 9, std::min<std::uint64_t>(head.size(), fileSize))) {
    return refused<Archive>(fault(CORE_TEXT("core", "its directory ends before its %1 entries do."), {number(count)}));
  }
  Archive archive;
  archive.entries.reserve(count);
  std::size_t at = 16;
  // The limit is the smaller of the bytes read and the real length, so a name is never read past
  // either one.
  const std::size_t end = static_cast<std::size_t>(std::min<std::uint64_t>(head.size(), fileSize));
  // The whole directory first: a cut-off directory is named as such, not by an entry it garbles.
  for (std::uint32_t i = 0; i < count; ++i) {
    // The unsigned subtraction cannot wrap, because `at` starts at 16 and is then only ever set to
    // nameEnd + 1, which is at most `end`.
    if (end - at < 9) return refused<Archive>(fault(CORE_TEXT("core", "its directory ends before its %1 entries do."), {number(count)}));
    ArchiveEntry entry;
    entry.offset = bigEndian(head, at);
    entry.length = bigEndian(head, at + 4);
    at += 8;
    const std::size_t nameEnd = head.find('\0', at);
    // Finding no NUL, or finding one past `end`, means the last name runs off the directory.
    if (nameEnd == std::string_view::npos || nameEnd >= end) {
      return refused<Archive>(fault(CORE_TEXT("core", "its directory ends before its %1 entries do."), {number(count)}));
    }
    // For example, a 300-byte name is refused here even when its NUL is present.
    if (nameEnd - at > kMaxEntryName) return refused<Archive>(fault(CORE_TEXT("core", "entry %1 has no proper name."), {number(i + 1)}));
    entry.name.assign(head.substr(at, nameEnd - at));
    at = nameEnd + 1;
    archive.entries.push_back(std::move(entry));
  }
  // Entry extents are tested against the real length, not against `head`, which may hold only the
  // directory.
  for (const auto& entry : archive.entries) {
    if (!fits(entry.offset, entry.length, 1, fileSize)) {
      return refused<Archive>(fault(CORE_TEXT("core", "the entry \"%1\" lies past the end of the file."), {plainText(entry.name)}));
    }
  }
  return {std::move(archive), {}};
}

Parsed<Mesh> readMesh(std::string_view bytes) {
  // With the full fixed header present, every constant-offset read below lies inside `bytes`.
  if (bytes.size() < kMeshHeader || littleEndian(bytes, 0) != kMeshMagic) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce is not a mesh of this game.")));
  }
  const std::uint32_t triangleCount = littleEndian(bytes, 0x08);
  const std::uint32_t vertexCount = littleEndian(bytes, 0x0C);
  const std::uint32_t partCount = littleEndian(bytes, 0x11C);
  // The sum is taken in 64 bits so that two large 32-bit counts cannot wrap to a small one.
  if (std::uint64_t{triangleCount} + vertexCount > kMaxMeshElements) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce counts %1 triangles and %2 vertices, more than 100,000 together."),
                               {number(triangleCount), number(vertexCount)}));
  }
  if (partCount > kMaxMeshParts) return refused<Mesh>(fault(CORE_TEXT("core", "car.fce counts more than 64 parts.")));
  // Table offsets count from the end of the fixed header, so they are measured against the bytes
  // after it.
  const std::uint64_t tables = bytes.size() - kMeshHeader;
  const std::uint64_t vertexTable = littleEndian(bytes, 0x14);
  const std::uint64_t triangleTable = littleEndian(bytes, 0x1C);
  if (!fits(vertexTable, vertexCount, kVertexBytes, tables)) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's vertex table lies past its end.")));
  }
  if (!fits(triangleTable, triangleCount, kTriangleBytes, tables)) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's triangle table lies past its end.")));
  }

  Mesh mesh;
  mesh.halfSize = bounded(littleVec3(bytes, 0x4C));
  mesh.parts.resize(partCount);
  // The file's triangle starts are kept apart, because part.firstTriangle is later rebased to
  // positions in mesh.triangles.
  std::vector<std::uint32_t> firstTriangles(partCount);
  const auto which = [&mesh](std::uint32_t p) {
    return fault(CORE_TEXT("core", "part %1 (%2)"), {number(p + 1), plainText(mesh.parts[p].name)});
  };
  for (std::uint32_t p = 0; p < partCount; ++p) {
    MeshPart& part = mesh.parts[p];
    // With at most 64 parts, the last name ends at 0xE28 + 64 * 64 = 0x1E28, which is still inside
    // the 0x2038-byte header. The per-part position and count arrays also stay inside it.
    const std::string_view rawName = bytes.substr(0xE28 + p * kPartNameBytes, kPartNameBytes);
    part.name.assign(rawName.substr(0, rawName.find('\0')));
    part.position = bounded(littleVec3(bytes, 0x120 + p * kVertexBytes));
    part.firstVertex = littleEndian(bytes, 0x420 + p * 4);
    part.vertexCount = littleEndian(bytes, 0x520 + p * 4);
    firstTriangles[p] = littleEndian(bytes, 0x620 + p * 4);
    part.triangleCount = littleEndian(bytes, 0x720 + p * 4);
    // Size 1 makes this test firstVertex + vertexCount <= vertexCount. For example, with 100
    // vertices, a part starting at 90 with 20 vertices is refused.
    if (!fits(part.firstVertex, part.vertexCount, 1, vertexCount)) {
      return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's %1 points past its vertices."), {which(p)}));
    }
    if (!fits(firstTriangles[p], part.triangleCount, 1, triangleCount)) {
      return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's %1 points past its triangles."), {which(p)}));
    }
  }
  // Parts claiming the same vertices or triangles would be read, and drawn, once for each claim.
  const auto overlapping = [&](auto first, auto count) -> std::optional<std::pair<std::uint32_t, std::uint32_t>> {
    std::vector<std::uint32_t> order;
    for (std::uint32_t p = 0; p < partCount; ++p) {
      if (count(p) > 0) order.push_back(p);
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return first(a) < first(b); });
    for (std::size_t i = 1; i < order.size(); ++i) {
      if (std::uint64_t{first(order[i - 1])} + count(order[i - 1]) > first(order[i])) {
        // The lower part index is reported first, whatever the sort order put first.
        return std::pair{std::min(order[i - 1], order[i]), std::max(order[i - 1], order[i])};
      }
    }
    return std::nullopt;
  };
  if (const auto both = overlapping([&](std::uint32_t p) { return mesh.parts[p].firstVertex; },
                                    [&](std::uint32_t p) { return mesh.parts[p].vertexCount; })) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's %1 and %2 share vertices."), {which(both->first), which(both->second)}));
  }
  if (const auto both = overlapping([&](std::uint32_t p) { return firstTriangles[p]; },
                                    [&](std::uint32_t p) { return mesh.parts[p].triangleCount; })) {
    return refused<Mesh>(fault(CORE_TEXT("core", "car.fce's %1 and %2 share triangles."), {which(both->first), which(both->second)}));
  }

  // Vertices that no part claims stay at the default origin.
  mesh.vertices.resize(vertexCount);
  for (std::uint32_t p = 0; p < partCount; ++p) {
    MeshPart& part = mesh.parts[p];
    // Both parts of the loop bound are already checked against vertexCount, which is at most
    // 100,000, so the sum cannot wrap.
    for (std::uint32_t v = part.firstVertex; v < part.firstVertex + part.vertexCount; ++v) {
      // Each stored vertex is bounded before the part position is added, and again after. A sum
      // such as 900 + 900 therefore ends at 1000.
      const Vec3 at = bounded(littleVec3(bytes, kMeshHeader + vertexTable + std::uint64_t{v} * kVertexBytes));
      mesh.vertices[v] = bounded(Vec3{at.x + part.position.x, at.y + part.position.y, at.z + part.position.z});
    }
  }
  // Triangles that no part claims are never copied, so mesh.triangles may end up shorter than
  // triangleCount.
  mesh.triangles.reserve(triangleCount);
  for (std::uint32_t p = 0; p < partCount; ++p) {
    MeshPart& part = mesh.parts[p];
    const std::uint32_t firstTriangle = firstTriangles[p];
    // Part triangles are appended contiguously, so the part's new start is the current vector
    // length.
    part.firstTriangle = static_cast<std::uint32_t>(mesh.triangles.size());
    for (std::uint32_t t = firstTriangle; t < firstTriangle + part.triangleCount; ++t) {
      // Each 56-byte record holds the texture page at 0, three corner indices at 4, flags at 28,
      // three u values at 32 and three v values at 44.
      const std::size_t at = kMeshHeader + triangleTable + std::uint64_t{t} * kTriangleBytes;
      MeshTriangle triangle;
      triangle.texturePage = littleEndian(bytes, at);
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t corner = littleEndian(bytes, at + 4 + c * 4);
        // Corner indices are local to the part. They are checked against the part's own vertex
        // count and then turned into indices into mesh.vertices.
        if (corner >= part.vertexCount) {
          return refused<Mesh>(fault(CORE_TEXT("core", "a triangle of car.fce's %1 points past the part's vertices."), {which(p)}));
        }
        triangle.corners[c] = part.firstVertex + corner;
        triangle.u[c] = bounded(littleFloat(bytes, at + 32 + c * 4));
        triangle.v[c] = bounded(littleFloat(bytes, at + 44 + c * 4));
      }
      triangle.flags = littleEndian(bytes, at + 28);
      mesh.triangles.push_back(triangle);
    }
  }
  return {std::move(mesh), {}};
}

// Only the directory is judged here; the mesh is not parsed.
std::optional<Text> checkCarBytes(std::string_view head, std::uint64_t fileSize) {
  const auto cause = checkArchive(readArchive(head, fileSize));
  if (!cause) return std::nullopt;
  return damaged(*cause);
}

std::optional<Text> checkCarFile(const std::string& path) {
  // Reads at most the largest possible directory, 16 + 4096 * 264 = 1,081,360 bytes, because the
  // mesh itself is not needed. An unreadable file yields nothing.
  const auto start = readStart(path, kMaxArchiveHead);
  if (!start) return std::nullopt;
  return checkCarBytes(start->bytes, start->size);
}

namespace {

// The bytes of the entry of that name; empty when there is none, or when it lies past what was
// read of the file (which may have changed since its length was taken).
std::string_view entryBytes(std::string_view file, const Archive& archive, std::string_view name) {
  const ArchiveEntry* found = archive.find(name);
  // The entry is tested against the bytes actually held, which can be fewer than the length
  // recorded when the file was measured.
  if (!found || !fits(found->offset, found->length, 1, file.size())) return {};
  return file.substr(found->offset, found->length);
}

}  // namespace

std::optional<Text> checkCarMeshBytes(std::string_view file) {
  const auto archive = readArchive(file, file.size());
  // A refused archive yields nothing here, because that fault belongs to checkCarBytes.
  if (checkArchive(archive)) return std::nullopt;
  // A missing entry gives an empty view, and readMesh then refuses it as no mesh.
  const auto mesh = readMesh(entryBytes(file, *archive.value, kMeshEntry));
  if (mesh) return std::nullopt;
  return mesh.cause;
}

std::optional<Text> checkCarMesh(const std::string& path) {
  const auto file = readStart(path, kMaxCarFileBytes);
  // The archive is checked against the real length before the mesh is read. A file larger than 64
  // MiB is refused by readArchive, so `bytes` is then the whole file.
  if (!file || checkArchive(readArchive(file->bytes, file->size))) return std::nullopt;
  return checkCarMeshBytes(file->bytes);
}

Parsed<CarModel> readCarModel(const std::string& path) {
  const auto file = readStart(path, kMaxCarFileBytes);
  if (!file) return refused<CarModel>(fault(CORE_TEXT("core", "The car file cannot be read.")));
  const auto archive = readArchive(file->bytes, file->size);
  if (const auto cause = checkArchive(archive)) return refused<CarModel>(damaged(*cause));
  auto mesh = readMesh(entryBytes(file->bytes, *archive.value, kMeshEntry));
  if (!mesh) return refused<CarModel>(fault(CORE_TEXT("core", "The car's mesh cannot be read: %1"), {mesh.cause}));
  // The texture bytes are copied, because the view into the file bytes does not outlive this
  // function. Without a "car00.tga" entry the texture is empty.
  CarModel model{std::move(*mesh.value), std::string(entryBytes(file->bytes, *archive.value, kTextureEntry))};
  return {std::move(model), {}};
}

Parsed<Picture> readTga(std::string_view bytes) {
  if (bytes.size() < 18) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is not a TGA picture.")));
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  // A little-endian 16-bit field, as in every numeric field of the TGA header.
  const auto word = [&](std::size_t at) { return static_cast<unsigned>(byte(at) | byte(at + 1) << 8); };
  const unsigned mapType = byte(1), type = byte(2);
  const unsigned mapFirst = word(3), mapLength = word(5), mapBits = byte(7);
  const int width = static_cast<int>(word(12)), height = static_cast<int>(word(14));
  const unsigned bits = byte(16), descriptor = byte(17);
  // Type 1 is colour-mapped, 2 is true colour and 3 is grey; 9, 10 and 11 are their run-length
  // encoded forms. The test on rle is meaningful only after the type check below.
  const bool mapped = type == 1 || type == 9, grey = type == 3 || type == 11, rle = type >= 9;
  if (!(mapped || grey || type == 2 || type == 10) || (mapped && mapType != 1)) {
    return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is not a TGA picture of a kind read here.")));
  }
  // Width and height are 16-bit fields, so they cannot be negative; only zero and the upper limit
  // need refusing.
  if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
    return refused<Picture>(fault(CORE_TEXT("core", "car00.tga has no size, or one over 4096 pixels.")));
  }
  const bool pixelBits = mapped ? bits == 8 : grey ? bits == 8 : (bits == 15 || bits == 16 || bits == 24 || bits == 32);
  const bool mapEntryBits = !mapType || mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32;
  if (!pixelBits || !mapEntryBits) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga has pixels of a depth not read here.")));

  // A colour of `size` bytes (15, 16, 24 or 32 bits) at `at`, as 0xAARRGGBB.
  const auto colour = [&](std::size_t at, unsigned size) -> std::uint32_t {
    if (size == 2) {
      const unsigned v = word(at);
      const auto five = [](unsigned c) { return (c << 3) | (c >> 2); };
      return 0xFF000000u | five((v >> 10) & 31) << 16 | five((v >> 5) & 31) << 8 | five(v & 31);
    }
    const std::uint32_t alpha = size == 4 ? static_cast<std::uint32_t>(byte(at + 3)) << 24 : 0xFF000000u;
    return alpha | static_cast<std::uint32_t>(byte(at + 2)) << 16 | static_cast<std::uint32_t>(byte(at + 1)) << 8 | byte(at);
  };

  // The image data starts after the 18-byte header and the ID field, whose length is held in byte
  // 0.
  std::size_t at = 18 + byte(0);
  std::vector<std::uint32_t> map;
  // A colour map is read whenever one is present, so that it is skipped over even for a
  // true-colour type.
  if (mapType == 1) {
    const unsigned entry = (mapBits + 7) / 8;
    if (!fits(at, mapLength, entry, bytes.size())) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is cut short.")));
    // Slots below mapFirst stay opaque black, so indices are read with the file's own numbering.
    map.resize(mapFirst + mapLength, 0xFF000000u);
    for (unsigned i = 0; i < mapLength; ++i) map[mapFirst + i] = colour(at + i * entry, entry);
    at += static_cast<std::size_t>(mapLength) * entry;
  }
  // Bits are rounded up to whole bytes, so 15 bits take 2.
  const unsigned size = (bits + 7) / 8;
  const auto pixel = [&](std::size_t from) -> std::uint32_t {
    if (mapped) {
      const unsigned index = byte(from);
      // An index beyond the map yields opaque black instead of being read out of range.
      return index < map.size() ? map[index] : 0xFF000000u;
    }
    // Multiplying by 0x010101 copies the grey value into red, green and blue, so 0x80 gives
    // 0xFF808080.
    if (grey) return 0xFF000000u | byte(from) * 0x010101u;
    return colour(from, size);
  };

  // The product is at most 4096 * 4096 = 16,777,216 pixels.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> stored;
  stored.reserve(count);
  if (!rle) {
    if (!fits(at, count, size, bytes.size())) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is cut short.")));
    for (std::size_t i = 0; i < count; ++i) stored.push_back(pixel(at + i * size));
  } else {
    while (stored.size() < count) {
      if (at >= bytes.size()) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is cut short.")));
      const unsigned packet = byte(at++);
      // Bit 7 marks a repeated pixel and the low 7 bits hold the run length minus one. For
      // example, 0x83 gives four copies of the next pixel. A run that would overshoot the picture
      // is clipped to the pixels still missing.
      const std::size_t run = std::min<std::size_t>((packet & 0x7F) + 1, count - stored.size());
      const std::size_t stride = packet & 0x80 ? 0 : size;
      // A repeated packet needs one stored pixel, and a raw packet needs `run` of them.
      if (!fits(at, stride ? run : 1, size, bytes.size())) return refused<Picture>(fault(CORE_TEXT("core", "car00.tga is cut short.")));
      for (std::size_t i = 0; i < run; ++i) stored.push_back(pixel(at + i * stride));
      at += stride ? run * size : size;
    }
  }
  // Rows are stored from the bottom unless the descriptor says from the top; right to left likewise.
  Picture picture{width, height, std::vector<std::uint32_t>(count)};
  // Bit 0x20 means rows start at the top and bit 0x10 means columns start at the right.
  const bool fromTop = descriptor & 0x20, fromRight = descriptor & 0x10;
  for (int y = 0; y < height; ++y) {
    // For example, in a bottom-up picture of height 4, stored row 0 becomes output row 3.
    const int row = fromTop ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const int column = fromRight ? width - 1 - x : x;
      picture.pixels[static_cast<std::size_t>(row) * width + column] = stored[static_cast<std::size_t>(y) * width + x];
    }
  }
  return {std::move(picture), {}};
}

bool isVariantPart(std::string_view name) {
  const std::string folded = lower(name);
  for (const char* word : {"damage", "dmg", "broken", "hidden", "hide"}) {
    // The match is on a substring of the folded name, so "Wheel_DMG" and "bumper_broken" both
    // count as variants.
    if (folded.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace core
