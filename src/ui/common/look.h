#pragma once
// The look every window shares, and geometry in twips (1/1440 inch, 15 to a pixel).
#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

namespace ui {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Places a control (a child widget or a windowless one) at a position and size given in twips.
template <class Control>
void place(Control* control, int left, int top, int width, int height) {
  control->setGeometry(px(left), px(top), px(width), px(height));
}
// Gives a window a fixed client area given in twips.
void setClientSize(QWidget* window, int width, int height);

// The shortest timer interval the program uses: about one tick of the Windows clock (1/64 s),
// the unit the logo's and the preview's speeds are counted in.
constexpr int kFastTimerMs = 16;

const QColor kHighlight(128, 128, 255);
const QColor kSilver(192, 192, 192);
const QColor kDarkGrey(64, 64, 64);
const QColor kGrey(128, 128, 128);

// "MS Sans Serif" 8.25 pt bold, with stand-ins where that font is missing.
QFont programFont();

// Black backgrounds, white text, light-blue highlights; set once for the whole program.
void applyLook(QApplication& app);

// Menus keep the system's light look, as they always had beside the black windows.
void makeSystemColoured(QWidget* menu);

// Silver caption text, for labels.
void makeSilver(QWidget* label);

}  // namespace ui
