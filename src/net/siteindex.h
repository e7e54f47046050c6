#pragma once
// The site index a car site serves: lines ended by a carriage return, each followed by one byte
// that is skipped unlooked-at, grouped in records of three (name, screenshot, package).
// No Qt here, so that it can be tested, measured and fuzzed on its own.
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

}  // namespace net
