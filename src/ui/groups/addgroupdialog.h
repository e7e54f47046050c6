#pragma once
#include <string>

#include <QStringList>

#include "core/groupswitch.h"
#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// Records a new group under a name the user types that no group has yet, and creates its folder
// with the folders of "Data\Cars" that are not cars, such as the traffic cars the game needs.
// Accepted once the group is added; the window that opened it reloads what it shows.
class AddGroupDialog : public ButtonDialog {
  Q_OBJECT
 public:
  // `gameFolder` is the game folder's path text, ending in a backslash. Opens centred on
  // `parent`, which keeps it off the taskbar.
  AddGroupDialog(std::string gameFolder, QWidget* parent);

  // How long the copy into a new group runs before its progress and its Cancel button show.
  static inline int progressDelayMs = 500;

 private:
  QLabel* nameLabel;          // "Label1"
  QLineEdit* nameBox;         // "txtcarname"
  QFrame* footLine;           // "Line2"
  QPushButton* addButton;     // "cmdadd"
  QPushButton* cancelButton;  // "cmdCancel"

  void createControls();
  void connectEvents();

  void addGroup();
  bool nameTaken(const QString& name) const;
  // Creates the group, with a progress window when the copy takes more than a moment.
  core::AddGroupResult createGroup(const QString& name);

  std::string gameFolder;
  QStringList recordedByFailedTry;
};

}  // namespace ui
