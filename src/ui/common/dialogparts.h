#pragma once
// The foot the program's dialogs end with: a white line across, and below it their buttons, the
// last of them the one that leaves the dialog having done nothing.
#include <QString>

class QFrame;
class QPushButton;
class QWidget;

namespace ui {

class ButtonDialog;

// The white line above a dialog's buttons, one pixel high, placed in twips.
QFrame* addFootLine(QWidget* dialog, const char* name, int left, int top, int width);

// The button that closes `dialog` as rejected, having done nothing; Escape presses it too.
QPushButton* addCancelButton(ButtonDialog* dialog, const char* name, const QString& caption = {});

}  // namespace ui
