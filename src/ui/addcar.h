#pragma once
#include <functional>
#include <optional>

#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// What the file-open dialog is asked: its title, its filter as Qt writes one ("*.VIV (*.VIV)")
// and the name it starts from.
struct FileRequest {
  QString title;
  QString filter;
  QString fileName;
};
// Gives back the chosen path as the program's path text, or nothing when the user cancels.
using FileDialog = std::function<std::optional<QString>(QWidget* parent, const FileRequest& request)>;

// The system's file-open dialog.
std::optional<QString> openFileDialog(QWidget* parent, const FileRequest& request);

// The Add Car dialog: the car's full name, its code name, its car file and its video-wall
// picture. It reads the game folder and the car list from the main window it is owned by.
class addcar : public ButtonDialog {
  Q_OBJECT
 public:
  explicit addcar(main& owner);

  // Fills in a downloaded car and locks everything but the code name and the full name.
  void prefill(const QString& carName, const QString& vivFile);

  QLabel* Label1;
  QLineEdit* txtcarname;
  QLabel* Label2;
  QLineEdit* txtcodename;
  QFrame* Line1;
  QLabel* Label3;
  QLineEdit* txtVIVFile;
  QPushButton* selectviv;
  QLabel* Label4;
  QLineEdit* txtOtherFile;
  QPushButton* selectfile;
  QLabel* Label5;
  QLineEdit* txtOtherfile2;
  QPushButton* selectfile2;
  QFrame* Line2;
  QPushButton* cmdadd;
  QPushButton* cmdCancel;

  // The file-open dialog component.
  FileDialog cd = openFileDialog;

 private:
  void createControls();
  void connectEvents();

  void selectviv_Click();
  void selectfile_Click();
  void selectfile2_Click();
  void cmdadd_Click();
  void cmdCancel_Click();

  void pickFile(QLineEdit* box, const QString& title, const QString& pattern);

  main& program;
};

}  // namespace ui
