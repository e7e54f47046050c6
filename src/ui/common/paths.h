#pragma once
// Paths as the player reads and types them, and where the file pickers start.
#include <optional>
#include <string>

#include <QString>

class QFileDialog;

namespace ui {

// The file a path text names, written with the platform's own separators, as the file manager
// shows it: on Linux the real path inside the prefix ("/home/p/.wine/drive_c/Games/car.viv").
QString shownPath(const std::string& pathText);
// The path text for what the player reads or typed in a box: a shown absolute path goes back to
// the drive path the game folder's texts use; anything else is taken as typed.
std::string pathTextOf(const QString& shown);

// Where a file picker starts when nothing was chosen yet in this run: the Downloads folder of
// the prefix's user (drive_c/users/<user>/Downloads), else the player's own, else the home folder.
QString downloadsFolder();

// Runs a file or folder picker the caller has set up, at a size where its columns read: the
// path chosen, or nothing when the player cancelled.
std::optional<QString> runFilePicker(QFileDialog& dialog);

}  // namespace ui
