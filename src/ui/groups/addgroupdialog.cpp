#include "ui/groups/addgroupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include "core/groups.h"
#include "core/groupswitch.h"
#include "ui/common/controls.h"
#include "ui/common/dialogparts.h"
#include "ui/common/errorwindow.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"
#include "ui/common/refusedchange.h"

namespace ui {

AddGroupDialog::AddGroupDialog(std::string gameFolder, QWidget* parent) : ButtonDialog(parent), gameFolder(std::move(gameFolder)) {
  setObjectName("addgrps");
  setWindowTitle(tr("Add Group"));
  createControls();
  connectEvents();
  // Over the window that opened it, wherever the player has put that.
  if (parent) centreOn(this, *parent);
}

void AddGroupDialog::createControls() {
  setClientSize(this, 4680, 915);

  nameLabel = silverLabel(this, "Label1", tr("&Group Name : "));
  place(nameLabel, 120, 150, 1215, 255);
  nameBox = textBox(this, "txtcarname");
  place(nameBox, 1335, 120, 3225, 285);
  nameLabel->setBuddy(nameBox);  // what a screen reader calls the box

  footLine = addFootLine(this, "Line2", 0, 495, 4680);

  addButton = commandButton(this, "cmdadd", tr("&Add Group"));
  addButton->setDefault(true);  // Enter in the name box adds the group
  place(addButton, 2280, 570, 1080, 300);
  cancelButton = addCancelButton(this, "cmdCancel");
  place(cancelButton, 3480, 570, 1080, 300);
}

void AddGroupDialog::connectEvents() { connect(addButton, &QPushButton::clicked, this, &AddGroupDialog::addGroup); }

void AddGroupDialog::addGroup() {
  const QString name = nameBox->text();
  // A try whose folder could not be made leaves its record, as before; trying that name again
  // is no duplicate of another group.
  if (nameTaken(name) && !recordedByFailedTry.contains(name, Qt::CaseInsensitive)) {
    showError(messages::text(messages::kAddGroupFailed) + "\n" + messages::text(messages::kGroupNameTaken).arg(name));
    return;
  }
  const core::AddGroupResult created = createGroup(name);
  QString failed = messages::text(messages::kAddGroupFailed);
  switch (created.outcome) {
    case core::AddGroupOutcome::Added: return accept();
    // The player stopped it; the group is taken back, and the dialog waits with the name.
    case core::AddGroupOutcome::Stopped: return;
    case core::AddGroupOutcome::NotRecorded: failed += "\n" + messages::text(messages::kGroupsFileUnusable); break;
    case core::AddGroupOutcome::NotCopied: failed += "\n" + messages::text(messages::kGroupNotCopied); break;
    case core::AddGroupOutcome::RecordKept:
      recordedByFailedTry << name;
      failed += "\n" + messages::text(messages::kGroupRecordKept).arg(name);
      break;
    case core::AddGroupOutcome::FolderNotCreated: recordedByFailedTry << name; break;
  }
  // The place the system refused is the cause the player can act on; the rest says what failed.
  if (!created.refused.empty()) return reportFailedChange(this, messages::text(messages::kAddGroupFailed), created.refused);
  showError(failed);
}

core::AddGroupResult AddGroupDialog::createGroup(const QString& name) {
  // The copy of the traffic cars may take a while from a slow disk; a short one shows nothing.
  QProgressDialog progress(messages::text(messages::kCopyingGameFolders), tr("Cancel"), 0, 0, this);
  progress.setWindowTitle(tr("Add Group"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(progressDelayMs);
  progress.setAutoReset(false);
  const auto copying = [&progress](std::size_t copied, std::size_t total) {
    progress.setMaximum(static_cast<int>(total));
    progress.setValue(static_cast<int>(copied));
    return !progress.wasCanceled();
  };
  return core::addGroup(gameFolder, name.toStdString(), copying);
}

// Two groups of one name could not be told apart in the Active Group list.
bool AddGroupDialog::nameTaken(const QString& name) const {
  const auto groups = core::readGroups(gameFolder);
  if (!groups) return false;
  for (const auto& group : groups->records) {
    if (QString::fromStdString(group.displayName).compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace ui
