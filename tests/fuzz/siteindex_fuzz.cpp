// A car site's index as any server may send it: both readings must agree, and the three lists
// keep their turns (each list at most one entry behind the one before it).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/siteindex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const net::SiteIndex index = net::parseSiteIndex(bytes);
  std::size_t counts[4] = {};
  const bool complete = net::parseSiteIndex(bytes, [&](net::SiteLine role, std::string_view line) {
    if (line.size() > bytes.size()) std::abort();
    ++counts[static_cast<int>(role)];
  });
  if (complete != index.complete || counts[1] != index.names.size() || counts[2] != index.screenshots.size() ||
      counts[3] != index.packages.size())
    std::abort();
  const std::size_t names = index.names.size();
  const std::size_t shots = index.screenshots.size();
  const std::size_t packages = index.packages.size();
  if (shots > names || packages > shots || names > packages + 1) std::abort();
  return 0;
}
