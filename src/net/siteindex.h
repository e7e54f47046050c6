#pragma once
// The site index a car site serves: lines ended by a carriage return, each followed by one byte
// that is skipped unlooked-at, grouped in records of three (name, screenshot, package).
// No Qt here, so that it can be tested, measured and fuzzed on its own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Where a car site keeps its index, below the site's address.
inline constexpr const char* kSiteIndexPath = "/pitwright/i.d";

enum class SiteLine { Name = 1, Screenshot = 2, Package = 3 };

// Hands each line to `line` the moment it is complete, with the role its turn gives it; a car's
// name goes cut to its first bounds::kSiteNameBytes.
// False when the data ends inside a line; the lines before it have been handed out.
bool parseSiteIndex(std::string_view bytes, const std::function<void(SiteLine, std::string_view)>& line);

struct SiteIndex {
  std::vector<std::string> names;
  std::vector<std::string> screenshots;
  std::vector<std::string> packages;
  // False when the data ended inside a line: the lists hold what came before.
  bool complete = false;
};
SiteIndex parseSiteIndex(std::string_view bytes);

// Where one line lies in the index's bytes; empty for a line the index left out. The index's
// bound keeps both numbers within 32 bits.
struct IndexLine {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};
inline std::string_view lineIn(std::string_view bytes, IndexLine line) { return bytes.substr(line.offset, line.size); }

// One car of the index, as the places of its three lines: no line is copied, so that an index
// of millions of short records takes 24 bytes a car beside its own bytes.
struct SiteCar {
  IndexLine name;  // already cut to bounds::kSiteNameBytes
  IndexLine screenshot;
  IndexLine package;
};

struct SiteCars {
  std::vector<SiteCar> cars;
  // False when the data ended inside a line: the cars are those that came before.
  bool complete = false;
};
// The cars of `bytes` (at most bounds::kSiteIndexBytes), whose lines stay in `bytes`.
SiteCars listSiteCars(std::string_view bytes);

}  // namespace net
