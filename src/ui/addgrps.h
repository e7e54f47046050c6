#pragma once
#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// Records a new group under the name the user types and creates its empty folder.
class addgrps : public ButtonDialog {
  Q_OBJECT
 public:
  // Shown without a named owner: it opens in the middle of the screen. `program` gives the
  // game folder and reloads its car list.
  explicit addgrps(main& program);

  QLabel* Label1;
  QLineEdit* txtcarname;
  QFrame* Line2;
  QPushButton* cmdadd;
  QPushButton* cmdCancel;

 private:
  void createControls();
  void connectEvents();

  void cmdadd_Click();
  void cmdCancel_Click();

  main& program;
};

}  // namespace ui
