#pragma once
// Reading the program's widgets as a test sees them.
#include <QAbstractItemView>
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

// The control of class `T` named `name` (its objectName) inside `parent`. The test cannot go on
// without it: a missing one ends the run, naming what was looked for.
template <class T>
T* find(const QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  if (!found) {
    qFatal("no %s named \"%s\" in \"%s\"", T::staticMetaObject.className(), name,
           qPrintable(parent->objectName()));
  }
  return found;
}

// The rows a list view shows, in order, as its model gives them.
inline QStringList listed(const QAbstractItemView* view) {
  QStringList rows;
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
  return rows;
}

}  // namespace uitest
