#include "platform/winehive.h"

#include <algorithm>
#include <cstdio>

#include "platform/filesystem.h"
#include "platform/utf.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#endif

namespace platform::winehive {

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";
constexpr auto npos = std::string_view::npos;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

size_t skipSpaces(std::string_view text, size_t pos) {
  while (pos < text.size() && isSpace(text[pos])) ++pos;
  return pos;
}

std::string_view trimLeft(std::string_view text) { return text.substr(std::min(skipSpaces(text, 0), text.size())); }

// Lines as Wine's loader reads them: without the LF and a CR before it; a last line without LF
// still counts. The loader works on C strings, so a NUL ends the line's content.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool next(std::string_view& line) {
    if (next_ >= text_.size()) return false;
    start_ = next_;
    size_t end = text_.find('\n', next_);
    if (end == npos) end = text_.size();
    line = text_.substr(start_, end - start_);
    next_ = std::min(end + 1, text_.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (size_t nul = line.find('\0'); nul != npos) line = line.substr(0, nul);
    return true;
  }
  size_t lineStart() const { return start_; }
  // Just past the last line read, its LF included.
  size_t position() const { return next_; }

 private:
  std::string_view text_;
  size_t start_ = 0;
  size_t next_ = 0;
};

bool readHeader(LineReader& lines) {
  std::string_view line;
  return lines.next(line) && line == kHeader;
}

// Wine's escaped strings: \a \b \e \f \n \r \t \v; \x with up to four hex digits (one UTF-16
// unit); up to three octal digits; a backslash before any other character keeps that character.
// Returns the position after `endChar`, npos when it is missing. `out` may be null to skip.
size_t parseString(std::string_view text, size_t pos, char endChar, std::u16string* out) {
  while (pos < text.size() && text[pos] != endChar) {
    char c = text[pos++];
    char16_t unit = static_cast<unsigned char>(c);
    if (c == '\\') {
      if (pos >= text.size()) return npos;
      c = text[pos++];
      unit = static_cast<unsigned char>(c);
      switch (c) {
        case 'a': unit = '\a'; break;
        case 'b': unit = '\b'; break;
        case 'e': unit = 0x1b; break;
        case 'f': unit = '\f'; break;
        case 'n': unit = '\n'; break;
        case 'r': unit = '\r'; break;
        case 't': unit = '\t'; break;
        case 'v': unit = '\v'; break;
        case 'x':
          if (pos < text.size() && isHexDigit(text[pos])) {
            unit = 0;
            for (int i = 0; i < 4 && pos < text.size() && isHexDigit(text[pos]); ++i)
              unit = static_cast<char16_t>(unit * 16 + hexDigit(text[pos++]));
          }
          break;
        default:
          if (isOctalDigit(c)) {
            unit = static_cast<char16_t>(c - '0');
            for (int i = 0; i < 2 && pos < text.size() && isOctalDigit(text[pos]); ++i)
              unit = static_cast<char16_t>(unit * 8 + (text[pos++] - '0'));
          }
      }
    }
    if (out) out->push_back(unit);
  }
  return pos < text.size() ? pos + 1 : npos;
}

// "[name] seconds": the key's name as one text into `name`; false when Wine would reject the line.
bool parseKeyLine(std::string_view line, std::u16string& name) {
  name.clear();
  return parseString(line, 1, ']', &name) != npos && !name.starts_with(u'\\');
}

// How many levels of `key`, from the top, the key `name` shares; `whole` tells whether that
// is all of both. Walks the text as it is: every key line of a hive passes here.
size_t sharedLevels(std::u16string_view name, const KeyPath& key, bool& whole) {
  size_t level = 0;
  size_t pos = 0;
  while (pos < name.size() && level < key.size()) {
    const size_t end = std::min(name.find(u'\\', pos), name.size());
    if (!sameName(name.substr(pos, end - pos), key[level])) break;
    ++level;
    pos = std::min(name.find_first_not_of(u'\\', end), name.size());
  }
  whole = level == key.size() && pos == name.size();
  return level;
}

bool isKey(std::u16string_view name, const KeyPath& key) {
  bool whole = false;
  sharedLevels(name, key, whole);
  return whole;
}

