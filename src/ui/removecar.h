#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// Asks before removing the car selected in the main window, and removes it.
class removecar : public QDialog {
  Q_OBJECT
 public:
  explicit removecar(main& owner);

  QLabel* Label1;
  QLineEdit* txtcarname;
  QFrame* Line2;
  QPushButton* cmdremove;
  QPushButton* cmdCancel;

 public slots:
  void reject() override;  // only its buttons close it; Escape does not

 private:
  void createControls();
  void connectEvents();

  void Form_Load();
  void cmdremove_Click();
  void cmdCancel_Click();

  main& program;
};

}  // namespace ui
