/*
 * Builds the frameless About window and runs a hidden gesture. Event filters on the icon, the car
 * picture and both link labels send presses, moves and clicks to small handlers. A Shift+Ctrl
 * press on the icon sets the caller-owned drag flag. After that, every pointer move over the
 * window or the icon moves the icon to the pointer's place in twips. Once the icon stands near the
 * top-left corner, a later press on it reveals the hidden panel. The icon's place is kept in twips
 * beside the widget's pixel position, and the corner test reads those twips.
 */
#include "ui/help/aboutdialog.h"

#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/config.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "ui/common/controls.h"
#include "ui/common/links.h"
#include "ui/common/look.h"
#include "ui/common/pictures.h"

namespace ui {

namespace {

// A white label recoloured with the highlight colour and given a pointing-hand cursor. It reads as
// a link, but it opens nothing by itself; eventFilter does that on a click.
QLabel* linkLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = whiteLabel(parent, name, caption);
  QPalette blue = label->palette();
  blue.setColor(QPalette::WindowText, kHighlight);
  label->setPalette(blue);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Pixels to twips, rounded to the nearest twip, so the gesture compares twips just as moveIcon
// stores them.
int twips(qreal pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

// Only a left-button release counts as a click. A press, or a release of another button, leaves
// the filter to fall through.
bool isClick(const QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  return mouse->button() == Qt::LeftButton;
}

}  // namespace

// `dragging` refers to the caller's bool, so a gesture started in one opening is still armed the
// next time the window opens.
AboutDialog::AboutDialog(QWidget* parent, bool& dragStarted) : ButtonDialog(parent), dragging(dragStarted) {
  setObjectName("about");
  // No title bar at all: only the dialog border.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  // Tracking delivers moves with no button held, so the icon follows the pointer as soon as the
  // drag is armed.
  setMouseTracking(true);
  createControls();
  connectEvents();
  setEscapeButton(closeButton);
  showVersion();
  if (parent) centreOn(this, *parent);
}

void AboutDialog::createControls() {
  setClientSize(this, 4425, 3165);

  nameLabel = whiteLabel(this, "Label3", "Pitwright");
  QFont name = programFont();
  name.setPointSizeF(9.75);
  nameLabel->setFont(name);
  place(nameLabel, 60, 120, 2355, 255);
  versionLabel = whiteLabel(this, "lblver", tr("Version %1").arg(QString()));
  place(versionLabel, 60, 360, 2235, 195);
  copyrightLabel = silverLabel(this, "Label1", tr("(c) 2000 Hollowfen. All rights reserved."));
  place(copyrightLabel, 60, 660, 3795, 255);
  authorLabel = silverLabel(this, "Label2", tr("Written by Hollowfen"));
  place(authorLabel, 60, 900, 2715, 255);
  websiteLink = linkLabel(this, "Label9", tr("[WEBSITE]"));
  place(websiteLink, 2220, 1380, 975, 195);
  mailLink = linkLabel(this, "Label4", tr("[EMAIL]"));
  place(mailLink, 3420, 1380, 690, 195);

  upperDivider = whiteLine(this, "Line3", QFrame::HLine);
  place(upperDivider, 60, 1860, 4260, 15);
  thanksLabel = silverLabel(this, "Label8", tr("Thanks to Dan Fowler and\nwww.hscentral.net"));
  thanksLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  place(thanksLabel, 1500, 2040, 2775, 435);
  lowerDivider = whiteLine(this, "Line1", QFrame::HLine);
  place(lowerDivider, 60, 2640, 4260, 15);
  trademarkLabel = silverLabel(this, "Label5", tr("Need for Speed is a trademark of\nElectronic Arts. www.ea.com"));
  QFont plain = programFont();
  plain.setBold(false);
  trademarkLabel->setFont(plain);
  place(trademarkLabel, 60, 2700, 2655, 435);

  closeButton = commandButton(this, "Command1", tr("Close"));
  place(closeButton, 3120, 2760, 1215, 315);

  iconImage = new QLabel(this);
  iconImage->setObjectName("Image1");
  iconImage->setPixmap(programIcon().pixmap(32, 32));
  iconImage->setAlignment(Qt::AlignCenter);
  iconImage->setMouseTracking(true);
  place(iconImage, 3780, 120, 510, 510);
  // Mirrors the place() call above in twips, so the corner test starts from the icon's real place
  // rather than 0,0, which would already pass it.
  iconLeft_ = 3780;
  iconTop_ = 120;

  hiddenPanel = new QFrame(this);
  hiddenPanel->setObjectName("Picture1");
  // Lies almost wholly outside the window and stays hidden until iconPressed moves it to the top
  // left and shows it.
  place(hiddenPanel, 4350, 2970, 4410, 2610);
  hiddenPanel->setAutoFillBackground(true);
  hiddenPanel->hide();
  carImage = new QLabel(hiddenPanel);
  carImage->setObjectName("Image2");
  carImage->setPixmap(sportsCar());
  place(carImage, 300, 600, 2700, 1800);
  carTitleLabel = whiteLabel(hiddenPanel, "Label6", "Need for Speed V");
  place(carTitleLabel, 2460, 720, 1575, 195);
  carSubtitleLabel = whiteLabel(hiddenPanel, "Label7", "Porsche Unleashed");
  place(carSubtitleLabel, 2460, 960, 1635, 195);
}

void AboutDialog::connectEvents() {
  connect(closeButton, &QPushButton::clicked, this, &AboutDialog::accept);
  // The icon, car picture and links report to eventFilter rather than to signals, because QLabel
  // has no click signal.
  for (QLabel* control : {iconImage, carImage, websiteLink, mailLink}) control->installEventFilter(this);
}

void AboutDialog::showVersion() {
  versionLabel->setText(tr("Version %1").arg(QString::fromStdString(platform::versionText())));
}

void AboutDialog::moveIcon(int left, int top) {
  iconLeft_ = left;
  iconTop_ = top;
  iconImage->move(px(left), px(top));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  // Presses and moves on the icon are consumed here, so the label does nothing else with them.
  // Clicks on the other labels are acted on and then still passed to the base filter.
  if (watched == iconImage && event->type() == QEvent::MouseButtonPress) {
    iconPressed(static_cast<QMouseEvent*>(event)->modifiers());
    return true;
  }
  // The position is inside the icon, not the window, and is passed on as window twips; the
  // existing comment below explains the effect.
  if (watched == iconImage && event->type() == QEvent::MouseMove) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    pointerMovedOverIcon(twips(at.x()), twips(at.y()));
    return true;
  }
  if (isClick(event)) {
    if (watched == carImage) carClicked();
    if (watched == websiteLink) openWebsite();
    if (watched == mailLink) writeMail();
  }
  return ButtonDialog::eventFilter(watched, event);
}

// Without a title bar the black window would not stand out from the black main window under it.
void AboutDialog::paintEvent(QPaintEvent* event) {
  ButtonDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(kSilver, 1));
  // Shrinking the rect by one pixel keeps its right and bottom edges inside the widget, where they
  // would otherwise be clipped.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event) {
  // Arrives only for moves over the dialog's own area. Moves over the icon go through eventFilter
  // instead.
  pointerMoved(twips(event->position().x()), twips(event->position().y()));
}

