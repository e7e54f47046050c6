#include "build.h"

#include <archive.h>
#include <archive_entry.h>

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/carfile.h"
#include "net/bounds.h"
#include "net/siteindex.h"
#include "platform/ansi.h"
#include "platform/filesystem.h"

namespace site {

namespace {

namespace fs = std::filesystem;

// One time for every entry of every package, so that packages do not change with the files'
// own times: 2001-01-01 12:00.
constexpr time_t kEntryTime = 978350400;

// The screenshot of a car that has none: one grey pixel, which the download window stretches.
const QByteArray kBlankShot = QByteArray::fromHex("47494638396101000100800000808080ffffff2c00000000010001000002024401003b");
constexpr const char* kBlankShotName = "none.gif";

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

// The file `name` in `folder`, its letters in any case, as the game's Windows tools write them.
std::optional<fs::path> findFile(const fs::path& folder, const std::string& name) {
  if (fs::is_regular_file(folder / name)) return folder / name;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && lower(entry.path().filename().string()) == name) return entry.path();
  }
  return std::nullopt;
}

bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

// A name as the index holds it. An id.txt of the game's is ANSI already and passes unchanged;
// one written as UTF-8 is converted to the ANSI code page as the program reads it, each
// character the code page lacks becoming '?'.
struct AnsiName {
  std::string bytes;
  bool converted = false;
  long lost = 0;
};
AnsiName ansiName(const std::string& text) {
  if (isAscii(text)) return {text};
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(QByteArray::fromStdString(text));
  if (utf8.hasError()) return {text};
  AnsiName name{platform::utf8ToAnsi(text), true, 0};
  name.lost = std::count(name.bytes.begin(), name.bytes.end(), '?') - std::count(text.begin(), text.end(), '?');
  return name;
}

// A zip holding `files` in the given order, deflated, with fixed times, owners and permissions.
std::optional<std::string> zipOf(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string bytes;
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  archive_write_zip_set_compression_deflate(zip);
  archive_write_set_bytes_in_last_block(zip, 1);
  auto append = [](archive*, void* into, const void* data, size_t size) -> la_ssize_t {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
  };
  bool written = archive_write_open(zip, &bytes, nullptr, append, nullptr) == ARCHIVE_OK;
  for (const auto& [name, content] : files) {
    if (!written) break;
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(content.size()));
    archive_entry_set_mtime(entry, kEntryTime, 0);
    archive_entry_set_uid(entry, 0);
    archive_entry_set_gid(entry, 0);
    written = archive_write_header(zip, entry) == ARCHIVE_OK &&
              archive_write_data(zip, content.data(), content.size()) == static_cast<la_ssize_t>(content.size());
    archive_entry_free(entry);
  }
  written = archive_write_close(zip) == ARCHIVE_OK && written;
  archive_write_free(zip);
  if (!written) return std::nullopt;
  return bytes;
}

// Replaces `path` with `bytes` all at once: a web server never serves half a file, and a link
// standing there is replaced, not written through.
bool save(const fs::path& path, const QByteArray& bytes, std::ostream& err) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    err << "Cannot write " << path.string() << ": " << file.errorString().toStdString() << "\n";
    return false;
  }
  return true;
}
bool save(const fs::path& path, const std::string& bytes, std::ostream& err) {
  return save(path, QByteArray::fromStdString(bytes), err);
}

// The path part of an address for a file the site holds, each byte outside the safe ones
// percent-encoded.
std::string addressPart(const std::string& name) { return QByteArray::fromStdString(name).toPercentEncoding().toStdString(); }

struct Car {
  std::string folder;  // its folder's name, which names its package and screenshot too
  std::string name;    // ANSI, as the index holds it
  std::string shotFile;
};

