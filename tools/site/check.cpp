/*
 * Checks a car site as the program would read it. check takes a site address or an index file,
 * fetches or reads the index, and passes its bytes to checkIndex. checkIndex parses them with
 * net::parseSiteIndex and reports bad line ends, an unfinished last line, cut names, a line count
 * that is not a multiple of three, and blank or non-address lines. For a site, checkCar then
 * fetches each car's screenshot and package through fetch, which waits on a local event loop for
 * the HttpTransfer to finish. A package is first listed with pkzip25::listMemory and held to the
 * archiver's bounds, and only then unpacked into a temporary folder so that its car.viv can be
 * checked.
 */
#include "check.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/carfile.h"
#include "extract.h"
#include "net/bounds.h"
#include "net/httptransfer.h"
#include "platform/ansi.h"
#include "platform/filesystem.h"

namespace site {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Indexed by a line's place within its car, (number - 1) % 3: name, screenshot, package.
constexpr const char* kRoles[] = {"car name", "screenshot address", "package address"};
constexpr const char* kCannotConnect = "the program says it cannot connect to the server and allows no download";

// Site texts as the program shows them.
std::string shown(std::string_view bytes) { return platform::ansiToUtf8(std::string(bytes)); }

std::string inQuotes(std::string_view bytes) { return "\"" + shown(bytes) + "\""; }

// Only spaces and tabs count as blank, and an empty text is blank too.
bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// "line 4" or "line 4 and 2 more".
std::string where(std::size_t first, std::size_t count) {
  std::string text = "line " + std::to_string(first);
  if (count > 1) text += " and " + std::to_string(count - 1) + " more";
  return text;
}

// Line ends other than CR LF, counted as a text editor counts lines.
void checkLineEnds(std::string_view bytes, std::vector<std::string>& faults) {
  std::size_t line = 1, lfAlone = 0, firstLf = 0, crAlone = 0, firstCr = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      if (lfAlone++ == 0) firstLf = line;
      ++line;
    } else if (bytes[i] == '\r') {
      // A CR followed by LF is a proper line end; the LF is skipped so it is not counted as alone.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      } else if (i + 1 < bytes.size()) {
        if (crAlone++ == 0) firstCr = line;
      }
      ++line;
    }
  }
  if (lfAlone > 0) {
    faults.push_back(where(firstLf, lfAlone) +
                     " end in LF alone: the program ends a line only at a carriage return (CR LF), so it reads on "
                     "past them into the next line");
  }
  if (crAlone > 0) {
    faults.push_back(where(firstCr, crAlone) +
                     " end in CR alone: the program skips the byte after each carriage return, so the next line "
                     "loses its first character");
  }
}

}  // namespace

