#pragma once
#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// Asks before removing the car selected in the main window, and removes it.
class removecar : public ButtonDialog {
  Q_OBJECT
 public:
  explicit removecar(main& owner);

  QLabel* Label1;
  QLineEdit* txtcarname;
  QFrame* Line2;
  QPushButton* cmdremove;
  QPushButton* cmdCancel;

 private:
  void createControls();
  void connectEvents();

  void Form_Load();
  void cmdremove_Click();
  void cmdCancel_Click();

  main& program;
};

}  // namespace ui
