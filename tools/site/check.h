#pragma once
// `pitwright-site check`: what the program would do with a car site.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "net/siteindex.h"

namespace site {

struct IndexCheck {
  net::SiteIndex index;  // as the program reads it
  // Each fault, named with the line it is on and what the program does about it.
  std::vector<std::string> faults;
};

// Reads a site index as the program does and names what keeps the program from listing every
// car and installing it.
IndexCheck checkIndex(std::string_view bytes);

// Checks a site index file, or a car site by its address (the site's own address, or that of its
// index): the index as above and, for a site, every screenshot and package as the program
// fetches them. A report goes to `log`. True when the program would list every car and install
// it.
bool check(const std::string& urlOrFile, std::ostream& log);

}  // namespace site