// Faults are added in this order: line ends, an unfinished last line, long names, no car, a line
// count not a multiple of three, then blank or non-address lines.
IndexCheck checkIndex(std::string_view bytes) {
  IndexCheck result;
  result.index = net::parseSiteIndex(bytes);
  const net::SiteIndex& index = result.index;
  auto& faults = result.faults;
  checkLineEnds(bytes, faults);

  const std::size_t lines = index.names.size() + index.screenshots.size() + index.packages.size();
  auto lineAt = [&index](std::size_t number) -> const std::string& {
    const std::size_t car = (number - 1) / 3;
    switch ((number - 1) % 3) {
      case 0: return index.names[car];
      case 1: return index.screenshots[car];
      default: return index.packages[car];
    }
  };

  if (!index.complete) {
    // The program read up to its last carriage return and the byte after it.
    const std::size_t lastCr = bytes.rfind('\r');
    // rest starts two bytes past the last CR, passing over the byte after it as the program does.
    // With no CR at all, rest is the whole text.
    const std::string_view rest = bytes.substr(lastCr == std::string_view::npos ? 0 : std::min(lastCr + 2, bytes.size()));
    // A rest holding an LF is left out here, because checkLineEnds has already counted that LF as
    // alone.
    if (rest.find('\n') == std::string_view::npos) {
      // rest counts as text when it has a byte above space other than DEL; two spaces alone, for
      // example, are reported as 2 stray bytes.
      const bool text = std::any_of(rest.begin(), rest.end(), [](unsigned char c) { return c > ' ' && c != 0x7F; });
      faults.push_back(text ? "the last line, " + inQuotes(rest) + ", has no carriage return: " + kCannotConnect
                            : std::to_string(rest.size()) + " stray byte(s) after the end of the last line: " +
                                  kCannotConnect);
    }
  }
  // The parser hands a long name over cut: one that ends short of its carriage return was.
  std::size_t number = 0;
  net::parseSiteIndex(bytes, [&](net::SiteLine role, std::string_view text) {
    ++number;
    // end is where the handed text stops in bytes; for a name, anything there but a CR means the
    // rest of the line was left off.
    const std::size_t end = static_cast<std::size_t>(text.data() - bytes.data()) + text.size();
    if (role == net::SiteLine::Name && end < bytes.size() && bytes[end] != '\r') {
      faults.push_back("line " + std::to_string(number) + ": the car name of car " + std::to_string((number - 1) / 3 + 1) +
                       " is longer than " + std::to_string(net::bounds::kSiteNameBytes) +
                       " characters: the program lists only its first " + std::to_string(net::bounds::kSiteNameBytes));
    }
  });
  if (index.names.empty()) faults.push_back(std::string("the index lists no car: ") + kCannotConnect);
  // A remainder of 1 leaves the last car with only a name, so its screenshot address is reported
  // missing; a remainder of 2 leaves it without a package address.
  if (lines % 3 != 0) {
    faults.push_back("the index has " + std::to_string(lines) + " lines, not a multiple of three: the last car, " +
                     inQuotes(index.names.back()) + ", has no " + (lines % 3 == 1 ? kRoles[1] : kRoles[2]));
  }
  for (std::size_t number = 1; number <= lines; ++number) {
    const std::string& text = lineAt(number);
    const std::size_t role = (number - 1) % 3;
    const std::string car = "car " + std::to_string((number - 1) / 3 + 1);
    if (isBlank(text)) {
      faults.push_back("line " + std::to_string(number) + " is blank: " + car + " has no " + kRoles[role]);
    } else if (role > 0 && !net::isWebAddress(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())))) {
      faults.push_back("line " + std::to_string(number) + ": the " + kRoles[role] + " of " + car + ", " +
                       inQuotes(text) + ", is not an http:// or https:// address");
    }
  }
  return result;
}

namespace {

// What fetching `address` as the program does gave, or why it failed.
struct Fetched {
  std::optional<QByteArray> body;
  int status = 0;
  std::string failure;
};
// Blocks by running a local event loop until the transfer's finished signal. When openUrl returns
// false the loop never runs, ok stays false, and the failure text comes from responseInfo or a
// default.
Fetched fetch(net::HttpTransfer& transfer, const std::string& address) {
  Fetched fetched;
  // A command-line check has nothing else to do while it waits.
  QEventLoop waiting;
  bool ok = false;
  const auto connection = QObject::connect(&transfer, &net::HttpTransfer::finished, &waiting, [&](bool done) {
    ok = done;
    waiting.quit();
  });
  if (transfer.openUrl(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())))) waiting.exec();
  // The lambda holds references to ok and waiting, and each transfer is reused for later fetches,
  // so the connection must not outlive this call.
  QObject::disconnect(connection);
  if (ok) fetched.body = transfer.takeBody();
  fetched.status = transfer.statusCode();
  if (!fetched.body) {
    fetched.failure = transfer.responseInfo().isEmpty() ? std::string("the address cannot be fetched")
                                                        : transfer.responseInfo().toStdString();
  }
  return fetched;
}

