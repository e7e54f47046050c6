#include "ui/addgrps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/groupswitch.h"
#include "ui/controls.h"
#include "ui/errx.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"

namespace ui {

// The main window is the Qt parent only so that the dialog gets no taskbar entry of its own.
addgrps::addgrps(main& program) : ButtonDialog(&program), program(program) {
  setObjectName("addgrps");
  setWindowTitle("Add Group");
  createControls();
  connectEvents();
  centreOnScreen(this, &program);
}

void addgrps::createControls() {
  setClientSize(this, 4680, 915);

  Label1 = silverLabel(this, "Label1", "Group Name : ");
  place(Label1, 120, 150, 1215, 255);
  txtcarname = textBox(this, "txtcarname");
  place(txtcarname, 1335, 120, 3225, 285);
  Label1->setBuddy(txtcarname);  // what a screen reader calls the box

  Line2 = whiteLine(this, "Line2", QFrame::HLine);
  place(Line2, 0, 495, 4680, 15);

  cmdadd = commandButton(this, "cmdadd", "Add Group");
  place(cmdadd, 2280, 570, 1080, 300);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  place(cmdCancel, 3480, 570, 1080, 300);
}

void addgrps::connectEvents() {
  connect(cmdadd, &QPushButton::clicked, this, &addgrps::cmdadd_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &addgrps::cmdCancel_Click);
}

void addgrps::cmdadd_Click() {
  if (!core::addGroup(program.NFSHSDir, txtcarname->text().toStdString())) {
    CAllError(messages::kAddGroupFailed);
    return;
  }
  program.GetCurCars();
  accept();
}

void addgrps::cmdCancel_Click() { done(Rejected); }


}  // namespace ui