void AboutDialog::openWebsite() { openLink(this, platform::config().toolstore()); }

void AboutDialog::writeMail() { openLink(this, "mailto:" + platform::config().authormail); }

void AboutDialog::iconPressed(Qt::KeyboardModifiers shift) {
  // Alt is masked in, so Shift+Ctrl+Alt does not match; other modifiers are masked out and
  // ignored.
  const auto held = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == (Qt::ShiftModifier | Qt::ControlModifier)) dragging = true;
  // For example, after moveIcon(40, 0) a press passes, since 40 < 60 and 0 < 6. At the starting
  // place 3780,120 it fails.
  if (iconLeft_ < 60 && iconTop_ < 6) {
    hiddenPanel->move(0, px(60));
    hiddenPanel->show();
    iconImage->hide();
  }
}

void AboutDialog::pointerMoved(int x, int y) {
  // Until a Shift+Ctrl press has armed the flag, moves leave the icon where it is.
  if (dragging) moveIcon(x, y);
}

// The event reports the pointer inside the icon, yet it sets the icon's place in the window:
// the icon jumps toward the corner while the pointer is over it.
void AboutDialog::pointerMovedOverIcon(int x, int y) { pointerMoved(x, y); }

void AboutDialog::carClicked() { showMessage(this, tr("HI")); }

}  // namespace ui