// Whether the package's car file is one the game can load; `warning` says why the program would
// ask before installing it. Called once the directory is known to keep within the archiver's
// bounds, which the unpacking enforces again.
bool carFileSound(const QByteArray& package, std::string& failure, std::string& warning) {
  // The temporary folder, and everything unpacked into it, is removed when folder is destroyed on
  // return.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    failure = "its car file cannot be checked: no temporary folder";
    return false;
  }
  const fs::path into = folder.path().toStdString();
  std::ostringstream ignored;
  // The extraction's messages and result are ignored; what counts is whether a car.viv then
  // exists.
  pkzip25::extractMemory(package.constData(), static_cast<std::size_t>(package.size()), into, ignored, ignored);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(into, error)) {
    if (QString::fromStdString(entry.path().filename().string()).compare("car.viv", Qt::CaseInsensitive) == 0) {
      // Only the first entry named car.viv, in any case, is checked, since the loop returns there.
      const auto cause = core::checkCarFile(entry.path().string());
      if (cause) {
        failure = core::english(*cause);
        return false;
      }
      if (const auto mesh = core::checkCarMesh(entry.path().string())) {
        warning = "the car's 3D model could not be read: " + core::english(*mesh) +
                  " The program asks the player whether to install it anyway.";
      }
      return true;
    }
  }
  failure = "it holds no car.viv (the archiver unpacks each file by its name alone)";
  return false;
}

// From the zip's directory first, with the archiver's bounds; only a package within them is unpacked, to check its car file.
bool holdsCarFile(const QByteArray& package, std::string& failure, std::string& warning) {
  // Checked in order: a readable directory, the entry count, the unpacked size, then a car.viv
  // name. Nothing is unpacked until all of these pass.
  const auto listing = pkzip25::listMemory(package.constData(), static_cast<std::size_t>(package.size()));
  if (!listing.readable) {
    // A package starting with "PK", the zip signature, gets the reader's own error; anything else
    // is called not a zip.
    failure = package.startsWith("PK") ? "it cannot be read (" + listing.error + ")" : "it is not a zip archive";
    return false;
  }
  if (listing.entries > pkzip25::kMostEntries) {
    failure = "it holds more than " + std::to_string(pkzip25::kMostEntries) + " entries, which the archiver refuses";
    return false;
  }
  if (listing.unpackedSize > pkzip25::kMostUnpackedBytes) {
    // kMostUnpackedBytes >> 20 states the bound in whole MiB, rounded down.
    failure = "it unpacks to more than " + std::to_string(pkzip25::kMostUnpackedBytes >> 20) +
              " MiB, which the archiver refuses";
    return false;
  }
  for (const auto& name : listing.names) {
    if (QString::fromStdString(name).compare("car.viv", Qt::CaseInsensitive) == 0) {
      return carFileSound(package, failure, warning);
    }
  }
  failure = "it holds no car.viv (the archiver unpacks each file by its name alone)";
  return false;
}

struct CarCheck {
  std::vector<std::string> faults;    // the program would not list or install the car
  std::vector<std::string> warnings;  // it would, after asking the player
};

// One car's screenshot and package, fetched as the program fetches them.
CarCheck checkCar(const net::SiteIndex& index, std::size_t car, net::HttpTransfer& inet, net::HttpTransfer& inet2) {
  CarCheck found;
  auto& faults = found.faults;
  // Set on every call, so each transfer keeps the bound for what it fetches: screenshots on inet,
  // packages on inet2.
  inet.setBodyLimit(net::bounds::kScreenshotBytes);
  inet2.setBodyLimit(net::bounds::kPackageBytes);
  // A car past the end of a list, or with a blank line, is skipped here because checkIndex has
  // already reported it.
  if (car < index.screenshots.size() && !isBlank(index.screenshots[car])) {
    const Fetched shot = fetch(inet, index.screenshots[car]);
    if (!shot.body) {
      faults.push_back("its screenshot " + shown(index.screenshots[car]) + " cannot be fetched: " + shot.failure);
    } else if (shot.status == 404) {
      faults.push_back("its screenshot " + shown(index.screenshots[car]) + " is not there (404)");
    } else if (QImage::fromData(*shot.body).isNull()) {
      faults.push_back("its screenshot " + shown(index.screenshots[car]) + " is not a picture the program can show");
    }
  }
  if (car < index.packages.size() && !isBlank(index.packages[car])) {
    const Fetched package = fetch(inet2, index.packages[car]);
    std::string failure;
    std::string warning;
    if (!package.body) {
      faults.push_back("its package " + shown(index.packages[car]) + " cannot be fetched: " + package.failure);
    } else if (!holdsCarFile(*package.body, failure, warning)) {
      // A status other than 200 is added, so a package that fails because the server sent
      // something else shows what the server answered.
      std::string status = package.status != 200 ? " (the server answered " + std::to_string(package.status) + ")" : "";
      faults.push_back("its package " + shown(index.packages[car]) + status + " cannot be installed: " + failure);
    } else if (!warning.empty()) {
      found.warnings.push_back("its package " + shown(index.packages[car]) + ": " + warning);
    }
  }
  return found;
}

}  // namespace

