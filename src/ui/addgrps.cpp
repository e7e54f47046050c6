#include "ui/addgrps.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include "core/groups.h"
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
  setEscapeButton(cmdCancel);
  // Over the main window wherever the player has put it.
  centreOn(this, program);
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
  cmdadd->setDefault(true);  // Enter in the name box adds the group
  place(cmdadd, 2280, 570, 1080, 300);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  place(cmdCancel, 3480, 570, 1080, 300);
}

void addgrps::connectEvents() {
  connect(cmdadd, &QPushButton::clicked, this, &addgrps::cmdadd_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &addgrps::cmdCancel_Click);
}

void addgrps::cmdadd_Click() {
  const QString name = txtcarname->text();
  // A try whose folder could not be made leaves its record, as before; trying that name again
  // is no duplicate of another group.
  if (nameTaken(name) && !recordedByFailedTry.contains(name, Qt::CaseInsensitive)) {
    CAllError(QString(messages::kAddGroupFailed) + "\n" + QString(messages::kGroupNameTaken).arg(name));
    return;
  }
  if (!addGroup(name)) {
    CAllError(messages::kAddGroupFailed);
    return;
  }
  program.GetCurCars();
  accept();
}

bool addgrps::addGroup(const QString& name) {
  // The copy of the traffic cars may take a while from a slow disk; a short one shows nothing.
  QProgressDialog progress(messages::kCopyingGameFolders, "Cancel", 0, 0, this);
  progress.setWindowTitle("Add Group");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoReset(false);
  const auto copying = [&progress](std::size_t copied, std::size_t total) {
    progress.setMaximum(static_cast<int>(total));
    progress.setValue(static_cast<int>(copied));
    return !progress.wasCanceled();
  };
  const core::AddGroupOutcome outcome = core::addGroup(program.NFSHSDir, name.toStdString(), copying);
  if (outcome == core::AddGroupOutcome::FolderNotCreated) recordedByFailedTry << name;
  return outcome == core::AddGroupOutcome::Added;
}

// Two groups of one name could not be told apart in the Active Group list.
bool addgrps::nameTaken(const QString& name) const {
  const auto groups = core::readGroups(program.NFSHSDir);
  if (!groups) return false;
  for (const auto& group : groups->records) {
    if (QString::fromStdString(group.displayName).compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void addgrps::cmdCancel_Click() { done(Rejected); }


}  // namespace ui
