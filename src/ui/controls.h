#pragma once
// Controls as the dialogs build them: each named (objectName) as the window's member is.
#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// A silver label on a transparent background.
QLabel* silverLabel(QWidget* parent, const char* name, const QString& caption);
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* textBox(QWidget* parent, const char* name);
// A white separator: QFrame::HLine or QFrame::VLine.
QFrame* whiteLine(QWidget* parent, const char* name, QFrame::Shape shape);

// The window flags of the program's dialogs: a title bar with neither window menu nor close,
// minimise or maximise button.
Qt::WindowFlags dialogFlags();

// Moves a window, not yet shown, to the middle of the screen that `reference` stands on.
void centreOnScreen(QWidget* window, const QWidget* reference);

}  // namespace ui
