// The code page of the Wine prefix, converted with iconv.
#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "platform/ansi.h"
#include "platform/registry.h"
#include "platform/wineprefix.h"

namespace platform {

namespace {

constexpr unsigned kDefaultCodePage = 1252;

unsigned readCodePage() {
  const std::string text =
      readRegValue(HKEY_LOCAL_MACHINE_ROOT, "System\\CurrentControlSet\\Control\\Nls\\CodePage", "ACP");
  unsigned number = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || number > 100000) return kDefaultCodePage;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  return number == 0 ? kDefaultCodePage : number;
}

std::string iconvName(unsigned page) { return page == 65001 ? "UTF-8" : "CP" + std::to_string(page); }

// A code page iconv does not know is read and written as the default one.
std::string usableName(unsigned page) {
  const iconv_t probe = iconv_open("UTF-8", iconvName(page).c_str());
  if (probe == reinterpret_cast<iconv_t>(-1)) return iconvName(kDefaultCodePage);
  iconv_close(probe);
  return iconvName(page);
}

// The hive is large; its code page is read once for each prefix the program is pointed at.
std::string codePageName() {
  static std::mutex guard;
  static std::filesystem::path cachedPrefix;
  static std::string cached;
  const std::lock_guard lock(guard);
  const std::filesystem::path prefix = winePrefix();
  if (cached.empty() || prefix != cachedPrefix) {
    cached = usableName(readCodePage());
    cachedPrefix = prefix;
  }
  return cached;
}

// Converts with a '?' for every character the target cannot hold or the source spells wrongly.
std::string convert(const std::string& text, const std::string& from, const std::string& to, bool fromUtf8) {
  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* next = buffer;
    size_t room = sizeof buffer;
    const size_t result = iconv(converter, &in, &inLeft, &next, &room);
    out.append(buffer, static_cast<size_t>(next - buffer));
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // One unusable character: skip its bytes (a whole UTF-8 sequence, or one ANSI byte).
    size_t skip = 1;
    if (fromUtf8) {
      while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    }
    in += skip;
    inLeft -= skip;
    out += '?';
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return out;
}

bool isAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string ansiToUtf8(const std::string& ansi) {
  if (isAscii(ansi)) return ansi;
  return convert(ansi, codePageName(), "UTF-8", false);
}

std::string utf8ToAnsi(const std::string& utf8) {
  if (isAscii(utf8)) return utf8;
  return convert(utf8, "UTF-8", codePageName(), true);
}

}  // namespace platform
