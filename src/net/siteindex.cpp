#include "net/siteindex.h"

#include <cstring>

#include "net/bounds.h"

namespace net {

bool parseSiteIndex(std::string_view bytes, const std::function<void(SiteLine, std::string_view)>& line) {
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  int role = 0;
  // `next` is the first byte not yet consumed; the loop runs while bytes beyond the last
  // consumed one remain.
  std::size_t next = 0;
  while (next < size) {
    role = role >= 3 ? 1 : role + 1;
    const void* found = std::memchr(data + next, '\r', size - next);
    if (!found) return false;
    const std::size_t cr = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    const std::string_view text = bytes.substr(next, cr - next);
    line(static_cast<SiteLine>(role), role == 1 ? text.substr(0, bounds::kSiteNameBytes) : text);
    // The byte after the carriage return is skipped, whatever it is.
    next = cr + 2;
  }
  return true;
}

namespace {

// One pass to count the lines spares the lists their regrowth on large sites.
std::size_t records(std::string_view bytes) {
  std::size_t lines = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && (at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at))))) {
    ++lines;
    ++at;
  }
  return lines / 3 + 1;
}

}  // namespace

SiteIndex parseSiteIndex(std::string_view bytes) {
  SiteIndex index;
  const std::size_t cars = records(bytes);
  index.names.reserve(cars);
  index.screenshots.reserve(cars);
  index.packages.reserve(cars);
  index.complete = parseSiteIndex(bytes, [&index](SiteLine role, std::string_view text) {
    switch (role) {
      case SiteLine::Name: index.names.emplace_back(text); break;
      case SiteLine::Screenshot: index.screenshots.emplace_back(text); break;
      case SiteLine::Package: index.packages.emplace_back(text); break;
    }
  });
  return index;
}

SiteCars listSiteCars(std::string_view bytes) {
  SiteCars list;
  list.cars.reserve(records(bytes));
  const char* const start = bytes.data();
  list.complete = parseSiteIndex(bytes, [&list, start](SiteLine role, std::string_view text) {
    const IndexLine line{static_cast<std::uint32_t>(text.data() - start), static_cast<std::uint32_t>(text.size())};
    if (role == SiteLine::Name) list.cars.push_back({line, {}, {}});
    if (role == SiteLine::Screenshot) list.cars.back().screenshot = line;
    if (role == SiteLine::Package) list.cars.back().package = line;
  });
  return list;
}

}  // namespace net
