/*
 * Confirms and carries out removal of the car selected in the owning main window. The constructor
 * builds the controls, wires the two buttons and copies the car's name from the main window.
 * Remove asks core::removeCar to delete that car under program.NFSHSDir, then has the main window
 * reread its cars before the dialog closes with Accepted.
 */
#include "ui/removecar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cars.h"
#include "ui/controls.h"
#include "ui/errx.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"

namespace ui {

removecar::removecar(main& owner) : ButtonDialog(&owner), program(owner) {
  setObjectName("removecar");
  setWindowTitle("Remove Car");
  createControls();
  connectEvents();
  setEscapeButton(cmdCancel);
  // Runs last, once txtcarname exists, so the box shows the name the main window holds when the
  // dialog opens.
  Form_Load();
}

void removecar::createControls() {
  setClientSize(this, 4680, 1500);

  Label1 = silverLabel(this, "Label1", "This action cannot be undone. Are you sure you want to remove this car :");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(Label1, 120, 120, 4440, 435);

  txtcarname = textBox(this, "txtcarname");
  txtcarname->setReadOnly(true);
  txtcarname->setFrame(false);
  place(txtcarname, 120, 600, 4440, 285);
  Label1->setBuddy(txtcarname);  // what a screen reader calls the box

  Line2 = whiteLine(this, "Line2", QFrame::HLine);
  place(Line2, 0, 990, 4680, 15);

  cmdremove = commandButton(this, "cmdremove", "Remove Car");
  place(cmdremove, 2160, 1080, 1200, 330);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  place(cmdCancel, 3480, 1080, 1080, 330);
}

void removecar::connectEvents() {
  connect(cmdremove, &QPushButton::clicked, this, &removecar::cmdremove_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &removecar::cmdCancel_Click);
}

void removecar::Form_Load() { txtcarname->setText(program.txtcarname->text()); }

void removecar::cmdremove_Click() {
  // The car is the one selected at the moment of confirming.
  if (!core::removeCar(program.NFSHSDir, program.selectedCar())) {
    // On failure the dialog stays open and the car list is not reread.
    CAllError(messages::kRemoveCarFailed);
    return;
  }
  // Rereads the cars so the main window stops listing the removed one.
  program.GetCurCars();
  accept();
}

void removecar::cmdCancel_Click() { done(Rejected); }


}  // namespace ui
