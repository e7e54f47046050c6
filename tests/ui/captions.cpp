/*
 * Walks a window's labels, buttons and group boxes and fails the running test at the first caption
 * whose drawn text overflows its room, then checks that each visible text box, list and button has
 * a spoken name. shownText removes access-key marks before measuring. captionRoom asks the style
 * for the room of a button's caption. fits measures with the control's own font metrics, either
 * word-wrapped or line by line, and reports through describe. verifyCaptionsFit returns after the
 * first failure, so only one overflow is reported.
 */
#include "captions.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace uitest {

namespace {

// What a caption shows: "&" marks an access key and is not drawn, "&&" is one "&".
QString shownText(QString caption) {
  caption.replace("&&", QString(QChar(0xE000)));
  caption.remove('&');
  caption.replace(QChar(0xE000), "&");
  return caption;
}

// needed and room are heights for a label that wraps and widths otherwise, as the two calls in
// fits pass them.
QString describe(const QWidget* control, const QString& caption, int needed, int room) {
  const QFontInfo font(control->font());
  return QString("%1 \"%2\" needs %3 px, has %4 px (font %5 %6 pt%7)")
      .arg(control->objectName(), caption)
      .arg(needed)
      .arg(room)
      .arg(font.family())
      .arg(font.pointSizeF())
      .arg(font.bold() ? " bold" : "");
}

// The room a style leaves for a button's caption.
QRect captionRoom(const QAbstractButton* button) {
  // Check boxes and radio buttons get their own sub-element; a flat push button and any other
  // button keep the push-button contents, unadjusted.
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  if (qobject_cast<const QCheckBox*>(button)) {
    element = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(button)) {
    element = QStyle::SE_RadioButtonContents;
  } else if (auto* push = qobject_cast<const QPushButton*>(button); push && !push->isFlat()) {
    // The bevel's frame and margin are drawn inside the contents the style reports.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    return button->style()->subElementRect(element, &option, button).adjusted(margin, 0, -margin, 0);
  }
  return button->style()->subElementRect(element, &option, button);
}

bool fits(const QWidget* control, const QString& caption, const QRect& room, bool wraps) {
  const QFontMetrics metrics = control->fontMetrics();
  const QString text = shownText(caption);
  if (wraps) {
    // The text is laid out within the room's width, but a single word wider than that still makes
    // the needed rect wider, hence the width check.
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    if (needed.height() > room.height() || needed.width() > room.width()) {
      QTest::qFail(qPrintable(describe(control, caption, needed.height(), room.height())), __FILE__, __LINE__);
      return false;
    }
    return true;
  }
  // A caption with line breaks of its own is as wide as its widest line and as tall as its lines.
  const QStringList lines = text.split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // Two lines at a line height of 15 need 30 px. A caption that is too tall also fails here, but
  // the message reports widths.
  if (width > room.width() || metrics.height() * static_cast<int>(lines.size()) > room.height()) {
    QTest::qFail(qPrintable(describe(control, caption, width, room.width())), __FILE__, __LINE__);
    return false;
  }
  return true;
}

}  // namespace

void verifyCaptionsFit(QWidget* window) {
  window->ensurePolished();
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // Rich text is skipped because its markup is not what gets drawn.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    label->ensurePolished();
    // Returns at once because qFail has already marked the test failed.
    if (!fits(label, label->text(), label->contentsRect(), label->wordWrap())) return;
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    button->ensurePolished();
    if (!fits(button, button->text(), captionRoom(button), false)) return;
  }
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    box->ensurePolished();
    // The title stands on the frame, indented from both of its ends.
    const int indent = box->fontMetrics().averageCharWidth();
    // With an average character width of 7, a box 200 px wide leaves 186 px for its title.
    if (!fits(box, box->title(), box->rect().adjusted(indent, 0, -indent, 0), false)) return;
  }
}

void verifyAccessibleNames(QWidget* window) {
  QList<QWidget*> controls;
  for (auto* box : window->findChildren<QLineEdit*>()) controls << box;
  for (auto* box : window->findChildren<QPlainTextEdit*>()) controls << box;
  for (auto* list : window->findChildren<QAbstractItemView*>()) controls << list;
  for (auto* button : window->findChildren<QAbstractButton*>()) controls << button;
  for (QWidget* control : controls) {
    // A hidden control is not read out.
    if (!control->isVisibleTo(window)) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // QVERIFY2 returns from this function on failure, so the first control without an interface
    // ends the check and is named in the message.
    QVERIFY2(accessible, qPrintable(control->objectName()));
    const QString name = accessible->text(QAccessible::Name).trimmed();
    // The name must hold a word character after trimming, so "..." or plain spaces fail.
    const bool saysSomething = name.contains(QRegularExpression("\\w"));
    QVERIFY2(saysSomething, qPrintable(control->objectName() + " reads as \"" + name + "\""));
  }
}

}  // namespace uitest
