#include <QApplication>
#include <QCommandLineParser>

#include "platform/environment.h"
#include "platform/wineprefix.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/timing.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pitwright");
  const platform::Version version = platform::programVersion();
  QApplication::setApplicationVersion(QString("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));

  QCommandLineParser options;
  options.setApplicationDescription("Manages the add-on cars of Need for Speed: High Stakes.");
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption prefix("prefix", "The Wine prefix the game is installed in (POSIX only).", "DIR");
  options.addOption(prefix);
  options.process(app);
  if (options.isSet(prefix)) platform::setWinePrefix(options.value(prefix).toStdString());

  ui::applyLook(app);
  ui::main window;
  if (!window.Form_Load()) return 0;
  ui::reportWhenShown(window);
  window.show();
  return app.exec();
}
