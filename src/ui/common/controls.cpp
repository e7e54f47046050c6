#include "ui/common/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/common/look.h"

namespace ui {

QLabel* silverLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  makeSilver(label);
  return label;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // A dialog's buttons act on click only; Enter in a box must not press one.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* textBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // The style draws a box's frame a shade darker than the window colour, which on black would
  // leave the box without a visible edge.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, kSilver);
  box->setPalette(palette);
  return box;
}

QFrame* whiteLine(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Plain);
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  line->setPalette(palette);
  return line;
}

ButtonDialog::ButtonDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

// Escape, and a window manager's close: the dialog's own way out, with whatever that button does.
void ButtonDialog::reject() {
  if (escapeButton && escapeButton->isEnabled()) escapeButton->click();
}

LinkLabel::LinkLabel(QWidget* parent, const char* name) : QLabel(parent) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

QRect LinkLabel::frameRect() const {
  return QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()), frame.size(),
                             contentsRect());
}

void LinkLabel::setFrame(const QImage& next, const QRect& changed) {
  const bool resized = next.size() != frame.size();
  if (resized) update(frameRect());
  frame = next;
  update(resized ? frameRect() : changed.translated(frameRect().topLeft()));
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  if (frame.isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QPoint origin = frameRect().topLeft();
  // Only what is repainted is converted to the screen's format: a frame's change is mostly small.
  for (const QRect& area : event->region()) {
    const QRect part = area.translated(-origin) & frame.rect();
    if (!part.isEmpty()) painter.drawImage(part.topLeft() + origin, frame.copy(part));
  }
}

namespace {
// Every box carries the program's name.
constexpr const char* kBoxTitle = "Pitwright";
}  // namespace

// The box is its owner's child, so it must not live on the stack: an owner that goes while the
// box waits (a download that ends under its question unloads the window) takes the box along.
namespace {
QMessageBox* questionBox(QWidget* owner, const Question& question) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, question.title, question.text, question.buttons, owner);
  box->setDefaultButton(question.preset);
  return box;
}
}  // namespace

QMessageBox::StandardButton showQuestion(QWidget* owner, const Question& question) {
  QPointer<QMessageBox> box = questionBox(owner, question);
  const auto chosen = static_cast<QMessageBox::StandardButton>(box->exec());
  if (!box) return QMessageBox::NoButton;
  delete box;
  return chosen;
}

void showMessage(QWidget* owner, const QString& text) {
  answerQuestion(owner, {kBoxTitle, text, QMessageBox::Ok, QMessageBox::Ok});
}

QMessageBox* openYesNo(QWidget* owner, const QString& text) {
  QMessageBox* box = questionBox(owner, {kBoxTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();
  return box;
}

bool askYesNo(QWidget* owner, const QString& text, bool yesByDefault) {
  const auto preset = yesByDefault ? QMessageBox::Yes : QMessageBox::No;
  return answerQuestion(owner, {kBoxTitle, text, QMessageBox::Yes | QMessageBox::No, preset}) == QMessageBox::Yes;
}

void ButtonDialog::keyPressEvent(QKeyEvent* event) {
  // A box that is only read is no place to confirm from: Enter there presses nothing.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const auto* box = qobject_cast<const QLineEdit*>(focusWidget());
  if (enter && box && box->isReadOnly()) return;
  if (!pressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

bool pressFocusedButton(QWidget* window, const QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || event->modifiers() != Qt::NoModifier) return false;
  auto* button = qobject_cast<QPushButton*>(window->focusWidget());
  if (!button || !button->isEnabled()) return false;
  button->click();
  return true;
}

int selectedRow(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

QString selectedText(const QListWidget* list) {
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void centreOnScreen(QWidget* window, const QWidget* reference) {
  const QScreen* screen = reference ? reference->screen() : nullptr;
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - window->rect().center());
}

void centreOn(QWidget* window, const QWidget& owner) {
  window->move(owner.frameGeometry().center() - window->rect().center());
}

}  // namespace ui
