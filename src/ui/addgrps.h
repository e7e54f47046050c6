#pragma once
#include <QStringList>

#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// Records a new group under a name the user types that no group has yet, and creates its folder
// with the folders of "Data\Cars" that are not cars, such as the traffic cars the game needs.
class addgrps : public ButtonDialog {
  Q_OBJECT
 public:
  // Opens centred on the main window, which gives the game folder and reloads its car list.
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
  bool nameTaken(const QString& name) const;
  // Adds the group, with a progress window when the copy takes more than a moment.
  bool addGroup(const QString& name);

  main& program;
  QStringList recordedByFailedTry;
};

}  // namespace ui
