#include "modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace uitest {

namespace {
// Polls only while the test still holds the counter, so that a window a later test opens is
// never answered by an earlier test's handler.
void poll(std::function<void(QWidget*)> act, std::weak_ptr<int> counter, std::shared_ptr<QElapsedTimer> clock) {
  const std::shared_ptr<int> done = counter.lock();
  if (!done) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible()) {
    ++*done;
    act(modal);
    return;
  }
  if (clock->elapsed() > 10000) return;  // nothing appeared; the test's own checks fail
  QTimer::singleShot(10, [act, counter, clock] { poll(act, counter, clock); });
}
}  // namespace

std::shared_ptr<int> answerNextModal(std::function<void(QWidget*)> act) {
  auto done = std::make_shared<int>(0);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  std::weak_ptr<int> counter = done;
  QTimer::singleShot(0, [act, counter, clock] { poll(act, counter, clock); });
  return done;
}

namespace {
void answerBoxes(QMessageBox::StandardButton answer, std::weak_ptr<QStringList> texts) {
  const std::shared_ptr<QStringList> held = texts.lock();
  if (!held) return;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box && box->isVisible() && !box->property("answered").toBool()) {
    box->setProperty("answered", true);
    *held << box->text();
    QAbstractButton* button = box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok);
    if (button) button->click();
  }
  QTimer::singleShot(10, [answer, texts] { answerBoxes(answer, texts); });
}
}  // namespace

std::shared_ptr<QStringList> answerMessageBoxes(QMessageBox::StandardButton answer) {
  auto texts = std::make_shared<QStringList>();
  std::weak_ptr<QStringList> weak = texts;
  QTimer::singleShot(0, [answer, weak] { answerBoxes(answer, weak); });
  return texts;
}

std::shared_ptr<int> acknowledgeError(QString* text) {
  return answerNextModal([text](QWidget* window) {
    if (auto* box = window->findChild<QPlainTextEdit*>("txterror")) *text = box->toPlainText();
    clickButton(window, "OK");
  });
}

void clickButton(QWidget* window, const QString& caption) {
  for (auto* button : window->findChildren<QPushButton*>()) {
    if (button->text() == caption && button->isVisible()) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
}

}  // namespace uitest