// Returns true only when neither the index nor any car had a fault; warnings do not count.
bool check(const std::string& urlOrFile, std::ostream& log) {
  const bool site = net::isWebAddress(QString::fromStdString(urlOrFile));
  std::string where = urlOrFile;
  std::string bytes;
  if (site) {
    // Appended only when missing, so both the site's base address and the index's own address are
    // accepted.
    if (!where.ends_with(net::kSiteIndexPath)) where += net::kSiteIndexPath;
    net::HttpTransfer inet(60s);
    inet.setBodyLimit(net::bounds::kSiteIndexBytes);
    const Fetched index = fetch(inet, where);
    if (!index.body) {
      log << "fault: the site index " << where << " cannot be fetched (" << index.failure << "): " << kCannotConnect
          << "\n";
      return false;
    }
    if (index.status == 404) {
      log << "fault: the site has no index at " << where
          << " (404): the program says the server has not been set up for it\n";
      return false;
    }
    bytes = index.body->toStdString();
  } else {
    constexpr auto kMost = static_cast<std::size_t>(net::bounds::kSiteIndexBytes);
    platform::fs::FileRead read = platform::fs::readFile(fs::path(urlOrFile), kMost);
    // Too large is reported as a fault of the index. Any other read failure means the argument
    // named no readable file, and gets a hint on what to give.
    if (read.failure == platform::fs::ReadFailure::TooLarge) {
      // kMost >> 20 states the bound in whole MB, rounded down.
      log << "fault: the site index " << urlOrFile << " is larger than " << (kMost >> 20) << " MB: " << kCannotConnect
          << "\n";
      return false;
    }
    if (!read) {
      log << "Cannot read " << urlOrFile << " (" << platform::fs::whyNotRead(read.failure, kMost)
          << "); give a site index file or a site's http:// or https:// address.\n";
      return false;
    }
    bytes = std::move(read.bytes);
  }

  const IndexCheck checked = checkIndex(bytes);
  const std::size_t cars = checked.index.names.size();
  log << where << ": " << cars << (cars == 1 ? " car" : " cars") << "\n";
  // Starts with the index's own faults and grows by each car's.
  std::size_t faults = checked.faults.size();
  for (const auto& fault : checked.faults) log << "fault: " << fault << "\n";
  // A file alone lets only the index be checked: addresses are not fetched without a site.
  if (site) {
    net::HttpTransfer inet(60s);
    // Packages get twice the index's 60 s, on their own transfer with their own body limit.
    net::HttpTransfer inet2(120s);
    // Every car the parser named is fetched even after index faults, since checkCar skips only
    // missing or blank lines.
    for (std::size_t car = 0; car < cars; ++car) {
      const auto found = checkCar(checked.index, car, inet, inet2);
      const std::string name = "car " + std::to_string(car + 1) + ", " + inQuotes(checked.index.names[car]);
      if (found.faults.empty() && found.warnings.empty()) log << "ok: " << name << "\n";
      for (const auto& fault : found.faults) log << "fault: " << name << ": " << fault << "\n";
      for (const auto& warning : found.warnings) log << "warning: " << name << ": " << warning << "\n";
      faults += found.faults.size();
    }
  }
  if (faults == 0) {
    log << (site ? "The program would list every car and install it.\n"
                 : "The program would list every car; give the site's address to check its screenshots and packages too.\n");
  } else {
    log << faults << (faults == 1 ? " fault" : " faults") << ": the program would not list every car and install it.\n";
  }
  return faults == 0;
}

}  // namespace site
