/*
 * Collects a new car for the game folder and hands it to core::addCar. The "..." buttons open a
 * file picker that starts from the last folder chosen in the dialog, and put the choice into their
 * box in shown form. Add turns the boxes back into path text and asks once per VIV file whether a
 * mesh that cannot be read may be added anyway. It then either reports the failure with its cause
 * or accepts. prefill locks the VIV and Vidwall rows for a car whose file is already known.
 */
#include "ui/cars/addcardialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "core/carfile.h"
#include "core/cars.h"
#include "platform/filesystem.h"
#include "ui/common/controls.h"
#include "ui/common/errorwindow.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/cars/trash.h"
#include "ui/common/paths.h"
#include "ui/common/refusedchange.h"

namespace ui {

std::optional<QString> openFileDialog(QWidget* parent, const FileRequest& request) {
  QString start = request.folder;
  // A file already named opens the picker on it, in native form; otherwise the picker opens in the
  // folder.
  if (!request.fileName.isEmpty()) {
    start = QString::fromStdU16String(platform::fs::nativePath(request.fileName.toStdString()).u16string());
  }
  QFileDialog dialog(parent, request.title, start, request.filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const std::optional<QString> chosen = runFilePicker(dialog);
  // Cancelling, or an empty choice, gives no file.
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  // The choice goes through UTF-16 into a filesystem path and comes back as path text.
  return QString::fromStdString(platform::fs::pathText(std::filesystem::path(chosen->toStdU16String())));
}

AddCarDialog::AddCarDialog(std::string gameFolder, QWidget* parent) : ButtonDialog(parent), gameFolder(std::move(gameFolder)) {
  setObjectName("addcar");
  setWindowTitle(tr("Add Car"));
  createControls();
  connectEvents();
  // Escape works the Cancel button, which rejects the dialog.
  setEscapeButton(cancelButton);
}

void AddCarDialog::createControls() {
  // Every place below falls within these 4680 by 2280, and the dividers run its full width.
  setClientSize(this, 4680, 2280);

  // Rows of labels, boxes and "..." buttons, two white lines between the groups of rows.
  fullNameLabel = silverLabel(this, "Label1", tr("&Full Name : "));
  place(fullNameLabel, 120, 120, 1920, 255);
  fullNameBox = textBox(this, "txtcarname");
  place(fullNameBox, 2040, 90, 2520, 285);

  codeNameLabel = silverLabel(this, "Label2", tr("&Unique Code Name (4) :"));
  place(codeNameLabel, 120, 450, 1920, 255);
  codeNameBox = textBox(this, "txtcodename");
  // The code name box takes no more than core::kCodeNameLength characters.
  codeNameBox->setMaxLength(static_cast<int>(core::kCodeNameLength));
  place(codeNameBox, 2040, 420, 2520, 285);

  namesDivider = whiteLine(this, "Line1", QFrame::HLine);
  place(namesDivider, 0, 780, 4680, 15);

  vivFileLabel = silverLabel(this, "Label3", tr("&VIV File :"));
  place(vivFileLabel, 120, 900, 1920, 255);
  vivFileBox = textBox(this, "txtVIVFile");
  place(vivFileBox, 2040, 870, 2130, 285);
  chooseVivButton = commandButton(this, "selectviv", "...");
  place(chooseVivButton, 4230, 870, 330, 285);

  vidwallLabel = silverLabel(this, "Label4", tr("Vi&dwall :"));
  place(vidwallLabel, 120, 1230, 1920, 255);
  vidwallBox = textBox(this, "txtOtherFile");
  place(vidwallBox, 2040, 1200, 2130, 285);
  chooseVidwallButton = commandButton(this, "selectfile", "...");
  place(chooseVidwallButton, 4230, 1200, 330, 285);

  otherFileLabel = silverLabel(this, "Label5", tr("Other File : "));
  // The Other File row is disabled here and nothing in the dialog enables it; its box also gets a
  // dark grey base.
  otherFileLabel->setEnabled(false);
  place(otherFileLabel, 120, 1560, 1920, 255);
  otherFileBox = textBox(this, "txtOtherfile2");
  otherFileBox->setEnabled(false);
  QPalette grey = otherFileBox->palette();
  grey.setColor(QPalette::Base, kDarkGrey);
  otherFileBox->setPalette(grey);
  place(otherFileBox, 2040, 1530, 2130, 285);
  chooseOtherButton = commandButton(this, "selectfile2", "...");
  chooseOtherButton->setEnabled(false);
  place(chooseOtherButton, 4230, 1530, 330, 285);

  filesDivider = whiteLine(this, "Line2", QFrame::HLine);
  place(filesDivider, 0, 1890, 4680, 15);

  // A screen reader names each box by its label; the "..." buttons need words of their own.
  fullNameLabel->setBuddy(fullNameBox);
  codeNameLabel->setBuddy(codeNameBox);
  vivFileLabel->setBuddy(vivFileBox);
  vidwallLabel->setBuddy(vidwallBox);
  otherFileLabel->setBuddy(otherFileBox);
  chooseVivButton->setAccessibleName(tr("Choose the VIV file"));
  chooseVidwallButton->setAccessibleName(tr("Choose the Vidwall picture"));
  chooseOtherButton->setAccessibleName(tr("Choose the other file"));

  addButton = commandButton(this, "cmdadd", tr("&Add Car"));
  addButton->setDefault(true);  // Enter in a box adds the car
  place(addButton, 2280, 1950, 1080, 300);
  cancelButton = commandButton(this, "cmdCancel", tr("Cancel"));
  place(cancelButton, 3480, 1950, 1080, 300);
}

void AddCarDialog::connectEvents() {
  connect(chooseVivButton, &QPushButton::clicked, this, &AddCarDialog::chooseVivFile);
  connect(chooseVidwallButton, &QPushButton::clicked, this, &AddCarDialog::chooseVidwall);
  connect(chooseOtherButton, &QPushButton::clicked, this, &AddCarDialog::chooseOtherFile);
  connect(addButton, &QPushButton::clicked, this, &AddCarDialog::addCar);
  // Cancel rejects the dialog without adding anything.
  connect(cancelButton, &QPushButton::clicked, this, [this] { done(Rejected); });
}

void AddCarDialog::prefill(const QString& carName, const QString& vivFile) {
  fullNameBox->setText(carName);
  vivFileBox->setText(shownPath(vivFile.toStdString()));
  // With the VIV file given, its row and the Vidwall row are locked, leaving only the names to
  // type. The Vidwall box keeps whatever text it held, and addCar still passes it on.
  vivFileBox->setEnabled(false);
  chooseVivButton->setEnabled(false);
  vidwallBox->setEnabled(false);
  chooseVidwallButton->setEnabled(false);
}

QString AddCarDialog::codeName() const { return codeNameBox->text(); }

// The text goes in as given, unlike prefill, which passes it through shownPath first.
void AddCarDialog::setCarFile(const QString& vivFile) { vivFileBox->setText(vivFile); }

// With "*.VIV" the filter reads "*.VIV (*.VIV)". The picker starts on the file already in the box,
// turned back into path text. It returns false on cancel, leaving the box and the remembered
// folder as they were.
bool AddCarDialog::pickFile(QLineEdit* box, const QString& title, const QString& pattern) {
  // Nothing chosen yet in this run: the player's downloads are where a car most likely is.
  const QString folder = lastFolder.isEmpty() ? downloadsFolder() : lastFolder;
  // One filter whose description is its pattern.
  const auto chosen =
      fileDialog(this, {title, pattern + " (" + pattern + ")", QString::fromStdString(pathTextOf(box->text())), folder});
  if (!chosen) return false;
  const QString shown = shownPath(chosen->toStdString());
  box->setText(shown);
  // The shown text goes back to '/' separators for QFileInfo, and its folder back to native ones;
  // the next picker in this dialog opens there.
  lastFolder = QDir::toNativeSeparators(QFileInfo(QDir::fromNativeSeparators(shown)).absolutePath());
  return true;
}

// After a choice the player goes on with the next box; Enter on "..." would open the picker again.
void AddCarDialog::chooseVivFile() {
  // A chosen VIV moves the focus to Vidwall, or to Add when prefill has locked Vidwall.
  if (!pickFile(vivFileBox, tr("Select VIV File"), "*.VIV")) return;
  (vidwallBox->isEnabled() ? static_cast<QWidget*>(vidwallBox) : addButton)->setFocus();
}
void AddCarDialog::chooseVidwall() {
  if (pickFile(vidwallBox, tr("Select Vidwall File"), "*.qfs")) addButton->setFocus();
}
void AddCarDialog::chooseOtherFile() { pickFile(otherFileBox, tr("Select Other File 2"), "*.*"); }

void AddCarDialog::addCar() {
  core::CarToAdd car{fullNameBox->text().toStdString(), codeNameBox->text().toStdString(),
                           pathTextOf(vivFileBox->text()), pathTextOf(vidwallBox->text())};
  // Asked once for a file: a second try after a wrong code name does not ask again.
  car.unreadableMeshAccepted = car.vivFile == meshAcceptedFor;
  car.setAside = setAsidePicture(car.vidwallFile);
  core::AddCarResult added = core::addCar(gameFolder, car);
  // A mesh that cannot be read is the one failure the player may overrule. No, the default, leaves
  // the dialog open as it was; Yes remembers this VIV file and adds again with the mesh accepted.
  if (added.cause == core::AddCarCause::MeshUnreadable) {
    if (!askYesNo(this, messages::text(messages::kMeshUnreadable).arg(messages::text(added.fault)), false)) return;
    meshAcceptedFor = car.vivFile;
    car.unreadableMeshAccepted = true;
    added = core::addCar(gameFolder, car);
  }
  if (!added) {
    // A refusal says why in words of its own.
    const QString failed = messages::text(messages::kAddCarFailed);
    // Without a refusal, the general message gets a line saying why; with one, the refusal's own
    // words stand in for that line.
    reportFailedChange(this, added.refused.empty() ? failed + "\n" + cause(added, codeNameBox->text()) : failed,
                       added.refused);
    return;
  }
  // Only a car that was added closes the dialog as accepted.
  accept();
}

QString AddCarDialog::cause(const core::AddCarResult& result, const QString& codeName) {
  using core::AddCarCause;
  const QString path = shownPath(result.path);
  const QString reason = QString::fromStdString(result.reason);
  switch (result.cause) {
    // A car that was added has no cause to give.
    case AddCarCause::Added: return {};
    case AddCarCause::CodeNameLength: return messages::text(messages::kCodeNameLength);
    case AddCarCause::CodeNameCharacters: return messages::text(messages::kCodeNameCharacters);
    case AddCarCause::CodeNameTaken: return messages::text(messages::kCodeNameTaken).arg(codeName);
    case AddCarCause::NoCarFile: return messages::text(messages::kNoCarFile);
    case AddCarCause::CarFileDamaged:
    // Both carry their own fault, which messages::text turns into words.
    case AddCarCause::MeshUnreadable: return messages::text(result.fault);
    case AddCarCause::CarFileMissing: return messages::text(messages::kCarFileGone).arg(path);
    // The path fills the message's first place and the reason its second.
    case AddCarCause::FolderNotCreated: return messages::text(messages::kCarFolderNotCreated).arg(path, reason);
    case AddCarCause::CarFileNotCopied: return messages::text(messages::kCarFileNotCopied).arg(path, reason);
    case AddCarCause::PictureNotCopied: return messages::text(messages::kPictureNotCopied).arg(path, reason);
    case AddCarCause::NameNotWritten: return messages::text(messages::kNameNotWritten).arg(path);
  }
  // Reached only by a cause the switch does not list, and it gives no text.
  return {};
}

}  // namespace ui
