/*
 * Sets the appearance the whole program shares: a Fusion-based style, a black palette with white
 * text, and the program's font and icon. It also holds helpers that size windows in twips and
 * recolour single widgets. applyLook sets the application-wide palette, which makeSystemColoured
 * and makeSilver then override for one widget each.
 */
#include "ui/common/look.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>

#include "ui/common/pictures.h"

namespace ui {

namespace {

// Fusion, with the menu bar's extension arrows read as the PNGs they are: Qt's own way of
// reading them loads every image plugin installed, at startup, for two arrows never shown.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle("Fusion") {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    // Picks the arrow's letter for the two extension-button icons; any other pixmap is left to
    // Fusion.
    const char* const kArrows = which == SP_ToolBarHorizontalExtensionButton ? "h" : which == SP_ToolBarVerticalExtensionButton ? "v" : nullptr;
    if (!kArrows) return QProxyStyle::standardIcon(which, option, widget);
    QIcon icon;
    // Each size whose PNG exists in Qt's resources is added, so the icon can pick the closest
    // size. When none exists, the style's own icon is used.
    for (const char* size : {"5", "8", "10", "16", "20", "32"}) {
      const QString path = QString(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png").arg(kArrows, size);
      if (QFile::exists(path)) icon.addPixmap(png(path));
    }
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
  }
};

}  // namespace

// For example, 4680 by 2160 twips gives 312 by 144 pixels; the size is fixed, so the window cannot
// be resized.
void setClientSize(QWidget* window, int width, int height) { window->setFixedSize(px(width), px(height)); }

QFont programFont() {
  QFont font;
  // The families are tried in order, and the first one installed is used.
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

void applyLook(QApplication& app) {
  app.setStyle(new ProgramStyle);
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
  palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
  app.setPalette(palette);
  app.setFont(programFont());
  app.setWindowIcon(programIcon());
}

void makeSystemColoured(QWidget* menu) {
  // Starts from the style's standard palette, not the application's black one, so the menu gets
  // the standard light colours with a navy highlight.
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  menu->setPalette(palette);
}

void makeSilver(QWidget* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kSilver);
  label->setPalette(palette);
}

}  // namespace ui
