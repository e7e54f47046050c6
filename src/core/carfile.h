#pragma once
// The car file ("car.viv"): a BIGF archive holding the car's mesh ("car.fce"), its texture
// ("car00.tga"), its performance data and its sounds. Every count and offset in it comes from
// outside: each is checked against the bytes really there before anything is allocated or read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/said.h"

namespace core {

// Past any of these a file is not taken for a car.
inline constexpr std::uint64_t kMaxCarFileBytes = 64ull << 20;
inline constexpr std::uint32_t kMaxArchiveEntries = 4096;
inline constexpr std::uint32_t kMaxMeshParts = 64;
// Triangles and vertices of a mesh together: a real car holds a few thousand of each, the most
// detailed ones some tens of thousands.
inline constexpr std::uint32_t kMaxMeshElements = 100000;
// The largest size of a coordinate the drawing meets: metres for a place in the car (a car is a
// few metres long), texture widths for a texture coordinate (a real one lies in 0..1). A file's
// number past it, or one that is no number at all, is brought within it.
inline constexpr float kMaxMeshCoordinate = 1000.0f;
// A longer entry name is taken for a directory that has run into data.
inline constexpr std::size_t kMaxEntryName = 255;
// The most bytes a directory can span: its header and the largest directory allowed.
inline constexpr std::size_t kMaxArchiveHead = 16 + kMaxArchiveEntries * (8 + kMaxEntryName + 1);

inline constexpr std::string_view kMeshEntry = "car.fce";
inline constexpr std::string_view kTextureEntry = "car00.tga";

// A value, or why there is none (a sentence without the "damaged" prefix).
template <class T>
struct Parsed {
  std::optional<T> value;
  Text cause;
  explicit operator bool() const { return value.has_value(); }
};

struct ArchiveEntry {
  std::string name;
  std::uint32_t offset = 0;  // from the start of the file
  std::uint32_t length = 0;
};

struct Archive {
  std::vector<ArchiveEntry> entries;
  // The entry of that name, letters compared without regard to case; null when there is none.
  const ArchiveEntry* find(std::string_view name) const;
};

// The directory of a BIGF archive. `head` is the file's start (at least its directory; the whole
// file will do) and `fileSize` its real length, which every entry must lie within: the header's
// own size field is not trusted, since tools write it carelessly.
Parsed<Archive> readArchive(std::string_view head, std::uint64_t fileSize);

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct MeshTriangle {
  std::uint32_t texturePage = 0;
  std::array<std::uint32_t, 3> corners{};  // into Mesh::vertices
  std::uint32_t flags = 0;
  std::array<float, 3> u{};
  std::array<float, 3> v{};
  bool culled() const { return (flags & 4u) == 0; }  // the back face is not drawn
};

struct MeshPart {
  std::string name;
  Vec3 position;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstTriangle = 0;  // into Mesh::triangles
  std::uint32_t triangleCount = 0;
};

struct Mesh {
  Vec3 halfSize;
  std::vector<Vec3> vertices;  // placed in the car: each part's position already added
  std::vector<MeshTriangle> triangles;
  std::vector<MeshPart> parts;
};

// An FCE mesh of this game. Triangles are kept part by part; those no part claims are left out.
// Parts that share vertices or triangles, or claim more than the mesh holds, are refused.
Parsed<Mesh> readMesh(std::string_view bytes);

// Why a file whose start is `head` (at least its directory) and whose real length is `fileSize`
// cannot be a car file, as the refusal's second line ("The car file is damaged: ...").
std::optional<Text> checkCarBytes(std::string_view head, std::uint64_t fileSize);

// Why the file at `path` (a path text) cannot be a car file, as the second line of the refusal
// ("The car file is damaged: ..."); nothing when its archive and directory are sound and it holds
// a "car.fce", or when the file cannot be read at all (copying it then fails on its own). The
// mesh itself is not judged: our reading of it has never met every real car file.
std::optional<Text> checkCarFile(const std::string& path);

// Why the mesh of a car file that passes the check above cannot be read (the mesh reader's
// cause), for a warning; nothing when it can, or when the file itself is refused or unreadable.
// `file` is the whole car file.
std::optional<Text> checkCarMeshBytes(std::string_view file);
std::optional<Text> checkCarMesh(const std::string& path);

// A picture as 0xAARRGGBB pixels, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
// The largest side of a texture taken.
inline constexpr int kMaxTextureSide = 4096;

// A TGA picture: true colour, grey or colour-mapped, plain or run-length encoded, with or without
// the format's version 2 footer (the game's tools write none, and Qt reads only files with one).
Parsed<Picture> readTga(std::string_view bytes);

// What the preview shows of a car file: its mesh and the bytes of its texture (empty when it has
// none). The cause says why when the mesh cannot be read.
struct CarModel {
  Mesh mesh;
  std::string texture;
};
Parsed<CarModel> readCarModel(const std::string& path);

// Part names that mark a damaged or hidden variant of another part, which a look at the car
// leaves out.
bool isVariantPart(std::string_view name);

}  // namespace core
