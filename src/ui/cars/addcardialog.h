#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/cars.h"
#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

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
// picture, added to the game folder it is given. exec() gives Accepted once the car is added.
class AddCarDialog : public ButtonDialog {
  Q_OBJECT
 public:
  // `gameFolder` is a path text ending in a backslash.
  AddCarDialog(std::string gameFolder, QWidget* parent);

  // Fills in a downloaded car (its car file as a path text) and locks everything but the code
  // name and the full name.
  void prefill(const QString& carName, const QString& vivFile);

  // The folder of the last file picked in this run, where the next picker opens; empty until then.
  static inline QString lastFolder;

  // The code name typed in; the car list selects it once the car is added.
  QString codeName() const;
  // Starts from a car file the user already has (a path text), dropped or named on the command line.
  void setCarFile(const QString& vivFile);

  // The file-open dialog component.
  FileDialog fileDialog = openFileDialog;

  // The second line of the failure message: what went wrong. The command line says the same.
  static QString cause(const core::AddCarResult& result, const QString& codeName);

 private:
  QLabel* fullNameLabel;
  QLineEdit* fullNameBox;
  QLabel* codeNameLabel;
  QLineEdit* codeNameBox;
  QFrame* namesDivider;
  QLabel* vivFileLabel;
  QLineEdit* vivFileBox;
  QPushButton* chooseVivButton;
  QLabel* vidwallLabel;
  QLineEdit* vidwallBox;
  QPushButton* chooseVidwallButton;
  // The third file row was never finished: it stays disabled.
  QLabel* otherFileLabel;
  QLineEdit* otherFileBox;
  QPushButton* chooseOtherButton;
  QFrame* filesDivider;
  QPushButton* addButton;
  QPushButton* cancelButton;

  void createControls();
  void connectEvents();

  void chooseVivFile();
  void chooseVidwall();
  void chooseOtherFile();
  void addCar();

  // True when a file was chosen.
  bool pickFile(QLineEdit* box, const QString& title, const QString& pattern);
  std::string gameFolder;
  // The car file whose unreadable mesh the player chose to install anyway.
  std::string meshAcceptedFor;
};

}  // namespace ui
