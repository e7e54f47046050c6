#pragma once
// Answering the program's dialogs from a test, safely when a window other than the expected
// one comes: that one is closed, so that the test fails on its checks instead of hanging.
#include <functional>
#include <memory>

#include <QPlainTextEdit>
#include <QString>

#include "modal.h"

namespace uitest {

// Runs `act` on the next modal window when it is a `Dialog`; the counter reaches 1 when it ran.
template <class Dialog>
std::shared_ptr<int> answerDialog(std::function<void(Dialog*)> act) {
  auto ran = std::make_shared<int>(0);
  answerNextModal([act, ran](QWidget* modal) {
    if (auto* dialog = qobject_cast<Dialog*>(modal)) {
      ++*ran;
      act(dialog);
      return;
    }
    clickButton(modal, "OK");
    modal->close();
  });
  return ran;
}

// The text of the next error window, which is answered with OK; empty while none came.
inline std::shared_ptr<QString> expectError() {
  auto text = std::make_shared<QString>();
  answerNextModal([text](QWidget* modal) {
    if (auto* box = modal->findChild<QPlainTextEdit*>("txterror")) *text = box->toPlainText();
    clickButton(modal, "OK");
  });
  return text;
}

}  // namespace uitest
