#include "modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/common/controls.h"

namespace uitest {

namespace {
// How many answerNextModal handlers still wait for their window: a question shown while none
// waits would wait for ever.
int waiting = 0;

// Polls only while the test still holds the counter, so that a window a later test opens is
// never answered by an earlier test's handler.
void poll(std::function<void(QWidget*)> act, std::weak_ptr<int> counter, std::shared_ptr<QElapsedTimer> clock) {
  const std::shared_ptr<int> done = counter.lock();
  if (!done) {
    --waiting;
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible()) {
    --waiting;
    ++*done;
    act(modal);
    return;
  }
  if (clock->elapsed() > 10000) {  // nothing appeared; the test's own checks fail
    --waiting;
    return;
  }
  QTimer::singleShot(10, [act, counter, clock] { poll(act, counter, clock); });
}

// Closes the modal windows a failed test leaves open, one after the other, so that it ends.
void rejectModals() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog) return;
  dialog->reject();
  QTimer::singleShot(0, rejectModals);
}
}  // namespace

std::shared_ptr<int> answerNextModal(std::function<void(QWidget*)> act) {
  auto done = std::make_shared<int>(0);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  std::weak_ptr<int> counter = done;
  ++waiting;
  QTimer::singleShot(0, [act, counter, clock] { poll(act, counter, clock); });
  return done;
}

namespace {
struct Answering {
  QMessageBox::StandardButton answer;
  std::weak_ptr<QStringList> texts;  // one of the two records what is asked
  std::weak_ptr<QList<ui::Question>> questions;
  bool held() const { return !texts.expired() || !questions.expired(); }
};
// The latest answering a test still holds takes the box.
std::vector<Answering>& answering() {
  static std::vector<Answering> held;
  return held;
}
QMessageBox::StandardButton answerOrShow(QWidget* owner, const ui::Question& question) {
  auto& held = answering();
  std::erase_if(held, [](const Answering& entry) { return !entry.held(); });
  if (held.empty()) {
    if (waiting > 0) return ui::showQuestion(owner, question);
    // Nothing of the test's would answer it: the test fails now, with the question, and the
    // question is answered as Escape answers it.
    QTest::qFail(qPrintable("an unexpected question: " + question.text), __FILE__, __LINE__);
    QTimer::singleShot(0, rejectModals);
    if (question.buttons.testFlag(QMessageBox::No)) return QMessageBox::No;
    return question.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
  }
  const Answering& latest = held.back();
  if (const auto texts = latest.texts.lock()) *texts << question.text;
  if (const auto questions = latest.questions.lock()) *questions << question;
  return question.buttons.testFlag(latest.answer) ? latest.answer : QMessageBox::Ok;
}
}  // namespace

void failOnUnexpectedQuestions() { ui::answerQuestion = answerOrShow; }

std::shared_ptr<QStringList> answerMessageBoxes(QMessageBox::StandardButton answer) {
  auto texts = std::make_shared<QStringList>();
  answering().push_back({answer, texts, {}});
  ui::answerQuestion = answerOrShow;
  return texts;
}

std::shared_ptr<QList<ui::Question>> answerQuestions(QMessageBox::StandardButton answer) {
  auto questions = std::make_shared<QList<ui::Question>>();
  answering().push_back({answer, {}, questions});
  ui::answerQuestion = answerOrShow;
  return questions;
}

std::shared_ptr<int> acknowledgeError(QString* text) {
  return answerNextModal([text](QWidget* window) {
    if (auto* box = window->findChild<QPlainTextEdit*>("txterror")) *text = box->toPlainText();
    clickButton(window, "OK");
  });
}

void clickButton(QWidget* window, const QString& caption) {
  for (auto* button : window->findChildren<QPushButton*>()) {
    // The caption as read: an access key's "&" is no part of it.
    if (QString(button->text()).remove('&') == caption && button->isVisible()) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
}

}  // namespace uitest
