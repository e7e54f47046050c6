#pragma once
#include "ui/common/controls.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

// The About window: name, version, credits, two links and Close. Dragging the icon into the
// top-left corner reveals a hidden picture panel.
class AboutDialog : public ButtonDialog {
  Q_OBJECT
 public:
  // Owned by and centred on `parent`. `dragStarted` is set once the drag gesture has started; the
  // window that opens About keeps it, so that it stays set for every later opening in the run.
  AboutDialog(QWidget* parent, bool& dragStarted);

  // Where the icon stands, in twips: the gesture reads and sets it by the twip, while the widget
  // can only stand at the nearest pixel.
  int iconLeft() const { return iconLeft_; }
  int iconTop() const { return iconTop_; }
  void moveIcon(int left, int top);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* nameLabel;
  QLabel* versionLabel;
  QLabel* copyrightLabel;
  QLabel* authorLabel;
  QLabel* websiteLink;
  QLabel* mailLink;
  QFrame* upperDivider;
  QLabel* thanksLabel;
  QFrame* lowerDivider;
  QLabel* trademarkLabel;
  QPushButton* closeButton;
  QLabel* iconImage;
  QFrame* hiddenPanel;
  QLabel* carImage;
  QLabel* carTitleLabel;
  QLabel* carSubtitleLabel;

  void createControls();
  void connectEvents();
  void showVersion();

  void openWebsite();
  void writeMail();
  void iconPressed(Qt::KeyboardModifiers shift);
  void pointerMoved(int x, int y);
  void pointerMovedOverIcon(int x, int y);
  void carClicked();

  bool& dragging;
  int iconLeft_ = 0;
  int iconTop_ = 0;
};

}  // namespace ui
