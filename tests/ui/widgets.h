#pragma once
// Reading the program's widgets as a test sees them.
#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace uitest {

// A list's entries, in order.
inline QStringList listed(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// Everything named `name` inside `parent`, down to its menus but not into the windows it owns
// (an Add Car dialog kept by the main window has a "txtcarname" of its own).
inline void named(const QObject* parent, const QString& name, QObjectList& into) {
  for (QObject* child : parent->children()) {
    if (child->objectName() == name) into << child;
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && widget->isWindow() && !widget->inherits("QMenu")) continue;
    named(child, name, into);
  }
}

// The one control, timer or menu entry named `name` (its objectName) of class `Control` inside
// `parent`, as the user knows it by its place in the window. A name that is absent, of another
// class or given twice ends the test program with a message that says which: a test that lost
// its control must not go on to test something else.
template <class Control>
Control* find(const QObject* parent, const QString& name) {
  Q_ASSERT(parent);
  QObjectList all;
  named(parent, name, all);
  Control* found = nullptr;
  for (QObject* child : all) {
    if (auto* control = dynamic_cast<Control*>(child)) {
      if (found) qFatal("%s has two controls named %s", qPrintable(parent->objectName()), qPrintable(name));
      found = control;
    }
  }
  if (all.isEmpty()) qFatal("%s has no control named %s", qPrintable(parent->objectName()), qPrintable(name));
  if (!found) qFatal("%s's control %s is of another class", qPrintable(parent->objectName()), qPrintable(name));
  return found;
}
template <class Control>
Control* find(const QObject& parent, const QString& name) {
  return find<Control>(&parent, name);
}

// The shown widget of class `Widget` (a window, a popup), nullptr while none is.
template <class Widget>
Widget* shownWidget() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible()) return found;
  }
  return nullptr;
}

// The rows a list view shows, in order, as its model gives them.
inline QStringList listed(const QAbstractItemView* view) {
  QStringList rows;
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
  return rows;
}

}  // namespace uitest
