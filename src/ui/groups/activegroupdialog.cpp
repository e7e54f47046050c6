#include "ui/groups/activegroupdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

ActiveGroupDialog::ActiveGroupDialog(std::string gameFolder, QWidget* parent)
    : ButtonDialog(parent), gameFolder(std::move(gameFolder)) {
  setObjectName("activegrps");
  setWindowTitle(tr("Active Group"));
  createControls();
  connectEvents();
  // Over the window that opened it, wherever the player has put that.
  if (parent) centreOn(this, *parent);
}

void ActiveGroupDialog::createControls() {
  setClientSize(this, 4680, 3165);

  // Left column: the groups.
  groupsLabel = silverLabel(this, "Label2", tr("&GROUPS :"));
  place(groupsLabel, 120, 120, 1680, 255);
  groupList = new QListWidget(this);
  groupList->setObjectName("lstgrps");
  place(groupList, 120, 420, 1680, 2625);

  columnLine = whiteLine(this, "Line1", QFrame::VLine);
  place(columnLine, 1920, 0, 15, 3165);

  // Right part: the chosen group, the note, and the buttons below a line.
  activeLabel = silverLabel(this, "Label1", tr("ACTIVE GROUP :"));
  place(activeLabel, 2040, 120, 2520, 255);
  activeGroupBox = textBox(this, "txtactgrp");
  activeGroupBox->setReadOnly(true);
  activeGroupBox->setFrame(false);
  // Read, not typed in: Tab passes it by.
  activeGroupBox->setFocusPolicy(Qt::ClickFocus);
  place(activeGroupBox, 2040, 420, 2520, 285);
  // What a screen reader calls the list and the box.
  groupsLabel->setBuddy(groupList);
  groupList->setAccessibleName(tr("GROUPS :"));
  activeLabel->setBuddy(activeGroupBox);

  noteLabel = silverLabel(
      this, "Label3", tr("Only the cars of the active group are in the game. Help > Groups tells more."));
  noteLabel->setWordWrap(true);
  noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(noteLabel, 2040, 1200, 2520, 855);

  footLine = addFootLine(this, "Line2", 1920, 2640, 2760);

  setActiveButton = commandButton(this, "cmdCancel", tr("&Set Active Group"));
  // Enter on the list makes the chosen group active.
  setActiveButton->setDefault(true);
  place(setActiveButton, 2040, 2730, 1560, 330);
  cancelButton = addCancelButton(this, "Command1");
  place(cancelButton, 3720, 2730, 840, 330);
}

void ActiveGroupDialog::connectEvents() {
  connect(groupList, &QListWidget::itemSelectionChanged, this, &ActiveGroupDialog::showChosenGroup);
  connect(setActiveButton, &QPushButton::clicked, this, &ActiveGroupDialog::setActiveGroup);
}

bool ActiveGroupDialog::fill() {
  groupList->clear();
  folders.clear();
  activeRow = -1;
  core::Text fault;
  const auto groups = core::readGroups(gameFolder, fault);
  fileFault = messages::text(fault);
  if (!groups) return false;
  for (const auto& group : groups->records) {
    groupList->addItem(QString::fromStdString(group.displayName));
    folders.push_back(group.folderName);
  }
  const long long position = groups->activePosition;
  if (position < -1 || position >= static_cast<long long>(groups->records.size())) return false;
  groupList->setCurrentRow(static_cast<int>(position));
  activeRow = static_cast<int>(position);
  return true;
}

void ActiveGroupDialog::showChosenGroup() {
  activeGroupBox->setText(selectedText(groupList));
  // A long name shows from its start, as the box showed it before the user scrolled it.
  activeGroupBox->setCursorPosition(0);
}

std::string ActiveGroupDialog::folderAt(int row) const {
  return row >= 0 && row < static_cast<int>(folders.size()) ? folders[static_cast<std::size_t>(row)] : std::string();
}

void ActiveGroupDialog::setActiveGroup() {
  const int chosen = selectedRow(groupList);
  const int active = activeRow;
  // Only a real switch asks: with no group known as active, or the same one chosen, nothing moves.
  const bool other = chosen >= 0 && active >= 0 && chosen != active;
  if (other && core::groupLacksTraffic(gameFolder, folderAt(chosen)) &&
      !askYesNo(this, messages::text(messages::kNoTrafficFolder), false)) {
    return;
  }
  const core::Change switched =
      core::switchGroup(gameFolder, folderAt(active), folderAt(chosen), chosen + 1);
  if (!switched) {
    reportFailedChange(this, messages::text(messages::kSetGroupFailed), switched.refused);
    return;
  }
  accept();
}

}  // namespace ui
