/*
 * Builds the About dialog from twip-placed labels, lines, a Close button, the program icon and a
 * hidden picture panel, then fills in the version. Clicks and pointer events on the icon, the
 * picture and both link labels arrive through one event filter, not signals. A press on the icon
 * with exactly Shift and Control held sets the class-wide dragging flag; from then on pointer
 * moves move the icon. A press while the icon stands near the top-left corner swaps the icon for
 * the panel.
 */
#include "ui/about.h"

#include <cmath>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVersionNumber>

#include "platform/config.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "ui/controls.h"
#include "ui/links.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/pictures.h"

namespace ui {

namespace {

// A white label recoloured with the highlight colour and given a pointing-hand cursor; labels have
// no click signal, so their clicks come through eventFilter.
QLabel* linkLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = whiteLabel(parent, name, caption);
  QPalette blue = label->palette();
  blue.setColor(QPalette::WindowText, kHighlight);
  label->setPalette(blue);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Qt reports pointer positions in pixels, while placement and the drag gesture work in twips;
// lround rounds halves away from zero before the cast.
int twips(qreal pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

// The version as the application states it (main() takes it from the build), else the build's own.
platform::Version shownVersion() {
  // An empty or unparsable application version gives a null number; a shorter one reads its
  // missing parts as zero, so "2.1" gives 2.1.0.
  const QVersionNumber stated = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  if (stated.isNull()) return platform::programVersion();
  return {stated.majorVersion(), stated.minorVersion(), stated.microVersion()};
}

bool isClick(const QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  return mouse->button() == Qt::LeftButton;
}

}  // namespace

about::about(main& program) : ButtonDialog(&program) {
  setObjectName("about");
  // No title bar at all: only the dialog border.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  // Without tracking, the window gets move events only while a button is held, but the drag
  // follows the bare pointer.
  setMouseTracking(true);
  createControls();
  connectEvents();
  setEscapeButton(Command1);
  // Needs lblver from createControls; centring comes after it, once the client size is set.
  Form_Load();
  centreOn(this, program);
}

void about::createControls() {
  setClientSize(this, 4425, 3165);

  Label3 = whiteLabel(this, "Label3", "Pitwright");
  QFont name = programFont();
  name.setPointSizeF(9.75);
  Label3->setFont(name);
  place(Label3, 60, 120, 2355, 255);
  lblver = whiteLabel(this, "lblver", "Version ");
  place(lblver, 60, 360, 2235, 195);
  Label1 = silverLabel(this, "Label1", "(c) 2000 Hollowfen. All rights reserved.");
  place(Label1, 60, 660, 3795, 255);
  Label2 = silverLabel(this, "Label2", "Written by Hollowfen");
  place(Label2, 60, 900, 2715, 255);
  Label9 = linkLabel(this, "Label9", "[WEBSITE]");
  place(Label9, 2220, 1380, 975, 195);
  Label4 = linkLabel(this, "Label4", "[EMAIL]");
  place(Label4, 3420, 1380, 690, 195);

  Line3 = whiteLine(this, "Line3", QFrame::HLine);
  place(Line3, 60, 1860, 4260, 15);
  Label8 = silverLabel(this, "Label8", "Thanks to Dan Fowler and\nwww.hscentral.net");
  Label8->setAlignment(Qt::AlignRight | Qt::AlignTop);
  place(Label8, 1500, 2040, 2775, 435);
  Line1 = whiteLine(this, "Line1", QFrame::HLine);
  place(Line1, 60, 2640, 4260, 15);
  Label5 = silverLabel(this, "Label5", "Need for Speed is a trademark of\nElectronic Arts. www.ea.com");
  QFont plain = programFont();
  plain.setBold(false);
  Label5->setFont(plain);
  place(Label5, 60, 2700, 2655, 435);

  Command1 = commandButton(this, "Command1", "Close");
  place(Command1, 3120, 2760, 1215, 315);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(programIcon().pixmap(32, 32));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setMouseTracking(true);
  // place keeps no twips, so the icon's starting twips are recorded by hand to match the call
  // above; the corner test reads them.
  place(Image1, 3780, 120, 510, 510);
  image1Left_ = 3780;
  image1Top_ = 120;

  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  // The panel starts hidden at the window's right edge; the reveal moves it to the left edge, 60
  // twips down.
  place(Picture1, 4350, 2970, 4410, 2610);
  Picture1->setAutoFillBackground(true);
  Picture1->hide();
  // Image2, Label6 and Label7 are children of the panel, so they show and hide with it.
  Image2 = new QLabel(Picture1);
  Image2->setObjectName("Image2");
  Image2->setPixmap(sportsCar());
  place(Image2, 300, 600, 2700, 1800);
  Label6 = whiteLabel(Picture1, "Label6", "Need for Speed V");
  place(Label6, 2460, 720, 1575, 195);
  Label7 = whiteLabel(Picture1, "Label7", "Porsche Unleased");
  place(Label7, 2460, 960, 1635, 195);
}

void about::connectEvents() {
  connect(Command1, &QPushButton::clicked, this, &about::Command1_Click);
  for (QLabel* control : {Image1, Image2, Label9, Label4}) control->installEventFilter(this);
}

void about::Form_Load() {
  const platform::Version version = shownVersion();
  // The build is shown as one more than the revision: version 3.1.4 reads "Version 3.1  Build 5".
  lblver->setText(QString("Version %1.%2  Build %3").arg(version.major).arg(version.minor).arg(version.revision + 1));
}

void about::moveImage1(int left, int top) {
  image1Left_ = left;
  image1Top_ = top;
  // The twips are stored unrounded, so a later press tests the requested place rather than the
  // pixel one.
  Image1->move(px(left), px(top));
}

bool about::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
    Image1_MouseDown(static_cast<QMouseEvent*>(event)->modifiers());
    // Presses and moves on the icon are consumed here; releases on the other controls run their
    // handler and still pass on to the base filter.
    return true;
  }
  if (watched == Image1 && event->type() == QEvent::MouseMove) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    Image1_MouseMove(twips(at.x()), twips(at.y()));
    return true;
  }
  if (isClick(event)) {
    if (watched == Image2) Image2_Click();
    if (watched == Label9) Label9_Click();
    if (watched == Label4) Label4_Click();
  }
  return ButtonDialog::eventFilter(watched, event);
}

