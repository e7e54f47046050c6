#pragma once
#include <functional>
#include <optional>

#include "core/cars.h"
#include "ui/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class main;

// What the file-open dialog is asked: its title, its filter as Qt writes one ("*.VIV (*.VIV)"),
// the name it starts from (a path text) and, when that is empty, the folder it opens in.
struct FileRequest {
  QString title;
  QString filter;
  QString fileName;
  QString folder;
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

  // Fills in a downloaded car (its car file as a path text) and locks everything but the code
  // name and the full name.
  void prefill(const QString& carName, const QString& vivFile);

  // The folder of the last file picked in this run, where the next picker opens; empty until then.
  static inline QString lastFolder;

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

  // True when a file was chosen.
  bool pickFile(QLineEdit* box, const QString& title, const QString& pattern);
  // The second line of the failure message: what went wrong.
  static QString cause(const core::AddCarResult& result, const QString& codeName);

  main& program;
};

}  // namespace ui
