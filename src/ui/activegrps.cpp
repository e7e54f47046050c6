#include "ui/activegrps.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/groups.h"
#include "core/groupswitch.h"
#include "ui/controls.h"
#include "ui/errx.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"

namespace ui {

namespace {

// The entry at `row`, empty text when there is none.
std::string entry(const QListWidget* list, int row) {
  const QListWidgetItem* item = list->item(row);
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

// The main window is the Qt parent only so that the dialog gets no taskbar entry of its own.
activegrps::activegrps(main& program) : ButtonDialog(&program), program(program) {
  setObjectName("activegrps");
  setWindowTitle("Active Group");
  createControls();
  connectEvents();
  setEscapeButton(Command1);
  // Over the main window wherever the player has put it.
  centreOn(this, program);
}

void activegrps::createControls() {
  setClientSize(this, 4680, 3165);

  // Left column: the groups.
  Label2 = silverLabel(this, "Label2", "GROUPS :");
  place(Label2, 120, 120, 1680, 255);
  lstgrps = new QListWidget(this);
  lstgrps->setObjectName("lstgrps");
  place(lstgrps, 120, 420, 1680, 2625);
  lstdirs = new QListWidget(this);
  lstdirs->setObjectName("lstdirs");
  lstdirs->hide();

  Line1 = whiteLine(this, "Line1", QFrame::VLine);
  place(Line1, 1920, 0, 15, 3165);

  // Right part: the chosen group, the note, and the buttons below a line.
  Label1 = silverLabel(this, "Label1", "ACTIVE GROUP :");
  place(Label1, 2040, 120, 2520, 255);
  txtactgrp = textBox(this, "txtactgrp");
  txtactgrp->setReadOnly(true);
  txtactgrp->setFrame(false);
  place(txtactgrp, 2040, 420, 2520, 285);
  // What a screen reader calls the list and the box.
  lstgrps->setAccessibleName(Label2->text());
  Label1->setBuddy(txtactgrp);

  Label3 = silverLabel(
      this, "Label3", "Please see HELP/GROUPS for important information on getting this feature to work.");
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(Label3, 2040, 1200, 2520, 855);

  Line2 = whiteLine(this, "Line2", QFrame::HLine);
  place(Line2, 1920, 2640, 2760, 15);

  cmdCancel = commandButton(this, "cmdCancel", "Set Active Group");
  place(cmdCancel, 2040, 2730, 1560, 330);
  Command1 = commandButton(this, "Command1", "Cancel");
  place(Command1, 3720, 2730, 840, 330);
}

void activegrps::connectEvents() {
  connect(lstgrps, &QListWidget::itemSelectionChanged, this, &activegrps::lstgrps_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &activegrps::cmdCancel_Click);
  connect(Command1, &QPushButton::clicked, this, &activegrps::Command1_Click);
}

bool activegrps::fill() {
  lstgrps->clear();
  lstdirs->clear();
  const auto groups = core::readGroups(program.NFSHSDir);
  if (!groups) return false;
  for (const auto& group : groups->records) {
    lstgrps->addItem(QString::fromStdString(group.displayName));
    lstdirs->addItem(QString::fromStdString(group.folderName));
  }
  const long long position = groups->activePosition;
  if (position < -1 || position >= static_cast<long long>(groups->records.size())) return false;
  lstgrps->setCurrentRow(static_cast<int>(position));
  lstdirs->setCurrentRow(static_cast<int>(position));
  return true;
}

void activegrps::lstgrps_Click() {
  txtactgrp->setText(selectedText(lstgrps));
  // A long name shows from its start, as the box showed it before the user scrolled it.
  txtactgrp->setCursorPosition(0);
}

void activegrps::cmdCancel_Click() {
  // lstdirs keeps the row of the group that was active when the dialog opened.
  const int chosen = selectedRow(lstgrps);
  // Only a real switch asks: with no group known as active, or the same one chosen, nothing moves.
  const bool other = chosen >= 0 && selectedRow(lstdirs) >= 0 && chosen != selectedRow(lstdirs);
  if (other && core::groupLacksTraffic(program.NFSHSDir, entry(lstdirs, chosen)) &&
      !askYesNo(this, messages::kNoTrafficFolder, false)) {
    return;
  }
  if (!core::switchGroup(program.NFSHSDir, entry(lstdirs, selectedRow(lstdirs)), entry(lstdirs, chosen), chosen + 1)) {
    CAllError(messages::kSetGroupFailed);
    return;
  }
  program.GetCurCars();
  accept();
}

void activegrps::Command1_Click() { done(Rejected); }


}  // namespace ui
