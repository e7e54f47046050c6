#pragma once
#include <QDialog>

#include "core/options.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class main;

// The Options dialog: how to reach the internet and two request time-outs, stored in the
// current user's registry by OK and in force from then on. Opens on what is stored.
// The settings in force for every transfer: what applyStoredOptions last read.
const core::Options& activeOptions();

// Reads the stored settings and puts them in force: the proxy for the whole program, the
// time-outs for every transfer started from then on. At start-up and after each OK.
void applyStoredOptions();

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
  void showStored();
  void connectEvents();

  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
};

}  // namespace ui
