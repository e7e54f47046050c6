/*
 * Looks for Wine prefixes that name the game's install folder, going through a fixed list of
 * places: ~/.wine, Lutris, Bottles, PlayOnLinux and Steam. Each place's function turns the home
 * and XDG folders into candidate prefix folders, reading Lutris game files and Steam's
 * libraryfolders.vdf with small parsers where needed. findGamePrefixes keeps candidates that have
 * a system.reg and drops those already seen by their resolved path. It then asks gameInstallPath
 * for the game's folder, and the first place that yields any prefix ends the search.
 * searchedPlaces names the same places in the same order.
 */
#include "platform/prefixsearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/ascii.h"
#include "platform/filesystem.h"
#include "platform/registry.h"

namespace platform {

namespace {

namespace stdfs = std::filesystem;
using Paths = std::vector<stdfs::path>;

// The folders that every place's search is built from; findGamePrefixes fills them once.
struct Home {
  stdfs::path home;
  stdfs::path config;  // $XDG_CONFIG_HOME
  stdfs::path data;    // $XDG_DATA_HOME
};

// An XDG variable counts only when it holds an absolute path.
stdfs::path xdgFolder(const char* variable, const stdfs::path& fallback) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value falls back; XDG_CONFIG_HOME=config gives ~/.config.
  if (value && *value == '/') return value;
  return fallback;
}

// Lutris' game files and Steam's library list are a few KB; a larger one is passed over.
constexpr std::size_t kMostListBytes = std::size_t{1} << 20;

// Only the bytes are kept; why a read failed is not looked at.
std::string readText(const stdfs::path& file) { return fs::readFile(file, kMostListBytes).bytes; }

// The folders in `folder`, by name, links to folders included.
Paths subfolders(const stdfs::path& folder) {
  Paths found;
  std::error_code error;
  // Errors end the listing quietly. A missing folder yields nothing, and a failed step keeps what
  // was found so far.
  for (stdfs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    // is_directory follows links, so a link to a folder counts; an entry whose kind cannot be read
    // is skipped.
    if (it->is_directory(ignored)) found.push_back(it->path());
  }
  // Sorting makes the order of candidates, and so which prefix comes first, independent of the
  // directory's listing order.
  std::sort(found.begin(), found.end());
  return found;
}

Paths filesEndingIn(const stdfs::path& folder, const std::string& extension) {
  Paths found;
  std::error_code error;
  for (stdfs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    // The extension includes its dot and must match exactly, so ".yaml" files are not taken.
    if (it->path().extension() == extension && it->is_regular_file(ignored)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A YAML line or value without its blanks, and the CR of a Windows line end.
std::string trimmed(std::string_view text) { return std::string(ascii::trimmed(text, " \t\r")); }

// A YAML scalar as Lutris writes a path: plain, 'single' ('' for ') or "double" quoted.
std::string yamlScalar(std::string value) {
  value = trimmed(value);
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    std::string out;
    // Inside single quotes a doubled quote stands for one: 'it''s' gives it's, because the second
    // quote is skipped after the first is kept.
    for (size_t i = 1; i + 1 < value.size(); ++i) {
      out += value[i];
      if (value[i] == '\'' && value[i + 1] == '\'') ++i;
    }
    return out;
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
      // A backslash is dropped and the next character is kept as it stands, so "a\\b" gives a\b
      // and \n stays the letter n. A backslash right before the closing quote is kept.
      if (value[i] == '\\' && i + 2 < value.size()) ++i;
      out += value[i];
    }
    return out;
  }
  // Only unquoted values lose a trailing comment, and only one after a blank, so a # inside a path
  // stays.
  if (const size_t comment = value.find(" #"); comment != std::string::npos) value = trimmed(value.substr(0, comment));
  return value;
}

// A path as Lutris keeps it, where ~ stands for the home folder; only absolute paths count.
std::optional<stdfs::path> lutrisPath(const std::string& text, const Home& where) {
  stdfs::path path = text;
  // "~/Games/x" gives home/Games/x, and "~" alone gives the home folder; substr skips "~/", or
  // just "~" when that is all there is.
  if (text == "~" || text.starts_with("~/")) path = where.home / text.substr(std::min<size_t>(2, text.size()));
  // A relative path has no base to resolve against and is dropped.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// The `prefix:` of a Lutris game file.
Paths lutrisPrefixes(const std::string& yaml, const Home& where) {
  Paths found;
  size_t start = 0;
  while (start < yaml.size()) {
    // A last line without a newline ends at the end of the text; `start` then passes the size and
    // the loop stops.
    const size_t end = std::min(yaml.find('\n', start), yaml.size());
    const std::string line = trimmed(yaml.substr(start, end - start));
    start = end + 1;
    // Indentation is trimmed first, so `prefix:` counts at any depth, for example under `game:`;
    // substr(7) skips the key.
    if (!line.starts_with("prefix:")) continue;
    if (const auto path = lutrisPath(yamlScalar(line.substr(7)), where)) found.push_back(*path);
  }
  return found;
}

// The library folders a Steam libraryfolders.vdf names: the "path" of each library, or, in the
// older form, the value of each numbered entry.
Paths steamLibraries(const std::string& vdf) {
  struct Token {
    bool text;
    std::string value;  // the text, or "{" / "}"
  };
  std::vector<Token> tokens;
  // First the text is cut into tokens: quoted texts, bare texts and braces, with blanks and //
  // comments dropped.
  for (size_t i = 0; i < vdf.size();) {
    const char c = vdf[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (c == '/' && i + 1 < vdf.size() && vdf[i + 1] == '/') {
      i = std::min(vdf.find('\n', i), vdf.size());
    } else if (c == '{' || c == '}') {
      tokens.push_back({false, std::string(1, c)});
      ++i;
    } else if (c == '"') {
      std::string value;
      // A backslash keeps the next character, so \" does not end the text; an unclosed quote runs
      // to the end.
      for (++i; i < vdf.size() && vdf[i] != '"'; ++i) {
        if (vdf[i] == '\\' && i + 1 < vdf.size()) ++i;
        value += vdf[i];
      }
      tokens.push_back({true, value});
      ++i;
    } else {
      const size_t end = std::min(vdf.find_first_of(" \t\r\n{}\"", i), vdf.size());
      tokens.push_back({true, vdf.substr(i, end - i)});
      i = end;
    }
  }
  Paths found;
  int depth = 0;
  // A text followed by a text is a key with its value, and the ++i below passes both. Braces only
  // move `depth`.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].text) {
      depth += tokens[i].value == "{" ? 1 : -1;
      continue;
    }
    if (i + 1 >= tokens.size() || !tokens[i + 1].text) continue;  // a key before its block
    const std::string& key = tokens[i].value;
    // In the older form the libraries are numbered keys right inside the top block ("1"
    // "/mnt/games"); the depth check keeps deeper numbered keys out.
    const bool numbered = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    // OR-ing 0x20 lowers ASCII letters, so "Path" and "PATH" match as well.
    const bool isPath = key.size() == 4 && std::equal(key.begin(), key.end(), "path", [](char a, char b) {
                          return (a | 0x20) == b;
                        });
    // A "path" key counts at any depth, but only an absolute value is kept.
    if ((isPath || (numbered && depth == 1)) && stdfs::path(tokens[i + 1].value).is_absolute())
      found.push_back(tokens[i + 1].value);
    ++i;
  }
  return found;
}

Paths wineHomePrefix(const Home& where) { return {where.home / ".wine"}; }

Paths lutris(const Home& where) {
  Paths found;
  for (const stdfs::path& game : filesEndingIn(where.config / "lutris" / "games", ".yml")) {
    const Paths named = lutrisPrefixes(readText(game), where);
    found.insert(found.end(), named.begin(), named.end());
  }
  const Paths games = subfolders(where.home / "Games");
  found.insert(found.end(), games.begin(), games.end());
  return found;
}

Paths bottles(const Home& where) {
  Paths found = subfolders(where.data / "bottles" / "bottles");
  const Paths flatpak = subfolders(where.home / ".var/app/com.usebottles.bottles/data/bottles/bottles");
  found.insert(found.end(), flatpak.begin(), flatpak.end());
  return found;
}

Paths playOnLinux(const Home& where) { return subfolders(where.home / ".PlayOnLinux" / "wineprefix"); }

Paths steam(const Home& where) {
  Paths libraries;
  // The usual Steam root and the one under the data folder are both searched. Each is a library
  // itself, together with the libraries its own list names.
  for (const stdfs::path& root : {where.home / ".steam" / "steam", where.data / "Steam"}) {
    libraries.push_back(root);
    const Paths named = steamLibraries(readText(root / "steamapps" / "libraryfolders.vdf"));
    libraries.insert(libraries.end(), named.begin(), named.end());
  }
  Paths found;
  for (const stdfs::path& library : libraries) {
    // A game's prefix is the pfx folder inside its compatdata entry; findGamePrefixes checks later
    // that it has a system.reg.
    for (const stdfs::path& game : subfolders(library / "steamapps" / "compatdata")) found.push_back(game / "pfx");
  }
  return found;
}

struct Place {
  const char* name;
  Paths (*candidates)(const Home&);
};

// The order here is the search order, and searchedPlaces lists the names in it.
constexpr Place kPlaces[] = {
    {"~/.wine", wineHomePrefix}, {"Lutris", lutris}, {"Bottles", bottles}, {"PlayOnLinux", playOnLinux}, {"Steam", steam},
};

}  // namespace

std::vector<FoundPrefix> findGamePrefixes() {
  const char* home = std::getenv("HOME");
  // Without an absolute HOME no place can be built, so nothing is searched.
  if (!home || *home != '/') return {};
  const Home where{home, xdgFolder("XDG_CONFIG_HOME", stdfs::path(home) / ".config"),
                   xdgFolder("XDG_DATA_HOME", stdfs::path(home) / ".local" / "share")};
  for (const Place& place : kPlaces) {
    std::vector<FoundPrefix> found;
    std::set<stdfs::path> seen;  // one prefix is often reached twice: through a link, or by Lutris twice
    for (const stdfs::path& candidate : place.candidates(where)) {
      std::error_code error;
      // A folder without a system.reg, or one whose check fails, is no prefix.
      if (!stdfs::is_regular_file(candidate / "system.reg", error)) continue;
      const stdfs::path real = stdfs::weakly_canonical(candidate, error);
      // Duplicates are found by the resolved path, or by the candidate itself when it cannot be
      // resolved; the candidate is what is returned.
      if (!seen.insert(error ? candidate : real).second) continue;
      if (std::string path = gameInstallPath(candidate); !path.empty()) found.push_back({candidate, std::move(path)});
    }
    // Once a place has yielded prefixes, later places are not searched.
    if (!found.empty()) return found;
  }
  return {};
}

std::string searchedPlaces() {
  std::string text;
  const size_t count = std::size(kPlaces);
  for (size_t i = 0; i < count; ++i) {
    // Joins the names as a sentence: with these five places it gives "~/.wine, Lutris, Bottles,
    // PlayOnLinux and Steam".
    if (i > 0) text += i + 1 == count ? " and " : ", ";
    text += kPlaces[i].name;
  }
  return text;
}

}  // namespace platform
