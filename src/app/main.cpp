#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <filesystem>

#include "platform/environment.h"
#include "platform/wineprefix.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/timing.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName("Pitwright");
  QCoreApplication::setApplicationVersion(QString::fromStdString(platform::versionText()));

  // The options are read before QApplication exists: --help, --version and a bad option must
  // answer without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QCommandLineParser options;
  options.setApplicationDescription("Manages the add-on cars of Need for Speed: High Stakes.");
  // Not addHelpOption(): its --help-all lists Qt's own options, which this parser does not take.
  const QCommandLineOption help({"h", "help"}, "Displays this help.");
  options.addOption(help);
  const QCommandLineOption showVersion = options.addVersionOption();
  const QCommandLineOption prefix("prefix", "The Wine prefix the game is installed in (POSIX only).", "DIR");
  options.addOption(prefix);
  options.addPositionalArgument("FILE", "A car file (.viv) or car package (.zip) to install.", "[FILE]");
  const bool parsed = options.parse(arguments);
  if (!parsed || options.positionalArguments().size() > 1) {
    const QString error = parsed ? "Give at most one FILE." : options.errorText();
    std::fprintf(stderr, "pitwright: %s\nRun \"pitwright --help\" to see the options.\n", qPrintable(error));
    return 2;
  }
  if (options.isSet(help)) {
    const QCoreApplication named(argc, argv);  // the usage line names the program as it was started
    options.showHelp(0);
  }
  if (options.isSet(showVersion)) options.showVersion();

#ifndef _WIN32
  // The window's steady work is the moving sign: a small repaint 64 times a second. Through X
  // shared memory each repaint waits for the server's answer before the next; sent in the
  // request itself it does not, which takes a third off the idle cost. Only our own connection
  // is told: programs started from here get the environment as it was.
  const bool chosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (!chosen) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  if (!chosen) qunsetenv("QT_XCB_NO_MITSHM");
#else
  QApplication app(argc, argv);
#endif
  // Held absolute: Wine takes no other, and the folder we were started in means nothing later.
  if (options.isSet(prefix)) platform::setWinePrefix(std::filesystem::absolute(options.value(prefix).toStdString()));

  ui::applyLook(app);
  ui::main window;
  if (!window.load()) return 0;
  ui::reportWhenShown(window);
  window.show();
  if (!options.positionalArguments().isEmpty()) {
    // A file manager may hand over a file: address rather than a path.
    const QString given = options.positionalArguments().first();
    const QUrl address(given);
    const QString file = address.isLocalFile() ? address.toLocalFile() : given;
    QTimer::singleShot(0, &window, [&window, file] { window.openCarFile(file); });
  }
  return app.exec();
}
