#pragma once
#include <string>
#include <vector>

#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

// Lists the groups and makes the chosen one active. Accepted once the chosen group is active;
// the window that opened it reloads its car list.
class ActiveGroupDialog : public ButtonDialog {
  Q_OBJECT
 public:
  // `gameFolder` is the game folder's path text, ending in a backslash. Opens centred on
  // `parent`, which keeps it off the taskbar.
  ActiveGroupDialog(std::string gameFolder, QWidget* parent);

  // Fills both lists from the groups file and selects the active group. False when the file
  // cannot be read or names no group of its own as active; fault() then says what is wrong
  // with the file, when that is known.
  bool fill();
  const QString& fault() const { return fileFault; }

 private:
  QLabel* groupsLabel;           // "Label2"
  QListWidget* groupList;        // "lstgrps"
  QFrame* columnLine;            // "Line1"
  QLabel* activeLabel;           // "Label1"
  QLineEdit* activeGroupBox;     // "txtactgrp": the group clicked last
  QLabel* noteLabel;             // "Label3"
  QFrame* footLine;              // "Line2"
  QPushButton* setActiveButton;  // "cmdCancel", captioned "Set Active Group"
  QPushButton* cancelButton;     // "Command1"

  void createControls();
  void connectEvents();

  void showChosenGroup();
  void setActiveGroup();
  // The folder of the group at `row`; empty where there is none.
  std::string folderAt(int row) const;

  // The folder name under "Data" of each group in groupList, in the same order; and the row of
  // the group that was active when the list was filled, -1 when none was.
  std::vector<std::string> folders;
  int activeRow = -1;
  std::string gameFolder;
  QString fileFault;
};

}  // namespace ui
