#pragma once
// Answering the program's dialogs from a test, safely when a window other than the expected
// one comes: that one is closed, so that the test fails on its checks instead of hanging.
// As with answerNextModal, waiting stops when the test lets go of what these return.
#include <functional>
#include <memory>

#include <QPlainTextEdit>
#include <QString>

#include "modal.h"

namespace uitest {

// Runs `act` on the next modal window when it is a `Dialog`; the counter reaches 1 when it ran.
template <class Dialog>
std::shared_ptr<int> answerDialog(std::function<void(Dialog*)> act) {
  struct Answer {
    std::shared_ptr<int> waiting;
    int ran = 0;
  };
  auto answer = std::make_shared<Answer>();
  std::weak_ptr<Answer> weak = answer;
  answer->waiting = answerNextModal([act, weak](QWidget* modal) {
    auto* dialog = qobject_cast<Dialog*>(modal);
    if (const auto held = weak.lock(); held && dialog) {
      ++held->ran;
      act(dialog);
      return;
    }
    clickButton(modal, "OK");
    modal->close();
  });
  return std::shared_ptr<int>(answer, &answer->ran);
}

// The text of the next error window, which is answered with OK; empty while none came.
inline std::shared_ptr<QString> expectError() {
  struct Answer {
    std::shared_ptr<int> waiting;
    QString text;
  };
  auto answer = std::make_shared<Answer>();
  std::weak_ptr<Answer> weak = answer;
  answer->waiting = answerNextModal([weak](QWidget* modal) {
    const auto held = weak.lock();
    if (auto* box = modal->findChild<QPlainTextEdit*>("txterror"); held && box) held->text = box->toPlainText();
    clickButton(modal, "OK");
  });
  return std::shared_ptr<QString>(answer, &answer->text);
}

}  // namespace uitest
