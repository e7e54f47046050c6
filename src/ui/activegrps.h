#pragma once
#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

class main;

// Lists the groups and makes the chosen one active.
class activegrps : public ButtonDialog {
  Q_OBJECT
 public:
  // Opens centred on the main window, which gives the game folder and reloads its car list.
  explicit activegrps(main& program);

  // Fills both lists from the groups file and selects the active group. False when the file
  // cannot be read or names no group of its own as active.
  bool fill();

  QLabel* Label2;
  QListWidget* lstgrps;
  QListWidget* lstdirs;  // the folder of each group in lstgrps, never shown
  QFrame* Line1;
  QLabel* Label1;
  QLineEdit* txtactgrp;
  QLabel* Label3;
  QFrame* Line2;
  QPushButton* cmdCancel;  // "Set Active Group"
  QPushButton* Command1;   // "Cancel"

 private:
  void createControls();
  void connectEvents();

  void lstgrps_Click();
  void cmdCancel_Click();
  void Command1_Click();

  main& program;
};

}  // namespace ui
