/*
 * Sets the look of the whole program: the Fusion style, a black palette with white text and grey
 * buttons, a bold small font and the icon. Menus get the style's own palette with a navy highlight
 * instead of the black one, and silver labels change only their text colour. Window sizes are
 * given in twips and turned into pixels by px.
 */
#include "ui/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include "ui/pictures.h"

namespace ui {

// The size is fixed, so the user cannot resize the window; both values are in twips.
void setClientSize(QWidget* window, int width, int height) { window->setFixedSize(px(width), px(height)); }

QFont programFont() {
  QFont font;
  // The first family found on the system is used, in this order, so the caption size matches on
  // platforms that lack the first ones.
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

void applyLook(QApplication& app) {
  app.setStyle("Fusion");
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::AlternateBase, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Button, QColor(212, 208, 200));
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Highlight, kHighlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, Qt::black);
  palette.setColor(QPalette::ToolTipText, Qt::white);
  // Only text roles turn grey when disabled; the black window and base stay as they are.
  palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
  app.setPalette(palette);
  app.setFont(programFont());
  app.setWindowIcon(programIcon());
}

void makeSystemColoured(QWidget* menu) {
  // Starts from the style's standard palette, not the application's black one, so menus read as
  // ordinary system menus.
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  menu->setPalette(palette);
}

void makeSilver(QWidget* label) {
  // Copies the label's own palette so any other colour set on it is kept.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kSilver);
  label->setPalette(palette);
}

}  // namespace ui
