#pragma once
// Reading the program's widgets as a test sees them.
#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace uitest {

// A list's entries, in order.
inline QStringList listed(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// The shown widget of class `Widget` (a window, a popup), nullptr while none is.
template <class Widget>
Widget* shownWidget() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible()) return found;
  }
  return nullptr;
}

}  // namespace uitest
