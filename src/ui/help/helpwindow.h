#pragma once
#include <cstdint>
#include <string>

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace ui {

// The help window: one of two fixed topics, beside the main window. It belongs to no other
// window and lives until the user closes it.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow();

  // Shows one topic with its title, the other hidden.
  void showDownloading();
  void showGroups();
  // Names the player's own game folder (a path text) in the Groups text.
  void setGameFolder(const std::string& gameDir);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLineEdit* titleBox;            // "txtTitle"
  QTextBrowser* downloadingText;  // "rtfdownload"
  QTextBrowser* groupsText;       // "rtfgroups"

  std::string gameFolder;  // named in the Groups text; empty until known

  void createControls();
  // Sets the title, the topic's title and both texts in the language in use.
  void retranslate();
};

// Shows the help window on topic 1 (Downloading Cars) or 2 (Groups), creating it when none is
// open; any other number shows it as it stands. `gameDir`, when given, is the game folder the
// Groups text names. Returns the window.
HelpWindow* showHelp(std::int16_t cont, const std::string& gameDir = {});

}  // namespace ui