// Reads one car folder and writes its package and screenshot. Nothing when it is left out.
std::optional<Car> putCar(const fs::path& folder, const BuildRequest& request, std::ostream& log, std::ostream& err,
                          bool& failed) {
  const std::string stem = folder.filename().string();
  const auto viv = findFile(folder, "car.viv");
  if (!viv) {
    err << stem << ": no car.viv in " << folder.string() << "; left out.\n";
    return std::nullopt;
  }
  // The program reads no larger car file; a site must not offer one.
  constexpr auto kMostCarFile = static_cast<std::size_t>(core::kMaxCarFileBytes);
  const platform::fs::FileRead read = platform::fs::readFile(*viv, kMostCarFile);
  if (!read) {
    err << stem << ": cannot read " << viv->string() << " (" << platform::fs::whyNotRead(read.failure, kMostCarFile)
        << "); left out.\n";
    return std::nullopt;
  }
  const std::string& carFile = read.bytes;
  // The program refuses to install such a file; a site must not offer it.
  if (const auto cause = core::checkCarBytes(carFile, carFile.size())) {
    err << stem << ": " << core::english(*cause) << " Left out.\n";
    return std::nullopt;
  }
  // The program installs it, once the player has said yes.
  if (const auto mesh = core::checkCarMeshBytes(carFile)) {
    err << stem << ": warning: the car's 3D model could not be read: " << core::english(*mesh)
        << " The program asks the player whether to install it anyway.\n";
  }

  Car car{stem, {}, {}};
  const auto id = findFile(folder, "id.txt");
  // As the program reads a package's id.txt: its first line, within its first 4 KB.
  std::string written = id ? platform::fs::readFirstLine(id->string()).value_or("") : std::string();
  if (written.find_first_not_of(" \t") == std::string::npos) {
    err << stem << ": no full name on the first line of id.txt; the folder's name stands in for it.\n";
    written = stem;
  }
  const AnsiName name = ansiName(written);
  car.name = name.bytes;
  if (name.lost > 0) {
    err << stem << ": " << name.lost << " character(s) of its name are not in the ANSI code page"
        << " and are written as '?'.\n";
  }

  const auto package = zipOf({{"car.viv", carFile}, {"id.txt", car.name + "\r\n"}});
  if (!package) {
    err << stem << ": its package could not be made; left out.\n";
    return std::nullopt;
  }
  if (!save(request.out / "cars" / (stem + ".zip"), *package, err)) {
    failed = true;
    return std::nullopt;
  }

  std::optional<fs::path> shot;
  for (const char* candidate : {"shot.gif", "shot.png", "shot.jpg"}) {
    if ((shot = findFile(folder, candidate))) break;
  }
  // The program shows no larger screenshot: a larger one is no picture it can show.
  const auto mostShot = static_cast<std::size_t>(net::bounds::kScreenshotBytes);
  const QByteArray picture = shot ? QByteArray::fromStdString(platform::fs::readFile(*shot, mostShot).bytes) : QByteArray();
  if (shot && QImage::fromData(picture).isNull()) {
    err << stem << ": " << shot->string() << " is not a picture the program can show; a blank one stands in.\n";
    shot.reset();
  } else if (!shot) {
    err << stem << ": no shot.gif, shot.png or shot.jpg; a blank screenshot stands in.\n";
  }
  car.shotFile = shot ? stem + lower(shot->extension().string()) : kBlankShotName;
  if (!save(request.out / "shots" / car.shotFile, shot ? picture : kBlankShot, err)) {
    failed = true;
    return std::nullopt;
  }
  log << stem << ": " << written << (name.converted ? " (converted to the ANSI code page)" : "") << "\n";
  return car;
}

}  // namespace

std::string siteAddress(const std::string& url) {
  const std::string scheme = lower(url.substr(0, url.find("://") + 3));
  if ((scheme != "http://" && scheme != "https://") || url.size() <= scheme.size()) return {};
  std::string address = url;
  while (address.size() > scheme.size() && address.back() == '/') address.pop_back();
  if (address.size() == scheme.size()) return {};
  // The index is lines of ANSI text: an address must not break a line or need a code page.
  for (unsigned char c : address) {
    if (c <= ' ' || c >= 0x7F) return {};
  }
  return address;
}

Status build(const BuildRequest& request, std::ostream& log, std::ostream& err) {
  const std::string base = siteAddress(request.baseUrl);
  if (base.empty()) {
    err << "The base address \"" << request.baseUrl
        << "\" is not an http:// or https:// address without spaces; give the address the site is served at.\n";
    return BadCommand;
  }
  std::error_code error;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(request.cars, error)) {
    if (entry.is_directory() && !entry.path().filename().string().starts_with(".")) folders.push_back(entry.path());
  }
  if (error) {
    err << "Cannot read the cars folder " << request.cars.string() << ": " << error.message() << "\n";
    return Failed;
  }
  // In the order of their folders' names, so that the same cars always give the same index.
  std::sort(folders.begin(), folders.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });

  bool failed = false;
  std::string index;
  int cars = 0;
  for (const auto& folder : folders) {
    const auto car = putCar(folder, request, log, err, failed);
    if (failed) return Failed;
    if (!car) continue;
    index += car->name + "\r\n" + base + "/shots/" + addressPart(car->shotFile) + "\r\n" + base + "/cars/" +
             addressPart(car->folder + ".zip") + "\r\n";
    ++cars;
  }
  if (cars == 0) {
    err << "No car to put on the site: " << request.cars.string()
        << " holds no folder with a car.viv. The site index was not written.\n";
    return Failed;
  }
  if (!save(request.out / std::string(net::kSiteIndexPath).substr(1), index, err)) return Failed;
  log << cars << (cars == 1 ? " car" : " cars") << " on the site; its index is " << base << net::kSiteIndexPath << "\n";
  return Done;
}

}  // namespace site
