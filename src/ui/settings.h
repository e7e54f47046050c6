#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class main;

// The Options dialog: how to reach the internet and two request time-outs, stored in the
// current user's registry by OK. Nothing reads them back.
class settings : public QDialog {
  Q_OBJECT
 public:
  // Owned by and centred on the main window.
  explicit settings(main& program);

  QLabel* Label3;
  QGroupBox* Frame1;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QGroupBox* Frame2;
  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* Text2;
  QGroupBox* Frame3;
  QLabel* Label4;
  QLineEdit* Text4;
  QLabel* Label5;
  QLineEdit* Text5;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createControls();
  void connectEvents();

  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
};

}  // namespace ui
