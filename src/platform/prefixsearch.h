#pragma once
// Finding the Wine prefix the game is installed in when none was named (POSIX only): the places
// where Wine itself, Lutris, Bottles, PlayOnLinux and Steam keep their prefixes.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct FoundPrefix {
  std::filesystem::path prefix;
  std::string installPath;  // the game folder its registry names, as stored
};

// The prefixes that hold the game's registry key, from the first of these places that has any:
// ~/.wine; Lutris (each game's `prefix:` in lutris/games/*.yml under $XDG_CONFIG_HOME, the
// folders in ~/Games); Bottles (the bottles under $XDG_DATA_HOME and under its Flatpak's data);
// PlayOnLinux; Steam (compatdata/*/pfx of every library its libraryfolders.vdf names). Folders
// that are missing or cannot be read hold none. Only hive files are read; nothing is started.
std::vector<FoundPrefix> findGamePrefixes();

// Those places in a few words, for telling the player where the game was looked for.
std::string searchedPlaces();

}  // namespace platform
