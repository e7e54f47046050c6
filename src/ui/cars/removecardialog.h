#pragma once
#include <string>

#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// Asks before removing a car from the game folder, and removes it. exec() gives Accepted once
// the car is removed.
class RemoveCarDialog : public ButtonDialog {
  Q_OBJECT
 public:
  // The car by its code name, and the full name the question shows; `gameFolder` is a path
  // text ending in a backslash.
  RemoveCarDialog(std::string gameFolder, std::string code, const QString& fullName, QWidget* parent);

 private:
  QLabel* questionLabel;
  QLineEdit* carNameBox;
  QFrame* buttonsDivider;
  QPushButton* removeButton;
  QPushButton* cancelButton;

  void createControls();
  void connectEvents();

  void removeCar();

  std::string gameFolder;
  std::string code;
};

}  // namespace ui
