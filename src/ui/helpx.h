#pragma once
#include <cstdint>

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace ui {

// The help window: one of two fixed topics, beside the main window. It belongs to no other
// window and lives until the user closes it.
class helpx : public QWidget {
  Q_OBJECT
 public:
  helpx();

  void downloadhelp();
  void groupshelp();

  QLineEdit* txtTitle;
  QTextBrowser* rtfdownload;
  QTextBrowser* rtfgroups;

 private:
  void createControls();
};

// Shows the help window on topic 1 (Downloading Cars) or 2 (Groups), creating it when none is
// open; any other number shows it as it stands. Returns the window.
helpx* callhelp(std::int16_t cont);

}  // namespace ui
