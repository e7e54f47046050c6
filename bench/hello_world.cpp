// The yardstick of bench/session-probe: the smallest Qt program with a main window that a player
// would call one, a list of 50 items, and the same "shown" line on standard output as the program
// prints with PITWRIGHT_TIMING set.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

#include "ui/common/timing.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Hello");
  auto* list = new QListWidget(&window);
  for (int i = 0; i < 50; ++i) list->addItem(QString("Car number %1").arg(i));
  window.setCentralWidget(list);
  window.resize(476, 320);
  ui::reportWhenShown(window);
  window.show();
  return app.exec();
}