// Without a title bar the black window would not stand out from the black main window under it.
void about::paintEvent(QPaintEvent* event) {
  ButtonDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(kSilver, 1));
  // Shrunk by one pixel so the right and bottom sides of the one-pixel outline fall inside the
  // window.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void about::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove(twips(event->position().x()), twips(event->position().y()));
}

void about::Command1_Click() { accept(); }

void about::Label9_Click() { openLink(this, platform::config().toolstore()); }

void about::Label4_Click() { openLink(this, "mailto:" + platform::config().authormail); }

void about::Image1_MouseDown(Qt::KeyboardModifiers shift) {
  // Alt is kept in the mask, so Shift+Control+Alt does not match; other modifiers are masked out
  // and ignored.
  const auto held = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == (Qt::ShiftModifier | Qt::ControlModifier)) dragging = true;
  // The reveal needs no drag flag, only the icon's place: a drag to (30, 3) twips reveals the
  // panel on the next press, while (60, 0) does not, as 60 is not below 60.
  if (image1Left_ < 60 && image1Top_ < 6) {
    Picture1->move(0, px(60));
    Picture1->show();
    Image1->hide();
  }
}

void about::Form_MouseMove(int x, int y) {
  if (dragging) moveImage1(x, y);
}

// The event reports the pointer inside the icon, yet it sets the icon's place in the window:
// the icon jumps toward the corner while the pointer is over it.
void about::Image1_MouseMove(int x, int y) { Form_MouseMove(x, y); }

void about::Image2_Click() { MsgBox(this, "HI"); }

}  // namespace ui