// Hex bytes, two digits each, separated by commas; ",\" at the end of a line continues on the
// next one. Stricter than Wine where only a cut-off file differs: a dangling comma or digit.
bool parseHexData(std::string_view text, LineReader& lines, std::vector<std::uint8_t>* out) {
  bool afterComma = false;
  for (;;) {
    size_t pos = skipSpaces(text, 0);
    while (pos < text.size() && isHexDigit(text[pos])) {
      if (pos + 1 >= text.size() || !isHexDigit(text[pos + 1])) return false;
      if (out) out->push_back(static_cast<std::uint8_t>(hexDigit(text[pos]) * 16 + hexDigit(text[pos + 1])));
      pos = skipSpaces(text, pos + 2);
      afterComma = pos < text.size() && text[pos] == ',';
      if (!afterComma) break;
      pos = skipSpaces(text, pos + 1);
    }
    if (pos == text.size()) return !afterComma;
    if (text[pos] != '\\' || !afterComma || skipSpaces(text, pos + 1) != text.size()) return false;
    if (!lines.next(text)) return false;
  }
}

enum class DataKind { String, Dword, Hex };

struct DataTag {
  std::string_view tag;
  std::uint32_t type;
  DataKind kind;
};

constexpr DataTag kDataTags[] = {
    {"\"", kRegSz, DataKind::String},          {"str:\"", kRegSz, DataKind::String},
    {"str(2):\"", kRegExpandSz, DataKind::String}, {"str(7):\"", kRegMultiSz, DataKind::String},
    {"hex:", kRegBinary, DataKind::Hex},       {"dword:", kRegDword, DataKind::Dword},
};

// A value line ('@' or '"' first), with the continuation lines it takes from `lines`, as Wine's
// loader reads it. False when broken. With null `name` and `value` it only finds the value's end.
bool parseValue(std::string_view line, LineReader& lines, std::u16string* name, Value* value) {
  size_t pos = 1;
  if (line[0] == '"') {
    pos = parseString(line, 1, '"', name);
    if (pos == npos) return false;
  }
  pos = skipSpaces(line, pos);
  if (pos >= line.size() || line[pos] != '=') return false;
  std::string_view data = line.substr(skipSpaces(line, pos + 1));

  std::uint32_t type = 0;
  DataKind kind = DataKind::Hex;
  size_t tagLength = 0;
  for (const DataTag& tag : kDataTags) {
    if (data.starts_with(tag.tag)) {
      type = tag.type;
      kind = tag.kind;
      tagLength = tag.tag.size();
      break;
    }
  }
  if (tagLength == 0) {  // hex(N): with the type in hex
    if (!data.starts_with("hex(")) return false;
    size_t end = 4;
    while (end < data.size() && end < 12 && isHexDigit(data[end])) type = type * 16 + hexDigit(data[end++]);
    if (end == 4 || data.substr(end, 2) != "):") return false;
    tagLength = end + 2;
  }
  data.remove_prefix(tagLength);

  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t>* out = value ? &bytes : nullptr;
  switch (kind) {
    case DataKind::String: {
      std::u16string text;
      if (parseString(data, 0, '"', value ? &text : nullptr) == npos) return false;
      // The quoted form stands for data that ended in a NUL.
      text.push_back(u'\0');
      if (out) bytes = utf16leBytes(text);
      break;
    }
    case DataKind::Dword: {
      // Wine writes exactly eight digits; fewer means the file was cut off.
      if (data.size() < 8 || skipSpaces(data, 8) != data.size()) return false;
      std::uint32_t number = 0;
      for (size_t i = 0; i < 8; ++i) {
        if (!isHexDigit(data[i])) return false;
        number = number * 16 + static_cast<std::uint32_t>(hexDigit(data[i]));
      }
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
      break;
    }
    case DataKind::Hex:
      if (!parseHexData(data, lines, out)) return false;
      break;
  }
  if (value) *value = Value{type, std::move(bytes)};
  return true;
}

char16_t foldCase(char16_t c) {
  // Windows compares names by their upper case. ASCII and Latin-1 cover the game's and our keys.
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return static_cast<char16_t>(c - 32);
  if (c == 0xff) return 0x178;
  return c;
}

