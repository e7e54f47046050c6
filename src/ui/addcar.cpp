/*
 * Builds the Add Car dialog: boxes for the full name and code name, and two file boxes whose "..."
 * buttons open a picker through the replaceable cd member, starting in the folder last used in
 * this run. Add Car packs the names and both file paths into a core::CarToAdd and passes it to
 * core::addCar with the main window's game folder. A failure shows one message plus a line from
 * cause and keeps the dialog open; success reloads the main window's car list and closes. prefill
 * locks the file rows when the car file is already known.
 */
#include "ui/addcar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/carfile.h"
#include "core/cars.h"
#include "platform/filesystem.h"
#include "ui/controls.h"
#include "ui/errx.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"
#include "ui/paths.h"

namespace ui {

// A non-empty file name wins over the folder, so the dialog opens on that file, given in native
// form.
std::optional<QString> openFileDialog(QWidget* parent, const FileRequest& request) {
  QString start = request.folder;
  if (!request.fileName.isEmpty()) {
    start = QString::fromStdU16String(platform::fs::nativePath(request.fileName.toStdString()).u16string());
  }
  const QString chosen = QFileDialog::getOpenFileName(parent, request.title, start, request.filter);
  // QFileDialog returns an empty string when the user cancels.
  if (chosen.isEmpty()) return std::nullopt;
  // The chosen name goes through a UTF-16 filesystem path to become the program's path text.
  return QString::fromStdString(platform::fs::pathText(std::filesystem::path(chosen.toStdU16String())));
}

addcar::addcar(main& owner) : ButtonDialog(&owner), program(owner) {
  setObjectName("addcar");
  setWindowTitle("Add Car");
  createControls();
  connectEvents();
  setEscapeButton(cmdCancel);
}

void addcar::createControls() {
  setClientSize(this, 4680, 2280);

  // Rows of labels, boxes and "..." buttons, two white lines between the groups of rows.
  Label1 = silverLabel(this, "Label1", "Full Name : ");
  place(Label1, 120, 120, 1920, 255);
  txtcarname = textBox(this, "txtcarname");
  place(txtcarname, 2040, 90, 2520, 285);

  Label2 = silverLabel(this, "Label2", "Unique Code Name (4) :");
  place(Label2, 120, 450, 1920, 255);
  txtcodename = textBox(this, "txtcodename");
  // Typing stops at core::kCodeNameLength characters; a shorter code still reaches core::addCar,
  // and cause has a message for a wrong length.
  txtcodename->setMaxLength(static_cast<int>(core::kCodeNameLength));
  place(txtcodename, 2040, 420, 2520, 285);

  Line1 = whiteLine(this, "Line1", QFrame::HLine);
  place(Line1, 0, 780, 4680, 15);

  Label3 = silverLabel(this, "Label3", "VIV File :");
  place(Label3, 120, 900, 1920, 255);
  txtVIVFile = textBox(this, "txtVIVFile");
  place(txtVIVFile, 2040, 870, 2130, 285);
  selectviv = commandButton(this, "selectviv", "...");
  place(selectviv, 4230, 870, 330, 285);

  Label4 = silverLabel(this, "Label4", "Vidwall :");
  place(Label4, 120, 1230, 1920, 255);
  txtOtherFile = textBox(this, "txtOtherFile");
  place(txtOtherFile, 2040, 1200, 2130, 285);
  selectfile = commandButton(this, "selectfile", "...");
  place(selectfile, 4230, 1200, 330, 285);

  // The third file row was never finished: it stays disabled.
  Label5 = silverLabel(this, "Label5", "Other File : ");
  Label5->setEnabled(false);
  place(Label5, 120, 1560, 1920, 255);
  txtOtherfile2 = textBox(this, "txtOtherfile2");
  txtOtherfile2->setEnabled(false);
  // Darkens the disabled box's base so it reads as unavailable beside the other boxes.
  QPalette grey = txtOtherfile2->palette();
  grey.setColor(QPalette::Base, kDarkGrey);
  txtOtherfile2->setPalette(grey);
  place(txtOtherfile2, 2040, 1530, 2130, 285);
  selectfile2 = commandButton(this, "selectfile2", "...");
  selectfile2->setEnabled(false);
  place(selectfile2, 4230, 1530, 330, 285);

  Line2 = whiteLine(this, "Line2", QFrame::HLine);
  place(Line2, 0, 1890, 4680, 15);

  // A screen reader names each box by its label; the "..." buttons need words of their own.
  Label1->setBuddy(txtcarname);
  Label2->setBuddy(txtcodename);
  Label3->setBuddy(txtVIVFile);
  Label4->setBuddy(txtOtherFile);
  Label5->setBuddy(txtOtherfile2);
  selectviv->setAccessibleName("Choose the VIV file");
  selectfile->setAccessibleName("Choose the Vidwall picture");
  selectfile2->setAccessibleName("Choose the other file");

  cmdadd = commandButton(this, "cmdadd", "Add Car");
  cmdadd->setDefault(true);  // Enter in a box adds the car
  place(cmdadd, 2280, 1950, 1080, 300);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  place(cmdCancel, 3480, 1950, 1080, 300);
}

void addcar::connectEvents() {
  connect(selectviv, &QPushButton::clicked, this, &addcar::selectviv_Click);
  connect(selectfile, &QPushButton::clicked, this, &addcar::selectfile_Click);
  connect(selectfile2, &QPushButton::clicked, this, &addcar::selectfile2_Click);
  connect(cmdadd, &QPushButton::clicked, this, &addcar::cmdadd_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &addcar::cmdCancel_Click);
}

// Both file rows, box and button, are disabled, so only the two names can change; the VIV path is
// shown through shownPath.
void addcar::prefill(const QString& carName, const QString& vivFile) {
  txtcarname->setText(carName);
  txtVIVFile->setText(shownPath(vivFile.toStdString()));
  txtVIVFile->setEnabled(false);
  selectviv->setEnabled(false);
  txtOtherFile->setEnabled(false);
  selectfile->setEnabled(false);
}

// The box's own text becomes the start file; the folder applies only when the box is empty. The
// pattern "*.VIV" becomes the filter "*.VIV (*.VIV)".
bool addcar::pickFile(QLineEdit* box, const QString& title, const QString& pattern) {
  // Nothing chosen yet in this run: the player's downloads are where a car most likely is.
  const QString folder = lastFolder.isEmpty() ? downloadsFolder() : lastFolder;
  // One filter whose description is its pattern.
  const auto chosen = cd(this, {title, pattern + " (" + pattern + ")", QString::fromStdString(pathTextOf(box->text())), folder});
  // On cancel the box keeps its text and lastFolder stays as it was.
  if (!chosen) return false;
  const QString shown = shownPath(chosen->toStdString());
  box->setText(shown);
  // Keeps the chosen file's folder for the next picker in any Add Car dialog this run:
  // "C:\Cars\fast.viv" gives "C:\Cars". Separators go forward for QFileInfo and back to native
  // after.
  lastFolder = QDir::toNativeSeparators(QFileInfo(QDir::fromNativeSeparators(shown)).absolutePath());
  return true;
}

// After a choice the player goes on with the next box; Enter on "..." would open the picker again.
void addcar::selectviv_Click() {
  // With the Vidwall row disabled, as after prefill, focus skips to Add Car.
  if (pickFile(txtVIVFile, "Select VIV File", "*.VIV")) (txtOtherFile->isEnabled() ? static_cast<QWidget*>(txtOtherFile) : cmdadd)->setFocus();
}
void addcar::selectfile_Click() {
  if (pickFile(txtOtherFile, "Select Vidwall File", "*.qfs")) cmdadd->setFocus();
}
void addcar::selectfile2_Click() { pickFile(txtOtherfile2, "Select Other File 2", "*.*"); }

void addcar::cmdadd_Click() {
  // The name, the code and the first two file boxes go to the core; each box's shown text is
  // turned back into path text.
  const core::CarToAdd car{txtcarname->text().toStdString(), txtcodename->text().toStdString(),
                           pathTextOf(txtVIVFile->text()), pathTextOf(txtOtherFile->text())};
  const core::AddCarResult added = core::addCar(program.NFSHSDir, car);
  if (!added) {
    // The cause goes on a second line; returning here keeps the dialog and its fields open for
    // another try.
    CAllError(QString(messages::kAddCarFailed) + "\n" + cause(added, txtcodename->text()));
    return;
  }
  // The main window's car list is reloaded before closing, so it shows the new car.
  program.GetCurCars();
  accept();
}

// Maps each failure cause to its message: codeName fills the taken-name message, and where both
// apply the shown path fills %1 and the core's reason %2.
QString addcar::cause(const core::AddCarResult& result, const QString& codeName) {
  using core::AddCarCause;
  const QString path = shownPath(result.path);
  const QString reason = QString::fromStdString(result.reason);
  switch (result.cause) {
    case AddCarCause::Added: return {};
    case AddCarCause::CodeNameLength: return messages::kCodeNameLength;
    case AddCarCause::CodeNameCharacters: return messages::kCodeNameCharacters;
    case AddCarCause::CodeNameTaken: return QString(messages::kCodeNameTaken).arg(codeName);
    case AddCarCause::NoCarFile: return messages::kNoCarFile;
    // A damaged car file is described by the core's own reason text, unchanged.
    case AddCarCause::CarFileDamaged: return reason;
    case AddCarCause::CarFileMissing: return QString(messages::kCarFileGone).arg(path);
    case AddCarCause::FolderNotCreated: return QString(messages::kCarFolderNotCreated).arg(path, reason);
    case AddCarCause::CarFileNotCopied: return QString(messages::kCarFileNotCopied).arg(path, reason);
    case AddCarCause::PictureNotCopied: return QString(messages::kPictureNotCopied).arg(path, reason);
    case AddCarCause::NameNotWritten: return QString(messages::kNameNotWritten).arg(path);
  }
  // Reached only by a cause value outside the listed ones.
  return {};
}

void addcar::cmdCancel_Click() { done(Rejected); }


}  // namespace ui
