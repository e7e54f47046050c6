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

SiteIndex parseSiteIndex(std::string_view bytes) {
  SiteIndex index;
  // One pass to count the lines spares the lists their regrowth on large sites.
  std::size_t lines = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && (at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at))))) {
    ++lines;
    ++at;
  }
  index.names.reserve(lines / 3 + 1);
  index.screenshots.reserve(lines / 3 + 1);
  index.packages.reserve(lines / 3 + 1);
  index.complete = parseSiteIndex(bytes, [&index](SiteLine role, std::string_view text) {
    switch (role) {
      case SiteLine::Name: index.names.emplace_back(text); break;
      case SiteLine::Screenshot: index.screenshots.emplace_back(text); break;
      case SiteLine::Package: index.packages.emplace_back(text); break;
    }
  });
  return index;
}

}  // namespace net
