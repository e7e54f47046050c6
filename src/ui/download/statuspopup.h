#pragma once
#include <QFrame>

class QLabel;

namespace ui {

// The status popup: an icon and one line telling how a transfer goes. No title bar and no
// taskbar entry; it stands centred on the window that owns it.
class StatusPopup : public QFrame {
  Q_OBJECT
 public:
  explicit StatusPopup(QWidget* owner);

  void setMessage(const QString& message);

 private:
  QLabel* icon;
  QLabel* messageLabel;
};

// Shows `message` in the popup, owned by and centred on `owner`, without waiting.
void showStatus(const QString& message, QWidget* owner);
void hideStatus();

}  // namespace ui