// Wine's escaping of names and string data; `quoted` are the two characters that also get a
// backslash ("" for names and strings, [] for key names).
void appendEscaped(std::string& out, std::u16string_view text, std::string_view quoted) {
  static constexpr std::string_view kLetters = ".......abtnvfr.............e....";
  char buffer[16];
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool more = i + 1 < text.size();
    if (c > 127) {
      const bool hexFollows = more && text[i + 1] < 128 && isHexDigit(static_cast<char>(text[i + 1]));
      std::snprintf(buffer, sizeof buffer, hexFollows ? "\\x%04x" : "\\x%x", static_cast<unsigned>(c));
      out += buffer;
    } else if (c < 32) {
      if (c == 0 && !more) continue;  // the terminating NUL is implied by the quotes
      if (kLetters[c] != '.') {
        out += '\\';
        out += kLetters[c];
      } else {
        const bool octalFollows = more && text[i + 1] >= u'0' && text[i + 1] <= u'7';
        std::snprintf(buffer, sizeof buffer, octalFollows ? "\\%03o" : "\\%o", static_cast<unsigned>(c));
        out += buffer;
      }
    } else {
      if (c == u'\\' || c == static_cast<unsigned char>(quoted[0]) || c == static_cast<unsigned char>(quoted[1]))
        out += '\\';
      out += static_cast<char>(c);
    }
  }
}

std::string hexNumber(unsigned long long number) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%llx", number);
  return buffer;
}

// The lines Wine writes for a key it creates: "[path] <unix seconds>" and "#time=<FILETIME>".
std::string formatKeyLines(const KeyPath& key, std::chrono::system_clock::time_point now) {
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
  constexpr long long kTicksFrom1601To1970 = 116'444'736'000'000'000LL;
  const auto sinceEpoch = std::chrono::floor<Ticks>(now.time_since_epoch());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
  std::string out = "[";
  for (size_t i = 0; i < key.size(); ++i) {
    if (i > 0) out += "\\\\";
    appendEscaped(out, key[i], "[]");
  }
  out += "] " + std::to_string(seconds) + "\n#time=" + hexNumber(sinceEpoch.count() + kTicksFrom1601To1970) + "\n";
  return out;
}

// Stores into `found` each value `valueName` of `key` that `text`, a run of whole lines, holds.
void readKeyValues(std::string_view text, const KeyPath& key, std::u16string_view valueName,
                   std::optional<Value>& found) {
  LineReader lines(text);
  bool haveKey = false;  // Wine drops values that follow a malformed key line
  bool inKey = false;
  std::u16string keyName;
  std::string_view line;
  while (lines.next(line)) {
    line = trimLeft(line);
    if (line.empty()) continue;
    if (line[0] == '[') {
      haveKey = parseKeyLine(line, keyName);
      inKey = haveKey && isKey(keyName, key);
    } else if ((line[0] == '"' || line[0] == '@') && haveKey) {
      if (!inKey) {
        parseValue(line, lines, nullptr, nullptr);
        continue;
      }
      std::u16string name;
      Value value;
      if (parseValue(line, lines, &name, &value) && sameName(name, valueName)) found = std::move(value);
    }
  }
}

// Where the next key line starts, from `pos` on: a line whose first character after blanks is '['.
size_t nextKeyLine(std::string_view text, size_t pos) {
  for (size_t bracket = text.find('[', pos); bracket != npos; bracket = text.find('[', bracket + 1)) {
    size_t start = bracket;
    while (start > 0 && text[start - 1] != '\n' && isSpace(text[start - 1])) --start;
    if (start == 0 || text[start - 1] == '\n') return start;
  }
  return npos;
}

// The line that ends at the LF `feed` ends in a backslash, blanks aside: hex data on it would
// take the next line as its own.
bool continuesOnNextLine(std::string_view text, size_t feed) {
  const size_t start = feed == 0 ? 0 : text.rfind('\n', feed - 1) + 1;  // npos + 1 is 0
  std::string_view line = text.substr(start, feed - start);
  // What the loader sees of the line: up to a NUL, as LineReader cuts it.
  if (size_t nul = line.find('\0'); nul != npos) line = line.substr(0, nul);
  while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
  return !line.empty() && line.back() == '\\';
}

// The key line (from its '[') may name a key whose last level is `leaf` (printable ASCII). Wine
// writes such a name as it is, with doubled backslashes between the levels; a line with any other
// escape may stand for any name, so it is kept.
bool mayName(std::string_view line, std::u16string_view leaf) {
  const size_t close = line.find(']');
  for (size_t slash = line.find('\\'); slash < close; slash = line.find('\\', slash + 2))
    if (slash + 1 >= line.size() || line[slash + 1] != '\\') return true;
  if (close == npos) return false;  // no key line for Wine either
  std::string_view name = line.substr(1, close - 1);
  while (name.ends_with("\\\\")) name.remove_suffix(2);
  if (name.size() < leaf.size()) return false;
  const size_t first = name.size() - leaf.size();
  if (first > 0 && name[first - 1] != '\\') return false;
  for (size_t k = 0; k < leaf.size(); ++k)
    if (foldCase(static_cast<unsigned char>(name[first + k])) != foldCase(leaf[k])) return false;
  return true;
}

