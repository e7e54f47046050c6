#include "ui/download/statuspopup.h"

#include <QLabel>
#include <QPointer>
#include <QStyle>

#include "ui/common/controls.h"
#include "ui/common/look.h"

namespace ui {

namespace {
// One popup for the program, as there is one line of news at a time.
QPointer<StatusPopup> popup;
}  // namespace

StatusPopup::StatusPopup(QWidget* owner) : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("cfo");
  // It reports; the focus stays where the user had it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::Box);
  setClientSize(this, 3600, 720);

  icon = new QLabel(this);
  icon->setObjectName("Image1");
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  place(icon, 120, 120, 480, 480);

  messageLabel = new QLabel(this);
  messageLabel->setObjectName("infomer");
  messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  place(messageLabel, 720, 120, 2760, 480);
}

void StatusPopup::setMessage(const QString& message) { messageLabel->setText(message); }

void showStatus(const QString& message, QWidget* owner) {
  if (popup && popup->parentWidget() != owner) delete popup.data();
  if (!popup) popup = new StatusPopup(owner);
  popup->setMessage(message);
  if (owner) centreOn(popup.data(), *owner);
  popup->show();
}

void hideStatus() {
  if (popup) popup->hide();
}

}  // namespace ui
