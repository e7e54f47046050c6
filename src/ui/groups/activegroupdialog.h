#pragma once
#include <string>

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

  QLabel* groupsLabel;           // "Label2"
  QListWidget* groupList;        // "lstgrps"
  QListWidget* folderList;       // "lstdirs": the folder of each group in groupList, never shown
  QFrame* columnLine;            // "Line1"
  QLabel* activeLabel;           // "Label1"
  QLineEdit* activeGroupBox;     // "txtactgrp": the group clicked last
  QLabel* noteLabel;             // "Label3"
  QFrame* footLine;              // "Line2"
  QPushButton* setActiveButton;  // "cmdCancel", captioned "Set Active Group"
  QPushButton* cancelButton;     // "Command1"

 private:
  void createControls();
  void connectEvents();

  void showChosenGroup();
  void setActiveGroup();

  std::string gameFolder;
  QString fileFault;
};

}  // namespace ui