// The runs of lines of `text` (the hive after its header) that can hold values of a key whose
// last level is `leaf`: each from such a key's line to the next key line. Wine writes a name of
// printable ASCII as it is, so most key lines are ruled out without decoding them; that keeps a
// lookup in a 2 MB hive fast. The whole text when the runs cannot be told apart so simply.
std::vector<std::string_view> partsNaming(std::string_view text, std::u16string_view leaf) {
  const bool plain =
      !leaf.empty() && std::all_of(leaf.begin(), leaf.end(), [](char16_t c) { return c >= 0x20 && c < 0x7f; });
  // A NUL cuts a line short for Wine's loader, which the raw scan below would not see.
  if (!plain || text.find('\0') != npos) return {text};
  std::vector<std::string_view> parts;
  size_t open = npos;  // start of the run being gathered
  for (size_t pos = 0;;) {
    const size_t keyLine = nextKeyLine(text, pos);
    if (open != npos) parts.push_back(text.substr(open, (keyLine == npos ? text.size() : keyLine) - open));
    if (keyLine == npos) return parts;
    if (keyLine > 0 && continuesOnNextLine(text, keyLine - 1)) return {text};
    const size_t end = std::min(text.find('\n', keyLine), text.size());
    open = mayName(trimLeft(text.substr(keyLine, end - keyLine)), leaf) ? keyLine : npos;
    pos = end;
  }
}

}  // namespace

std::optional<KeyPath> splitKeyPath(std::u16string_view path) {
  if (!path.empty() && path.front() == u'\\') return std::nullopt;
  KeyPath parts;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = std::min(path.find(u'\\', pos), path.size());
    parts.emplace_back(path.substr(pos, end - pos));
    pos = std::min(path.find_first_not_of(u'\\', end), path.size());
  }
  return parts;
}

bool sameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

bool isWineHive(std::string_view hive) {
  LineReader lines(hive);
  return readHeader(lines);
}

bool isWin64(std::string_view hive) {
  LineReader lines(hive);
  if (!readHeader(lines)) return false;
  std::string_view line;
  while (lines.next(line)) {
    line = trimLeft(line);
    if (line.starts_with('[')) return false;
    if (line == "#arch=win64") return true;
  }
  return false;
}

std::optional<Value> findValue(std::string_view hive, const KeyPath& key, std::u16string_view valueName) {
  LineReader lines(hive);
  if (!readHeader(lines)) return std::nullopt;
  std::optional<Value> found;  // a key may come twice: Wine keeps what it read last
  for (std::string_view part : partsNaming(hive.substr(lines.position()), key.empty() ? u"" : key.back()))
    readKeyValues(part, key, valueName, found);
  return found;
}

