#include "ui/common/dialogparts.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/common/controls.h"
#include "ui/common/look.h"

namespace ui {

QFrame* addFootLine(QWidget* dialog, const char* name, int left, int top, int width) {
  QFrame* line = whiteLine(dialog, name, QFrame::HLine);
  place(line, left, top, width, kTwipsPerPixel);
  return line;
}

QPushButton* addCancelButton(ButtonDialog* dialog, const char* name, const QString& caption) {
  // Without a caption of its own: "Cancel" in the language in use.
  QPushButton* button = commandButton(
      dialog, name, caption.isEmpty() ? QCoreApplication::translate("ui::ButtonDialog", "Cancel") : caption);
  // done(), not reject(): the dialog's reject() is Escape, which presses this button.
  QObject::connect(button, &QPushButton::clicked, dialog, [dialog] { dialog->done(QDialog::Rejected); });
  dialog->setEscapeButton(button);
  return button;
}

}  // namespace ui
