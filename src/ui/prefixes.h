#pragma once
#include <filesystem>
#include <vector>

#include "platform/prefixsearch.h"
#include "ui/controls.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

// Asks which Wine prefix to work on when the game is installed in more than one.
class prefixes : public ButtonDialog {
  Q_OBJECT
 public:
  explicit prefixes(std::vector<platform::FoundPrefix> found);

  // The prefix picked once the dialog was accepted.
  std::filesystem::path chosen() const;

  QLabel* Label1;
  QListWidget* lstPrefixes;
  QFrame* Line2;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void createControls();
  void connectEvents();

  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

  std::vector<platform::FoundPrefix> found;
};

// Where no prefix was named (POSIX): finds the game's prefixes and works on the one found, or on
// the one the player picks among several. False when the player cancelled.
bool findGamePrefix();

// What the player is told when the game is not found, with the places searched where they were.
QString notInstalledMessage();

}  // namespace ui