std::optional<std::string> setValue(std::string_view hive, const KeyPath& key, std::u16string_view valueName,
                                    const Value& value, std::chrono::system_clock::time_point now) {
  if (key.empty()) return std::nullopt;
  LineReader lines(hive);
  if (!readHeader(lines)) return std::nullopt;

  // Names of levels that exist already keep the spelling they have, as in Wine.
  KeyPath spelling = key;
  std::vector<bool> spelled(key.size(), false);
  size_t blockEnd = npos;  // past the last non-blank line of the key's last block
  size_t valueStart = npos;
  size_t valueEnd = npos;
  std::u16string storedName(valueName);
  bool haveKey = false;
  bool inKey = false;
  std::u16string keyName;
  std::string_view line;
  while (lines.next(line)) {
    const size_t start = lines.lineStart();
    line = trimLeft(line);
    if (line.empty()) continue;
    if (line[0] == '[') {
      haveKey = parseKeyLine(line, keyName);
      const size_t shared = haveKey ? sharedLevels(keyName, key, inKey) : 0;
      inKey = haveKey && inKey;
      if (shared > 0 && !spelled[shared - 1]) {
        const KeyPath levels = *splitKeyPath(keyName);
        for (size_t i = 0; i < shared; ++i) spelling[i] = levels[i];
        std::fill(spelled.begin(), spelled.begin() + static_cast<std::ptrdiff_t>(shared), true);
      }
    } else if ((line[0] == '"' || line[0] == '@') && haveKey) {
      std::u16string name;
      Value ignored;
      const bool parsed = parseValue(line, lines, inKey ? &name : nullptr, inKey ? &ignored : nullptr);
      if (inKey && parsed && sameName(name, valueName)) {
        valueStart = start;
        valueEnd = lines.position();
        storedName = name;
      }
    }
    if (inKey) blockEnd = lines.position();
  }

  std::string out;
  if (valueStart != npos) {
    out.reserve(hive.size() + 64);
    out.append(hive.substr(0, valueStart));
    out += formatValue(storedName, value);
    out.append(hive.substr(valueEnd));
    return out;
  }
  const std::string_view before = hive.substr(0, blockEnd == npos ? hive.size() : blockEnd);
  out.reserve(hive.size() + 256);
  out.append(before);
  if (!out.empty() && out.back() != '\n') out += '\n';
  if (blockEnd == npos) {
    out += '\n';
    out += formatKeyLines(spelling, now);
  } else if (continuesOnNextLine(out, out.size() - 1)) {
    // Hex data cut off at the end of the block would take the new value as its next line; a
    // blank line ends it instead.
    out += '\n';
  }
  out += formatValue(valueName, value);
  out.append(hive.substr(before.size()));
  return out;
}

std::string formatValue(std::u16string_view name, const Value& value) {
  std::string out;
  if (name.empty()) {
    out = "@=";
  } else {
    out = "\"";
    appendEscaped(out, name, "\"\"");
    out += "\"=";
  }
  const std::vector<std::uint8_t>& data = value.data;
  switch (value.type) {
    case kRegSz:
    case kRegExpandSz:
    case kRegMultiSz:
      // Only data that ends in a NUL is written as a quoted string.
      if (data.size() >= 2 && data.size() % 2 == 0 && data[data.size() - 2] == 0 && data.back() == 0) {
        if (value.type != kRegSz) out += "str(" + hexNumber(value.type) + "):";
        out += '"';
        appendEscaped(out, utf16leUnits(data), "\"\"");
        out += "\"\n";
        return out;
      }
      break;
    case kRegDword:
      if (data.size() == 4) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "dword:%02x%02x%02x%02x\n", data[3], data[2], data[1], data[0]);
        return out + buffer;
      }
      break;
  }
  out += value.type == kRegBinary ? std::string("hex:") : "hex(" + hexNumber(value.type) + "):";
  // Wine wraps by its own count: the name and tag, two per byte, one per comma.
  size_t count = out.size();
  char buffer[4];
  for (size_t i = 0; i < data.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%02x", data[i]);
    out += buffer;
    count += 2;
    if (i + 1 < data.size()) {
      out += ',';
      if (++count > 76) {
        out += "\\\n  ";
        count = 2;
      }
    }
  }
  out += '\n';
  return out;
}

#ifndef _WIN32
namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

bool saveHive(const std::filesystem::path& file, const std::function<std::optional<std::string>(const std::string&)>& change) {
  namespace fs = std::filesystem;
  // A hive that is a link (a prefix set up by hand, or shared) is written where it points: the
  // link stays, and with it the user's setup.
  std::error_code error;
  const fs::path target = fs::canonical(file, error);
  if (error) return false;
  static thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 2; ++attempt) {
    struct stat before {};
    if (::stat(target.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || (before.st_mode & S_IWUSR) == 0) return false;
    const auto hive = platform::fs::readFile(target, kMostHiveBytes);
    if (!hive) return false;
    const auto updated = change(hive.bytes);
    if (!updated) return false;

    fs::path temporary = target;
    temporary += ".~pw" + std::to_string(random() % 1000000000000ull);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = writeAll(fd, *updated);
    written = ::fchmod(fd, before.st_mode & 07777) == 0 && written;
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    struct stat now {};
    const bool unchanged = ::stat(target.c_str(), &now) == 0 && sameFile(before, now);
    if (!written || !unchanged || ::rename(temporary.c_str(), target.c_str()) != 0) {
      ::unlink(temporary.c_str());
      if (written && !unchanged) continue;  // someone else saved meanwhile: once more from their text
      return false;
    }
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return true;
  }
  return false;
}
#endif

}  // namespace platform::winehive
