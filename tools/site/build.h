#pragma once
// `pitwright-site build`: a car site laid out from a folder of car folders.
#include <filesystem>
#include <ostream>
#include <string>

namespace site {

struct BuildRequest {
  std::filesystem::path cars;  // one folder per car: car.viv, id.txt, shot.gif / .png / .jpg
  std::filesystem::path out;   // the site's folder, as the web server serves it
  std::string baseUrl;         // the address `out` is served at
};

// Exit statuses of the tool.
enum Status : int { Done = 0, Failed = 1, BadCommand = 2 };

// Writes `out`/pitwright/i.d, `out`/cars/<folder>.zip (car.viv and id.txt at the top) and
// `out`/shots/<folder>.<ext>; the index last, so that it never names a file not yet there.
// The same input gives byte-identical files. What was written goes to `log`, cars left out and
// failures to `err`. Failed when no car could be put on the site or a file could not be written.
Status build(const BuildRequest& request, std::ostream& log, std::ostream& err);

// A site address as an index names it: http or https, without a trailing slash. Empty when
// `url` is not such an address.
std::string siteAddress(const std::string& url);

}  // namespace site
