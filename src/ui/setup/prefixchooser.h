#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "platform/filesystem.h"
#include "platform/prefixsearch.h"
#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

// Asks which Wine prefix to work on when the game is installed in more than one.
class PrefixChooser : public ButtonDialog {
  Q_OBJECT
 public:
  explicit PrefixChooser(std::vector<platform::FoundPrefix> found);

  // The prefix picked once the dialog was accepted.
  std::filesystem::path chosen() const;

 private:
  QLabel* questionLabel;      // "Label1"
  QListWidget* prefixList;    // "lstPrefixes"
  QFrame* footLine;           // "Line2"
  QPushButton* okButton;      // "cmdOK"
  QPushButton* cancelButton;  // "cmdCancel"

  void createControls();
  void connectEvents();

  void listPrefixes();
  void choose();

  std::vector<platform::FoundPrefix> found;
};

// The prefix to work on without asking, set as the Wine prefix: the one named, the one the player
// chose at an earlier start while it still holds the game, or the only one found. Otherwise
// false, with the prefixes found (none, or more than one to choose from), and in `unread` the
// remembered prefix's registry file when it could not be read. Always true on Windows.
bool settlePrefixUnasked(std::vector<platform::FoundPrefix>& found,
                         std::optional<platform::fs::UnreadFile>* unread = nullptr);

// Where no prefix was named (POSIX): works on the prefix the player chose at an earlier start
// (`prefix=` of the player's settings file) while it still holds the game; else finds the game's
// prefixes and works on the one found, or on the one the player picks among several. Where none
// is found, offers to choose the prefix's folder, which is remembered for the next start. False
// when the player cancelled.
bool findGamePrefix();

// Asks for a folder; nothing when the player cancelled. Tests answer in its place.
using FolderDialog = std::function<std::optional<QString>(QWidget* parent, const QString& caption)>;
std::optional<QString> openFolderDialog(QWidget* parent, const QString& caption);
inline FolderDialog choosePrefixFolder = openFolderDialog;

// A path below the home folder as the player knows it, from ~; others whole.
QString shownFromHome(const std::filesystem::path& path);

// What the player is told when the game is not found, with the places searched where they were.
QString notInstalledMessage();

}  // namespace ui
