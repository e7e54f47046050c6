#pragma once
// The program's surroundings: temporary folder, own folder, version, the system's languages.
#include <string>
#include <vector>

namespace platform {

// $TEMP (else $TMP) unchanged when it names a folder of the user's that nobody else may write to
// (on Windows: owned by the user, and no one but the user, the system and the administrators
// allowed to write). Otherwise a private folder of ours, created when missing: on POSIX
// $XDG_RUNTIME_DIR/pitwright, else /tmp/pitwright-<uid>; on Windows %LOCALAPPDATA%\Pitwright\Temp.
// Empty text when no usable folder can be had.
std::string tempFolder();

// A new folder inside `parent` (a path text, such as tempFolder()) under a name nobody used
// before, checked as the private temporary folder is: ours, no link, closed to everyone else.
// Its path text, or empty when none can be made.
std::string makePrivateFolder(const std::string& parent);

// The running program's own file, and the folder that holds it, without a trailing separator.
std::string programFile();
std::string programFolder();

struct Version {
  int major;
  int minor;
  int revision;
};
Version programVersion();

// The version as the player reads it, in About and from --version: "major.minor.revision".
inline std::string versionText() {
  const Version version = programVersion();
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.revision);
}

// Where Windows keeps what a program without a manifest, such as the game, writes under a
// Program Files folder (UAC's file virtualisation): `path` mirrored into the user's
// %LOCALAPPDATA%\VirtualStore, without its drive and trailing backslash. Empty text for a path
// outside Program Files, and always elsewhere than on Windows: Wine keeps no such store.
std::string virtualStoreFolder(const std::string& path);

// Whether starting the program again as administrator may give it rights it lacks now: on
// Windows while it runs without them; never elsewhere.
bool mayRunAsAdministrator();

// The languages the player's system asks for, most wanted first, as the system spells them
// ("de_DE.UTF-8", "pt-BR"). On POSIX as gettext reads them: the locale of messages is the first
// of LC_ALL, LC_MESSAGES and LANG that is set, and nothing set is the C locale. A C or POSIX
// locale (C.UTF-8 too) asks for the untranslated program and gives just its name. Otherwise
// LANGUAGE's colon-separated list when it names any, else the locale. On Windows the user's
// preferred UI languages, else the user's default UI language. Empty when none is known.
std::vector<std::string> systemLanguages();

}  // namespace platform
