#pragma once
#include <QDialog>

#include "core/options.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

// The Options dialog: how to reach the internet and two request time-outs, stored in the
// current user's registry by OK and in force from then on. Opens on what is stored.
// The settings in force for every transfer: what applyStoredOptions last read.
const core::Options& activeOptions();

// Reads the stored settings and puts them in force: the proxy for the whole program, the
// time-outs for every transfer started from then on. At start-up and after each OK.
void applyStoredOptions();

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  // Owned by and centred on `parent`. exec() gives Accepted once the settings are stored and
  // in force.
  explicit OptionsDialog(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* warningLabel;
  QGroupBox* proxyFrame;
  QRadioButton* systemProxyOption;
  QRadioButton* directOption;
  QRadioButton* proxyOption;
  QGroupBox* proxyServerFrame;
  QLabel* addressLabel;
  QLineEdit* addressBox;
  QLabel* portLabel;
  QLineEdit* portBox;
  QGroupBox* timeoutFrame;
  QLabel* screenshotTimeoutLabel;
  QLineEdit* screenshotTimeoutBox;
  QLabel* downloadTimeoutLabel;
  QLineEdit* downloadTimeoutBox;
  QLabel* screenshotUnitLabel;
  QLabel* downloadUnitLabel;
  QPushButton* okButton;
  QPushButton* cancelButton;

  void createControls();
  void showStored();
  void connectEvents();

  // The proxy's address and port show only while "Use Proxy Server" is chosen.
  void followProxyOption();
  void save();
};

}  // namespace ui
