/*
 * Asks the player before removing one installed car, then removes it. removeCar first tries the
 * desktop trash through moveCarToTrash. Only when the trash refuses, and the system allows changes
 * to both the car folder and the folder holding it, does it offer to delete the car outright
 * through core::removeCar. Each failure is reported and leaves the dialog open. The dialog closes
 * with Accepted once the car is trashed or deleted; Cancel and Escape close it with Rejected.
 */
#include "ui/cars/removecardialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "core/cars.h"
#include "core/refusal.h"
#include "ui/common/controls.h"
#include "ui/common/errorwindow.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/common/refusedchange.h"
#include "ui/cars/trash.h"

namespace ui {

RemoveCarDialog::RemoveCarDialog(std::string gameFolder, std::string code, const QString& fullName, QWidget* parent)
    : ButtonDialog(parent), gameFolder(std::move(gameFolder)), code(std::move(code)) {
  setObjectName("removecar");
  setWindowTitle(tr("Remove Car"));
  createControls();
  connectEvents();
  setEscapeButton(cancelButton);
  // Only after createControls, which is what makes carNameBox exist.
  carNameBox->setText(fullName);
}

void RemoveCarDialog::createControls() {
  setClientSize(this, 4680, 1500);

  questionLabel = silverLabel(this, "Label1", messages::text(messages::kRemoveCarQuestion));
  questionLabel->setWordWrap(true);
  questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(questionLabel, 120, 120, 4440, 435);

  carNameBox = textBox(this, "txtcarname");
  carNameBox->setReadOnly(true);
  carNameBox->setFrame(false);
  // Read, not typed in: the dialog opens on its buttons, where Enter answers.
  carNameBox->setFocusPolicy(Qt::ClickFocus);
  place(carNameBox, 120, 600, 4440, 285);
  questionLabel->setBuddy(carNameBox);  // what a screen reader calls the box

  buttonsDivider = whiteLine(this, "Line2", QFrame::HLine);
  place(buttonsDivider, 0, 990, 4680, 15);

  removeButton = commandButton(this, "cmdremove", tr("&Remove Car"));
  place(removeButton, 2160, 1080, 1200, 330);
  cancelButton = commandButton(this, "cmdCancel", tr("Cancel"));
  place(cancelButton, 3480, 1080, 1080, 330);
}

void RemoveCarDialog::connectEvents() {
  connect(removeButton, &QPushButton::clicked, this, &RemoveCarDialog::removeCar);
  // Rejected tells the caller that nothing was removed.
  connect(cancelButton, &QPushButton::clicked, this, [this] { done(Rejected); });
}

void RemoveCarDialog::removeCar() {
  const Trashed trashed = moveCarToTrash(gameFolder, code);
  // Nothing found where the car should be counts as a failure, not as a removal.
  if (trashed == Trashed::Missing) {
    showError(messages::text(messages::kRemoveCarFailed));
    return;
  }
  // The trash took only part of the car: the message names the code, and the dialog stays open.
  if (trashed == Trashed::Partly) {
    showError(messages::text(messages::kRemoveCarFailed) + "\n" + messages::text(messages::kTrashedPartly).arg(QString::fromStdString(code)));
    return;
  }
  if (trashed == Trashed::Refused) {
    // A folder the system will not let us change refuses the deletion too: nothing to ask.
    const std::string folder = core::carFolder(gameFolder, code);
    // Checks both the folder holding the car (the text before the car folder's last backslash) and
    // the car folder itself.
    const std::string refused = core::refusedPlace({folder.substr(0, folder.find_last_of('\\')), folder});
    if (!refused.empty()) {
      reportFailedChange(this, messages::text(messages::kRemoveCarFailed), refused);
      return;
    }
    // Deleting outright bypasses the trash, so it goes ahead only on a yes; a no leaves the car
    // and the dialog as they are.
    if (!askYesNo(this, messages::text(messages::kTrashRefused).arg(QString::fromStdString(code)), false)) return;
    const core::Change removed = core::removeCar(gameFolder, code);
    if (!removed) {
      reportFailedChange(this, messages::text(messages::kRemoveCarFailed), removed.refused);
      return;
    }
  }
  // Reached when the car was moved to the trash whole, or after the outright removal succeeded.
  accept();
}

}  // namespace ui
